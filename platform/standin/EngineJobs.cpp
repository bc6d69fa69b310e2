// The stand-in engine's jobs. It traces its input with the tool's centre at full depth, with no
// offsetting and no clearing. Its output must never drive a machine.
#include "EngineAnswers.h"

#include <geom/CurveFactories.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

namespace {

using namespace exchange;
using standin::parameter;
using Point = geom::PointNd<2>;

struct Job {
    ToolpathRecords records;
    VoluMillDrillHoles holes;
    double toolLength = 0;
    double progress = 0;
};

// Turns curves into a job. It stays down while one curve begins where the last one ended.
class Tracer {
public:
    explicit Tracer(const util::Parameterized& parameters)
        : rapidZ_(parameter<double>(parameters, "Rapid Plane Z")),
          bottomZ_(parameter<double>(parameters, "Bottom Material Z")),
          depth_(parameter<double>(parameters, "Top Material Z") - bottomZ_),
          tolerance_(parameter<double>(parameters, "Chaining Tolerance")),
          preDrill_(parameter<int>(parameters, "Detect Optimal Pre-Drill Points") == 1)
    {
        add(SpindleSpeed{parameter<int>(parameters, "Spindle Speed")});
        add(Feedrate{parameter<double>(parameters, "Feedrate")});
    }

    void follow(const CurveList& curves)
    {
        for (const auto& curve : curves) {
            if (curve) {
                follow(*curve);
            }
        }
    }

    void followOutline(const Mesh* mesh)
    {
        if (mesh == nullptr || mesh->facets.empty()) {
            return;
        }
        Point low{HUGE_VAL, HUGE_VAL};
        Point high{-HUGE_VAL, -HUGE_VAL};
        for (const auto& vertex : mesh->vertices) {
            low = {std::min(low[0], vertex[0]), std::min(low[1], vertex[1])};
            high = {std::max(high[0], vertex[0]), std::max(high[1], vertex[1])};
        }
        beginAt(low);
        for (const Point& corner : {Point{low[0], high[1]}, high, Point{high[0], low[1]}, low}) {
            lineTo(corner);
        }
    }

    Job finish()
    {
        retract();
        if (job_.holes.empty()) {
            drillAt({0, 0});
        }
        job_.toolLength = 1 + (std::isfinite(depth_) ? std::abs(depth_) : 0);
        return std::move(job_);
    }

private:
    void add(ToolpathRecord record) { job_.records.push_back(std::move(record)); }

    void addTagged(const std::string& tag, ToolpathRecord record)
    {
        add(EventTag{"<" + tag + ">"});
        add(std::move(record));
        add(EventTag{"</" + tag + ">"});
    }

    void drillAt(const Point& point)
    {
        if (preDrill_) {
            job_.holes.push_back({point[0], point[1], depth_, false});
        }
    }

    void follow(const geom::ParametricCurve<2>& curve)
    {
        beginAt(curve.startPoint());
        const auto* arc = dynamic_cast<const geom::Arc2Impl*>(&curve);
        if (arc == nullptr) {
            lineTo(curve.endPoint());
            return;
        }
        const double sweep = arc->endAngle() - arc->startAngle();
        if (std::abs(sweep) >= geom::fullTurn) {
            arcTo(arc->pointAt(arc->startAngle() + sweep / 2), arc->radius(), sweep);
        }
        arcTo(arc->endPoint(), arc->radius(), sweep);
    }

    void beginAt(const Point& start)
    {
        const auto [x, y] = start;
        if (cutter_ && std::hypot(x - (*cutter_)[0], y - (*cutter_)[1]) <= tolerance_) {
            return;
        }
        retract();
        drillAt(start);
        addTagged("rapid", RapidMove{x, y, rapidZ_});
        addTagged("plunge", LinearMove{x, y, bottomZ_});
        add(EventTag{"<pass>"});
    }

    void lineTo(const Point& end)
    {
        add(LinearMove{end[0], end[1], bottomZ_});
        cutter_ = end;
    }

    void arcTo(const Point& end, double radius, double sweep)
    {
        if (sweep < 0) {
            add(ClockwiseArc{end[0], end[1], bottomZ_, radius});
        } else {
            add(CounterClockwiseArc{end[0], end[1], bottomZ_, radius});
        }
        cutter_ = end;
    }

    void retract()
    {
        if (cutter_) {
            add(EventTag{"</pass>"});
            addTagged("rapid", RapidMove{(*cutter_)[0], (*cutter_)[1], rapidZ_});
            cutter_.reset();
        }
    }

    double rapidZ_;
    double bottomZ_;
    double depth_;
    double tolerance_;
    bool preDrill_;
    std::optional<Point> cutter_; // where it is, while it is down
    Job job_;
};

// Only the latest job is kept, so the stand-in serves one job at a time.
constexpr int unknownJob = -1;
int latestId = 0;
Job latest;

int keep(Job job)
{
    latest = std::move(job);
    return ++latestId;
}

int submit2d(const VoluMill2dInput& input)
{
    Tracer tracer(input.parameters);
    tracer.follow(input.partCurves);
    return keep(tracer.finish());
}

int submit3d(const VoluMill3dInput& input)
{
    Tracer tracer(input.parameters);
    tracer.follow(input.stockBoundary);
    tracer.follow(input.boundaryCurves);
    for (const auto& mesh : {input.partMesh, input.stockMesh, input.extraMesh}) {
        tracer.followOutline(mesh.get());
    }
    return keep(tracer.finish());
}

// In percent. The work is already done; two steps give the dialog something to follow.
double advance(int jobId)
{
    if (jobId != latestId) {
        return unknownJob;
    }
    latest.progress = std::min(latest.progress + 50, 100.0);
    return latest.progress;
}

template <typename Result>
int fetch(int jobId, const Result& result, Result* destination)
{
    if (jobId != latestId) {
        return unknownJob;
    }
    *destination = result;
    return 0;
}

int describeError(int errorCode, char* text)
{
    std::snprintf(text, 1024, errorCode == unknownJob ? "no such job (%d)" : "error %d", errorCode);
    return 0;
}

} // namespace

void standin::answerJobs(Engine& table)
{
    table.submitVoluMill2dJob = submit2d;
    table.submitVoluMill3dJob = submit3d;
    table.getProgress = advance;
    table.getErrorMessageFromId = describeError;
    table.getToolpathRecords = [](int jobId, ToolpathRecords* records, bool) {
        return fetch(jobId, latest.records, records);
    };
    table.getMinimumToolLengthForHolder = [](int jobId, double* length, bool) {
        return fetch(jobId, latest.toolLength, length);
    };
    table.getPreDrilledHoles = [](int jobId, VoluMillDrillHoles* holes, VoluMillHelixes*, bool) {
        return fetch(jobId, latest.holes, holes);
    };
}
