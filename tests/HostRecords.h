// Records as a host sees them: values at byte offsets, without the help of the public structs.
#pragma once

#include "Platform.h"

#include <cstring>
#include <variant>

template <typename Record, typename T>
void put(Record& record, std::size_t offset, T value)
{
    std::memcpy(reinterpret_cast<char*>(&record) + offset, &value, sizeof value);
}

template <typename T, typename Record>
T at(const Record& record, std::size_t offset)
{
    T value;
    std::memcpy(&value, reinterpret_cast<const char*>(&record) + offset, sizeof value);
    return value;
}

// What fills the bytes that nobody has written.
constexpr int filler = 0xA5;

using Values = std::vector<std::pair<std::size_t, std::variant<int, double>>>;

// A record with these values at these offsets, and filler in all its other bytes.
template <typename Record>
Record recordOf(const Values& values)
{
    Record record;
    std::memset(&record, filler, sizeof record);
    for (const auto& entry : values) {
        std::visit([&](auto value) { put(record, entry.first, value); }, entry.second);
    }
    return record;
}

// A record in which every int and every double is different.
template <typename Record>
Record distinctRecord()
{
    Record record{};
    for (std::size_t offset = 0; offset < sizeof record; offset += 4) {
        put(record, offset, static_cast<int>(0x40000000 + offset * 0x1001));
    }
    return record;
}

template <typename Record>
std::vector<unsigned char> bytesOf(const Record& record)
{
    const auto* first = reinterpret_cast<const unsigned char*>(&record);
    return {first, first + sizeof record};
}

inline BoundaryCurveRecord line(double x0, double y0, double x1, double y1)
{
    return recordOf<BoundaryCurveRecord>({{0, 0}, {8, 0}, {16, x0}, {24, y0}, {40, x1}, {48, y1}});
}

inline BoundaryCurveRecord arc(int type, double orientation, geom::PointNd<2> centre,
                               geom::PointNd<2> start, geom::PointNd<2> end)
{
    auto record = line(start[0], start[1], end[0], end[1]);
    put(record, 8, type);
    put(record, 64, centre[0]);
    put(record, 72, centre[1]);
    put(record, 104, orientation);
    return record;
}

inline BoundaryCurveRecord circle(double x, double y, double radius, int flag = 1)
{
    return recordOf<BoundaryCurveRecord>({{0, flag}, {32, x}, {64, y}, {136, radius}});
}
