#pragma once

#include <exception>
#include <string>

namespace HV {

// A failure that the library has detected, and where. It carries no message.
class HvExceptionBase : public std::exception {
public:
    HvExceptionBase(const char* file, int line) : sourceLine(line), sourceFile(file) {}

    int sourceLine;
    std::string sourceFile;
};

// The only type that the library throws.
class HvException : public HvExceptionBase {
public:
    using HvExceptionBase::HvExceptionBase;
};

} // namespace HV
