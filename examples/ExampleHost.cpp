// A minimal host: loads Brask.dll, calls each of its ten functions and frees what it is given.
// usage: ExampleHost [PART.stl]
#include <Quorx_Core.h>
#include <brask/Brask.h>

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>

namespace {

// Set once, in main, and read by each lookup in find. EXPORTED and CALL therefore work only
// between a successful LoadLibraryA and the FreeLibrary at the end.
HMODULE brask = nullptr;

// Throws instead of returning null, so EXPORTED can call through the result at once. The lookup is
// repeated at each use.
void* find(const char* name)
{
    const auto function = GetProcAddress(brask, name);
    if (function == nullptr) {
        throw std::runtime_error(std::string("Brask.dll has no ") + name);
    }
    return reinterpret_cast<void*>(function);
}

// Turns a nonzero status into an exception that main reports. Unwinding to main also runs the
// Results destructors.
void check(int status, const char* name)
{
    if (status != 0) {
        throw std::runtime_error(std::string(name) + " failed");
    }
}

// An export with the type that the header gives it, and a call of one that must succeed.
#define EXPORTED(name) reinterpret_cast<decltype(&(name))>(find(#name))
// The header's declarations serve only inside decltype, which isn't evaluated, so Brask's
// functions need no import library.
#define CALL(name, ...) check(EXPORTED(name)(__VA_ARGS__), #name)

// The pointers start out null, because even a job that fails may have allocated an array.
struct Results {
    MotionRecord* motions = nullptr;
    int motionCount = 0;
    PreDrilledHoleRecord* holes = nullptr;
    int holeCount = 0;

