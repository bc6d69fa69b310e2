#include "Job.h"

#include <filesystem>
#include <fstream>

namespace {

using namespace exchange;
namespace fs = std::filesystem;

using Results = Job;

constexpr const char* debugFile = "records_debug.nc";

template <typename Record>
void expectRecords(const Record* records, int count, const std::vector<Values>& expected)
{
    ASSERT_EQ(count, static_cast<int>(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(bytesOf(records[i]), bytesOf(recordOf<Record>(expected[i]))) << "record " << i;
    }
}

TEST_F(Results, AMotionRecordGetsOnlyTheBytesThatItsTypeCarries)
{
    toolpath = {RapidMove{1, 2, 3},
                LinearMove{4, 5, 6},
                ToolAxis{0, 0, 1},
                ClockwiseArc{7, 8, 9, 10},
                CounterClockwiseArc{11, 12, 13, 14},
                Feedrate{15.5},
                SpindleSpeed{800},
                EventTag{"</link>"}};
    ASSERT_EQ(run2x(), 0);
    expectRecords(out.motions, out.motionCount,
                  {
                      {{0, 0}, {8, 1.0}, {16, 2.0}, {24, 3.0}},
                      {{0, 1}, {8, 4.0}, {16, 5.0}, {24, 6.0}},
                      {{0, 2}, {8, 7.0}, {16, 8.0}, {24, 9.0}, {32, 10.0}},
                      {{0, 3}, {8, 11.0}, {16, 12.0}, {24, 13.0}, {32, 14.0}},
                      {{0, 4}, {8, 15.5}},
                      {{0, 5}, {8, 800.0}},
                      {{0, 6}, {8, -8}},
                  });
}

TEST_F(Results, KnownEventTagsBecomeCodesAndAllOthersAreDropped)
{
    const std::pair<std::string, int> known[] = {{"rapid", 1},   {"plunge", 2}, {"leadin", 3},
                                                 {"ramp", 3},    {"helix", 3},  {"contourramp", 3},
                                                 {"slot", 4},    {"pass", 5},   {"zag", 6},
                                                 {"leadout", 7}, {"link", 8}};

    for (const char* other : {"", "rapid", "<Rapid>", "<rapid> ", "<rapid", "<engagefeedrate>",
                              "</predrilledhole>", "region"}) {
        toolpath.emplace_back(EventTag{other});
    }
    std::vector<Values> expected;
    for (const auto& [word, code] : known) {
        toolpath.emplace_back(EventTag{"<" + word + ">"});
        toolpath.emplace_back(EventTag{"</" + word + ">"});
        expected.push_back({{0, 6}, {8, code}});
        expected.push_back({{0, 6}, {8, -code}});
    }
    ASSERT_EQ(run2x(), 0);
    expectRecords(out.motions, out.motionCount, expected);
}

TEST_F(Results, HolesLieAtTheTopOfTheMaterial)
{
    operation2x.plungeType = 2;
    operation2x.topMaterialZ = 9.5;
    holes = {{1, 2, 3, true}, {4, 5, 6, false}};
    ASSERT_EQ(run2x(), 0);
    expectRecords(out.holes, out.holeCount,
                  {
                      {{0, 1.0}, {8, 2.0}, {16, 9.5}, {24, 3.0}, {32, 1}},
                      {{0, 4.0}, {8, 5.0}, {16, 9.5}, {24, 6.0}, {32, 0}},
                  });
}

TEST_F(Results, NoMotionsStillGetAnArrayButNoHolesGetNone)
{
    operation2x.plungeType = 2;
    ASSERT_EQ(run2x(), 0);
    EXPECT_EQ(out.written(), (Lines{"holeCount", "motionCount", "motions"}));
    EXPECT_EQ(out.holeCount, 0);
    EXPECT_EQ(out.motionCount, 0);
    EXPECT_EQ(takeCalls().back(), "HvMemAlloc(0)");
}

TEST_F(Results, AFailedFetchIsLoggedOnceAndTheJobGoesOn)
{
    engine.getErrorMessageFromId = [](int, char* text) {
        EXPECT_EQ(std::string(text, 1024), std::string(1024, '\0'));
        std::string("100%s broken").copy(text, 1023);
        return -1;
    };
    toolpath = {Feedrate{1}};

    fetchResult = -17;
    ASSERT_EQ(run2x(), 0);
    const Lines calls = takeCalls();
    EXPECT_EQ(Lines(calls.begin() + 3, calls.end()),
              (Lines{"getToolpathRecords(7, false)", "getErrorMessageFromId(-17)",
                     "HvErrLogFmt(41, 1023, '', 0, '100%s broken')", "HvMemAlloc(40)"}));

    fetchResult = 17;
    ASSERT_EQ(run2x(), 0);
    EXPECT_EQ(takeCalls().size(), calls.size() - 2);
}

TEST_F(Results, AFailedAllocationLeavesItsCountAndWhatCameBefore)
{
    operation2x.plungeType = 2;
    holes = {{1, 2, 3, true}};
    toolpath = {Feedrate{1}, Feedrate{2}};
    void* refused = nullptr;
    host.HvMemAlloc = [&, allocate = host.HvMemAlloc](int byteCount, void** block) {
        return block == refused ? -4 : allocate(byteCount, block);
    };
    fs::remove(debugFile);

    refused = &out.holes;
    EXPECT_EQ(run2x(), 1);
    EXPECT_EQ(out.written(), Lines{"holeCount"});
    EXPECT_EQ(out.holeCount, 1);
    EXPECT_FALSE(fs::exists(debugFile));

    refused = &out.motions;
    EXPECT_EQ(run2x(), 1);
    EXPECT_EQ(out.written(), (Lines{"holeCount", "holes", "motionCount"}));
    EXPECT_EQ(out.holes->y, 2);
    EXPECT_EQ(out.motionCount, 2);
    EXPECT_EQ(takeCalls().back(), "HvMemAlloc(80)");
    EXPECT_TRUE(fs::exists(debugFile));
}

TEST_F(Results, TheDebugFileIsEmptiedAndTheJobCanDoWithoutIt)
{
    toolpath = {RapidMove{1, 2, 3}, EventTag{"<rapid>"}};
    std::ofstream(debugFile) << "old contents";
    ASSERT_EQ(run2x(), 0);
    EXPECT_EQ(fs::file_size(debugFile), 0U);

    fs::remove(debugFile);
    fs::create_directory(debugFile);
    EXPECT_EQ(run2x(), 0);
    EXPECT_EQ(out.motionCount, 2);
    fs::remove(debugFile);
}

} // namespace
