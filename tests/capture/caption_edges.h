// How sharp a frame's captions are: the width of the rise from a caption's dark outline to its
// letters' fill, measured along the frame's rows.
#pragma once

#include <vector>

// An RGB frame, 3 bytes a pixel, rows from the top down.
struct RgbFrame {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> pixels;
};

// Reads a PNG frame, upright. False when it cannot be read.
bool ReadRgbFrame(const char* path, RgbFrame& frame);

// Every step from the outline into a letter's fill, in either direction along a row: its width
// in pixels of the frame from 10 % to 90 % of the step, interpolated between pixels. A fill is
// told from the white backdrop and the grey columns by its colour.
std::vector<double> CaptionEdgeWidths(const RgbFrame& frame);

// The median of the widths; 0 when there are none.
double MedianWidth(std::vector<double> widths);
