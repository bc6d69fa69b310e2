#pragma once

#include "util/Parameterized.h"

#include <boost/noncopyable.hpp>
#include <boost/thread/mutex.hpp>

namespace exchange {

// The progress dialog's view of one job. The dialog may use it from any thread.
class ProgressData : private boost::noncopyable {
public:
    virtual ~ProgressData() = default;
    virtual void refreshProgress() = 0;
    virtual void logModuleAlert() = 0;
    virtual void notify(int /*event*/) {}

    int jobId = -1;
    double progress = 0.0;
    boost::mutex mutex; // guards jobId and progress
    util::Parameterized parameters;
};

} // namespace exchange
