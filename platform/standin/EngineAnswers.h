// The stand-in engine's own answers.
#pragma once

#include <standin/Controls.h>

namespace standin {

void answerJobs(Engine& table);
void answerFormulas(Engine& table);

// A parameter's value, or zero when it is missing.
template <typename T>
T parameter(const util::Parameterized& parameters, const char* key)
{
    T value{};
    parameters.getParameter(key, &value);
    return value;
}

} // namespace standin
