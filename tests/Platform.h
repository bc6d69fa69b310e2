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

    standin::HostCore host = standin::hostCore();
    standin::Engine engine = standin::engine();
    standin::Dialog dialog = standin::dialog();

    // Which call since takeCalls, counted from 1, ends in an exception from the engine's library.
    std::size_t failingCall = 0;

private:
    template <typename Function>
    void watch(const char* name, Function& entry, const Function& answer);

    Lines calls_;
    standin::HostCore ownHost_ = host;
    standin::Engine ownEngine_ = engine;
    standin::Dialog ownDialog_ = dialog;
};
