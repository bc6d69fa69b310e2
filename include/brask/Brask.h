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
#define BRASK_EXPORT(result) __attribute__((visibility("default"))) result
#elif defined(Brask_EXPORTS)
#define BRASK_EXPORT(result) __declspec(dllexport) result __cdecl
#else
#define BRASK_EXPORT(result) __declspec(dllimport) result __cdecl
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Has the host core load "Brask.ALERT" and then "Brask.MSG"; fails at the first that it can't.
 * Call it before the first job, which would otherwise log with the file id -1. Each call loads
 * the files anew. When only the second fails, the first stays in use. */
BRASK_EXPORT(int) HvBraskInit(void);

#ifdef __cplusplus
}
#endif

#endif
