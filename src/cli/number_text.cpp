// Reads command-line numbers by their digits first, so that the C library's conversions only
// ever see text they read in full.
#include "cli/number_text.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Moves at past the digits there; false when there are none.
bool SkipDigits(const std::string& text, size_t& at)
{
    const size_t start = at;
    while (at < text.size() && IsDigit(text[at]))
        ++at;
    return at > start;
}

void SkipSign(const std::string& text, size_t& at)
{
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
        ++at;
}

bool IsDecimalText(const std::string& text)
{
    size_t at = 0;
    SkipSign(text, at);
    const bool whole = SkipDigits(text, at);
    bool fraction = false;
    if (at < text.size() && text[at] == '.') {
        ++at;
        fraction = SkipDigits(text, at);
    }
    if (!whole && !fraction)
        return false;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        SkipSign(text, at);
        if (!SkipDigits(text, at))
            return false;
    }
    return at == text.size();
}

}  // namespace

bool ParseWholeNumber(const std::string& text, int lowest, int highest, int& value)
{
    if (text.empty())
        return false;
    int64_t parsed = 0;
    for (char c : text) {
        if (!IsDigit(c))
            return false;
        parsed = parsed * 10 + (c - '0');
        // Stopping at once past the range keeps the sum far from overflowing.
        if (parsed > highest)
            return false;
    }
    if (parsed < lowest)
        return false;
    value = static_cast<int>(parsed);
    return true;
}

bool ParseWholeNumberPair(const std::string& text, int lowest, int highest, int& first, int& second)
{
    const size_t x = text.find('x');
    int parsedFirst = 0, parsedSecond = 0;
    if (x == std::string::npos ||
        !ParseWholeNumber(text.substr(0, x), lowest, highest, parsedFirst) ||
        !ParseWholeNumber(text.substr(x + 1), lowest, highest, parsedSecond))
        return false;
    first = parsedFirst;
    second = parsedSecond;
    return true;
}

bool ParseDecimalNumber(const std::string& text, double lowest, double highest, double& value)
{
    if (!IsDecimalText(text))
        return false;
    const double parsed = std::strtod(text.c_str(), nullptr);
    if (!std::isfinite(parsed) || parsed < lowest || parsed > highest)
        return false;
    value = parsed;
    return true;
}
