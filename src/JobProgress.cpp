#include "JobProgress.h"

#include "HvException.h"
#include "MessageFiles.h"

#include <Quorx_Core.h>
#include <VoluMillEngines.h>
#include <VoluMillResources.h>

#include <boost/thread/lock_types.hpp>

namespace brask {
namespace {

constexpr int moduleAlertMessage = 1;

// Only the dialog calls the two operations, from a thread of its choice.
class BkProgressData : public exchange::ProgressData {
public:
    explicit BkProgressData(int id)
    {
        const Lock lock(mutex);
        jobId = id;
    }

    void refreshProgress() override
    {
        // The engine may take its time, so it is asked with the mutex released.
        const double latest = exchange::getProgress(readJobId());
        const Lock lock(mutex);
        progress = latest;
    }

    void logModuleAlert() override { HvErrLogNum(getErrorFileId(), moduleAlertMessage, "", 0); }

private:
    using Lock = boost::unique_lock<boost::mutex>;

    int readJobId()
    {
        const Lock lock(mutex);
        return jobId;
    }
};

} // namespace

boost::shared_ptr<exchange::ProgressData> showJobProgress(int jobId, const char* sourceFile)
{
    char title[512] = {};
    LicTitleGet(title, sizeof title);

    boost::shared_ptr<exchange::ProgressData> progress(new BkProgressData(jobId));
    if (VoluMillResources::displayProgressDialog(progress, title) < 0) {
        throw HV::HvException(sourceFile, __LINE__);
    }
    return progress;
}

} // namespace brask
