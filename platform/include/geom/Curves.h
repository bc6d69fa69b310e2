#pragma once

#include "geom/PointNd.h"

#include <cmath>

namespace geom {

template <std::size_t N>
class ParametricCurve {
public:
    virtual ~ParametricCurve() = default;
    virtual PointNd<N> startPoint() const = 0;
    virtual PointNd<N> endPoint() const = 0;
};

template <std::size_t N>
class ControlPointCurveBase : public ParametricCurve<N> {
public:
    virtual std::size_t controlPointCount() const = 0;
    virtual void setControlPoint(std::size_t index, const PointNd<N>& point) = 0;
};

// Control point 0 is the start, and control point 1 the end.
template <std::size_t N>
class Line : public ControlPointCurveBase<N> {
public:
    std::size_t controlPointCount() const final { return 2; }
};

template <std::size_t N>
class LineImpl final : public Line<N> {
public:
    PointNd<N> startPoint() const override { return points_.front(); }
    PointNd<N> endPoint() const override { return points_.back(); }

    void setControlPoint(std::size_t index, const PointNd<N>& point) override
    {
        points_.at(index) = point;
    }

private:
    std::array<PointNd<N>, 2> points_{};
};

// Runs from the start angle to the end angle, in radians: counter-clockwise when that is upward.
class Arc2Impl final : public ParametricCurve<2> {
public:
    Arc2Impl(const PointNd<2>& centre, double radius, double startAngle, double endAngle)
        : centre_(centre), radius_(radius), startAngle_(startAngle), endAngle_(endAngle)
    {
    }

    const PointNd<2>& centre() const { return centre_; }
    double radius() const { return radius_; }
    double startAngle() const { return startAngle_; }
    double endAngle() const { return endAngle_; }

    PointNd<2> startPoint() const override { return pointAt(startAngle_); }
    PointNd<2> endPoint() const override { return pointAt(endAngle_); }

    PointNd<2> pointAt(double angle) const
    {
        return {centre_[0] + radius_ * std::cos(angle), centre_[1] + radius_ * std::sin(angle)};
    }

private:
    PointNd<2> centre_;
    double radius_;
    double startAngle_;
    double endAngle_;
};

} // namespace geom
