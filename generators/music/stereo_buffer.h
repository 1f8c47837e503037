// Two channels of float samples at the song's sample rate, with bounds-checked mixing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace music {

struct StereoBuffer {
    std::vector<float> left;
    std::vector<float> right;

    explicit StereoBuffer(size_t frames) : left(frames, 0.0f), right(frames, 0.0f) {}

    size_t Frames() const { return left.size(); }

    // Notes may ring past the song's end; what falls outside is dropped.
    void Add(int64_t frame, float leftValue, float rightValue)
    {
        if (frame < 0 || frame >= static_cast<int64_t>(left.size()))
            return;
        left[static_cast<size_t>(frame)] += leftValue;
        right[static_cast<size_t>(frame)] += rightValue;
    }

    void AddScaled(const StereoBuffer& other, float gain)
    {
        for (size_t i = 0; i < left.size() && i < other.left.size(); ++i) {
            left[i] += other.left[i] * gain;
            right[i] += other.right[i] * gain;
        }
    }
};

}  // namespace music
