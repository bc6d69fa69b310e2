// From the host's boundary records to the engine's curves.
#pragma once

#include <brask/Records.h>
#include <exchange/Inputs.h>

namespace brask {

boost::shared_ptr<geom::Line<2>> makeLine2d(const geom::PointNd<2>& start,
                                            const geom::PointNd<2>& end);

// Appends the record's curve and returns 0, or returns 1; it never throws. A degenerate arc
// leaves an empty entry at the end of the list.
int convertBoundaryRecord(const BoundaryCurveRecord* record, exchange::CurveList* curves);

// One curve for each record, in order. Throws at the first record that doesn't convert.
exchange::CurveList convertBoundaries(const BoundaryCurveRecord* records, int count,
                                      const char* sourceFile);

} // namespace brask
