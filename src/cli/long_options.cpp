// getopt_long set up for long options only, reporting instead of printing what it refuses.
#include "cli/long_options.h"

#include <getopt.h>

#include <utility>

namespace {

// getopt_long's answer for the option at table index i; clear of the characters it uses itself
// ('?', ':', 1 for an operand).
constexpr int firstOptionCode = 256;

// "-" keeps every argument in its place, ":" reports a missing value apart from an unknown
// option; no short options.
constexpr const char* noShortOptions = "-:";

}  // namespace

LongOptionReader::LongOptionReader(int argc, const char* const* argv,
                                   std::vector<LongOption> options)
    : argc(argc), argv(argv), table(std::move(options))
{
    // 0 makes getopt_long start over from argv[1], also after an earlier command line.
    optind = 0;
    opterr = 0;
}

int LongOptionReader::NextIndex() const
{
    return optind == 0 ? 1 : optind;
}

bool LongOptionReader::NamedInFull(const std::string& argument, int option) const
{
    return argument.substr(0, argument.find('=')) == std::string("--") + table[option].name;
}

CommandLineItem LongOptionReader::Next()
{
    CommandLineItem item;
    if (optionsEnded) {
        if (operandIndex < argc) {
            item.kind = CommandLineItem::Kind::operand;
            item.text = argv[operandIndex++];
        }
        return item;
    }

    const int start = NextIndex();
    const std::string argument = start < argc ? argv[start] : "";
    std::vector<option> getoptTable;
    for (size_t i = 0; i < table.size(); ++i)
        getoptTable.push_back({table[i].name, table[i].takesValue ? required_argument : no_argument,
                               nullptr, firstOptionCode + static_cast<int>(i)});
    getoptTable.push_back({nullptr, 0, nullptr, 0});
    const int code = getopt_long(argc, const_cast<char* const*>(argv), noShortOptions,
                                 getoptTable.data(), nullptr);
    const int option = (code == '?' || code == ':' ? optopt : code) - firstOptionCode;
    const bool known = option >= 0 && option < static_cast<int>(table.size());
    if (code == -1) {
        // Past "--" (or at the end): whatever is left is operands.
        optionsEnded = true;
        operandIndex = optind;
        return Next();
    }
    if (code == 1) {
        item.kind = CommandLineItem::Kind::operand;
        item.text = optarg;
    } else if (!known || !NamedInFull(argument, option)) {
        item.kind = CommandLineItem::Kind::unknownOption;
        item.text = argument;
    } else {
        item.option = option;
        // glibc answers '?' and the BSD getopt_long of MinGW-w64 ':' for a value given to an
        // option that takes none, so the table decides which it was.
        if (code == ':' || code == '?')
            item.kind = table[option].takesValue ? CommandLineItem::Kind::missingValue
                                                 : CommandLineItem::Kind::unwantedValue;
        else
            item.kind = CommandLineItem::Kind::option;
        if (item.kind == CommandLineItem::Kind::option && table[option].takesValue)
            item.value = optarg;
    }
    return item;
}

std::string RefusalOf(const CommandLineItem& item, const std::vector<LongOption>& options)
{
    using Kind = CommandLineItem::Kind;
    const std::string name = item.option >= 0 ? std::string("--") + options[item.option].name : "";
    switch (item.kind) {
    case Kind::option:
    case Kind::end:
        return "";
    case Kind::missingValue:
        return name + " needs a value";
    case Kind::unwantedValue:
        return name + " takes no value";
    default:
        return "unknown option '" + item.text + "'";
    }
}

bool TakeLongOptions(int argc, const char* const* argv, const std::vector<LongOption>& options,
                     const OptionTaker& take, std::string& error)
{
    LongOptionReader reader(argc, argv, options);
    for (CommandLineItem item = reader.Next(); item.kind != CommandLineItem::Kind::end;
         item = reader.Next()) {
        error = RefusalOf(item, options);
        if (error.empty())
            error = take(item.option, item.value);
        if (!error.empty())
            return false;
    }
    return true;
}
