// The engine's types as text, so that a test can spell out what it expects.
#pragma once

#include <exchange/Inputs.h>

#include <string>
#include <vector>

using Lines = std::vector<std::string>;

// The shortest text that gives the same double back. It never looks like an int.
std::string show(double value);
std::string show(int value);

// "key = value", in the order in which they were set.
Lines show(const util::Parameterized& parameters);

// "line (x, y) (x, y)" or "arc (x, y) radius r from a to b", the angles in degrees.
Lines show(const exchange::CurveList& curves);

// The parameter lines less those of the given keys.
Lines without(Lines parameters, const Lines& keys);
