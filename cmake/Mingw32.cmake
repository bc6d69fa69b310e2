# Builds for 32-bit Windows with Debian's MinGW packages, and runs the result under Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86)
set(CMAKE_C_COMPILER i686-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER i686-w64-mingw32-g++-posix)
set(CMAKE_CROSSCOMPILING_EMULATOR "${CMAKE_CURRENT_LIST_DIR}/../tools/run-windows")

# The x87's extra precision would change comparisons against the geometric tolerances.
# SSE in turn wants a 16-byte stack, and a Windows caller promises only 4.
set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse -mstackrealign")

# Boost is shown through a folder of its own, to keep the Linux C headers beside it out of sight.
set(Boost_NO_BOOST_CMAKE ON)
set(Boost_INCLUDE_DIR "${CMAKE_BINARY_DIR}/boost-only" CACHE PATH "Holds a link to boost/")
file(MAKE_DIRECTORY "${CMAKE_BINARY_DIR}/boost-only")
file(CREATE_LINK /usr/include/boost "${CMAKE_BINARY_DIR}/boost-only/boost" SYMBOLIC)
