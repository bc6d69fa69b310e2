/* Brask: the plug-in that runs a host's milling operations on the toolpath engine.
 *
 * This header is all that a host needs, in C99 or C++. The functions are cdecl and exported
 * under their plain names. Each runs on the calling thread and keeps none of its arguments.
 *
 * An `int` result is 0 for success and 1 for failure. The 1 is the whole report: nothing is
 * logged for it, and what had already been written stays written. Exceptions, the engine's
 * included, end a job, a calculation or a conversion with 1. So does a null pointer that the
 * call would read or write through.
 */
#ifndef BRASK_BRASK_H
#define BRASK_BRASK_H

#include "Records.h"

#if !defined(_WIN32)
#define BRASK_API __attribute__((visibility("default")))
#define BRASK_CALL
#elif defined(Brask_EXPORTS)
#define BRASK_API __declspec(dllexport)
#define BRASK_CALL __cdecl
#else
#define BRASK_API __declspec(dllimport)
#define BRASK_CALL __cdecl
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Has the host core load "Brask.ALERT" and then "Brask.MSG"; fails at the first that it can't.
 * Call it before the first job, which would otherwise log with the file id -1. Each call loads
 * the files anew. When only the second fails, the first stays in use. */
BRASK_API int BRASK_CALL HvBraskInit(void);

/* ---- Toolpath jobs ---------------------------------------------------------------------------
 *
 * A job submits its input to the engine, shows the engine's progress dialog until that returns,
 * and then writes its outputs in this order:
 *
 *   *minimumToolLength   3-axis only, and only for BRASK_COLLISION_REPORT_TOOL_LENGTH
 *   *holeCount           only for BRASK_PLUNGE_PRE_DRILL
 *   *holes               only for BRASK_PLUNGE_PRE_DRILL, and only when there is a hole
 *   *motionCount         always
 *   *motions             always: a block is allocated even for 0 records
 *
 * An output that the run doesn't produce is left untouched, and its pointer may be null. Before
 * the motions, the job creates or empties "records_debug.nc" in the current directory, if it can.
 *
 * Ownership. The inputs are only read. Both arrays come from HvMemAlloc and are the host's from
 * that moment, even if the job then fails: set both pointers to null before the call, and give
 * whichever is no longer null to HvMemFree after it, whatever the result. (A pointer whose
 * allocation failed holds whatever HvMemAlloc left in it.)
 *
 * Failure. A bad input, or a dialog that reports a failure, gives 1 with no output written. A
 * later failure, such as a failed allocation or a null pointer for an output, leaves the outputs
 * written so far. Each count is stored before its array is allocated, so after a 1 a count does
 * not mean that there is an array. The dialog may have Brask log message 1, as it sees fit.
 *
 * CAUTION. When the engine fails to hand over its toolpath, the job logs message 1023 with the
 * engine's text and goes on. After that message, a result of 0 may come with an empty or
 * incomplete toolpath.
 *
 * A boundary list whose count is 0 or less is not read and may be null. An unknown segment type
 * or a degenerate arc in one fails the job. */

/* Runs a 2-axis job on the part's and the material's boundaries. */
BRASK_API int BRASK_CALL QxBrask2xCalcTpath(const VoluMill2xData* operation,
                                            const BoundaryCurveRecord* part, int partCount,
                                            const BoundaryCurveRecord* material, int materialCount,
                                            MotionRecord** motions, int* motionCount,
                                            PreDrilledHoleRecord** holes, int* holeCount);

/* Runs a 3-axis job on meshes from binary STL files. Mind that the boundary count comes before
 * its list here.
 *
 * No path may be null, but each may be "". That gives an empty part mesh, the operation's stock
 * box in place of a stock mesh, or no extra mesh. The extra files are joined into one mesh.
 * A file that is missing, unreadable, a text STL or cut short fails the job before anything is
 * submitted; a file of 0 bytes holds no facets. The part file stays open until the call returns.
 * The operation's point array may be null only when its length is below 2. */
BRASK_API int BRASK_CALL QxBrask3xCalcTpath(
    const VoluMill3xData* operation, const char* partPath, const char* stockPath,
    const char* extraPath1, const char* extraPath2, const char* extraPath3, int boundaryCount,
    const BoundaryCurveRecord* boundaries, MotionRecord** motions, int* motionCount,
    double* minimumToolLength, PreDrilledHoleRecord** holes, int* holeCount);

/* Frees the operation's point array, which the host allocated, through HvMemFree. A null record
 * is ignored. `pointArrayLength` stays as it was: reset it before the record is used again. */
BRASK_API void BRASK_CALL QxVoluMill3xDataPurge(VoluMill3xData* operation);

/* ---- Calculations and conversions ------------------------------------------------------------
 *
 * Each makes one engine call, allocates nothing for the host and needs no HvBraskInit. A null
 * pointer gives 1 with nothing written; an exception gives 1 with whatever was written before it.
 * A result that the engine doesn't supply keeps its old value, and the call still gives 0.
 *
 * Only the host and the engine know what `flag`, `value` and `units` mean. A flag reaches the
 * engine as true when it is not 0; everything else reaches it unchanged and unchecked. */

/* Has the engine write the record's seven results from its three inputs. */
BRASK_API int BRASK_CALL QxBraskCalcMachineParms(int flag, MachineParmsRecord* record);

/* Writes each field of `*output` for which the engine gives a value of the field's type. */
BRASK_API int BRASK_CALL QxBraskComputeCuttingParameters(int units, const CuttingParamsInput* input,
                                                         CuttingParamsOutput* output);

/* Has the engine write the surface speed for a spindle speed. */
BRASK_API int BRASK_CALL QxBraskCnvtSpindleSpd2SrfSpd(int flag, int spindleSpeed, double value,
                                                      double* surfaceSpeed);

/* Has the engine write the spindle speed for a surface speed. */
BRASK_API int BRASK_CALL QxBraskCnvtSrfSpd2SpindleSpd(int flag, double surfaceSpeed, double value,
                                                      int* spindleSpeed);

/* Has the engine write the feed per tooth for a feedrate and a spindle speed. */
BRASK_API int BRASK_CALL QxBraskCnvtFdSpindleSpd2FeedPerTooth(double feedrate, int spindleSpeed,
                                                              int value, double* feedPerTooth);

/* Has the engine write the spindle speed for a feedrate and a feed per tooth. */
BRASK_API int BRASK_CALL QxBraskCnvtFdFeedPerTooth2SpindleSpd(double feedrate, double feedPerTooth,
                                                              int value, int* spindleSpeed);

#ifdef __cplusplus
}
#endif

#endif
