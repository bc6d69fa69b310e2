#pragma once

#include <util/Parameterized.h>

namespace brask {

// Gives `set(key, value)`, which stores the value with its own type, int or double. It takes a
// copy, because a double in a packed record may be too loosely aligned for a reference.
inline auto parameterSetter(util::Parameterized& parameters)
{
    return [&parameters](const char* key, auto value) { parameters.setParameter(key, value); };
}

} // namespace brask
