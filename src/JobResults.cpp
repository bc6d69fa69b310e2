/*
 * Fetches what the engine computed for a job and hands it over, with arrays in blocks that the
 * host core allocates. The tool length and the holes are written first, when the job asks for
 * them, and the motions last. Motions are converted into a local sequence before they are copied,
 * because the block's size depends on how many there are. A failed check or allocation throws, and
 * the two jobs turn that into a status.
 */
#include "JobResults.h"

#include "Failure.h"
#include "MessageFiles.h"
#include "ToolpathConverter.h"

#include <Quorx_Core.h>
#include <VoluMillEngines.h>

#include <boost/make_shared.hpp>

#include <cstdint>
#include <fstream>

namespace brask {
namespace {

// The text under this number takes the engine's explanation as its argument.
constexpr int failedFetchMessage = 1023;

// Stores the count, then has the host core put a new block straight into the host's pointer.
template <typename Record>
Record* allocate(HostArray<Record> array, std::size_t count, const char* sourceFile)
{
    int& hostCount = required(array.count, sourceFile);
    Record*& block = required(array.records, sourceFile);
    // HvMemAlloc takes an int, so the byte count must fit one. With a 40-byte record the largest
    // count allowed is 53687091, which makes 2147483640 bytes.
    if (count > INT32_MAX / sizeof(Record)) {
        throw HV::HvException(sourceFile, __LINE__);
    }

    // The host sees the count even when the allocation fails.
    hostCount = static_cast<int>(count);
    const auto byteCount = static_cast<int>(count * sizeof(Record));
    if (HvMemAlloc(byteCount, reinterpret_cast<void**>(&block)) != 0) {
        throw HV::HvException(sourceFile, __LINE__);
    }
    return block;
}

void deliverToolLength(int jobId, double& hostLength)
{
    // The length arrives in a local, so the host's variable changes only once the engine's call
    // has returned.
    double length = 0.0;
    exchange::getMinimumToolLengthForHolder(jobId, &length, false);
    hostLength = length;
}

void logFailedFetch(int errorCode)
{
    char text[1024] = {};
    getErrorMessageFromId(errorCode, text);
    HvErrLogFmt(getErrorFileId(), failedFetchMessage, "", 0, text);
}

void deliverHoles(int jobId, double z, HostArray<PreDrilledHoleRecord> array,
                  const char* sourceFile)
{
    exchange::VoluMillDrillHoles holes;
    exchange::VoluMillHelixes helixes;
    exchange::getPreDrilledHoles(jobId, &holes, &helixes, false);

    // Without holes only the count is written; the host's array pointer is neither checked nor
    // changed.
    if (holes.empty()) {
        required(array.count, sourceFile) = 0;
        return;
    }
    PreDrilledHoleRecord* to = allocate(array, holes.size(), sourceFile);
    for (const auto& hole : holes) {
        to->x = hole.x;
        to->y = hole.y;
        // Every hole gets the same height, which both jobs take from topMaterialZ.
        to->z = z;
        to->value = hole.value;
        to->flag = hole.flag ? 1 : 0;
        ++to;
    }
}

// Not a plain assignment: the bytes that a type doesn't carry stay as the host supplied them.
void copyMotion(const MotionRecord& from, MotionRecord& to, const char* sourceFile)
{
    to.type = from.type;
    switch (from.type) {
    case BRASK_MOTION_RAPID:
    case BRASK_MOTION_LINEAR:
        to.as.move = from.as.move;
        break;
    case BRASK_MOTION_ARC_CW:
    case BRASK_MOTION_ARC_CCW:
        to.as.arc = from.as.arc;
        break;
    case BRASK_MOTION_FEEDRATE:
        to.as.feedrate = from.as.feedrate;
        break;
    case BRASK_MOTION_SPINDLE_SPEED:
        to.as.spindleSpeed = from.as.spindleSpeed;
        break;
    case BRASK_MOTION_EVENT:
        to.as.event = from.as.event;
        break;
    // A new motion type needs a case above, or the job fails at the first record that carries it.
    default:
        throw HV::HvException(sourceFile, __LINE__);
    }
}

void deliverMotions(const exchange::ToolpathRecords& records, HostArray<MotionRecord> array,
                    const char* sourceFile)
{
    // The file stays empty, and a job can do without it.
    std::ofstream debugFile("records_debug.nc");
    MotionSequence motions;
    convertToolpathRecords(records, motions, debugFile);

    // Unlike the holes, an empty sequence still asks for a block. The conversion is over by now,
    // so a failure there leaves the host's motion variables untouched.
    MotionRecord* to = allocate(array, motions.size(), sourceFile);
    for (const MotionRecord& motion : motions) {
        copyMotion(motion, *to++, sourceFile);
    }
}

} // namespace

void deliverJobResults(int jobId, int plungeType, double holeZ, ToolLengthRequest toolLength,
                       HostArray<MotionRecord> motions, HostArray<PreDrilledHoleRecord> holes,
                       const char* sourceFile)
{
    const auto records = boost::make_shared<exchange::ToolpathRecords>();
    const int fetchResult = exchange::getToolpathRecords(jobId, records.get(), false);

    // Only this mode needs a length pointer, which is why noToolLength can carry a null one.
    if (toolLength.collisionAvoidanceMode == BRASK_COLLISION_REPORT_TOOL_LENGTH) {
        deliverToolLength(jobId, required(toolLength.length, sourceFile));
    }
    // Not a failure of the job: the host gets whatever records there are.
    if (fetchResult < 0) {
        logFailedFetch(fetchResult);
    }
    if (plungeType == BRASK_PLUNGE_PRE_DRILL) {
        deliverHoles(jobId, holeZ, holes, sourceFile);
    }
    deliverMotions(*records, motions, sourceFile);
}

} // namespace brask
