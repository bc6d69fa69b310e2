#pragma once

#include "HostRecords.h"

// The host's variables that receive a job's results. A test can tell whether they were written.
struct Outputs {
    static constexpr int unset = -99;
    static inline MotionRecord oldMotion;
    static inline PreDrilledHoleRecord oldHole;

    MotionRecord* motions = &oldMotion;
    int motionCount = unset;
    double toolLength = unset;
    PreDrilledHoleRecord* holes = &oldHole;
    int holeCount = unset;

    // The names of the variables that have changed.
    Lines written() const;
};

// Passes a call's pointer arguments on, but for the one at `position`.
struct NullAt {
    int position;

    template <typename T>
    T* operator()(int own, T* pointer) const
    {
        return own == position ? nullptr : pointer;
    }
};

// The part, the stock and the three extra meshes.
using Paths = std::array<const char*, 5>;
constexpr Paths noPaths{"", "", "", "", ""};

// A scripted engine with an obliging dialog, and a host whose fresh memory is full of filler.
class Job : public Platform {
protected:
    Job();

    // Both start afresh: with no calls written down, and `out` as the host set it.
    int run2x(const std::vector<BoundaryCurveRecord>& part = {},
              const std::vector<BoundaryCurveRecord>& material = {});
    int run3x(const Paths& paths = noPaths,
              const std::vector<BoundaryCurveRecord>& boundaries = {});

    VoluMill2xData operation2x = distinctRecord<VoluMill2xData>();
    VoluMill3xData operation3x = distinctRecord<VoluMill3xData>();
    Outputs out;

    // What the engine answers.
    int jobId = 7;
    exchange::ToolpathRecords toolpath;
    int fetchResult = 0;
    double toolLength = 12.5;
    exchange::VoluMillDrillHoles holes;

    // What the engine was given.
    exchange::VoluMill2dInput input2d;
    exchange::VoluMill3dInput input3d;

private:
    void startAfresh();

    std::vector<std::vector<unsigned char>> hostMemory_;
};
