// Parses the benchmark's few options with getopt_long.
#include "tools/bench/bench_options.h"

#include <cstdio>
#include <cstdlib>

#include "cli/long_options.h"

namespace {

void PrintUsage(const char* program)
{
    std::fprintf(stderr,
        "usage: %s [--frames N] [--level L]\n"
        "  --frames N  frames timed per show time and way of drawing (default 200)\n"
        "  --level L   music level every frame is drawn with, 0 to 1 (default 0.5)\n"
        "Run it from the repository root (it reads ./data) on a display.\n",
        program);
}

}  // namespace

bool ParseBenchOptions(int argc, char** argv, BenchOptions& options)
{
    // These values are compared with item.option, so their order has to match the order of the
    // list handed to the reader.
    enum { frames, level };
    LongOptionReader reader(argc, argv, {{"frames", true}, {"level", true}});
    for (CommandLineItem item = reader.Next(); item.kind != CommandLineItem::Kind::end;
         item = reader.Next()) {
        const char* value = item.value.c_str();
        char* end = nullptr;
        // Stays false for an item that matches neither branch, so --help, an unknown option or a
        // stray word ends at the usage text.
        bool valid = false;
        if (item.kind == CommandLineItem::Kind::option && item.option == frames) {
            options.frames = int(std::strtol(value, &end, 10));
            // An empty value leaves end at value, and "20x" leaves it at the x; both are refused.
            valid = end != value && *end == '\0' && options.frames >= 1;
        } else if (item.kind == CommandLineItem::Kind::option && item.option == level) {
            options.level = std::strtof(value, &end);
            // strtof also accepts "nan", which fails both comparisons and so is refused like 1.5.
            valid = end != value && *end == '\0' && options.level >= 0.0f && options.level <= 1.0f;
        }
        if (!valid) {
            PrintUsage(argv[0]);
            return false;
        }
    }
    return true;
}
