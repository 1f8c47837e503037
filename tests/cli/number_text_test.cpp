// Command-line numbers: taken only when the whole text is the number and it lies in the range.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "cli/number_text.h"

namespace {

// Runs ParseWholeNumber, ParseWholeNumberPair and ParseDecimalNumber over tables of texts, one
// test for each function. A row says whether the text must be taken and what it then yields. The
// loops set the outputs to -1, which no taken row expects, before each call, so the comparison
// afterwards proves both that a taken text stores its value and that a refused one leaves the
// outputs untouched.
TEST(CommandLineNumbers, WholeNumbersAreDigitsWithinTheRangeAndNeverWrap)
{
    struct Row {
        std::string text;
        // Both ends belong to the range: from 1 to 100 the texts 1 and 100 are taken, 0 and 101
        // refused.
        int lowest, highest;
        bool taken;
        int value;
    };
    const std::vector<Row> rows = {
        {"1", 1, 100, true, 1},
        {"100", 1, 100, true, 100},
        {"007", 1, 100, true, 7},
        {"2147483647", 1, INT_MAX, true, INT_MAX},
        {"0", 1, 100, false, 0},
        {"101", 1, 100, false, 0},
        {"2147483648", 1, INT_MAX, false, 0},
        // 2^32 + 1 and 10^11, which a 32-bit conversion wraps to 1 and 1,215,752,192.
        {"4294967297", 1, INT_MAX, false, 0},
        {"99999999999", 1, INT_MAX, false, 0},
        {"99999999999999999999999999", 1, INT_MAX, false, 0},
        {"", 1, 100, false, 0},
        {"+5", 1, 100, false, 0},
        {"-5", 0, 100, false, 0},
        {" 5", 1, 100, false, 0},
        {"5 ", 1, 100, false, 0},
        {"5x", 1, 100, false, 0},
        {"0x10", 1, 100, false, 0},
        {"1e2", 1, 100, false, 0},
    };
    for (const Row& row : rows) {
        int value = -1;
        EXPECT_EQ(ParseWholeNumber(row.text, row.lowest, row.highest, value), row.taken)
            << "'" << row.text << "'";
        EXPECT_EQ(value, row.taken ? row.value : -1) << "'" << row.text << "'";
    }
}

TEST(CommandLineNumbers, PairsAreTwoWholeNumbersAroundOneX)
{
    struct Row {
        std::string text;
        bool taken;
        int first, second;
    };
    // clang-format off
    const std::vector<Row> rows = {
        {"1440x1080", true, 1440, 1080},
        {"16x65536", true, 16, 65536},
        {"1440X1080", false, 0, 0},
        {"1440x", false, 0, 0},
        {"x1080", false, 0, 0},
        {"1440x1080x2", false, 0, 0},
        {"1440x65537", false, 0, 0},
        {"4294967312x600", false, 0, 0},
    };
    // clang-format on
    for (const Row& row : rows) {
        // A refused pair must leave both at -1, even for 1440x, whose first half is a good number
        // by itself.
        int first = -1, second = -1;
        // The one range holds for both halves. 4294967312 is 2^32 + 16, which a 32-bit conversion
        // would wrap to 16, the lowest number taken.
        EXPECT_EQ(ParseWholeNumberPair(row.text, 16, 65536, first, second), row.taken) << row.text;
        EXPECT_EQ(first, row.taken ? row.first : -1) << row.text;
        EXPECT_EQ(second, row.taken ? row.second : -1) << row.text;
    }
}

TEST(CommandLineNumbers, DecimalsAreWrittenOutInFullWithinTheRange)
{
    struct Row {
        std::string text;
        bool taken;
        double value;
    };
    // clang-format off
    const std::vector<Row> rows = {
        {"0.5", true, 0.5},
        {"1", true, 1.0},
        {".25", true, 0.25},
        {"1.", true, 1.0},
        {"+0.5", true, 0.5},
        {"-0", true, 0.0},
        {"5e-1", true, 0.5},
        {"0.1E+1", true, 1.0},
        {"1.0000001", false, 0},
        {"-0.1", false, 0},
        {"1e999", false, 0},
        {"nan", false, 0},
        {"inf", false, 0},
        {"0x0.8", false, 0},
        {"", false, 0},
        {".", false, 0},
        {"-", false, 0},
        {"1e", false, 0},
        {" 0.5", false, 0},
        {"0.5 ", false, 0},
        {"0,5", false, 0},
        {"0.5.", false, 0},
    };
    // clang-format on
    for (const Row& row : rows) {
        double value = -1.0;
        // -0 is within the range because negative zero compares equal to 0.0, while 1.0000001 is
        // just past the upper end.
        EXPECT_EQ(ParseDecimalNumber(row.text, 0.0, 1.0, value), row.taken)
            << "'" << row.text << "'";
        // Exact comparison works here because 0.25, 0.5 and 1.0 have exact binary forms.
        EXPECT_EQ(value, row.taken ? row.value : -1.0) << "'" << row.text << "'";
    }
}

}  // namespace
