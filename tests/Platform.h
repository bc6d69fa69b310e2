#pragma once

#include <brask/Brask.h>
#include <standin/Controls.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Lines = std::vector<std::string>;

// The shortest text that gives the same double back. It always has a point or a letter in it, so
// that it can't be mistaken for an int.
std::string show(double value);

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

    // Runs before each answer, with the number of calls written down before this one.
    std::function<void(std::size_t)> beforeAnswer = [](std::size_t) {};

private:
    template <typename Function>
    void watch(const char* name, Function& entry, const Function& answer);

    Lines calls_;
    standin::HostCore ownHost_ = host;
    standin::Engine ownEngine_ = engine;
    standin::Dialog ownDialog_ = dialog;
};
