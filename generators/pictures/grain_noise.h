// A fixed-seed pseudo-random sequence (xorshift32), so generated grain is the same on every run and
// machine.
#pragma once

#include <cstdint>

class GrainNoise {
public:
    explicit GrainNoise(std::uint32_t seed) : state(seed == 0 ? 1u : seed) {}

    // Next value, evenly spread over [-amplitude, amplitude].
    int Next(int amplitude)
    {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<int>(state % static_cast<std::uint32_t>(2 * amplitude + 1)) - amplitude;
    }

private:
    std::uint32_t state;
};
