#include "Job.h"

#include <boost/thread/lock_types.hpp>
#include <boost/weak_ptr.hpp>

namespace {

using Progress = Job;

TEST_F(Progress, TheDialogFollowsTheJobThroughTheProgressObject)
{
    boost::shared_ptr<exchange::ProgressData> kept;
    dialog.displayProgressDialog = [&](auto& progress, const char*) {
        kept = progress;
        return 0;
    };
    engine.getProgress = [&](int) {
        const boost::unique_lock<boost::mutex> lock(kept->mutex, boost::try_to_lock);
        EXPECT_TRUE(lock.owns_lock()) << "the mutex is held across the engine's call";
        return -12.5;
    };
    jobId = -3;
    ASSERT_EQ(run2x(), 0);
    takeCalls();

    EXPECT_EQ(kept->progress, 0.0);
    kept->refreshProgress();
    EXPECT_EQ(kept->progress, -12.5);
    kept->logModuleAlert();
    EXPECT_EQ(takeCalls(), (Lines{"getProgress(-3)", "HvErrLogNum(41, 1, '', 0)"}));
}

TEST_F(Progress, TheObjectLivesUntilTheResultsAreDeliveredAndNoLonger)
{
    boost::weak_ptr<exchange::ProgressData> watched;
    dialog.displayProgressDialog = [&](auto& progress, const char*) {
        watched = progress;
        return 5;
    };
    host.HvMemAlloc = [&, allocate = host.HvMemAlloc](int byteCount, void** block) {
        EXPECT_FALSE(watched.expired());
        return allocate(byteCount, block);
    };
    EXPECT_EQ(run2x(), 0);
    EXPECT_TRUE(watched.expired());
}

TEST_F(Progress, ANegativeDialogResultFailsTheJobWithNothingFetchedLoggedOrWritten)
{
    host.LicTitleGet = [](const char* buffer, int) {
        EXPECT_EQ(std::string(buffer, 512), std::string(512, '\0'));
        return 1;
    };
    dialog.displayProgressDialog = [](auto&&...) { return -1; };

    EXPECT_EQ(run2x(), 1);
    EXPECT_EQ(takeCalls().back(), "displayProgressDialog('')");
    EXPECT_EQ(out.written(), Lines{});
}

} // namespace
