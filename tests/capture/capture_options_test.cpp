// The capture program's command line: accepted values and the messages for rejected ones.
#include <gtest/gtest.h>

#include <vector>

#include "programs/capture/capture_options.h"

namespace {

// The list comes by value, so the name and the null added here never reach the caller's rows.
// options is handed on as it stands, with whatever an earlier call left in it.
bool Parse(std::vector<const char*> arguments, CaptureOptions& options, std::string& error)
{
    // Index 0 of an argv is the program's name; without it the first real option would stand in
    // that place.
    arguments.insert(arguments.begin(), "zizidi-capture");
    // As a program's own argv, the list ends with a null pointer.
    arguments.push_back(nullptr);
    // The null is not counted: {"--fps", "0"} becomes four pointers, passed with a count of 3.
    return ParseCaptureOptions(int(arguments.size()) - 1, arguments.data(), options, error);
}

TEST(CaptureOptions, TakesEveryOptionAndKeepsDefaultsForTheRest)
{
    CaptureOptions options;
    std::string error;
    // With no arguments the count is 1, and the parse must still succeed.
    ASSERT_TRUE(Parse({}, options, error)) << error;
    EXPECT_EQ(options.fps, 60);
    EXPECT_EQ(options.out, "");
    EXPECT_EQ(options.from, 0.0);
    EXPECT_FALSE(options.to.has_value());
    EXPECT_FALSE(options.forceFrames);
    EXPECT_FALSE(options.help);
    EXPECT_EQ(options.width, 800);
    EXPECT_EQ(options.height, 600);
    EXPECT_EQ(options.crf, 18);
    EXPECT_EQ(options.loudness, -14.0);

    // Both spellings, --name=value and --name value, are mixed, and each value differs from its
    // default, so an option that was dropped would show below. Fractions such as 3.25 and -16.5
    // are exact in binary, so they can be compared for equality.
    ASSERT_TRUE(Parse({"--fps=30", "--out", "clip.mkv", "--from", "3", "--to=3.25", "--frames",
                       "--help", "--size", "2880x2160", "--crf", "12", "--loudness", "-16.5"},
                      options, error))
        << error;
    EXPECT_EQ(options.loudness, -16.5);
    EXPECT_EQ(options.width, 2880);
    EXPECT_EQ(options.height, 2160);
    EXPECT_EQ(options.crf, 12);
    EXPECT_EQ(options.fps, 30);
    EXPECT_EQ(options.out, "clip.mkv");
    EXPECT_EQ(options.from, 3.0);
    EXPECT_EQ(options.to, 3.25);
    EXPECT_TRUE(options.forceFrames);
    EXPECT_TRUE(options.help);

    // options still holds -16.5 here, so an empty loudness shows that 'off' took effect.
    ASSERT_TRUE(Parse({"--loudness=off"}, options, error)) << error;
    EXPECT_FALSE(options.loudness.has_value());
}

// Many rows sit just past a limit or hold text that a lenient conversion would take. 4294967356 is
// 2^32 + 60 and would wrap to a valid 60 in 32 bits; -0x1p4 is -16 to strtod, inside the loudness
// range; nan fails every ordered comparison, so a check for too low or too high alone would let it
// through. --to 2 before --from 3 must be refused just as in the other order.
TEST(CaptureOptions, RejectsBadValuesNamingTheCulprit)
{
    struct Row {
        std::vector<const char*> arguments;
        // A piece to be found anywhere in the message, so a row can quote just the rejected value
        // where another row spells out the sentence.
        const char* messagePart;
    };
    // clang-format off
    const std::vector<Row> rows = {
        {{"--fps", "0"}, "--fps wants a whole number from 1 to 240, not '0'"},
        {{"--loudness", "0"}, "--loudness wants LUFS from -70 to -1 or 'off', not '0'"},
        {{"--loudness", "-71"}, "not '-71'"},
        {{"--loudness", "nan"}, "not 'nan'"},
        {{"--loudness", "-14dB"}, "not '-14dB'"},
        {{"--loudness", "Off"}, "not 'Off'"},
        {{"--fps", "241"}, "not '241'"},
        {{"--fps", "-5"}, "not '-5'"},
        {{"--fps", "29.97"}, "not '29.97'"},
        {{"--fps", "60x"}, "not '60x'"},
        {{"--fps", ""}, "not ''"},
        {{"--fps", "99999999999999999999"}, "not '99999999999999999999'"},
        {{"--fps", "4294967356"}, "not '4294967356'"},
        {{"--fps", " 30"}, "not ' 30'"},
        {{"--fps", "+30"}, "not '+30'"},
        {{"--crf", "0x12"}, "not '0x12'"},
        {{"--loudness", "-0x1p4"}, "not '-0x1p4'"},
        {{"--loudness", " -14"}, "not ' -14'"},
        {{"--from", "-1"}, "--from wants seconds of video time (0 or more), not '-1'"},
        {{"--from", "abc"}, "not 'abc'"},
        {{"--to", "nan"}, "--to wants seconds"},
        {{"--to", "inf"}, "--to wants seconds"},
        {{"--to", "1e999"}, "--to wants seconds"},
        {{"--from", "5", "--to", "5"}, "--to must be later than --from"},
        {{"--to", "2", "--from", "3"}, "--to must be later than --from"},
        {{"--out", ""}, "--out wants a path"},
        {{"--out"}, "--out needs a value"},
        {{"--fps"}, "--fps needs a value"},
        {{"--size", "1440"}, "--size wants WIDTHxHEIGHT, each an even number from 16 to 65536, "
                              "not '1440'"},
        {{"--size", "1441x1080"}, "not '1441x1080'"},
        {{"--size", "1440x1081"}, "not '1440x1081'"},
        {{"--size", "14x1080"}, "not '14x1080'"},
        {{"--size", "1440x65538"}, "not '1440x65538'"},
        {{"--size", "1440X1080"}, "not '1440X1080'"},
        {{"--size", "1440x"}, "not '1440x'"},
        {{"--size", "x1080"}, "not 'x1080'"},
        {{"--size", "+1440x1080"}, "not '+1440x1080'"},
        {{"--size", "1440x 1080"}, "not '1440x 1080'"},
        {{"--size", "1440x-1080"}, "not '1440x-1080'"},
        {{"--size", "1440x1080x2"}, "not '1440x1080x2'"},
        {{"--size", "99999999999999999998x600"}, "not '99999999999999999998x600'"},
        {{"--size"}, "--size needs a value"},
        {{"--crf", "0"}, "--crf wants a whole number from 1 to 51, not '0'"},
        {{"--crf", "52"}, "not '52'"},
        {{"--crf", "18.5"}, "not '18.5'"},
        {{"--crf", ""}, "not ''"},
        {{"--speed", "2"}, "unknown option '--speed'"},
        {{"clip.mp4"}, "unknown option 'clip.mp4'"},
        {{"--", "clip.mp4"}, "unknown option 'clip.mp4'"},
        {{"--fr", "2"}, "unknown option '--fr'"},
        {{"--frames=yes"}, "--frames takes no value"},
        {{"--size=1440"}, "not '1440'"},
    };
    // clang-format on
    for (const Row& row : rows) {
        // Fresh for each row, so that no value or message from an earlier row can decide this one.
        CaptureOptions options;
        std::string error;
        EXPECT_FALSE(Parse(row.arguments, options, error)) << row.messagePart;
        EXPECT_NE(error.find(row.messagePart), std::string::npos)
            << "got '" << error << "', wanted '" << row.messagePart << "'";
    }
}

}  // namespace
