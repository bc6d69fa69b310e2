// The host core: message files, logging, host memory and the dialog title. 0 means success.
#pragma once

#include "PlatformApi.h"

extern "C" {

HOST_CORE_API int HvErrLoadFile(const char* name, int* fileId);
HOST_CORE_API int HvMsgLoadFile(const char* name, int* fileId);

// Log a numbered message of a loaded file. Only the host knows what `text` and `value` are for.
HOST_CORE_API int HvErrLogNum(int fileId, int number, const char* text, int value);
HOST_CORE_API int HvErrLogFmt(int fileId, int number, const char* text, int value,
                              const char* argument);

// Both take the address of the pointer that holds the block.
HOST_CORE_API int HvMemAlloc(int byteCount, void** block);
HOST_CORE_API int HvMemFree(void** block);

// Leaves a NUL-terminated title in the buffer.
HOST_CORE_API int LicTitleGet(char* buffer, int size);
}
