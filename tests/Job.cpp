/*
 * Scripts the platform for a job and runs the two job entry points against it. The constructor
 * installs answers that read the fixture's fields when they are called, so a test can change
 * jobId, toolpath or holes between runs. Each run first clears the recorded calls and `out`; the
 * engine's input then ends up in input2d or input3d.
 */
#include "Job.h"

Lines Outputs::written() const
{
    // The tests' expected lists follow this order. A variable counts as written if it differs from
    // its starting value, so writing -99 would not show.
    const std::pair<const char*, bool> variables[] = {{"toolLength", toolLength != unset},
                                                      {"holeCount", holeCount != unset},
                                                      {"holes", holes != &oldHole},
                                                      {"motionCount", motionCount != unset},
                                                      {"motions", motions != &oldMotion}};
    Lines names;
    for (const auto& [name, changed] : variables) {
        if (changed) {
            names.emplace_back(name);
        }
    }
    return names;
}

Job::Job()
{
    host.HvErrLoadFile = [](const char*, int* fileId) {
        *fileId = 41;
        return 0;
    };
    host.HvMsgLoadFile = [](const char*, int* fileId) {
        *fileId = 42;
        return 0;
    };
    host.HvErrLogNum = [](auto...) { return 1; };
    host.HvErrLogFmt = [](auto...) { return 1; };
    // Growing hostMemory_ moves the inner vectors but not their bytes, so blocks handed out
    // earlier stay valid until the fixture is destroyed.
    host.HvMemAlloc = [this](int byteCount, void** block) {
        *block = hostMemory_.emplace_back(byteCount, filler).data();
        return 0;
    };
    dialog.displayProgressDialog = [](auto&&...) { return 0; };

    engine.submitVoluMill2dJob = [this](const auto& input) {
        input2d = input;
        return jobId;
    };
    engine.submitVoluMill3dJob = [this](const auto& input) {
        input3d = input;
        return jobId;
    };
    engine.getToolpathRecords = [this](int, auto* records, bool) {
        *records = toolpath;
        return fetchResult;
    };
    // The results of these two have no known meaning, so even -1 must change nothing.
    engine.getMinimumToolLengthForHolder = [this](int, double* length, bool) {
        *length = toolLength;
        return -1;
    };
    engine.getPreDrilledHoles = [this](int, auto* destination, auto*, bool) {
        *destination = holes;
        return -1;
    };

    // distinctRecord left a meaningless pointer in pointArray; length 0 keeps a job from reading
    // through it.
    operation3x.pointArrayLength = 0;
    // Gives the library 41 as its error file id; the calls this makes are then dropped.
    HvBraskInit();
    startAfresh();
}

void Job::startAfresh()
{
    takeCalls();
    out = {};
}

int Job::run2x(const std::vector<BoundaryCurveRecord>& part,
               const std::vector<BoundaryCurveRecord>& material)
{
    startAfresh();
    return QxBrask2xCalcTpath(&operation2x, part.data(), static_cast<int>(part.size()),
                              material.data(), static_cast<int>(material.size()), &out.motions,
                              &out.motionCount, &out.holes, &out.holeCount);
}

int Job::run3x(const Paths& paths, const std::vector<BoundaryCurveRecord>& boundaries)
{
    startAfresh();
    return QxBrask3xCalcTpath(&operation3x, paths[0], paths[1], paths[2], paths[3], paths[4],
                              static_cast<int>(boundaries.size()), boundaries.data(), &out.motions,
                              &out.motionCount, &out.toolLength, &out.holes, &out.holeCount);
}
