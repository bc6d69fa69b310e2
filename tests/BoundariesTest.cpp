/*
 * Checks how boundary records become curves: what radius and angles a record gives, which way an
 * arc runs and which records are refused. Most tests send records through a whole 2-axis job and
 * look at its status or at the curve that the engine was given. The last one calls the converter
 * directly, to see what a refusal leaves in the list.
 */
#include "Job.h"

#include <BoundaryConverter.h>

#include <cmath>

namespace {

struct Boundaries : Job {
    // A failed job gives a word in place of a curve, so that refusals can stand in the same table
    // as results.
    std::string curveOf(const BoundaryCurveRecord& record)
    {
        return run2x({record}) == 0 ? show(input2d.partCurves).at(0) : "failure";
    }
};

TEST_F(Boundaries, EachKindOfRecordGivesItsCurve)
{
    // In the first arc the start lies (3, 4) from the center, hence radius 5 and 53.1301 degrees;
    // the end, 100 straight up, gives just 90. An end at -90 becomes 270 for type 2, which has to
    // run upwards from 90, and stays -90 for type 1.
    const std::pair<BoundaryCurveRecord, const char*> cases[] = {
        {line(1, 2, 3, 4), "line (1, 2) (3, 4)"},
        {line(1, 2, 1, 2), "line (1, 2) (1, 2)"},
        {circle(5, 6, 7), "arc (5, 6) radius 7 from 0 to 360"},
        {circle(5, 6, -7, -256), "arc (5, 6) radius -7 from 0 to 360"},
        // The start gives the radius, the end only a direction.
        {arc(2, 1, {10, 20}, {13, 24}, {10, 120}), "arc (10, 20) radius 5 from 53.1301 to 90"},
        {arc(2, 1, {0, 0}, {0, 0}, {0, 1}), "arc (0, 0) radius 0 from 0 to 90"},
        {arc(2, 1, {0, 0}, {0, 2}, {0, -2}), "arc (0, 0) radius 2 from 90 to 270"},
        {arc(1, 1, {0, 0}, {0, 2}, {0, -2}), "arc (0, 0) radius 2 from 90 to -90"},
        {arc(3, 1, {0, 0}, {0, 2}, {0, -2}), "failure"},
        {arc(-1, 1, {0, 0}, {0, 2}, {0, -2}), "failure"},
    };
    for (const auto& [record, curve] : cases) {
        EXPECT_EQ(curveOf(record), curve);
    }
}

TEST_F(Boundaries, AnOrientationNotAbove1eMinus12ReversesTheArc)
{
    const auto halfCircle = [&](int type, double orientation) {
        return curveOf(arc(type, orientation, {0, 0}, {1, 0}, {-1, 0}));
    };
    const char* clockwise = "arc (0, 0) radius 1 from 0 to -180";
    const char* counterClockwise = "arc (0, 0) radius 1 from 0 to 180";

    // nextafter gives the very next double above the limit, so the two loops together pin a strict
    // comparison.
    for (const double orientation : {1.0, std::nextafter(1e-12, 1)}) {
        EXPECT_EQ(halfCircle(1, orientation), clockwise) << orientation;
        EXPECT_EQ(halfCircle(2, orientation), counterClockwise) << orientation;
    }
    // NaN compares false with everything. It reverses the arc only as long as the converter asks
    // for "greater than the limit", not for "at most the limit".
    for (const double orientation : {1e-12, 0.0, -1.0, std::nan("")}) {
        EXPECT_EQ(halfCircle(1, orientation), counterClockwise) << orientation;
        EXPECT_EQ(halfCircle(2, orientation), clockwise) << orientation;
    }
}

TEST_F(Boundaries, AnArcOfAtMost1eMinus8RadiansFailsTheJob)
{
    // The sign of a zero matters: at x = -1 the angle is pi for 0.0 and -pi for -0.0.
    // Counter-clockwise from pi to -pi, the added turn leaves a sweep of 0, which fails; clockwise
    // the sweep is already -2 pi, a whole turn, which passes.
    const struct {
        geom::PointNd<2> start, end;
        int type;
        int status;
    } cases[] = {
        {{1, 1}, {3, 3}, 2, 1},         {{1, 0}, {1, 1e-8}, 2, 1},
        {{1, 0}, {1, 1e-8}, 1, 1},      {{1, 0}, {1, std::nextafter(1e-8, 1)}, 2, 0},
        {{1, -6e-25}, {1, 1e-8}, 2, 1}, // above 1e-8 in the x87's extra precision
        {{-1, 0.0}, {-1, -0.0}, 2, 1},  // from pi to -pi
        {{-1, -0.0}, {-1, 0.0}, 1, 1},  {{-1, 0.0}, {-1, -0.0}, 1, 0}, // a whole turn
    };
    for (const auto& c : cases) {
        // The pointer difference is the index of the row, which names the case in a failure
        // message.
        EXPECT_EQ(run2x({arc(c.type, 1, {0, 0}, c.start, c.end)}), c.status) << &c - cases;
    }
}

TEST(BoundaryConverter, OfTheFailuresOnlyADegenerateArcLeavesAnEntry)
{
    const auto unknown = arc(3, 1, {0, 0}, {1, 0}, {0, 1});
    const auto degenerate = arc(1, 1, {0, 0}, {1, 0}, {1, 0});
    exchange::CurveList curves;

    EXPECT_EQ(brask::convertBoundaryRecord(nullptr, &curves), 1);
    EXPECT_EQ(brask::convertBoundaryRecord(&unknown, &curves), 1);
    EXPECT_EQ(brask::convertBoundaryRecord(&degenerate, &curves), 1);
    // The one entry is the degenerate arc's, so a caller can't take the list as unchanged after a
    // status of 1.
    EXPECT_EQ(curves, exchange::CurveList(1));
}

} // namespace
