// From a binary STL file to the engine's triangle mesh.
#pragma once

#include <exchange/Inputs.h>

#include <iosfwd>

namespace brask {

// Appends the facets of a binary STL to `mesh`, each with three vertices of its own. With
// `createNew`, an empty mesh first takes the place of the old one, whatever follows.
//
// The stream must be binary and able to seek. One that yields nothing has no facets. The result
// is false, with nothing appended, for a text STL and for one that is cut short. It is also false
// when a read fails on the way; the mesh is then incomplete.
[[nodiscard]] bool readBinaryStl(std::istream& stream, boost::shared_ptr<exchange::Mesh>& mesh,
                                 bool createNew);

} // namespace brask
