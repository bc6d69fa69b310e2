/*
 * Loads the alert file and then the message file, which isn't tried if the first fails.
 */
#include "Failure.h"
#include "MessageFiles.h"

#include <Quorx_Core.h>
#include <brask/Brask.h>

using namespace brask;

int HvBraskInit()
{
    const bool loaded = HvErrLoadFile("Brask.ALERT", &errorFileId) == 0 &&
                        HvMsgLoadFile("Brask.MSG", &messageFileId) == 0;
    return loaded ? success : failure;
}
