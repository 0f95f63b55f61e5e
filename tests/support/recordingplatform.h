#pragma once

#include "memorycard.h"
#include "window/platform.h"

#include <functional>
#include <string>
#include <vector>

// A platform for window tests: every box and beep is recorded in order instead of shown, so
// no modal box ever blocks a test. A test can act at the moment a box comes up (onBox), as a
// user reading it would see the screen.
class RecordingPlatform : public Platform
{
public:
    using Box = RecordingSink::Box;

    void showMessage(std::string_view text, MessageIcon icon, std::string_view title) override
    {
        boxes.push_back({std::string(text), icon, std::string(title)});
        events.push_back("box " + std::string(title));
        if (onBox)
            onBox(boxes.back());
    }

    void beep() override
    {
        ++beeps;
        events.push_back("beep");
    }

    void showRunTimeError(std::string_view text) override
    {
        runTimeErrors.emplace_back(text);
        events.push_back("run-time error");
        if (onRunTimeError)
            onRunTimeError(runTimeErrors.back());
    }

    std::vector<Box> boxes;
    std::vector<std::string> runTimeErrors;
    int beeps = 0;
    // "beep", "box <title>" and "run-time error", in the order they happened.
    std::vector<std::string> events;
    std::function<void(const Box&)> onBox;
    std::function<void(const std::string&)> onRunTimeError;
};
