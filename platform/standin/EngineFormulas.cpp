// The stand-in engine's conversions and calculations.
//
// The conversions are the textbook's. Their flag is taken for "metric" (a diameter in mm and a
// surface speed in m/min, else inches and ft/min), their further double for the tool's diameter
// and their further int for its number of flutes. The calculations' results are made up.
#include "EngineAnswers.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

using standin::parameter;

// The nearest whole number, or 0 when no int holds it.
int rounded(double value)
{
    return std::abs(value) < INT_MAX ? static_cast<int>(std::lround(value)) : 0;
}

double surfacePerTurn(bool metric, double diameter)
{
    constexpr double pi = 3.141592653589793;
    return pi * diameter / (metric ? 1000 : 12);
}

void toSurfaceSpeed(bool metric, int spindleSpeed, double diameter, double* surfaceSpeed)
{
    *surfaceSpeed = spindleSpeed * surfacePerTurn(metric, diameter);
}

void fromSurfaceSpeed(bool metric, double surfaceSpeed, double diameter, int* spindleSpeed)
{
    *spindleSpeed = rounded(surfaceSpeed / surfacePerTurn(metric, diameter));
}

void toFeedPerTooth(double feedrate, int spindleSpeed, int flutes, double* feedPerTooth)
{
    *feedPerTooth = feedrate / spindleSpeed / flutes;
}

void fromFeedPerTooth(double feedrate, double feedPerTooth, int flutes, int* spindleSpeed)
{
    *spindleSpeed = rounded(feedrate / feedPerTooth / flutes);
}

void machiningParameters(double diameter, double surfaceSpeed, int flutes, bool metric,
                         double* feedPerTooth, int* spindleSpeed, double* feedrate,
                         double* rampFeedrate, double* highFeedrate, double* stepover,
                         double* depthOfCut)
{
    *feedPerTooth = diameter / 200;
    fromSurfaceSpeed(metric, surfaceSpeed, diameter, spindleSpeed);
    *feedrate = *feedPerTooth * *spindleSpeed * flutes;
    *rampFeedrate = *feedrate / 2;
    *highFeedrate = *feedrate * 4;
    *stepover = diameter / 4;
    *depthOfCut = diameter * 2;
}

int cuttingParameters(const util::Parameterized& input, util::Parameterized* output)
{
    const auto diameter = parameter<double>(input, "Tool Diameter");
    const auto lengthOfCut = parameter<double>(input, "Tool Length of Cut");
    const int wantedSpeed = rounded(100000 / diameter);
    const int speed = std::min(wantedSpeed, parameter<int>(input, "Maximum Spindle Speed"));
    const double wantedFeed = diameter / 200 * speed * parameter<int>(input, "Tool Num Flutes");
    const double feed = std::min(wantedFeed, parameter<double>(input, "Maximum Feedrate"));

    output->setParameter("Spindle Speed", speed);
    output->setParameter("Spindle Speed Limited", speed < wantedSpeed ? 1 : 0);
    output->setParameter("Feedrate", feed);
    output->setParameter("Feedrate Limited", feed < wantedFeed ? 1 : 0);
    output->setParameter("Stepover", diameter / 4);
    output->setParameter("Depth of Cut", lengthOfCut / 2);
    output->setParameter("Ramp Angle", diameter / lengthOfCut * 5);
    output->setParameter("Ramp Spindle Speed", speed / 2);
    output->setParameter("Ramp Feedrate", feed / 2);
    return 0;
}

} // namespace

void standin::answerFormulas(Engine& table)
{
    table.calculateMachiningParameters = machiningParameters;
    table.computeCuttingParameters = cuttingParameters;
    table.convertFromSpindleSpeedToSurfaceSpeed = toSurfaceSpeed;
    table.convertFromSurfaceSpeedToSpindleSpeed = fromSurfaceSpeed;
    table.convertFromFeedrateSpindleSpeedToFeedPerTooth = toFeedPerTooth;
    table.convertFromFeedrateFeedPerToothToSpindleSpeed = fromFeedPerTooth;
}
