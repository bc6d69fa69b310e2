/*
 * Checks the 3x job from record and STL files to results, and the purge of its record. Paths
 * become the part, stock and extra meshes; without a stock path the record's box becomes the stock
 * boundary. Tests set operation3x or the scripted answers, call run3x, then look at input3d,
 * takeCalls and `out`. For unusable input they expect status 1 and an empty call list.
 */
#include "Job.h"
#include "StlFiles.h"

#include <filesystem>

namespace {

using Job3x = Job;

// From the record's 32-bit offsets to this build's, where the pointer at 0x40 may be wider.
std::size_t shifted(std::size_t offset)
{
    // In a 64-bit build the pointer fills 0x40 to 0x47. The int at 0x44 then moves to 0x48, and
    // padding after it puts the double from 0x48 at 0x50, so later offsets grow by 8, as in 0xb0
    // to 0xb8.
    if (sizeof(void*) == 4 || offset <= 0x40) {
        return offset;
    }
    return offset == 0x44 ? 0x48 : offset + 8;
}

Lines everyParameter(const VoluMill3xData& operation, int detectPreDrillPoints)
{
    const auto intAt = [&](std::size_t offset) {
        return show(at<int>(operation, shifted(offset)));
    };
    const auto doubleAt = [&](std::size_t offset) {
        return show(at<double>(operation, shifted(offset)));
    };
    // The field at 0x030 supplies both the stick-out and the overall length. Callers remove the
    // keys that their options switch off.
    return {
        "Coolant = " + intAt(0x014),
        "Tool Diameter = " + doubleAt(0x000),
        "Tool Corner Radius = " + doubleAt(0x018),
        "Tool Num Flutes = " + intAt(0x020),
        "Tool Length of Cut = " + doubleAt(0x028),
        "Tool Stick Out Length = " + doubleAt(0x030),
        "Tool Overall Length = " + doubleAt(0x030),
        "Tool Coating Type = " + intAt(0x038),
        "Holder Clearance = " + doubleAt(0x0b8),
        "Shank Clearance = 0.0",
        "Check Holder For Collisions = 1",
        "Collision Avoidance Mode = " + intAt(0x0b0),
        "Spindle Speed = " + intAt(0x044),
        "Feedrate = " + doubleAt(0x048),
        "Ramp Feedrate = " + doubleAt(0x050),
        "High Feedrate = " + doubleAt(0x058),
        "Chaining Tolerance = 0.001",
        "Cut Tolerance = " + doubleAt(0x060),
        "Stock to Leave = " + doubleAt(0x070),
        "XY Stock to Leave = " + doubleAt(0x068),
        "Stepover = " + doubleAt(0x078),
        "Depth of Cut = " + doubleAt(0x080),
        "Rapid Plane Z = " + doubleAt(0x0f8),
        "Top Material Z = " + doubleAt(0x090),
        "Bottom Material Z = " + doubleAt(0x098),
        "Check Clearance = " + doubleAt(0x0a8),
        "Toolpath CCW = " + intAt(0x0c0),
        "Zag Feed Rate Percent = " + doubleAt(0x0c8),
        "Depth First = " + intAt(0x0d0),
        "Cavity Milling Only = " + intAt(0x0d8),
        "Final Step Height = " + doubleAt(0x0e0),
        "Hit Flats = " + intAt(0x0ec),
        "Smoothing Radius = " + doubleAt(0x0f0),
        "Plunge Clearance = " + doubleAt(0x108),
        "Reposition Clearance = " + doubleAt(0x100),
        "Plunge Type = " + intAt(0x110),
        "Ramp Angle = " + doubleAt(0x118),
        "Detect Optimal Pre-Drill Points = " + show(detectPreDrillPoints),
        "Drill Diameter = " + doubleAt(0x120),
        "Drill Angle = " + doubleAt(0x128),
        "Adjust Feed Rate for Helix Plunge Type = " + intAt(0x138),
        "Adjust Feed Rate for Ramp Plunge Type = " + intAt(0x134),
        "Toolpath Events = 1",
    };
}

TEST_F(Job3x, SendsEachFieldUnderItsKeyAndLeavesOutWhatIsSwitchedOff)
{
    // The first two cases leave nothing out: a collision mode or final step flag of -1 counts as
    // on, just like a positive value. A 0 switches their keys off, whereas the drill keys need
    // plunge type 2 exactly.
    const struct {
        int collisionMode, useFinalStep, plungeType;
        Lines leftOut;
    } cases[] = {
        {2, 1, 2, {}},
        {-1, -1, 2, {}},
        {0,
         1,
         2,
         {"Holder Clearance", "Shank Clearance", "Check Holder For Collisions",
          "Collision Avoidance Mode"}},
        {1, 0, 2, {"Final Step Height"}},
        {2, 1, 1, {"Drill Diameter", "Drill Angle"}},
        {2, 1, 3, {"Drill Diameter", "Drill Angle"}},
    };
    for (const auto& c : cases) {
        put(operation3x, shifted(0x0b0), c.collisionMode);
        put(operation3x, shifted(0x0e8), c.useFinalStep);
        put(operation3x, shifted(0x110), c.plungeType);
        ASSERT_EQ(run3x(), 0);
        EXPECT_EQ(show(input3d.parameters),
                  without(everyParameter(operation3x, c.plungeType == 2 ? 1 : 0), c.leftOut));
    }
}

TEST_F(Job3x, EmptyPathsGiveAnEmptyPartAndTheUnsortedStockBox)
{
    // X runs from 10 down to 1, so the expected corners show that the box keeps the order X0, X1
    // and does not sort them.
    operation3x.stockX0 = 10;
    operation3x.stockX1 = 1;
    operation3x.stockY0 = 2;
    operation3x.stockY1 = 5;
    ASSERT_EQ(run3x(noPaths, {circle(1, 2, 3), line(4, 5, 6, 7)}), 0);

    EXPECT_TRUE(holds(input3d.partMesh, 0));
    EXPECT_EQ(input3d.stockMesh, nullptr);
    EXPECT_EQ(input3d.extraMesh, nullptr);
    EXPECT_EQ(show(input3d.stockBoundary), (Lines{"line (10, 2) (10, 5)", "line (10, 5) (1, 5)",
                                                  "line (1, 5) (1, 2)", "line (1, 2) (10, 2)"}));
    EXPECT_EQ(show(input3d.boundaryCurves),
              (Lines{"arc (1, 2) radius 3 from 0 to 360", "line (4, 5) (6, 7)"}));
}

TEST_F(Job3x, EachFileReachesItsMeshAndTheExtraOnesAreJoinedInOrder)
{
    // The extra files continue each other's numbering at 9 numbers a facet: a has 1 facet from 0,
    // b has 2 from 9, c has 3 from 27. Joined in order they look like one mesh of 6 facets from 0.
    const char* part = writeFile("part.stl", stlBytes(4, 100, "solid part"));
    const char* stock = writeFile("stock.stl", stlBytes(5, 200));
    const char* a = writeFile("a.stl", stlBytes(1, 0));
    const char* b = writeFile("b.stl", stlBytes(2, 9));
    const char* c = writeFile("c.stl", stlBytes(3, 27));

    ASSERT_EQ(run3x({part, stock, a, b, c}), 0);
    EXPECT_TRUE(holds(input3d.partMesh, 4, 100));
    EXPECT_TRUE(holds(input3d.stockMesh, 5, 200));
    EXPECT_TRUE(holds(input3d.extraMesh, 6));
    EXPECT_EQ(show(input3d.stockBoundary), Lines{});

    ASSERT_EQ(run3x({part, "", a, "", b}), 0);
    EXPECT_TRUE(holds(input3d.extraMesh, 3));

    // An empty stock file is not the same as an empty path: it gives a mesh of 0 facets and no
    // box.
    ASSERT_EQ(run3x({part, writeFile("empty.stl", ""), "", "", c}), 0);
    EXPECT_TRUE(holds(input3d.extraMesh, 3, 27));
    EXPECT_TRUE(holds(input3d.stockMesh, 0));
    EXPECT_EQ(show(input3d.stockBoundary), Lines{});
}

#ifdef _WIN32
// Windows refuses to remove a file that is open.
TEST_F(Job3x, OnlyThePartFileStaysOpenAndOnlyUntilTheJobEnds)
{
    const auto bytes = stlBytes(1);
    // Runs in the middle of the job, after the submission, so these removals show which files are
    // open at that point.
    dialog.displayProgressDialog = [](auto&&...) {
        EXPECT_NE(std::remove("part.stl"), 0);
        EXPECT_EQ(std::remove("stock.stl"), 0);
        EXPECT_EQ(std::remove("a.stl"), 0);
        return 0;
    };
    EXPECT_EQ(run3x({writeFile("part.stl", bytes), writeFile("stock.stl", bytes),
                     writeFile("a.stl", bytes), "", ""}),
              0);
    EXPECT_EQ(std::remove("part.stl"), 0);
}
#endif

TEST_F(Job3x, AnyMeshThatCannotBeReadFailsBeforeAnythingIsSubmitted)
{
    const char* good = writeFile("good.stl", stlBytes(2));
    std::filesystem::create_directory("folder.stl");
    // The cut file ends 16 bytes into its second facet: 84 bytes of header and count, 50 for the
    // first facet, then 16 more make 150. A null path is an error, unlike an empty one.
    const char* const badPaths[] = {"missing.stl", "folder.stl", writeFile("text.stl", textStl),
                                    writeFile("cut.stl", stlBytes(2).substr(0, 150)), nullptr};

    for (const char* bad : badPaths) {
        for (std::size_t position = 0; position < 5; ++position) {
            Paths paths{good, good, good, good, good};
            paths.at(position) = bad;
            EXPECT_EQ(run3x(paths), 1) << testing::PrintToString(paths);
            EXPECT_EQ(takeCalls(), Lines{});
            EXPECT_EQ(out.written(), Lines{});
        }
    }
}

TEST_F(Job3x, AFileCutAtAnyLengthFailsOrGivesAllItsFacets)
{
    const auto whole = stlBytes(3, 0, "solid part");
    // Three facets end at 84 + 3 * 50 = 234 bytes, but the last 2 only hold the attribute count of
    // the third facet, so 232 and 233 bytes are enough. Length 0 is left out, because an empty
    // file counts as a mesh of 0 facets.
    for (std::size_t length = 1; length <= whole.size(); ++length) {
        const int status = run3x({writeFile("cut.stl", whole.substr(0, length)), "", "", "", ""});
        EXPECT_EQ(status, length < 232 ? 1 : 0) << length << " bytes";
        if (status == 0) {
            EXPECT_TRUE(holds(input3d.partMesh, 3));
        }
    }
}

TEST_F(Job3x, ABadBoundaryFailsBeforeAnythingIsSubmitted)
{
    // The arc starts and ends at the same point, (1, 0), and comes after a good curve.
    EXPECT_EQ(run3x(noPaths, {line(0, 0, 1, 1), arc(1, 1, {0, 0}, {1, 0}, {1, 0})}), 1);
    EXPECT_EQ(takeCalls(), Lines{});
}

TEST_F(Job3x, TakesWholePointsAndNeedsAnArrayOnlyForThem)
{
    double values[] = {1, 2, 3, 4, 5};
    operation3x.pointArray = values;
    // The length counts numbers, not points: 4 and 5 both give two points, and the odd fifth value
    // is dropped.
    for (const int length : {4, 5}) {
        operation3x.pointArrayLength = length;
        ASSERT_EQ(run3x(), 0);
        EXPECT_EQ(input3d.points, (std::vector<geom::PointNd<2>>{{1, 2}, {3, 4}}));
    }

    operation3x.pointArray = nullptr;
    // None of these lengths holds a whole point, so the null array is not needed.
    for (const int length : {1, 0, -4}) {
        operation3x.pointArrayLength = length;
        ASSERT_EQ(run3x(), 0);
        EXPECT_TRUE(input3d.points.empty());
    }
}

TEST_F(Job3x, MakesItsCallsInOrderAndDeliversEveryOutput)
{
    operation3x.collisionAvoidanceMode = 2;
    operation3x.plungeType = 2;
    operation3x.topMaterialZ = 9.5;
    toolpath = {exchange::Feedrate{1}, exchange::Feedrate{2}};
    holes = {{}};
    // A failed fetch is logged under error file id 41 but does not stop the job: the status stays
    // 0 and the motions are delivered.
    fetchResult = -2;

    ASSERT_EQ(run3x(), 0);
    EXPECT_EQ(takeCalls(), (Lines{
                               "submitVoluMill3dJob()",
                               "LicTitleGet(512)",
                               "displayProgressDialog('Stand-in host')",
                               "getToolpathRecords(7, false)",
                               "getMinimumToolLengthForHolder(7, false)",
                               "getErrorMessageFromId(-2)",
                               "HvErrLogFmt(41, 1023, '', 0, 'error -2')",
                               "getPreDrilledHoles(7, false)",
                               "HvMemAlloc(40)",
                               "HvMemAlloc(80)",
                           }));
    EXPECT_EQ(out.toolLength, 12.5);
    ASSERT_EQ(out.holeCount, 1);
    // The height comes from the record's topMaterialZ, not from the hole the engine gave.
    EXPECT_EQ(out.holes[0].z, 9.5);
    ASSERT_EQ(out.motionCount, 2);
    EXPECT_EQ(out.motions[1].as.feedrate, 2);

    // Call 8 is getPreDrilledHoles. The tool length is stored before it and so stays written,
    // while no hole or motion output has been touched yet.
    failingCall = 8;
    EXPECT_EQ(run3x(), 1);
    EXPECT_EQ(out.written(), Lines{"toolLength"});
}

TEST_F(Job3x, OnlyCollisionMode2GivesAToolLengthAnd0IfTheEngineHasNone)
{
    // This engine leaves *length alone, so the 0 must come from the library.
    engine.getMinimumToolLengthForHolder = [](auto...) { return 0; };
    for (const int mode : {-1, 0, 1, 2, 3}) {
        operation3x.collisionAvoidanceMode = mode;
        ASSERT_EQ(run3x(), 0);
        EXPECT_EQ(out.toolLength, mode == 2 ? 0 : Outputs::unset) << "mode " << mode;
    }
}

TEST_F(Job3x, ANullPointerFailsOnlyWhereTheRunWouldUseIt)
{
    const auto curve = line(0, 0, 1, 1);
    const auto runWithNullAt = [&](int position) {
        const NullAt unless{position};
        return QxBrask3xCalcTpath(unless(1, &operation3x), "", "", "", "", "", 1, unless(8, &curve),
                                  unless(9, &out.motions), unless(10, &out.motionCount),
                                  unless(11, &out.toolLength), unless(12, &out.holes),
                                  unless(13, &out.holeCount));
    };
    holes = {{}};
    // The record still holds distinctRecord's large values, so neither mode is 2, and the tool
    // length and hole pointers go unused.
    for (const int position : {11, 12, 13}) {
        EXPECT_EQ(runWithNullAt(position), 0) << "argument " << position;
    }

    operation3x.collisionAvoidanceMode = 2;
    operation3x.plungeType = 2;
    EXPECT_EQ(runWithNullAt(0), 0);
    for (const int position : {1, 8, 9, 10, 11, 12, 13}) {
        EXPECT_EQ(runWithNullAt(position), 1) << "argument " << position;
    }
}

TEST_F(Job3x, ThePurgeFreesThePointArrayAndAJobThenRefusesTheRecord)
{
    QxVoluMill3xDataPurge(nullptr);
    EXPECT_EQ(takeCalls(), Lines{});

    operation3x.pointArrayLength = 2;
    operation3x.pointArray = static_cast<double*>(std::malloc(2 * sizeof(double)));
    // Copied before the purge, with just the pointer cleared: the length must stay 2 and the other
    // fields as they were.
    auto expected = operation3x;
    put(expected, 0x40, static_cast<double*>(nullptr));

    QxVoluMill3xDataPurge(&operation3x);
    EXPECT_EQ(takeCalls(), Lines{"HvMemFree()"});
    EXPECT_EQ(bytesOf(operation3x), bytesOf(expected));

    // A length of 2 with a null array promises a point that is not there, so the job fails before
    // any call.
    EXPECT_EQ(run3x(), 1);
    EXPECT_EQ(takeCalls(), Lines{});
}

} // namespace
