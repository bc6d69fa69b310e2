#include "Job.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/mman.h>
#endif

namespace {

constexpr std::size_t page = 4096;

// Copies `length` bytes to just before a page that can be neither read nor written.
template <typename Record>
Record* atTheEdge(const Record& record, std::size_t length)
{
#ifdef _WIN32
    void* pages = VirtualAlloc(nullptr, 2 * page, MEM_RESERVE, PAGE_NOACCESS);
    VirtualAlloc(pages, page, MEM_COMMIT, PAGE_READWRITE);
#else
    void* pages = mmap(nullptr, 2 * page, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    mprotect(pages, page, PROT_READ | PROT_WRITE);
#endif
    return static_cast<Record*>(
        std::memcpy(static_cast<char*>(pages) + page - length, &record, length));
}

using RecordEnds = Job;

TEST_F(RecordEnds, NoExportTouchesAByteBeyondARecord)
{
    operation2x.plungeType = operation3x.plungeType = 2;
    holes = {{}};
    toolpath = {exchange::ClockwiseArc{}};
    host.HvMemAlloc = [](int, void** block) {
        *block = atTheEdge(MotionRecord{}, 40);
        return 0;
    };
    const auto* curve = atTheEdge(circle(1, 2, 3), 144);

    EXPECT_EQ(QxBrask2xCalcTpath(atTheEdge(operation2x, 252), curve, 1, curve, 1, &out.motions,
                                 &out.motionCount, &out.holes, &out.holeCount),
              0);

    operation3x.pointArrayLength = 3;
    operation3x.pointArray = atTheEdge(geom::PointNd<3>{1, 2, 3}, 24)->data();
    EXPECT_EQ(QxBrask3xCalcTpath(atTheEdge(operation3x, sizeof(void*) == 4 ? 352 : 360), "", "", "",
                                 "", "", 1, curve, &out.motions, &out.motionCount, nullptr,
                                 &out.holes, &out.holeCount),
              0);

    EXPECT_EQ(QxBraskCalcMachineParms(1, atTheEdge(MachineParmsRecord{}, 80)), 0);
    EXPECT_EQ(QxBraskComputeCuttingParameters(1, atTheEdge(CuttingParamsInput{}, 76),
                                              atTheEdge(CuttingParamsOutput{}, 80)),
              0);
}

} // namespace
