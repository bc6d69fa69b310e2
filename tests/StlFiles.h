#pragma once

#include <exchange/Inputs.h>

#include <gtest/gtest.h>

#include <fstream>
#include <string>

// A binary STL whose corner coordinates count up from `first`: nine for each facet.
inline std::string stlBytes(int facetCount, int first = 0, std::string header = "binary")
{
    std::string bytes = std::move(header);
    const auto append = [&](auto value) {
        bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    };
    bytes.resize(80, ' ');
    append(facetCount);
    for (int facet = 0; facet < facetCount; ++facet) {
        bytes += "\r\n\x1a\nnormal.."; // what a file opened as text would mangle
        for (int i = 0; i < 9; ++i) {
            append(static_cast<float>(first++));
        }
        bytes += "..";
    }
    return bytes;
}

constexpr const char* textStl = "solid part\n facet normal 0 0 1\n  outer loop\n"
                                "   vertex 0 0 0\n   vertex 1 0 0\n   vertex 0 1 0\n"
                                "  endloop\n endfacet\nendsolid part\n";

inline const char* writeFile(const char* name, const std::string& bytes)
{
    std::ofstream(name, std::ios::binary) << bytes;
    return name;
}

// Whether the mesh is just what stlBytes(facetCount, first) describes.
inline testing::AssertionResult holds(const boost::shared_ptr<exchange::Mesh>& mesh, int facetCount,
                                      int first = 0)
{
    exchange::Mesh expected;
    for (int vertex = 0; vertex < 3 * facetCount; ++vertex) {
        const double x = first + 3 * vertex;
        expected.vertices.push_back({x, x + 1, x + 2});
        if (vertex % 3 == 0) {
            expected.facets.push_back({vertex, vertex + 1, vertex + 2});
        }
    }
    if (!mesh) {
        return testing::AssertionFailure() << "there is no mesh";
    }
    return testing::AssertionResult(mesh->vertices == expected.vertices &&
                                    mesh->facets == expected.facets)
           << testing::PrintToString(mesh->vertices) << testing::PrintToString(mesh->facets);
}
