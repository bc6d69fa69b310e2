// Each stand-in library sends every call through a table of functions. The table starts out with
// the stand-in's own answers; a test may put others in their place.
#pragma once

#include <Quorx_Core.h>
#include <VoluMillEngines.h>
#include <VoluMillResources.h>

#include <functional>

namespace standin {

// An entry with the name and the signature of the function that it answers.
#define STANDIN_ENTRY(scope, name) std::function<decltype(scope::name)> name

struct HostCore {
    STANDIN_ENTRY(, HvErrLoadFile);
    STANDIN_ENTRY(, HvMsgLoadFile);
    STANDIN_ENTRY(, HvErrLogNum);
    STANDIN_ENTRY(, HvErrLogFmt);
    STANDIN_ENTRY(, HvMemAlloc);
    STANDIN_ENTRY(, HvMemFree);
    STANDIN_ENTRY(, LicTitleGet);
};

struct Engine {
    STANDIN_ENTRY(exchange, submitVoluMill2dJob);
    STANDIN_ENTRY(exchange, submitVoluMill3dJob);
    STANDIN_ENTRY(exchange, getProgress);
    STANDIN_ENTRY(exchange, getToolpathRecords);
    STANDIN_ENTRY(exchange, getMinimumToolLengthForHolder);
    STANDIN_ENTRY(exchange, getPreDrilledHoles);
    STANDIN_ENTRY(, getErrorMessageFromId);
    STANDIN_ENTRY(exchange, calculateMachiningParameters);
    STANDIN_ENTRY(exchange, computeCuttingParameters);
    STANDIN_ENTRY(exchange, convertFromSpindleSpeedToSurfaceSpeed);
    STANDIN_ENTRY(exchange, convertFromSurfaceSpeedToSpindleSpeed);
    STANDIN_ENTRY(exchange, convertFromFeedrateSpindleSpeedToFeedPerTooth);
    STANDIN_ENTRY(exchange, convertFromFeedrateFeedPerToothToSpindleSpeed);
};

struct Dialog {
    STANDIN_ENTRY(VoluMillResources, displayProgressDialog);
};

#undef STANDIN_ENTRY

HOST_CORE_API HostCore& hostCore();
ENGINE_API Engine& engine();
DIALOG_API Dialog& dialog();

// Throws, inside the engine's library, an exception of a type that nobody else knows.
[[noreturn]] ENGINE_API void throwEngineFault();

} // namespace standin
