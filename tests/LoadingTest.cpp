// This program is not linked with the library: it loads it by name, as a host does.
#include "Platform.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace {

// Owns one loaded copy of the library: module_ loads it on construction and the destructor lets it
// go. Pointers from find are good only while the library stays loaded.
class Library {
public:
#ifdef _WIN32
    ~Library()
    {
        FreeLibrary(module_);
    }
    static bool isLoaded()
    {
        return GetModuleHandleA("Brask.dll") != nullptr;
    }
    void* find(const char* name)
    {
        return reinterpret_cast<void*>(GetProcAddress(module_, name));
    }

private:
    HMODULE module_ = LoadLibraryA("Brask.dll");
#else
    ~Library()
    {
        dlclose(module_);
    }
    static bool isLoaded()
    {
        // RTLD_NOLOAD yields null when the library is not loaded, so asking does not load it.
        return dlopen(BRASK_PATH, RTLD_NOW | RTLD_NOLOAD) != nullptr;
    }
    void* find(const char* name)
    {
        return dlsym(module_, name);
    }

private:
    void* module_ = dlopen(BRASK_PATH, RTLD_NOW);
#endif
};

// decltype only needs the declaration, so naming the function here does not require linking with
// it.
#define FIND(library, name) reinterpret_cast<decltype(&(name))>((library).find(#name))

using Loading = Platform;

TEST_F(Loading, LoadsInitialisesAndUnloads)
{
    {
        // Lives in its own block so that the library is unloaded before the checks below.
        Library library;
        const auto init = FIND(library, HvBraskInit);
        ASSERT_NE(init, nullptr);
        EXPECT_EQ(takeCalls(), Lines{});
        EXPECT_EQ(init(), 0);
        EXPECT_EQ(takeCalls(),
                  (Lines{"HvErrLoadFile('Brask.ALERT')", "HvMsgLoadFile('Brask.MSG')"}));
    }
    EXPECT_FALSE(Library::isLoaded());
    EXPECT_EQ(takeCalls(), Lines{});
}

TEST_F(Loading, JobsLogWithTheErrorFileIdOfTheMoment)
{
    Library library;
    const auto init = FIND(library, HvBraskInit);
    const auto job = FIND(library, QxBrask2xCalcTpath);

    int loggedId = 0;
    host.HvErrLogFmt = [&](int fileId, auto...) { return loggedId = fileId; };
    // A failed fetch makes the job log, which reveals the id in use.
    engine.getToolpathRecords = [](auto...) { return -1; };
    const auto idLoggedByAJob = [&] {
        const VoluMill2xData operation{};
        MotionRecord* motions = nullptr;
        int count = 0;
        EXPECT_EQ(job(&operation, nullptr, 0, nullptr, 0, &motions, &count, nullptr, nullptr), 0);
        HvMemFree(reinterpret_cast<void**>(&motions));
        return loggedId;
    };
    EXPECT_EQ(idLoggedByAJob(), -1);

    int nextId = 10;
    host.HvErrLoadFile = host.HvMsgLoadFile = [&](const char*, int* fileId) {
        *fileId = nextId++;
        return 0;
    };
    // This init gets 10 for the error file and 11 for the message file.
    EXPECT_EQ(init(), 0);
    EXPECT_EQ(idLoggedByAJob(), 10);

    // The error file still loads, as 12, before the message file fails, so jobs log with 12
    // although init failed.
    host.HvMsgLoadFile = [](auto...) { return 1; };
    EXPECT_EQ(init(), 1);
    EXPECT_EQ(idLoggedByAJob(), 12);
}

} // namespace
