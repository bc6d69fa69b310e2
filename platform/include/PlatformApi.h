#pragma once

// Each of the platform's three libraries exports its own functions and imports the others'.
#ifdef _WIN32
#define PLATFORM_EXPORT __declspec(dllexport)
#define PLATFORM_IMPORT __declspec(dllimport)
#else
#define PLATFORM_EXPORT __attribute__((visibility("default")))
#define PLATFORM_IMPORT PLATFORM_EXPORT
#endif

#ifdef Quorx_Core_EXPORTS
#define HOST_CORE_API PLATFORM_EXPORT
#else
#define HOST_CORE_API PLATFORM_IMPORT
#endif

#ifdef VoluMillEngines_EXPORTS
#define ENGINE_API PLATFORM_EXPORT
#else
#define ENGINE_API PLATFORM_IMPORT
#endif

#ifdef VoluMillResources_EXPORTS
#define DIALOG_API PLATFORM_EXPORT
#else
#define DIALOG_API PLATFORM_IMPORT
#endif
