// From the engine's toolpath records to the host's motion records.
#pragma once

#include <brask/Records.h>
#include <exchange/Results.h>

#include <deque>
#include <iosfwd>

namespace brask {

// A deque, because growing it never copies a long toolpath.
using MotionSequence = std::deque<MotionRecord>;

// Appends the records in order, less the tool axes and the event tags that have no code.
// Nothing is written to the stream.
void convertToolpathRecords(const exchange::ToolpathRecords& records, MotionSequence& motions,
                            std::ostream& debugStream);

} // namespace brask
