#pragma once

#include "Show.h"

#include <brask/Brask.h>
#include <standin/Controls.h>

#include <gtest/gtest.h>

// Stands between the library and its platform. It writes down every call, then lets `host`,
// `engine` or `dialog` answer. Those start out with the stand-ins' own answers.
class Platform : public testing::Test {
protected:
    Platform();
    ~Platform() override;

    // The calls since the last time, as "name(arguments)". Of the arguments, only the numbers,
    // flags and texts that go in are shown.
    Lines takeCalls() { return std::exchange(calls_, {}); }

    const standin::HostCore ownHost = standin::hostCore();
    const standin::Engine ownEngine = standin::engine();
    const standin::Dialog ownDialog = standin::dialog();

    standin::HostCore host = ownHost;
    standin::Engine engine = ownEngine;
    standin::Dialog dialog = ownDialog;

    // Which call since takeCalls, counted from 1, ends in an exception from the engine's library.
    std::size_t failingCall = 0;

private:
    template <typename Function>
    void watch(const char* name, Function& entry, const Function& answer);

    Lines calls_;
};
