// The engine's progress dialog.
#pragma once

#include "PlatformApi.h"
#include "exchange/ProgressData.h"

#include <boost/shared_ptr.hpp>

namespace VoluMillResources {

// Follows a job through `progress` until it has ended. A negative result is a failure.
DIALOG_API int displayProgressDialog(boost::shared_ptr<exchange::ProgressData>& progress,
                                     const char* title);

} // namespace VoluMillResources
