// What the engine gives for a job.
#pragma once

#include <boost/variant.hpp>

#include <string>
#include <vector>

namespace exchange {

struct RapidMove {
    double x, y, z;
};

struct LinearMove {
    double x, y, z;
};

struct ClockwiseArc {
    double x, y, z, radius;
};

struct CounterClockwiseArc {
    double x, y, z, radius;
};

struct Feedrate {
    double value;
};

struct SpindleSpeed {
    int value;
};

struct EventTag {
    std::string text;
};

struct ToolAxis {
    double x, y, z;
};

using ToolpathRecord = boost::variant<RapidMove, LinearMove, ClockwiseArc, CounterClockwiseArc,
                                      Feedrate, SpindleSpeed, EventTag, ToolAxis>;
using ToolpathRecords = std::vector<ToolpathRecord>;

struct DrillHole {
    double x, y;
    double value; // only the engine and the host know what these two mean
    bool flag;
};

struct Helix {}; // Brask never looks into one

using VoluMillDrillHoles = std::vector<DrillHole>;
using VoluMillHelixes = std::vector<Helix>;

} // namespace exchange
