// The library on the stand-ins' own answers, as the example runs it.
#include "Job.h"
#include "StlFiles.h"

#include <cmath>
#include <sstream>

namespace {

class Standins : public Job {
protected:
    Standins()
    {
        engine = ownEngine;
        dialog = ownDialog;
    }

    // The motions without their events, to three decimals.
    std::string program() const
    {
        const char* const names[] = {"rapid", "line", "cw", "ccw", "feed", "spindle"};
        const std::size_t valueCounts[] = {3, 3, 4, 4, 1, 1};
        std::ostringstream text;
        for (const auto& motion : std::vector(out.motions, out.motions + out.motionCount)) {
            if (motion.type != BRASK_MOTION_EVENT) {
                text << names[motion.type];
                for (std::size_t i = 0; i < valueCounts[motion.type]; ++i) {
                    text << ' ' << std::round(at<double>(motion, 8 + 8 * i) * 1000) / 1000;
                }
                text << "; ";
            }
        }
        return text.str();
    }

    template <typename Operation>
    static void prepare(Operation& operation)
    {
        operation = {};
        operation.spindleSpeed = 8000;
        operation.feedrate = 600;
        operation.rapidPlaneZ = 5;
        operation.bottomMaterialZ = -2;
        operation.plungeType = BRASK_PLUNGE_PRE_DRILL;
    }
};

TEST_F(Standins, A2AxisJobTracesThePartCurves)
{
    prepare(operation2x);
    ASSERT_EQ(run2x({line(1, 1, 4, 1), arc(1, 1, {6, 1}, {4, 1}, {6, 3}), circle(20, 10, 3)}), 0);
    EXPECT_EQ(program(), "spindle 8000; feed 600; "
                         "rapid 1 1 5; line 1 1 -2; line 4 1 -2; cw 6 3 -2 2; rapid 6 3 5; "
                         "rapid 23 10 5; line 23 10 -2; ccw 17 10 -2 3; ccw 23 10 -2 3; "
                         "rapid 23 10 5; ");
    EXPECT_EQ(out.holeCount, 2);

    ASSERT_EQ(run2x(), 0);
    EXPECT_EQ(out.holeCount, 1);
}

TEST_F(Standins, A3AxisJobTracesTheBoundariesAndThenAroundEachMesh)
{
    prepare(operation3x);
    operation3x.collisionAvoidanceMode = BRASK_COLLISION_REPORT_TOOL_LENGTH;
    const Paths paths{"", writeFile("stock.stl", stlBytes(1, 1)), "", "", ""};
    ASSERT_EQ(run3x(paths, {line(8, 9, 1, 2)}), 0);
    EXPECT_EQ(program(), "spindle 8000; feed 600; rapid 8 9 5; line 8 9 -2; line 1 2 -2; "
                         "line 1 8 -2; line 7 8 -2; line 7 2 -2; line 1 2 -2; rapid 1 2 5; ");
    EXPECT_GT(out.toolLength, 0);
}

TEST_F(Standins, TheConversionsAreTheTextbooks)
{
    double real = 0;
    int whole = 0;
    QxBraskCnvtSpindleSpd2SrfSpd(1, 1000, 10, &real);
    EXPECT_NEAR(real, 31.4159, 1e-4);
    QxBraskCnvtSrfSpd2SpindleSpd(0, 100, 0.5, &whole);
    EXPECT_EQ(whole, 764);
    QxBraskCnvtFdSpindleSpd2FeedPerTooth(1000, 2000, 4, &real);
    EXPECT_EQ(real, 0.125);
    QxBraskCnvtFdFeedPerTooth2SpindleSpd(1000, 0.125, 4, &whole);
    EXPECT_EQ(whole, 2000);
}

TEST_F(Standins, TheEngineSurvivesZeroAndNonFiniteInput)
{
    for (const double x : {0.0, HUGE_VAL, std::nan("")}) {
        EXPECT_EQ(run2x({line(x, x, x, x), circle(x, x, x), arc(1, x, {0, 0}, {1, x}, {0, -1})}), 0)
            << x;

        auto machine = recordOf<MachineParmsRecord>({{0x00, x}, {0x08, x}, {0x10, 0}});
        const auto input = recordOf<CuttingParamsInput>({{0x28, x}, {0x30, x}, {0x40, x}});
        CuttingParamsOutput output{};
        int whole = 0;
        EXPECT_EQ(QxBraskCalcMachineParms(0, &machine), 0);
        EXPECT_EQ(QxBraskComputeCuttingParameters(0, &input, &output), 0);
        EXPECT_EQ(QxBraskCnvtFdFeedPerTooth2SpindleSpd(1, x, 0, &whole), 0);
    }
}

TEST_F(Standins, TheHostCoreLogsTheTextsOfTheShippedFile)
{
    host = ownHost;
    engine.getProgress = [](int) { return -1.0; };
    int fileId = -1;
    ASSERT_EQ(HvErrLoadFile("Brask.ALERT", &fileId), 0);
    ASSERT_EQ(HvBraskInit(), 0);

    testing::internal::CaptureStderr();
    EXPECT_EQ(run2x(), 1);
    HvErrLogFmt(fileId, 1023, "", 0, "%d");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Message 1: The progress dialog reported a problem with the toolpath job.\n"
              "Message 1023: The engine could not deliver the toolpath: %d\n");
}

} // namespace
