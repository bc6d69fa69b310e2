// The toolpath engine. Only the engine knows what an argument with a neutral name means.
#pragma once

#include "PlatformApi.h"
#include "exchange/Inputs.h"
#include "exchange/Results.h"
#include "util/Parameterized.h"

namespace exchange {

// Both return the job's id.
ENGINE_API int submitVoluMill2dJob(const VoluMill2dInput& input);
ENGINE_API int submitVoluMill3dJob(const VoluMill3dInput& input);

ENGINE_API double getProgress(int jobId);

// A negative result is an error code for getErrorMessageFromId.
ENGINE_API int getToolpathRecords(int jobId, ToolpathRecords* records, bool flag);
ENGINE_API int getMinimumToolLengthForHolder(int jobId, double* length, bool flag);
ENGINE_API int getPreDrilledHoles(int jobId, VoluMillDrillHoles* holes, VoluMillHelixes* helixes,
                                  bool flag);

ENGINE_API void calculateMachiningParameters(double input1, double input2, int input3, bool flag,
                                             double* result1, int* result2, double* result3,
                                             double* result4, double* result5, double* result6,
                                             double* result7);
ENGINE_API int computeCuttingParameters(const util::Parameterized& input,
                                        util::Parameterized* output);

ENGINE_API void convertFromSpindleSpeedToSurfaceSpeed(bool flag, int spindleSpeed, double value,
                                                      double* surfaceSpeed);
ENGINE_API void convertFromSurfaceSpeedToSpindleSpeed(bool flag, double surfaceSpeed, double value,
                                                      int* spindleSpeed);
ENGINE_API void convertFromFeedrateSpindleSpeedToFeedPerTooth(double feedrate, int spindleSpeed,
                                                              int value, double* feedPerTooth);
ENGINE_API void convertFromFeedrateFeedPerToothToSpindleSpeed(double feedrate, double feedPerTooth,
                                                              int value, int* spindleSpeed);

} // namespace exchange

// `text` is a zeroed buffer of 1024 bytes.
ENGINE_API int getErrorMessageFromId(int errorCode, char* text);
