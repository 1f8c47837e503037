// Deterministic white noise (xorshift32), so that every run renders the same bytes.
#pragma once

#include <cstdint>

namespace music {

class NoiseSource {
public:
    explicit NoiseSource(uint32_t seed) : state(seed != 0 ? seed : 1u) {}

    // Uniform in [-1, 1).
    float Next()
    {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state) / 2147483648.0f - 1.0f;
    }

private:
    uint32_t state;
};

}  // namespace music
