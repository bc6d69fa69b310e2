// The last stage of both jobs: from the engine's results to arrays in host memory.
#pragma once

#include <brask/Records.h>

namespace brask {

struct ToolLengthRequest {
    int collisionAvoidanceMode;
    double* length;
};

constexpr ToolLengthRequest noToolLength{BRASK_COLLISION_OFF, nullptr};

// The host's variables that receive an array.
template <typename Record>
struct HostArray {
    Record** records;
    int* count;
};

// Writes the tool length, the holes and the motions, in that order and each only when the job
// produces it. When it throws, what has been written stays with the host.
void deliverJobResults(int jobId, int plungeType, double holeZ, ToolLengthRequest toolLength,
                       HostArray<MotionRecord> motions, HostArray<PreDrilledHoleRecord> holes,
                       const char* sourceFile);

} // namespace brask
