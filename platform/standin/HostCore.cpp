// A stand-in for the host core.
#include <standin/Controls.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace {

// The texts by file id and message number.
std::map<std::pair<int, int>, std::string> messages;
// Doubles as the source of file ids, so the first file loaded gets 1.
int loadedFileCount = 0;

std::filesystem::path ownFolder()
{
#ifdef _WIN32
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(GetModuleHandleW(L"Quorx_Core.dll"), path, MAX_PATH);
#else
    Dl_info library{};
    // Any address inside this library would do; dladdr reports the file that contains it.
    dladdr(&loadedFileCount, &library);
    const char* path = library.dli_fname;
#endif
    return std::filesystem::path(path).parent_path();
}

// Message files lie beside this library. Lines that don't begin with a number are comments.
int loadFile(const char* name, int* fileId)
{
    std::ifstream file(ownFolder() / name);
    // A file that doesn't open returns 1 before the count goes up, so it uses no id and *fileId
    // keeps its value.
    if (!file) {
        return 1;
    }
    *fileId = ++loadedFileCount;
    for (std::string line; std::getline(file, line);) {
        std::istringstream fields(line);
        // The line "7 Lost %s" stores "Lost %s" under number 7. A number that comes twice in a
        // file keeps the later text.
        if (int number = 0; fields >> number >> std::ws) {
            std::getline(fields, messages[{*fileId, number}]);
        }
    }
    return 0;
}

int logFormatted(int fileId, int number, const char* /*text*/, int /*value*/, const char* argument)
{
    const auto entry = messages.find({fileId, number});
    std::string message = entry != messages.end() ? entry->second : "(no text loaded) %s";
    // Only the first %s gives way to the argument: "Lost %s" with "tool" becomes "Lost tool". A
    // text without %s drops the argument.
    if (const auto slot = message.find("%s"); slot != std::string::npos) {
        message.replace(slot, 2, argument);
    }
    std::fprintf(stderr, "Message %d: %s\n", number, message.c_str());
    return 0;
}

int logPlain(int fileId, int number, const char* text, int value)
{
    return logFormatted(fileId, number, text, value, "");
}

int allocate(int byteCount, void** block)
{
    // Even 0 bytes give a block of their own.
    *block = byteCount < 0 ? nullptr : std::malloc(static_cast<unsigned>(std::max(byteCount, 1)));
    return *block == nullptr ? 1 : 0;
}

int release(void** block)
{
    // Freeing null does nothing, and the pointer is cleared afterwards, so a second release of the
    // same variable has no effect.
    std::free(*block);
    *block = nullptr;
    return 0;
}

int giveTitle(char* buffer, int size)
{
    std::snprintf(buffer, static_cast<std::size_t>(size), "Stand-in host");
    return 0;
}

} // namespace

standin::HostCore& standin::hostCore()
{
    // Built at the first call and shared from then on. Both loaders are the same function, so
    // alert and message files draw their ids from one series.
    static HostCore table{loadFile, loadFile, logPlain, logFormatted, allocate, release, giveTitle};
    return table;
}

// The exported functions look up their entry at each call, so an entry that a test replaces takes
// effect from the next call.
int HvErrLoadFile(const char* name, int* fileId)
{
    return standin::hostCore().HvErrLoadFile(name, fileId);
}

int HvMsgLoadFile(const char* name, int* fileId)
{
    return standin::hostCore().HvMsgLoadFile(name, fileId);
}

int HvErrLogNum(int fileId, int number, const char* text, int value)
{
    return standin::hostCore().HvErrLogNum(fileId, number, text, value);
}

int HvErrLogFmt(int fileId, int number, const char* text, int value, const char* argument)
{
    return standin::hostCore().HvErrLogFmt(fileId, number, text, value, argument);
}

int HvMemAlloc(int byteCount, void** block)
{
    return standin::hostCore().HvMemAlloc(byteCount, block);
}

int HvMemFree(void** block)
{
    return standin::hostCore().HvMemFree(block);
}

int LicTitleGet(char* buffer, int size)
{
    return standin::hostCore().LicTitleGet(buffer, size);
}
