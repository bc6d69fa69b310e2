// The 3-axis job, and the purge of its record.
#include "BoundaryConverter.h"
#include "Failure.h"
#include "JobProgress.h"
#include "JobResults.h"
#include "ParameterSetter.h"
#include "StlReader.h"
#include "VoluMill3xKeys.h"

#include <Quorx_Core.h>
#include <VoluMillEngines.h>
#include <brask/Brask.h>

#include <fstream>

using namespace brask;

namespace {

void setParameters(util::Parameterized& parameters, const VoluMill3xData& operation)
{
    namespace key = VoluMill3xKeys;
    const auto set = parameterSetter(parameters);
    const bool preDrill = operation.plungeType == BRASK_PLUNGE_PRE_DRILL;

    set(key::coolant, operation.coolant);
    set(key::toolDiameter, operation.toolDiameter);
    set(key::toolCornerRadius, operation.toolCornerRadius);
    set(key::toolNumFlutes, operation.toolNumFlutes);
    set(key::toolLengthOfCut, operation.toolLengthOfCut);
    set(key::toolStickOutLength, operation.toolStickOutLength);
    set(key::toolOverallLength, operation.toolStickOutLength); // the record has no other length
    set(key::toolCoatingType, operation.toolCoatingType);

    // With avoidance off, none of these four keys is stored, not even the shank clearance, which
    // is otherwise fixed at 0.0.
    if (operation.collisionAvoidanceMode != BRASK_COLLISION_OFF) {
        set(key::holderClearance, operation.holderClearance);
        set(key::shankClearance, 0.0);
        set(key::checkHolderForCollisions, 1);
        set(key::collisionAvoidanceMode, operation.collisionAvoidanceMode);
    }

    set(key::spindleSpeed, operation.spindleSpeed);
    set(key::feedrate, operation.feedrate);
    set(key::rampFeedrate, operation.rampFeedrate);
    set(key::highFeedrate, operation.highFeedrate);

    set(key::chainingTolerance, 0.001);
    set(key::cutTolerance, operation.cutTolerance);
    set(key::stockToLeave, operation.stockToLeave);
    set(key::xyStockToLeave, operation.xyStockToLeave);
    set(key::stepover, operation.stepover);
    set(key::depthOfCut, operation.depthOfCut);

    set(key::rapidPlaneZ, operation.rapidPlaneZ);
    set(key::topMaterialZ, operation.topMaterialZ);
    set(key::bottomMaterialZ, operation.bottomMaterialZ);
    set(key::checkClearance, operation.checkClearance);

    set(key::toolpathCcw, operation.toolpathCcw);
    set(key::zagFeedRatePercent, operation.zagFeedRatePercent);
    set(key::depthFirst, operation.depthFirst);
    set(key::cavityMillingOnly, operation.cavityMillingOnly);
    // The height counts only when its own switch in the record is on; otherwise the key is absent,
    // not 0.
    if (operation.useFinalStepHeight != 0) {
        set(key::finalStepHeight, operation.finalStepHeight);
    }
    set(key::hitFlats, operation.hitFlats);
    set(key::smoothingRadius, operation.smoothingRadius);

    set(key::plungeClearance, operation.plungeClearance);
    set(key::repositionClearance, operation.repositionClearance);
    set(key::plungeType, operation.plungeType);
    set(key::rampAngle, operation.rampAngle);
    set(key::detectOptimalPreDrillPoints, preDrill ? 1 : 0);
    if (preDrill) {
        set(key::drillDiameter, operation.drillDiameter);
        set(key::drillAngle, operation.drillAngle);
    }
    set(key::adjustFeedRateForHelix, operation.adjustFeedRateForHelix);
    set(key::adjustFeedRateForRamp, operation.adjustFeedRateForRamp);

    set(key::toolpathEvents, 1);
}

// An empty path means that there is no such file. Null doesn't mean that: it throws, so the host
// has to pass an empty string for a file it leaves out.
bool isGiven(const char* path)
{
    return required(path, sourceFile3x) != '\0';
}

// Adds the file's facets to `mesh`, creating it if there is none yet, and returns the open file.
// A file that can't be read fails the job: the cutter would go through whatever it describes.
std::ifstream readMesh(const char* path, boost::shared_ptr<exchange::Mesh>& mesh)
{
    // With an empty path a failed open isn't an error in itself; the outcome then rests with
    // readBinaryStl, which gets the unopened stream.
    const bool mustOpen = isGiven(path);
    std::ifstream file(path, std::ios::binary);
    // The last argument is true only while mesh is null. Given two extra files, the first call
    // passes true and the second false, so the facets of both gather in one mesh.
    if ((mustOpen && !file) || !readBinaryStl(file, mesh, !mesh)) {
        throw HV::HvException(sourceFile3x, __LINE__);
    }
    return file;
}

exchange::CurveList stockBoxOf(const VoluMill3xData& operation)
{
    const double x0 = operation.stockX0;
    const double x1 = operation.stockX1;
    const double y0 = operation.stockY0;
    const double y1 = operation.stockY1;
    // Each side starts where the one before it ends. For X 0 to 10 and Y 0 to 5 the corners run
    // (0,0), (0,5), (10,5), (10,0) and back, which is clockwise.
    return {makeLine2d({x0, y0}, {x0, y1}), makeLine2d({x0, y1}, {x1, y1}),
            makeLine2d({x1, y1}, {x1, y0}), makeLine2d({x1, y0}, {x0, y0})};
}

std::vector<geom::PointNd<2>> pointsOf(const VoluMill3xData& operation)
{
    std::vector<geom::PointNd<2>> points;
    // The array holds x and y in turn, and a value left over at the end is ignored: a length of 5
    // gives two points.
    for (int i = 0; i + 1 < operation.pointArrayLength; i += 2) {
        // Checked inside the loop, so a null array fails only when the length promises at least
        // one point.
        const double* values = &required(operation.pointArray, sourceFile3x);
        points.push_back({values[i], values[i + 1]});
    }
    return points;
}

} // namespace

