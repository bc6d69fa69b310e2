// This program replaces operator new, for the library and the stand-ins too. That takes the ELF
// loader, and the leak check takes the sanitizers, so it is not built for Windows.
#include "HostRecords.h"
#include "StlFiles.h"

#include <cstdlib>
#include <new>

namespace {

// Counts down with each allocation, the heap's or the host's. The one that reaches 0 fails.
int untilFailure = 0;

bool allocationFails()
{
    return untilFailure > 0 && --untilFailure == 0;
}

} // namespace

void* operator new(std::size_t size)
{
    if (allocationFails()) {
        throw std::bad_alloc();
    }
    return std::malloc(size);
}

// The sanitizers' own array form would not come through the function above.
void* operator new[](std::size_t size)
{
    return operator new(size);
}

void operator delete(void* block) noexcept
{
    std::free(block);
}

void operator delete(void* block, std::size_t /*size*/) noexcept
{
    std::free(block);
}

void operator delete[](void* block) noexcept
{
    std::free(block);
}

void operator delete[](void* block, std::size_t /*size*/) noexcept
{
    std::free(block);
}

namespace {

// What one run leaves with the host.
struct Delivery {
    MotionRecord* motions = nullptr;
    int motionCount = 0;
    double toolLength = 0;
    PreDrilledHoleRecord* holes = nullptr;
    int holeCount = 0;
};

// Reads the whole of a block and frees it: the sanitizers object unless it is still the host's.
template <typename Record>
std::string take(Record*& records, int count)
{
    if (records == nullptr) {
        return {};
    }
    std::string bytes(reinterpret_cast<const char*>(records),
                      reinterpret_cast<const char*>(records + count));
    HvMemFree(reinterpret_cast<void**>(&records));
    return bytes;
}

class AllocationFailure : public testing::Test {
protected:
    AllocationFailure()
    {
        standin::dialog().displayProgressDialog = [](auto&&...) { return 0; };
        standin::hostCore().HvMemAlloc = [](int byteCount, void** block) {
            *block = allocationFails() ? nullptr : std::calloc(static_cast<unsigned>(byteCount), 1);
            return *block == nullptr ? 1 : 0;
        };
    }

    template <typename Job>
    static void failEachInTurn(const Job& job)
    {
        Delivery whole;
        ASSERT_EQ(job(whole), 0);
        const auto motions = take(whole.motions, whole.motionCount);
        const auto holes = take(whole.holes, whole.holeCount);
        ASSERT_FALSE(motions.empty() || holes.empty());

        for (int turn = 1;; ++turn) {
            SCOPED_TRACE(turn);
            Delivery run;
            untilFailure = turn;
            const int status = job(run);
            const bool noneFailed = std::exchange(untilFailure, 0) > 0;

            // An array that has arrived is complete, whatever happened after it.
            const auto gotMotions = take(run.motions, run.motionCount);
            const auto gotHoles = take(run.holes, run.holeCount);
            EXPECT_TRUE(gotMotions == motions || (status == 1 && gotMotions.empty()));
            EXPECT_TRUE(gotHoles == holes || (status == 1 && gotHoles.empty()));
            EXPECT_TRUE(status == 1 || (status == 0 && run.toolLength == whole.toolLength));

            if (noneFailed) {
                EXPECT_EQ(status, 0);
                EXPECT_GT(turn, 50) << "the library's allocations don't come through here";
                return;
            }
        }
    }

    const BoundaryCurveRecord curves[3] = {line(1, 2, 3, 4), circle(5, 6, 7),
                                           arc(1, 1, {0, 0}, {1, 0}, {0, 1})};
};

TEST_F(AllocationFailure, A2AxisJobFailsCleanlyOrDeliversEverything)
{
    auto operation = distinctRecord<VoluMill2xData>();
    operation.plungeType = BRASK_PLUNGE_PRE_DRILL;

    failEachInTurn([&](Delivery& run) {
        return QxBrask2xCalcTpath(&operation, curves, 3, curves, 2, &run.motions, &run.motionCount,
                                  &run.holes, &run.holeCount);
    });
}

TEST_F(AllocationFailure, A3AxisJobFailsCleanlyOrDeliversEverything)
{
    double points[] = {1, 2, 3, 4};
    auto operation = distinctRecord<VoluMill3xData>();
    operation.plungeType = BRASK_PLUNGE_PRE_DRILL;
    operation.collisionAvoidanceMode = BRASK_COLLISION_REPORT_TOOL_LENGTH;
    operation.pointArray = points;
    operation.pointArrayLength = 4;
    const char* large = writeFile("large.stl", stlBytes(50));
    const char* small = writeFile("small.stl", stlBytes(1, -20));

    for (const char* stock : {"", small}) {
        failEachInTurn([&](Delivery& run) {
            return QxBrask3xCalcTpath(&operation, large, stock, small, "", large, 3, curves,
                                      &run.motions, &run.motionCount, &run.toolLength, &run.holes,
                                      &run.holeCount);
        });
    }
}

} // namespace
