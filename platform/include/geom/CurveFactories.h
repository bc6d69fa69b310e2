#pragma once

#include "geom/Curves.h"

#include <boost/make_shared.hpp>
#include <boost/shared_ptr.hpp>

namespace geom {

constexpr double fullTurn = 6.283185307179586;
constexpr double angleTolerance = 1e-8;

namespace detail {

enum class Sense { Clockwise, CounterClockwise };

inline boost::shared_ptr<Arc2Impl> createArc2d(const PointNd<2>& centre, const PointNd<2>& start,
                                               const PointNd<2>& end, Sense sense)
{
    const double dx = start[0] - centre[0];
    const double dy = start[1] - centre[1];
    const double startAngle = std::atan2(dy, dx);
    double endAngle = std::atan2(end[1] - centre[1], end[0] - centre[0]);

    const auto degenerate = [&] { return std::abs(endAngle - startAngle) <= angleTolerance; };
    if (degenerate()) {
        return {};
    }
    if (sense == Sense::CounterClockwise && startAngle > endAngle) {
        endAngle += fullTurn;
    } else if (sense == Sense::Clockwise && endAngle > startAngle) {
        endAngle -= fullTurn;
    }
    // The angles pi and -pi meet only now.
    if (degenerate()) {
        return {};
    }
    return boost::make_shared<Arc2Impl>(centre, std::sqrt(dx * dx + dy * dy), startAngle, endAngle);
}

} // namespace detail

// A line with both control points at zero.
inline boost::shared_ptr<Line<2>> createLine2d()
{
    return boost::make_shared<LineImpl<2>>();
}

template <std::size_t N>
void setLastControlPoint(ControlPointCurveBase<N>& curve, const PointNd<N>& point)
{
    curve.setControlPoint(curve.controlPointCount() - 1, point);
}

// The start gives the radius, and the end only its direction. Empty for a degenerate arc.
inline boost::shared_ptr<Arc2Impl> createArc2dCcw(const PointNd<2>& centre, const PointNd<2>& start,
                                                  const PointNd<2>& end)
{
    return detail::createArc2d(centre, start, end, detail::Sense::CounterClockwise);
}

inline boost::shared_ptr<Arc2Impl> createArc2dCw(const PointNd<2>& centre, const PointNd<2>& start,
                                                 const PointNd<2>& end)
{
    return detail::createArc2d(centre, start, end, detail::Sense::Clockwise);
}

inline boost::shared_ptr<Arc2Impl> createCircle2d(const PointNd<2>& centre, double radius)
{
    return boost::make_shared<Arc2Impl>(centre, radius, 0.0, fullTurn);
}

} // namespace geom