    // Also runs when CALL throws. It tests the pointers and not the counts, since a count can be
    // set without an array.
    ~Results()
    {
        if (motions != nullptr) {
            HvMemFree(reinterpret_cast<void**>(&motions));
        }
        if (holes != nullptr) {
            HvMemFree(reinterpret_cast<void**>(&holes));
        }
    }
};

// Reads only the member of `as` that the type selects, because the other bytes were never written.
// An unknown type prints nothing.
void print(const MotionRecord& motion)
{
    const auto& as = motion.as;
    switch (motion.type) {
    case BRASK_MOTION_RAPID:
    case BRASK_MOTION_LINEAR:
        std::printf("  %-8s x %7.2f  y %7.2f  z %7.2f\n",
                    motion.type == BRASK_MOTION_RAPID ? "rapid" : "line", as.move.x, as.move.y,
                    as.move.z);
        break;
    case BRASK_MOTION_ARC_CW:
    case BRASK_MOTION_ARC_CCW:
        std::printf("  %-8s x %7.2f  y %7.2f  z %7.2f  radius %.2f\n",
                    motion.type == BRASK_MOTION_ARC_CW ? "arc cw" : "arc ccw", as.arc.x, as.arc.y,
                    as.arc.z, as.arc.radius);
        break;
    case BRASK_MOTION_FEEDRATE:
        std::printf("  feedrate %g\n", as.feedrate);
        break;
    case BRASK_MOTION_SPINDLE_SPEED:
        std::printf("  spindle  %g\n", as.spindleSpeed);
        break;
    case BRASK_MOTION_EVENT: {
        const char* const names[] = {"rapid", "plunge", "lead-in",  "slot",
                                     "pass",  "zag",    "lead-out", "link"};
        // The magnitude, which must be 1 to 8, picks the name and the sign picks the verb: -5
        // gives index 4, "pass ends".
        std::printf("  (%s %s)\n", names[std::abs(as.event) - 1], as.event > 0 ? "begins" : "ends");
    }
    }
}

void print(const Results& results)
{
    std::printf("  holes: %d, motion records: %d\n", results.holeCount, results.motionCount);
    for (int i = 0; i < results.holeCount; ++i) {
        const PreDrilledHoleRecord& hole = results.holes[i];
        std::printf("  %-8s x %7.2f  y %7.2f  z %7.2f\n", "hole", hole.x, hole.y, hole.z);
    }
    for (int i = 0; i < results.motionCount; ++i) {
        print(results.motions[i]);
    }
}

// What both kinds of operation have in common. A real host fills in every field.
template <typename Operation>
Operation roughing()
{
    // Zeroes all fields, so whatever the callers don't set is 0 or null. The 3-axis job thus keeps
    // a plunge type of 0 and gets no holes.
    Operation operation{};
    operation.toolDiameter = 10;
    operation.toolNumFlutes = 4;
    operation.spindleSpeed = 8000;
    operation.feedrate = 1200;
    operation.rapidPlaneZ = 15;
    operation.topMaterialZ = 10;
    operation.bottomMaterialZ = 0;
    return operation;
}

void run2AxisJob()
{
    std::puts("2-axis job: a D-shaped pocket, pre-drilled");
    auto operation = roughing<VoluMill2xData>();
    operation.plungeType = BRASK_PLUNGE_PRE_DRILL;
    operation.drillDiameter = 12;
    operation.drillAngle = 118;

    // The zeros also set isFullCircle to 0, which makes both records segments and not circles.
    BoundaryCurveRecord part[2] = {};
    BoundarySegment& line = part[0].segment;
    BoundarySegment& arc = part[1].segment;
    line.type = BRASK_SEGMENT_LINE;
    // The line runs from (10, 20) to (50, 20), and the arc returns from there to (10, 20) about
    // (30, 20). Its radius follows from centre and start: 50 - 30 = 20. Each curve must start
    // where the other ends, or the pocket isn't closed.
    line.startX = arc.endX = 10;
    line.endX = arc.startX = 50;
    line.startY = line.endY = arc.startY = arc.endY = arc.centreY = 20;
    arc.type = BRASK_SEGMENT_ARC_CCW;
    arc.centreX = 30;
    // Must be positive: the 0 left by the initializer would reverse the arc, sending it through
    // (30, 0) instead of (30, 40).
    arc.orientation = 1;

    Results results;
    CALL(QxBrask2xCalcTpath, &operation, part, 2, nullptr, 0, &results.motions,
         &results.motionCount, &results.holes, &results.holeCount);
    print(results);
}

// Writes 80 + 4 + 4 * 50 = 284 bytes and returns its argument, so that the call can stand in for a
// path.
const char* writeTetrahedron(const char* path)
{
    const char header[80] = "tetrahedron";
    const std::int32_t facetCount = 4;
    const float corners[4][3] = {{10, 10, 0}, {50, 10, 0}, {30, 30, 0}, {30, 18, 8}};
    // Indices into corners, ordered counter-clockwise as seen from outside, so each facet faces
    // outwards. The first, 0-2-1, faces down.
    const int facets[4][3] = {{0, 2, 1}, {0, 1, 3}, {1, 2, 3}, {2, 0, 3}};
    const char zeros[12] = {};

    // Binary mode matters: in text mode Windows would put a carriage return before each byte of
    // value 10.
    std::ofstream file(path, std::ios::binary);
    file.write(header, 80).write(reinterpret_cast<const char*>(&facetCount), 4);
    for (const auto& facet : facets) {
        file.write(zeros, 12); // the normal
        for (const int corner : facet) {
            file.write(reinterpret_cast<const char*>(corners[corner]), 12);
        }
        file.write(zeros, 2);
    }
    // Flushing first brings out errors that are still hidden in the buffer. The file closes on
    // return, before the job opens it.
    check(file.flush() ? 0 : 1, "writing the mesh");
    return path;
}

void run3AxisJob(const char* partPath)
{
    std::printf("\n3-axis job: %s, which must be a whole binary STL file\n", partPath);
    auto operation = roughing<VoluMill3xData>();
    // This mode is what makes the job write toolLength.
    operation.collisionAvoidanceMode = BRASK_COLLISION_REPORT_TOOL_LENGTH;
    // With x0 and y0 left at 0, the stock box spans 60 by 40 around the sample tetrahedron. It is
    // used because the stock path below is empty.
    operation.stockX1 = 60;
    operation.stockY1 = 40;

    // The point array is host memory, which the purge frees.
    check(HvMemAlloc(2 * sizeof(double), reinterpret_cast<void**>(&operation.pointArray)),
          "HvMemAlloc");
    // Counts doubles, not points: 2 is the single point (5, 5).
    operation.pointArrayLength = 2;
    operation.pointArray[0] = 5;
    operation.pointArray[1] = 5;

    Results results;
    double toolLength = 0;
    // The status is kept rather than passed to CALL, which would throw on failure before the purge
    // and leak the point array.
    const int status = EXPORTED(QxBrask3xCalcTpath)(
        &operation, partPath, "", "", "", "", 0, nullptr, &results.motions, &results.motionCount,
        &toolLength, &results.holes, &results.holeCount);
    EXPORTED(QxVoluMill3xDataPurge)(&operation);
    check(status, "QxBrask3xCalcTpath");
    std::printf("  minimum tool length: %g\n", toolLength);
    print(results);
}

// The flags and the neutrally named values mean here what the stand-in engine takes them for.
void runCalculations()
{
    std::puts("\nCalculations, for a 10 mm tool with 4 flutes");
    const int metric = 1;

    MachineParmsRecord machine{};
    machine.input1 = 10;
    machine.input2 = 250;
    machine.input3 = 4;
    CALL(QxBraskCalcMachineParms, metric, &machine);
    std::printf("  machining: %g, %d, %g, %g, %g, %g, %g\n", machine.result1, machine.result2,
                machine.result3, machine.result4, machine.result5, machine.result6,
                machine.result7);

    CuttingParamsInput tool{};
    tool.toolDiameter = 10;
    tool.toolNumFlutes = 4;
    tool.toolLengthOfCut = 25;
    tool.maximumSpindleSpeed = 8000;
    tool.maximumFeedrate = 5000;
    // Starts at zero because a result that the engine doesn't supply keeps its old value.
    CuttingParamsOutput cut{};
    CALL(QxBraskComputeCuttingParameters, metric, &tool, &cut);
    std::printf("  cutting: %d rpm, feedrate %g, stepover %g, depth of cut %g\n", cut.spindleSpeed,
                cut.feedrate, cut.stepover, cut.depthOfCut);

    double surfaceSpeed = 0;
    double feedPerTooth = 0;
    int rpm = 0;
    CALL(QxBraskCnvtSpindleSpd2SrfSpd, metric, 8000, 10, &surfaceSpeed);
    // Feeds the previous result back in, so the printed line shows a round trip. The feed per
    // tooth below does the same.
    CALL(QxBraskCnvtSrfSpd2SpindleSpd, metric, surfaceSpeed, 10, &rpm);
    std::printf("  8000 rpm -> %.1f m/min -> %d rpm\n", surfaceSpeed, rpm);
    CALL(QxBraskCnvtFdSpindleSpd2FeedPerTooth, 1200, 8000, 4, &feedPerTooth);
    CALL(QxBraskCnvtFdFeedPerTooth2SpindleSpd, 1200, feedPerTooth, 4, &rpm);
    std::printf("  8000 rpm at feedrate 1200 -> %g mm a tooth -> %d rpm\n", feedPerTooth, rpm);
}

} // namespace

int main(int argc, char** argv)
{
    // Keeps these lines in order with the dialog's.
    std::setvbuf(stdout, nullptr, _IONBF, 0);

    brask = LoadLibraryA("Brask.dll");
    if (brask == nullptr) {
        std::fputs("error: Brask.dll could not be loaded\n", stderr);
        return 1;
    }
    int status = 0;
    try {
        // Must come before the jobs, so that their messages have a loaded file to refer to.
        check(EXPORTED(HvBraskInit)(), "HvBraskInit");
        run2AxisJob();
        run3AxisJob(argc > 1 ? argv[1] : writeTetrahedron("tetrahedron.stl"));
        runCalculations();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "error: %s\n", error.what());
        status = 1;
    }
    // By now each Results has been destroyed, whether the try block finished or threw, and nothing
    // calls into the DLL any more.
    FreeLibrary(brask);
    return status;
}
