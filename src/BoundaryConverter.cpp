/*
 * Turns the host's boundary records into lines, arcs and circles of the engine's geometry library.
 * Each record goes through convertBoundaryRecord, which picks the circle or the segment reading
 * and reports a status; convertBoundaries turns a bad status back into an exception that names the
 * caller's source file. makeLine2d also serves the 3-axis job, which builds its stock box from it.
 */
#include "BoundaryConverter.h"

#include "Failure.h"

#include <geom/CurveFactories.h>

namespace brask {
namespace {

using Curve = boost::shared_ptr<geom::ParametricCurve<2>>;

bool isClockwise(const BoundarySegment& arc)
{
    constexpr double orientationTolerance = 1e-12;
    // An orientation that isn't above the tolerance reverses the sense: a CW arc with orientation
    // -1 gives false == true, so it is built counterclockwise. Zero counts as reversed too.
    const bool upright = arc.orientation > orientationTolerance;
    return upright == (arc.type == BRASK_SEGMENT_ARC_CW);
}

Curve curveOf(const BoundarySegment& segment)
{
    const geom::PointNd<2> start{segment.startX, segment.startY};
    const geom::PointNd<2> end{segment.endX, segment.endY};

    switch (segment.type) {
    case BRASK_SEGMENT_LINE:
        return makeLine2d(start, end);
    case BRASK_SEGMENT_ARC_CW:
    case BRASK_SEGMENT_ARC_CCW: {
        const geom::PointNd<2> centre{segment.centreX, segment.centreY};
        return isClockwise(segment) ? geom::createArc2dCw(centre, start, end)
                                    : geom::createArc2dCcw(centre, start, end);
    }
    default:
        throw HV::HvException(sourceFile2x, __LINE__);
    }
}

Curve curveOf(const BoundaryCircle& circle)
{
    return geom::createCircle2d({circle.centreX, circle.centreY}, circle.radius);
}

} // namespace

boost::shared_ptr<geom::Line<2>> makeLine2d(const geom::PointNd<2>& start,
                                            const geom::PointNd<2>& end)
{
    auto line = geom::createLine2d();
    line->setControlPoint(0, start);
    geom::setLastControlPoint(*line, end);
    return line;
}

int convertBoundaryRecord(const BoundaryCurveRecord* record, exchange::CurveList* curves)
{
    return statusOf([&] {
        // Null is ruled out before the flag is read; the flag then decides which of the record's
        // two members holds the data.
        const bool isFullCircle = required(record, sourceFile2x).circle.isFullCircle != 0;
        curves->push_back(isFullCircle ? curveOf(record->circle) : curveOf(record->segment));
        if (!curves->back()) {
            throw HV::HvException(sourceFile2x, __LINE__);
        }
    });
}

exchange::CurveList convertBoundaries(const BoundaryCurveRecord* records, int count,
                                      const char* sourceFile)
{
    exchange::CurveList curves;
    for (int i = 0; i < count; ++i) {
        if (convertBoundaryRecord(records + i, &curves) != success) {
            throw HV::HvException(sourceFile, __LINE__);
        }
    }
    return curves;
}

} // namespace brask
