// A stand-in for the engine's progress dialog: lines on standard error.
#include <standin/Controls.h>

#include <boost/thread/lock_types.hpp>

#include <cstdio>

namespace {

double refreshedProgress(exchange::ProgressData& job)
{
    job.refreshProgress();
    const boost::unique_lock<boost::mutex> lock(job.mutex);
    return job.progress;
}

// The stand-in engine advances at each query, so a job that doesn't has failed.
int followJob(boost::shared_ptr<exchange::ProgressData>& job, const char* title)
{
    for (double shown = 0; shown < 100;) {
        const double percent = refreshedProgress(*job);
        if (!(percent > shown)) {
            job->logModuleAlert();
            return -1;
        }
        std::fprintf(stderr, "[%s] %3.0f%%\n", title, percent);
        shown = percent;
    }
    return 0;
}

} // namespace

standin::Dialog& standin::dialog()
{
    static Dialog table{followJob};
    return table;
}

int VoluMillResources::displayProgressDialog(boost::shared_ptr<exchange::ProgressData>& progress,
                                             const char* title)
{
    return standin::dialog().displayProgressDialog(progress, title);
}
