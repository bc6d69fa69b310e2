// The 2-axis job.
#include "BoundaryConverter.h"
#include "Failure.h"
#include "JobProgress.h"
#include "JobResults.h"
#include "ParameterSetter.h"
#include "VoluMill2xKeys.h"

#include <VoluMillEngines.h>
#include <brask/Brask.h>

using namespace brask;

namespace {

// The chaining tolerance, the separate processing of regions and the toolpath events are fixed
// here, so the host can't change them through the record. The 3-axis job has a chaining tolerance
// of its own, 0.001 against 0.01 here.
void setParameters(util::Parameterized& parameters, const VoluMill2xData& operation)
{
    namespace key = VoluMill2xKeys;
    const auto set = parameterSetter(parameters);
    const bool preDrill = operation.plungeType == BRASK_PLUNGE_PRE_DRILL;

    set(key::coolant, operation.coolant);
    set(key::toolDiameter, operation.toolDiameter);
    set(key::toolCornerRadius, operation.toolCornerRadius);
    set(key::toolNumFlutes, operation.toolNumFlutes);
    set(key::toolLengthOfCut, operation.toolLengthOfCut);
    set(key::toolStickOutLength, operation.toolStickOutLength);
    set(key::toolCoatingType, operation.toolCoatingType);

    set(key::spindleSpeed, operation.spindleSpeed);
    set(key::feedrate, operation.feedrate);
    set(key::rampFeedrate, operation.rampFeedrate);
    set(key::highFeedrate, operation.highFeedrate);

    set(key::chainingTolerance, 0.01);
    set(key::cutTolerance, operation.cutTolerance);
    set(key::zStockToLeave, operation.zStockToLeave);
    set(key::xyStockToLeave, operation.xyStockToLeave);
    set(key::stepover, operation.stepover);
    set(key::depthOfCut, operation.depthOfCut);

    set(key::rapidPlaneZ, operation.rapidPlaneZ);
    set(key::topMaterialZ, operation.topMaterialZ);
    set(key::bottomMaterialZ, operation.bottomMaterialZ);
    set(key::totalDepth, operation.totalDepth);

    set(key::toolpathCcw, operation.toolpathCcw);
    set(key::zagFeedRatePercent, operation.zagFeedRatePercent);
    set(key::depthFirst, operation.depthFirst);
    set(key::processRegionsSeparately, 1);
    set(key::smoothingRadius, operation.smoothingRadius);

    set(key::plungeClearance, operation.plungeClearance);
    set(key::repositionClearance, operation.repositionClearance);
    set(key::plungeType, operation.plungeType);
    set(key::rampAngle, operation.rampAngle);
    set(key::detectOptimalPreDrillPoints, preDrill ? 1 : 0);
    // For any other plunge type the two drill keys are left out altogether, even if the record
    // holds values for them.
    if (preDrill) {
        set(key::drillDiameter, operation.drillDiameter);
        set(key::drillAngle, operation.drillAngle);
    }
    set(key::adjustFeedRateForHelix, operation.adjustFeedRateForHelix);
    set(key::adjustFeedRateForRamp, operation.adjustFeedRateForRamp);

    set(key::toolpathEvents, 1);
}

} // namespace

int QxBrask2xCalcTpath(const VoluMill2xData* operation, const BoundaryCurveRecord* part,
                       int partCount, const BoundaryCurveRecord* material, int materialCount,
                       MotionRecord** motions, int* motionCount, PreDrilledHoleRecord** holes,
                       int* holeCount)
{
    return statusOf([&] {
        exchange::VoluMill2dInput input;
        // This check comes first because later lines read operation directly.
        setParameters(input.parameters, required(operation, sourceFile2x));
        // A count of 0 gives an empty list without reading the pointer, so a null one is accepted
        // then. A record that doesn't convert throws here, before a job has been submitted.
        input.partCurves = convertBoundaries(part, partCount, sourceFile2x);
        input.materialCurves = convertBoundaries(material, materialCount, sourceFile2x);

        const int jobId = exchange::submitVoluMill2dJob(input);
        // Keeps the progress object alive until the lambda ends, after the results have been
        // delivered. Without the variable this reference would be gone before the results are
        // fetched.
        const auto progress = showJobProgress(jobId, sourceFile2x);
        // The top of the material becomes the z of each pre-drilled hole. With another plunge type
        // holes and holeCount are never looked at, so they may be null.
        deliverJobResults(jobId, operation->plungeType, operation->topMaterialZ, noToolLength,
                          {motions, motionCount}, {holes, holeCount}, sourceFile2x);
    });
}
