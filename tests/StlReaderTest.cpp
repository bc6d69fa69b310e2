#include "StlFiles.h"

#include <StlReader.h>

#include <cmath>
#include <cstring>
#include <sstream>

namespace {

using namespace std::string_literals;

struct StlReader : testing::Test {
    bool read(const std::string& bytes, bool createNew = true)
    {
        std::istringstream stream(bytes);
        return brask::readBinaryStl(stream, mesh, createNew);
    }

    boost::shared_ptr<exchange::Mesh> mesh;
};

template <typename T>
std::string patched(std::string bytes, std::size_t offset, T value)
{
    std::memcpy(&bytes.at(offset), &value, sizeof value);
    return bytes;
}

TEST_F(StlReader, ReadsEveryFacetWhateverFollowsTheLastFloat)
{
    for (const int count : {1, 511, 512, 513, 1024, 1500}) {
        const auto whole = stlBytes(count);
        for (const auto& bytes : {whole, whole.substr(0, whole.size() - 2), whole + whole}) {
            EXPECT_TRUE(read(bytes));
            EXPECT_TRUE(holds(mesh, count));
        }
    }
}

TEST_F(StlReader, StartsWhereTheStreamStands)
{
    std::istringstream stream("skip" + stlBytes(2, 0, "solid"));
    stream.ignore(4);
    EXPECT_TRUE(brask::readBinaryStl(stream, mesh, true));
    EXPECT_TRUE(holds(mesh, 2));
}

TEST_F(StlReader, NoBytesOrACountOf0GiveAnEmptyMesh)
{
    for (const auto& bytes : {""s, stlBytes(0), patched(stlBytes(2), 80, 0)}) {
        ASSERT_TRUE(read(stlBytes(1)));
        EXPECT_TRUE(read(bytes));
        EXPECT_TRUE(holds(mesh, 0));
    }
}

TEST_F(StlReader, TakesForTextOnlyWhatHasBothWordsInTheirPlaces)
{
    // The file's facet count has a NUL in it, which ends the text that is searched.
    const std::pair<std::string, bool> cases[] = {
        {stlBytes(12, 0, "solid part"), true},
        {stlBytes(12, 0, "solid part") + "facet normal", true},
        {stlBytes(12, 0, "facet normal"), true},
        {stlBytes(12, 0, "SOLID facet normal"), true},
        {stlBytes(12, 0, "\0solid facet normal"s), true},
        {stlBytes(12, 0, "solid\0facet normal"s), true},
        {stlBytes(12, 0, "a facet normal, then solid"), false},
    };
    for (const auto& [bytes, binary] : cases) {
        EXPECT_EQ(read(bytes), binary) << bytes.substr(0, 30);
        EXPECT_TRUE(holds(mesh, binary ? 12 : 0));
    }
}

// Text without a NUL always states too many facets. Only a refusal as text rewinds the stream.
TEST_F(StlReader, LooksForTheTwoWordsInTheFirst80AndTheFirst1000Bytes)
{
    const auto refusedAsText = [&](std::size_t solidEnd, std::size_t facetNormalEnd) {
        std::string text(2000, ' ');
        text.replace(solidEnd - 5, 5, "solid").replace(facetNormalEnd - 12, 12, "facet normal");
        std::istringstream stream(text);
        EXPECT_FALSE(brask::readBinaryStl(stream, mesh, true));
        return stream.tellg() == 0;
    };
    EXPECT_TRUE(refusedAsText(80, 1000));
    EXPECT_FALSE(refusedAsText(81, 1000));
    EXPECT_FALSE(refusedAsText(80, 1001));
}

TEST_F(StlReader, ARefusedStreamAppendsNothing)
{
    const auto whole = stlBytes(600);
    const std::string refused[] = {
        textStl,
        "x",
        stlBytes(0).substr(0, 83),
        whole.substr(0, whole.size() - 3),
        patched(whole, 80, -1),
        patched(whole, 80, INT32_MIN),
        patched(whole, 80, INT32_MAX),
        patched(whole, 80, 85899346), // times 50 is 4 in 32 bits
    };
    ASSERT_TRUE(read(stlBytes(2)));
    for (const auto& bytes : refused) {
        EXPECT_FALSE(read(bytes, false)) << &bytes - refused;
        EXPECT_TRUE(holds(mesh, 2));
    }
}

TEST_F(StlReader, AReadThatFailsAnywhereGivesFalse)
{
    // Has its full length, but delivers only so many bytes.
    struct Failing : std::stringbuf {
        using std::stringbuf::stringbuf;
        std::streamsize budget = 0;
        bool throws = false;

        std::streamsize xsgetn(char* destination, std::streamsize size) override
        {
            if (throws && size > budget) {
                throw std::ios::failure("read error");
            }
            const auto got = std::stringbuf::xsgetn(destination, std::min(size, budget));
            budget -= got;
            return got;
        }
    };
    for (const bool throws : {false, true}) {
        for (const int budget : {0, 500, 1050, 10000, 30000}) {
            Failing buffer(stlBytes(600));
            buffer.budget = budget;
            buffer.throws = throws;
            std::istream stream(&buffer);
            EXPECT_FALSE(brask::readBinaryStl(stream, mesh, true)) << budget;
        }
    }
}

TEST_F(StlReader, FloatsPassThroughExactly)
{
    const float corner[] = {0.1F, -INFINITY, NAN};
    auto bytes = stlBytes(1);
    std::memcpy(&bytes[96], corner, sizeof corner);

    ASSERT_TRUE(read(bytes));
    const auto [x, y, z] = mesh->vertices.front();
    EXPECT_EQ(x, 0.100000001490116119384765625);
    EXPECT_EQ(y, -HUGE_VAL);
    EXPECT_TRUE(std::isnan(z));
}

} // namespace
