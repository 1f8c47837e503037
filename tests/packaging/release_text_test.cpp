// The release text, zizidi.nfo, as each release carries it: one source rendered in UTF-8 with LF
// for Linux and the web and in code page 437 with CR LF for Windows, within 80 columns and in
// each platform's own words; and the renderer's refusal of what a rendering could not carry.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iconv.h>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/scoped_work_dir.h"

namespace {

// A file that cannot be opened reads as an empty string, with no error of its own, so callers that
// need the file must check for emptiness.
std::string ReadFile(const std::string& path)
{
    // Binary mode keeps CR LF as it stands in the file, which the line ending checks depend on.
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

// The C library's own converter, so that the renderer's code page table is checked against
// another one. False when text is not valid in the encoding it comes from.
bool Convert(const std::string& text, const char* from, const char* to, std::string& converted)
{
    // iconv_open takes the target encoding first and the source second, the reverse of this
    // function's parameters.
    const iconv_t converter = iconv_open(to, from);
    if (converter == iconv_t(-1))
        return false;
    // Four output bytes for one input byte are enough for the encodings used here: a code page 437
    // byte becomes at most three bytes in UTF-8, and the other way the text never grows.
    converted.assign(text.size() * 4, '\0');
    // iconv's signature wants a pointer to non-const input, though it only moves the pointer along
    // and leaves the text itself alone.
    char* in = const_cast<char*>(text.data());
    size_t inLeft = text.size();
    char* out = converted.data();
    size_t outLeft = converted.size();
    // iconv stops with -1 at an invalid or incomplete sequence. It has to run before inLeft is
    // compared, and && guarantees that order.
    const bool whole = iconv(converter, &in, &inLeft, &out, &outLeft) != size_t(-1) && inLeft == 0;
    iconv_close(converter);
    // outLeft is now the unused rest of the buffer, so this trims to the bytes written. After a
    // failure that is the part converted before the bad sequence.
    converted.resize(converted.size() - outLeft);
    return whole;
}

// The lines of text, each of which must end with ending; a line that does not is an error.
std::vector<std::string> Lines(const std::string& text, const std::string& ending)
{
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        // The length counts the '\n' itself: "a\r\n" at the start of the text has end 2 and length
        // 3, and with a CR LF ending the line becomes "a".
        const size_t length = end + 1 - start;
        // The length test comes first because a bare "\n" at the start of the text, with CR LF
        // expected, would make end + 1 - 2 wrap around and compare throw.
        const bool endsRight = length >= ending.size() &&
                               text.compare(end + 1 - ending.size(), ending.size(), ending) == 0;
        // With the wrong ending only the '\n' is dropped, so splitting goes on and later lines are
        // still checked.
        const std::string line = text.substr(start, length - (endsRight ? ending.size() : 1));
        EXPECT_TRUE(endsRight) << "line " << lines.size() + 1 << " ends otherwise: " << line;
        // When LF is expected, a line ending in CR LF passes the check above, and its CR is caught
        // here.
        EXPECT_EQ(line.find('\r'), std::string::npos) << "a stray CR in line " << lines.size() + 1;
        lines.push_back(line);
    }
    // start is just past the last '\n', so anything after it is an unfinished line. An empty text
    // passes and gives no lines.
    EXPECT_EQ(start, text.size()) << "the last line has no line ending";
    return lines;
}

// Counts the bytes that do not continue a UTF-8 character (10xxxxxx), so "é", two bytes, is one
// column. This holds as long as each character is one column wide.
size_t Columns(const std::string& utf8Line)
{
    size_t columns = 0;
    for (const char byte : utf8Line)
        columns += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    return columns;
}

// One rendering and what is expected of it. The words in present and absent are sought in the text
// after conversion to UTF-8, with case and line breaks counting, so a phrase split over two lines
// is not found.
struct Rendering {
    const char* platform;
    std::string path;
    const char* encoding;
    const char* lineEnding;
    std::vector<std::string> present;
    std::vector<std::string> absent;
};

// clang-format off
const std::vector<Rendering> renderings = {
    {"linux", ZIZIDI_RELEASE_TEXT_LINUX, "UTF-8", "\n",
     {"zizidi --window", "from the menu", "sound & video", "~/.local/state/zizidi/demo.log"},
     {".exe", "%LOCALAPPDATA%", "index.html"}},
    {"windows", ZIZIDI_RELEASE_TEXT_WINDOWS, "CP437", "\r\n",
     {"zizidi --window", "double-click zizidi.exe", "command prompt", "alt+f4",
      "%LOCALAPPDATA%\\zizidi\\demo.log", "README.txt"},
     {"zizidi.exe --", "~/", "sound & video", "index.html"}},
    {"web", ZIZIDI_RELEASE_TEXT_WEB, "UTF-8", "\n",
     {"index.html", "index.html?loop", "web server", "zizidi.html", "<iframe", "the browser's console"},
     {".exe", "zizidi --", "~/", "%LOCALAPPDATA%", "sound & video"}},
};
// clang-format on

// The text of a rendering in UTF-8, one string per line.
std::vector<std::string> DecodedLines(const Rendering& rendering)
{
    std::string text;
    // EXPECT rather than ASSERT, since ASSERT can only be used in a function returning void. After
    // a failure the lines of the converted part are still returned.
    EXPECT_TRUE(Convert(ReadFile(rendering.path), rendering.encoding, "UTF-8", text))
        << rendering.platform << ": not " << rendering.encoding;
    return Lines(text, rendering.lineEnding);
}

TEST(ReleaseText, EachRenderingHasItsEncodingLineEndingsWidthAndPlatformsWords)
{
    for (const Rendering& rendering : renderings) {
        SCOPED_TRACE(rendering.platform);
        const std::string bytes = ReadFile(rendering.path);
        ASSERT_FALSE(bytes.empty()) << rendering.path;
        std::string utf8;
        ASSERT_TRUE(Convert(bytes, rendering.encoding, "UTF-8", utf8));
        std::string again;
        // For code page 437 this is a real conversion back; for the UTF-8 renderings both
        // directions are UTF-8 to UTF-8 and mainly check validity.
        EXPECT_TRUE(Convert(utf8, "UTF-8", rendering.encoding, again));
        EXPECT_EQ(again, bytes) << "the round trip through UTF-8 changed the bytes";

        const std::vector<std::string> lines = Lines(utf8, rendering.lineEnding);
        for (size_t number = 0; number < lines.size(); ++number)
            EXPECT_LE(Columns(lines[number]), 80u)
                << "line " << number + 1 << ": " << lines[number];
        for (const std::string& words : rendering.present)
            EXPECT_NE(utf8.find(words), std::string::npos) << "lacks \"" << words << "\"";
        for (const std::string& words : rendering.absent)
            EXPECT_EQ(utf8.find(words), std::string::npos) << "says \"" << words << "\"";
    }
}

// The party, the credits, the shade band under the logo and the last line are the same text in
// every rendering, code page 437 or not.
TEST(ReleaseText, RenderingsShareTheTextThatIsNotAPlatformsOwn)
{
    // Keeps the lines before the first that contains "how to run", plus the last line. Without
    // that heading all lines are kept, and the platforms' own words then make the comparison fail.
    const auto sharedLines = [](const std::vector<std::string>& lines) {
        std::vector<std::string> shared;
        for (const std::string& line : lines) {
            if (line.find("how to run") != std::string::npos)
                break;
            shared.push_back(line);
        }
        // The empty string for an empty text means the result has at least one element, which
        // back() below needs.
        shared.push_back(lines.empty() ? "" : lines.back());
        return shared;
    };
    const std::vector<std::string> linuxLines = sharedLines(DecodedLines(renderings[0]));
    // Collects the lines with the shades, so that renderings agreeing only because they all lack
    // the band do not pass.
    std::string band;
    for (const std::string& line : linuxLines)
        band += line.find("░▒▓█") != std::string::npos ? line : "";
    EXPECT_FALSE(band.empty()) << "no shade band to carry into code page 437";
    EXPECT_NE(linuxLines.back().find("see you there!"), std::string::npos);
    for (const Rendering& rendering : renderings)
        EXPECT_EQ(sharedLines(DecodedLines(rendering)), linuxLines) << rendering.platform;
}

TEST(ReleaseTextRenderer, RendersEachPlatformsLinesAndRefusesWhatARenderingCannotCarry)
{
    // 80 columns but 81 bytes in UTF-8, so a limit counted in bytes would wrongly refuse it.
    const std::string eighty = "é" + std::string(79, 'x');
    // "@@" with names opens a block for those platforms, and a bare "@@" returns to text for all:
    // Linux gets a, b, d and e, Windows a, c and e.
    const std::string blocks = "a\n@@ linux\nb\n@@ windows\nc\n@@ linux web\nd\n@@\ne\n";
    struct Row {
        const char* what;
        std::string source;
        const char* platform;
        std::string rendered;  // "" where the renderer must refuse
        const char* refusal;
    };
    const std::vector<Row> rows = {
        {"each platform's blocks, Linux", blocks, "linux", "a\nb\nd\ne\n", ""},
        {"each platform's blocks, Windows", blocks, "windows", "a\r\nc\r\ne\r\n", ""},
        {"each platform's blocks, the web", blocks, "web", "a\nd\ne\n", ""},
        {"80 columns, one letter of two bytes", eighty + "\n", "linux", eighty + "\n", ""},
        {"80 columns in code page 437", eighty + "\n", "windows",
         "\x82" + std::string(79, 'x') + "\r\n", ""},
        {"81 columns", std::string(81, 'x') + "\n", "web", "", "line 1 is 81 columns wide"},
        {"a character code page 437 lacks", "ok\nthe price: 5 €\n", "linux", "",
         "line 2 holds a character code page 437 does not have"},
        {"a byte that is not UTF-8", "\xB0\n", "windows", "", "is not UTF-8"},
        {"a tab", "a\tb\n", "linux", "", "line 1 holds a tab"},
        {"a source saved with CR LF, as from LF", "a\r\nb\r\n", "linux", "a\nb\n", ""},
        {"a lone CR", "a\rb\n", "web", "", "line 1 holds a tab or another control character"},
        {"an unknown platform's block", "@@ linux amiga\nx\n@@\n", "linux", "",
         "line 1 names \"amiga\", not a platform"},
        {"an unknown platform", "x\n", "amiga", "", "unknown platform \"amiga\""},
    };
    ScopedWorkDir workDir;
    for (const Row& row : rows) {
        // The temporary stream is closed at the end of this statement, so the source is complete
        // on disk before CMake reads it.
        std::ofstream("source.nfo.in", std::ios::binary) << row.source;
        // Without this, the output of an earlier row would still be there when a refusal is
        // checked for leaving no file.
        std::remove("rendered.nfo");
        // The -D definitions must come before -P, or the script does not see them. Both output
        // streams go into one file because CMake writes its errors to stderr.
        const std::string command = std::string("'") + ZIZIDI_CMAKE +
                                    "' -DTEMPLATE=source.nfo.in -DPLATFORM=" + row.platform +
                                    " -DOUTPUT=rendered.nfo -P '" + ZIZIDI_RELEASE_TEXT_RENDERER +
                                    "' > messages.txt 2>&1";
        const int status = std::system(command.c_str());
        // CMake wraps its messages: one space for each run of blanks and line breaks.
        std::string messages;
        for (const char c : ReadFile("messages.txt")) {
            const bool blank = c == ' ' || c == '\n';
            if (!blank || (!messages.empty() && messages.back() != ' '))
                messages += blank ? ' ' : c;
        }
        if (row.rendered.empty()) {
            EXPECT_NE(status, 0) << row.what;
            EXPECT_NE(messages.find(row.refusal), std::string::npos)
                << row.what << ": " << messages;
            // A refusal must also leave no output behind, not even a partial one.
            EXPECT_FALSE(std::ifstream("rendered.nfo")) << row.what;
        } else {
            EXPECT_EQ(status, 0) << row.what << ": " << messages;
            EXPECT_EQ(ReadFile("rendered.nfo"), row.rendered) << row.what;
        }
    }
}

}  // namespace
