// How a failure travels: raised as an exception, and turned into a status before the host sees it.
#pragma once

#include "HvException.h"

namespace brask {

constexpr int success = 0;
constexpr int failure = 1;

// The source file that a failure names: the 3-axis job has its own, and all else shares the other.
constexpr const char* sourceFile3x = "src\\QxBrask3x";
constexpr const char* sourceFile2x = "src\\QxBrask2x";

// Runs `body`. Whatever it throws becomes `failure`, with nothing logged and nothing undone.
template <typename Body>
int statusOf(const Body& body)
{
    try {
        body();
        return success;
    } catch (...) {
        return failure;
    }
}

// What a pointer from the host points to. A null pointer is a failure.
template <typename T>
T& required(T* pointer, const char* sourceFile)
{
    if (pointer == nullptr) {
        throw HV::HvException(sourceFile, __LINE__);
    }
    return *pointer;
}

} // namespace brask
