// The entry points of the stand-in engine.
#include "EngineAnswers.h"

using standin::engine;

standin::Engine& standin::engine()
{
    static Engine table = [] {
        Engine answers;
        answerJobs(answers);
        answerFormulas(answers);
        return answers;
    }();
    return table;
}

void standin::throwEngineFault()
{
    struct Fault {};
    throw Fault{};
}

int getErrorMessageFromId(int errorCode, char* text)
{
    return engine().getErrorMessageFromId(errorCode, text);
}

namespace exchange {

int submitVoluMill2dJob(const VoluMill2dInput& input)
{
    return engine().submitVoluMill2dJob(input);
}

int submitVoluMill3dJob(const VoluMill3dInput& input)
{
    return engine().submitVoluMill3dJob(input);
}

double getProgress(int jobId)
{
    return engine().getProgress(jobId);
}

int getToolpathRecords(int jobId, ToolpathRecords* records, bool flag)
{
    return engine().getToolpathRecords(jobId, records, flag);
}

int getMinimumToolLengthForHolder(int jobId, double* length, bool flag)
{
    return engine().getMinimumToolLengthForHolder(jobId, length, flag);
}

int getPreDrilledHoles(int jobId, VoluMillDrillHoles* holes, VoluMillHelixes* helixes, bool flag)
{
    return engine().getPreDrilledHoles(jobId, holes, helixes, flag);
}

void calculateMachiningParameters(double input1, double input2, int input3, bool flag,
                                  double* result1, int* result2, double* result3, double* result4,
                                  double* result5, double* result6, double* result7)
{
    engine().calculateMachiningParameters(input1, input2, input3, flag, result1, result2, result3,
                                          result4, result5, result6, result7);
}

int computeCuttingParameters(const util::Parameterized& input, util::Parameterized* output)
{
    return engine().computeCuttingParameters(input, output);
}

void convertFromSpindleSpeedToSurfaceSpeed(bool flag, int spindleSpeed, double value,
                                           double* surfaceSpeed)
{
    engine().convertFromSpindleSpeedToSurfaceSpeed(flag, spindleSpeed, value, surfaceSpeed);
}

void convertFromSurfaceSpeedToSpindleSpeed(bool flag, double surfaceSpeed, double value,
                                           int* spindleSpeed)
{
    engine().convertFromSurfaceSpeedToSpindleSpeed(flag, surfaceSpeed, value, spindleSpeed);
}

void convertFromFeedrateSpindleSpeedToFeedPerTooth(double feedrate, int spindleSpeed, int value,
                                                   double* feedPerTooth)
{
    engine().convertFromFeedrateSpindleSpeedToFeedPerTooth(feedrate, spindleSpeed, value,
                                                           feedPerTooth);
}

void convertFromFeedrateFeedPerToothToSpindleSpeed(double feedrate, double feedPerTooth, int value,
                                                   int* spindleSpeed)
{
    engine().convertFromFeedrateFeedPerToothToSpindleSpeed(feedrate, feedPerTooth, value,
                                                           spindleSpeed);
}

} // namespace exchange
