// Where captured frames go: an encoder fed through a pipe, or numbered picture files.
#pragma once

#include <string>

class FrameSink {
public:
    virtual ~FrameSink() = default;
    // rgb holds one frame of the sink's size, 3 bytes a pixel, rows from the bottom up as GL
    // reads them.
    virtual bool WriteFrame(const unsigned char* rgb, std::string& error) = 0;
    // Completes the output after the last frame.
    virtual bool Finish(std::string& error) = 0;
};