int QxBrask3xCalcTpath(const VoluMill3xData* operation, const char* partPath, const char* stockPath,
                       const char* extraPath1, const char* extraPath2, const char* extraPath3,
                       int boundaryCount, const BoundaryCurveRecord* boundaries,
                       MotionRecord** motions, int* motionCount, double* minimumToolLength,
                       PreDrilledHoleRecord** holes, int* holeCount)
{
    return statusOf([&] {
        exchange::VoluMill3dInput input;
        setParameters(input.parameters, required(operation, sourceFile3x));

        // Of the files, only this one stays open until the job ends.
        const std::ifstream partFile = readMesh(partPath, input.partMesh);
        if (isGiven(stockPath)) {
            // The returned stream is dropped, which closes the stock file at once.
            readMesh(stockPath, input.stockMesh);
        } else {
            // Without a stock file the record's rectangle takes its place, so the input carries
            // either a stock mesh or a stock boundary.
            input.stockBoundary = stockBoxOf(*operation);
        }
        for (const char* path : {extraPath1, extraPath2, extraPath3}) {
            // Empty paths may come anywhere among the three, and they add nothing to extraMesh.
            if (isGiven(path)) {
                readMesh(path, input.extraMesh);
            }
        }
        input.boundaryCurves = convertBoundaries(boundaries, boundaryCount, sourceFile3x);
        input.points = pointsOf(*operation);

        // All input has been read and converted by now, so a bad file or record fails the call
        // before a job is submitted.
        const int jobId = exchange::submitVoluMill3dJob(input);
        const auto progress = showJobProgress(jobId, sourceFile3x);
        // minimumToolLength may be null unless the mode is BRASK_COLLISION_REPORT_TOOL_LENGTH; in
        // other modes it isn't written.
        deliverJobResults(jobId, operation->plungeType, operation->topMaterialZ,
                          {operation->collisionAvoidanceMode, minimumToolLength},
                          {motions, motionCount}, {holes, holeCount}, sourceFile3x);
    });
}

// Releases only the point array; the record itself stays with the caller. The host core gets the
// address of the pointer, so it can clear it.
void QxVoluMill3xDataPurge(VoluMill3xData* operation)
{
    if (operation != nullptr) {
        HvMemFree(reinterpret_cast<void**>(&operation->pointArray));
    }
}
