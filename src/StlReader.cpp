/*
 * Turns the bytes of a binary STL into vertices and index triples of a mesh. The reader peeks for
 * an empty stream, samples the start to rule out text, reads the 84-byte header, measures the rest
 * against the facet count and only then copies facets in blocks. Each step relies on the stream
 * position that the one before left, so the checks that look ahead seek back.
 */
#include "StlReader.h"

#include <boost/make_shared.hpp>

#include <algorithm>
#include <cstdint>
#include <istream>
#include <string_view>

namespace brask {
namespace {

// The format is little-endian, like the host.
struct StlHeader {
    char text[80];
    std::int32_t facetCount;
};
static_assert(sizeof(StlHeader) == 84);

#pragma pack(push, 2)
// Packing to 2 drops the two padding bytes that the floats' alignment would add at the end, so an
// array of these matches the file's 50-byte stride.
struct StlFacet {
    struct Vector {
        float x, y, z;
    };
    Vector normal;
    Vector corners[3];
    std::uint16_t attributes;
};
#pragma pack(pop)
static_assert(sizeof(StlFacet) == 50);

// The last facet is whole even without its unused attribute bytes.
constexpr std::int64_t optionalTail = sizeof(StlFacet::attributes);

constexpr std::int64_t bytesOfFacets(std::int32_t count)
{
    // The 64-bit factor widens the product: 100,000,000 facets take 5,000,000,000 bytes, more than
    // an int32 holds.
    return count * std::int64_t{sizeof(StlFacet)};
}

// Says how many bytes there were. Running out leaves the stream usable; a read error doesn't.
std::int64_t readUpTo(std::istream& stream, void* destination, std::int64_t size)
{
    stream.read(static_cast<char*>(destination), static_cast<std::streamsize>(size));
    // A short read sets failbit, and a later tellg or read would fail while it stays. The count
    // from gcount survives the clear.
    stream.clear(stream.rdstate() & std::ios::badbit);
    return stream.gcount();
}

// Binary files may say "solid" too, so that word alone decides nothing. Stays where it is.
bool looksLikeText(std::istream& stream)
{
    const auto start = stream.tellg();
    char bytes[1000] = {};
    readUpTo(stream, bytes, sizeof bytes);
    stream.seekg(start);

    std::string_view text(bytes, sizeof bytes);
    text = text.substr(0, text.find('\0'));
    return text.substr(0, sizeof(StlHeader::text)).find("solid") != std::string_view::npos &&
           text.find("facet normal") != std::string_view::npos;
}

bool holdsFacets(std::istream& stream, std::int32_t count)
{
    const auto here = stream.tellg();
    const auto end = stream.seekg(0, std::ios::end).tellg();
    // A count of 2 needs at least 98 bytes, 2 * 50 less the optional 2.
    return stream.seekg(here) && count >= 0 && end - here >= bytesOfFacets(count) - optionalTail;
}

void append(const StlFacet& facet, exchange::Mesh& mesh, std::int32_t firstVertex)
{
    for (const auto& corner : facet.corners) {
        mesh.vertices.push_back({corner.x, corner.y, corner.z});
    }
    mesh.facets.push_back({firstVertex, firstVertex + 1, firstVertex + 2});
}

bool readFacets(std::istream& stream, std::int32_t count, exchange::Mesh& mesh)
{
    constexpr std::int32_t blockSize = 512;
    StlFacet block[blockSize];
    // Indices go on from the vertices already there: after 6 of them, the first new facet is 6, 7,
    // 8.
    auto nextVertex = static_cast<std::int32_t>(mesh.vertices.size());

    for (std::int32_t left = count; left > 0; left -= blockSize) {
        const std::int32_t wanted = std::min(left, blockSize);
        const std::int64_t size = bytesOfFacets(wanted);
        if (readUpTo(stream, block, size) < size - optionalTail) {
            return false;
        }
        for (std::int32_t i = 0; i < wanted; ++i, nextVertex += 3) {
            append(block[i], mesh, nextVertex);
        }
    }
    return !stream.bad();
}

} // namespace

bool readBinaryStl(std::istream& stream, boost::shared_ptr<exchange::Mesh>& mesh, bool createNew)
{
    if (createNew) {
        mesh = boost::make_shared<exchange::Mesh>();
    }
    // peek gives eof for an empty stream and for a read error alike; bad() tells them apart.
    if (stream.peek() == std::istream::traits_type::eof()) {
        return !stream.bad();
    }
    StlHeader header{};
    return !looksLikeText(stream) && readUpTo(stream, &header, sizeof header) == sizeof header &&
           holdsFacets(stream, header.facetCount) && readFacets(stream, header.facetCount, *mesh);
}

} // namespace brask
