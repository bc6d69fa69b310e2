// The stage of both jobs between the submission and the results.
#pragma once

#include <exchange/ProgressData.h>

#include <boost/shared_ptr.hpp>

namespace brask {

// Shows the engine's progress dialog until it returns, and throws if it reports a failure.
// The job holds on to the returned progress object until it has delivered its results.
[[nodiscard]] boost::shared_ptr<exchange::ProgressData> showJobProgress(int jobId,
                                                                        const char* sourceFile);

} // namespace brask
