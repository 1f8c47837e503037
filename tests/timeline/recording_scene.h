// A scene that writes every call it gets into a list, so tests can compare what the sequencer did.
#pragma once

#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

#include "timeline/scene.h"

class RecordingScene : public Scene {
public:
    RecordingScene(const char* name, std::vector<std::string>& calls) : name(name), calls(calls) {}

    void Render(const FrameInputs& frame) override
    {
        Record("Render(%g)", frame.time);
        lastFrame = frame;
    }
    bool Load(const char* arg) override
    {
        calls.push_back(name + ".Load(\"" + arg + "\")");
        return true;
    }
    // Leaves entered alone, so a test sees only what the sequencer writes to it.
    void Enter(float time, int index) override { Record("Enter(%g, %d)", time, index); }

    // The readings of the last Render.
    FrameInputs lastFrame;

private:
    __attribute__((format(printf, 2, 3))) void Record(const char* format, ...)
    {
        char text[64];
        va_list values;
        va_start(values, format);
        std::vsnprintf(text, sizeof text, format, values);
        va_end(values);
        calls.push_back(name + "." + text);
    }

    std::string name;
    std::vector<std::string>& calls;
};
