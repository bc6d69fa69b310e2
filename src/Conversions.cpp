// The engine's four feed and speed conversions.
#include "Failure.h"

#include <VoluMillEngines.h>
#include <brask/Brask.h>

using namespace brask;

// The required call is an argument of the engine's function, so a null surfaceSpeed throws before
// the engine is entered, and the host gets 1.
int QxBraskCnvtSpindleSpd2SrfSpd(int flag, int spindleSpeed, double value, double* surfaceSpeed)
{
    return statusOf([&] {
        exchange::convertFromSpindleSpeedToSurfaceSpeed(flag != 0, spindleSpeed, value,
                                                        &required(surfaceSpeed, sourceFile2x));
    });
}

// Runs the other way: the surface speed goes in and an int spindle speed comes out. Any nonzero
// flag counts as true.
int QxBraskCnvtSrfSpd2SpindleSpd(int flag, double surfaceSpeed, double value, int* spindleSpeed)
{
    return statusOf([&] {
        exchange::convertFromSurfaceSpeedToSpindleSpeed(flag != 0, surfaceSpeed, value,
                                                        &required(spindleSpeed, sourceFile2x));
    });
}

// Takes no flag, and the result is a double, while its counterpart below stores an int.
int QxBraskCnvtFdSpindleSpd2FeedPerTooth(double feedrate, int spindleSpeed, int value,
                                         double* feedPerTooth)
{
    return statusOf([&] {
        exchange::convertFromFeedrateSpindleSpeedToFeedPerTooth(
            feedrate, spindleSpeed, value, &required(feedPerTooth, sourceFile2x));
    });
}

// Here feedPerTooth is an input, passed by value, so only spindleSpeed is checked for null.
int QxBraskCnvtFdFeedPerTooth2SpindleSpd(double feedrate, double feedPerTooth, int value,
                                         int* spindleSpeed)
{
    return statusOf([&] {
        exchange::convertFromFeedrateFeedPerToothToSpindleSpeed(
            feedrate, feedPerTooth, value, &required(spindleSpeed, sourceFile2x));
    });
}
