/*
 * Checks the 2x job from record to results: the parameters and curves the engine receives, the
 * calls made on the way, and the outputs written. Tests alter operation2x or the scripted answers,
 * call run2x, then look at input2d, takeCalls and `out`. The null-pointer test calls
 * QxBrask2xCalcTpath directly, because run2x cannot leave a pointer out.
 */
#include "Job.h"

namespace {

using Job2x = Job;

// Reads the record by byte offset, not by field name, so a moved field shows up. Each 4-byte slot
// of a distinctRecord differs, such as 0x40014014 at 0x14, so two swapped fields show too. Three
// entries are fixed texts, the same for any record.
Lines everyParameter(const VoluMill2xData& operation, int detectPreDrillPoints)
{
    const auto intAt = [&](std::size_t offset) { return show(at<int>(operation, offset)); };
    const auto doubleAt = [&](std::size_t offset) { return show(at<double>(operation, offset)); };
    return {
        "Coolant = " + intAt(0x14),
        "Tool Diameter = " + doubleAt(0x00),
        "Tool Corner Radius = " + doubleAt(0x18),
        "Tool Num Flutes = " + intAt(0x20),
        "Tool Length of Cut = " + doubleAt(0x28),
        "Tool Stick Out Length = " + doubleAt(0x30),
        "Tool Coating Type = " + intAt(0x38),
        "Spindle Speed = " + intAt(0x3c),
        "Feedrate = " + doubleAt(0x40),
        "Ramp Feedrate = " + doubleAt(0x48),
        "High Feedrate = " + doubleAt(0x50),
        "Chaining Tolerance = 0.01",
        "Cut Tolerance = " + doubleAt(0x58),
        "Z Stock to Leave = " + doubleAt(0x68),
        "XY Stock to Leave = " + doubleAt(0x60),
        "Stepover = " + doubleAt(0x70),
        "Depth of Cut = " + doubleAt(0x78),
        "Rapid Plane Z = " + doubleAt(0xb8),
        "Top Material Z = " + doubleAt(0x80),
        "Bottom Material Z = " + doubleAt(0x88),
        "Total Depth = " + doubleAt(0x90),
        "Toolpath CCW = " + intAt(0x98),
        "Zag Feed Rate Percent = " + doubleAt(0xa0),
        "Depth First = " + intAt(0xa8),
        "Process Regions Separately = 1",
        "Smoothing Radius = " + doubleAt(0xb0),
        "Plunge Clearance = " + doubleAt(0xc8),
        "Reposition Clearance = " + doubleAt(0xc0),
        "Plunge Type = " + intAt(0xd0),
        "Ramp Angle = " + doubleAt(0xd8),
        "Detect Optimal Pre-Drill Points = " + show(detectPreDrillPoints),
        "Drill Diameter = " + doubleAt(0xe0),
        "Drill Angle = " + doubleAt(0xe8),
        "Adjust Feed Rate for Helix Plunge Type = " + intAt(0xf8),
        "Adjust Feed Rate for Ramp Plunge Type = " + intAt(0xf4),
        "Toolpath Events = 1",
    };
}

TEST_F(Job2x, SendsEachFieldUnderItsKeyWithItsTypeInOrder)
{
    operation2x.plungeType = 2;
    ASSERT_EQ(run2x(), 0);
    EXPECT_EQ(show(input2d.parameters), everyParameter(operation2x, 1));
}

TEST_F(Job2x, OnlyPlungeType2PreDrills)
{
    // The engine has a hole to offer, so its absence from the outputs shows that the job did not
    // deliver it.
    holes = {{1, 2, 3, true}};
    for (const int plungeType : {0, 1, 3, -2}) {
        operation2x.plungeType = plungeType;
        ASSERT_EQ(run2x(), 0);
        EXPECT_EQ(show(input2d.parameters),
                  without(everyParameter(operation2x, 0), {"Drill Diameter", "Drill Angle"}));
        EXPECT_EQ(out.written(), (Lines{"motionCount", "motions"}));
    }
}

TEST_F(Job2x, KeepsTheTwoBoundaryListsApartAndInOrder)
{
    ASSERT_EQ(run2x({line(5, 6, 7, 8), line(1, 2, 3, 4)}, {line(9, 10, 11, 12)}), 0);
    EXPECT_EQ(show(input2d.partCurves), (Lines{"line (5, 6) (7, 8)", "line (1, 2) (3, 4)"}));
    EXPECT_EQ(show(input2d.materialCurves), Lines{"line (9, 10) (11, 12)"});
}

TEST_F(Job2x, MakesItsCallsInOrderWithWhateverIdTheEngineGave)
{
    operation2x.plungeType = 2;
    // A negative id is passed on like any other and does not count as a failure.
    jobId = -5;
    toolpath = {exchange::Feedrate{1}, exchange::Feedrate{2}, exchange::Feedrate{3}};
    holes = {{}, {}};

    // Both kinds of record take 40 bytes, so two holes need 80 and three motions 120; the holes
    // are allocated first.
    ASSERT_EQ(run2x(), 0);
    EXPECT_EQ(takeCalls(), (Lines{
                               "submitVoluMill2dJob()",
                               "LicTitleGet(512)",
                               "displayProgressDialog('Stand-in host')",
                               "getToolpathRecords(-5, false)",
                               "getPreDrilledHoles(-5, false)",
                               "HvMemAlloc(80)",
                               "HvMemAlloc(120)",
                           }));
}

TEST_F(Job2x, ABadBoundaryInEitherListFailsBeforeAnythingIsSubmitted)
{
    const auto good = line(0, 0, 1, 1);
    const auto bad = arc(3, 1, {0, 0}, {1, 0}, {0, 1});

    // The bad curve is in the middle of one list and at the end of the other, so checking just the
    // first curve would not be enough.
    EXPECT_EQ(run2x({good, bad, good}, {good}), 1);
    EXPECT_EQ(takeCalls(), Lines{});
    EXPECT_EQ(run2x({good}, {good, bad}), 1);
    EXPECT_EQ(takeCalls(), Lines{});
    EXPECT_EQ(out.written(), Lines{});
}

TEST_F(Job2x, ANullPointerFailsOnlyWhereTheRunWouldUseIt)
{
    const auto curve = line(0, 0, 1, 1);
    const auto runWithNullAt = [&](int position, int count) {
        // Position 0 matches no argument, so that run passes all pointers and proves the setup
        // works.
        const NullAt unless{position};
        return QxBrask2xCalcTpath(unless(1, &operation2x), unless(2, &curve), count,
                                  unless(4, &curve), count, unless(6, &out.motions),
                                  unless(7, &out.motionCount), unless(8, &out.holes),
                                  unless(9, &out.holeCount));
    };

    operation2x.plungeType = 2;
    holes = {{}};
    EXPECT_EQ(runWithNullAt(0, 1), 0);
    for (const int position : {1, 2, 4, 6, 7, 8, 9}) {
        EXPECT_EQ(runWithNullAt(position, 1), 1) << "argument " << position;
    }
    // With a count of 0 or less the curve array is not needed and may be null.
    EXPECT_EQ(runWithNullAt(2, 0), 0);
    EXPECT_EQ(runWithNullAt(4, -1), 0);

    // Without holes there is no array to deliver, but the count of 0 still needs somewhere to go.
    holes.clear();
    EXPECT_EQ(runWithNullAt(8, 1), 0);
    EXPECT_EQ(runWithNullAt(9, 1), 1);

    operation2x.plungeType = 1;
    EXPECT_EQ(runWithNullAt(9, 1), 0);
}

TEST_F(Job2x, AnExceptionFromAnyCallGives1AndNothingFollowsIt)
{
    operation2x.plungeType = 2;
    holes = {{}};
    ASSERT_EQ(run2x(), 0);

    // The good run gives the number of calls to try. Counting down from the last to the first,
    // each run must record exactly the calls up to the failing one: a failure at call 3 leaves 3
    // entries.
    for (failingCall = takeCalls().size(); failingCall > 0; --failingCall) {
        EXPECT_EQ(run2x(), 1);
        EXPECT_EQ(takeCalls().size(), failingCall);
    }
}

} // namespace
