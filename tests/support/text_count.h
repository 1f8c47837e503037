// Counting the occurrences of a piece of text, as tests of logs and outputs do.
#pragma once

#include <cstddef>
#include <string>

// How many times part occurs in text, overlapping occurrences included.
inline std::size_t CountOf(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}
