// Parses the benchmark's few options with getopt_long, each value checked in full.
#include "programs/bench/bench_options.h"

#include <vector>

#include "cli/long_options.h"
#include "cli/number_text.h"

// Turns the command line into BenchOptions and supplies the help text. TakeLongOptions walks the
// arguments by the table, and the lambda checks each value and stores it straight into options,
// answering with an empty string or with the reason for refusing it.
bool ParseBenchOptions(int argc, const char* const* argv, BenchOptions& options, std::string& error)
{
    enum { frames, level, help };
    // The rows stand in the order of the enumerators that take compares with, so a new option
    // belongs at the same place in both.
    const std::vector<LongOption> table = {{"frames", true}, {"level", true}, {"help", false}};
    const auto take = [&options](int option, const std::string& value) -> std::string {
        if (option == help) {
            options.help = true;
        } else if (option == frames) {
            if (!ParseWholeNumber(value, 1, maxBenchFrames, options.frames)) {
                // For example, --frames 0 gives "--frames wants a whole number from 1 to 100000,
                // not '0'".
                return "--frames wants a whole number from 1 to " + std::to_string(maxBenchFrames) +
                       ", not '" + value + "'";
            }
        } else {
            // This last branch takes whatever is neither help nor frames, so a further option
            // needs its own branch before it. The value is parsed as a double and narrowed only
            // once it is accepted.
            double parsed = 0.0;
            if (!ParseDecimalNumber(value, 0.0, 1.0, parsed))
                return "--level wants a music level from 0 to 1, not '" + value + "'";
            options.level = static_cast<float>(parsed);
        }
        return "";
    };
    return TakeLongOptions(argc, argv, table, take, error);
}

std::string BenchUsage()
{
    // The frame limit comes from the constant the parser checks, but the defaults 200 and 0.5 are
    // typed out here and must follow BenchOptions by hand.
    return "Usage: zizidi-bench [--frames N] [--level L]\n"
           "Times the show's frames on this GL driver at a few show times.\n"
           "Run it from the repository root (it reads ./data) on a display.\n"
           "\n"
           "  --frames N  frames timed per show time and way of drawing, 1 to " +
           std::to_string(maxBenchFrames) +
           "\n"
           "              (default 200)\n"
           "  --level L   music level every frame is drawn with, 0 to 1 (default 0.5)\n"
           "  --help      show this text\n"
           "\n"
           "Exit codes: 0 done, 1 the window or GL could not start or the table could not\n"
           "be written, 2 bad options.\n";
}
