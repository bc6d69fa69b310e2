#include "Platform.h"

namespace {

// Texts go in quotes, while pointers of other types fall through and add nothing, not even a
// separator.
template <typename T>
void appendArgument(std::string& list, const T& argument)
{
    const std::string separator = list.empty() ? "" : ", ";
    if constexpr (std::is_same_v<T, bool>) {
        list += separator + (argument ? "true" : "false");
    } else if constexpr (std::is_arithmetic_v<T>) {
        list += separator + show(argument);
    } else if constexpr (std::is_same_v<T, const char*>) {
        list += separator + "'" + argument + "'";
    }
}

} // namespace

template <typename Function>
void Platform::watch(const char* name, Function& entry, const Function& answer)
{
    // Holds the answer by reference, so a test can replace it after construction.
    entry = [this, name, &answer](auto&&... arguments) {
        std::string list;
        (appendArgument(list, arguments), ...);
        calls_.push_back(name + ("(" + list + ")"));
        // The call is already recorded, so it counts itself: 1 is the first call, and 0 never
        // matches.
        if (calls_.size() == failingCall) {
            standin::throwEngineFault();
        }
        return answer(arguments...);
    };
}

#define WATCH(table, answers, name) watch(#name, standin::table().name, (answers).name)

Platform::Platform()
{
    WATCH(hostCore, host, HvErrLoadFile);
    WATCH(hostCore, host, HvMsgLoadFile);
    WATCH(hostCore, host, HvErrLogNum);
    WATCH(hostCore, host, HvErrLogFmt);
    WATCH(hostCore, host, HvMemAlloc);
    WATCH(hostCore, host, HvMemFree);
    WATCH(hostCore, host, LicTitleGet);
    WATCH(engine, engine, submitVoluMill2dJob);
    WATCH(engine, engine, submitVoluMill3dJob);
    WATCH(engine, engine, getProgress);
    WATCH(engine, engine, getToolpathRecords);
    WATCH(engine, engine, getMinimumToolLengthForHolder);
    WATCH(engine, engine, getPreDrilledHoles);
    WATCH(engine, engine, getErrorMessageFromId);
    WATCH(engine, engine, calculateMachiningParameters);
    WATCH(engine, engine, computeCuttingParameters);
    WATCH(engine, engine, convertFromSpindleSpeedToSurfaceSpeed);
    WATCH(engine, engine, convertFromSurfaceSpeedToSpindleSpeed);
    WATCH(engine, engine, convertFromFeedrateSpindleSpeedToFeedPerTooth);
    WATCH(engine, engine, convertFromFeedrateFeedPerToothToSpindleSpeed);
    WATCH(dialog, dialog, displayProgressDialog);
}

Platform::~Platform()
{
    // The recorders refer to this fixture, so they must not stay behind once it is gone.
    standin::hostCore() = ownHost;
    standin::engine() = ownEngine;
    standin::dialog() = ownDialog;
}
