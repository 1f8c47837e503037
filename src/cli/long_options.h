// The command line read with getopt_long, one item at a time, for the show and its tools.
#pragma once

#include <functional>
#include <string>
#include <vector>

struct LongOption {
    // Without the leading "--".
    const char* name;
    bool takesValue;
};

struct CommandLineItem {
    enum class Kind { option, operand, unknownOption, missingValue, unwantedValue, end };
    Kind kind = Kind::end;
    // The option's place in the table, for option, missingValue and unwantedValue.
    int option = -1;
    // The argument as it was given: the operand, or the whole unknown option.
    std::string text;
    // An option's value, from "--name=value" or the argument after "--name".
    std::string value;
};

// Reads argv[1..argc-1] as long options only, in the order given: "--name", "--name=value" or
// "--name value". Every option must be named in full (an abbreviation is an unknown option);
// an argument that is not an option, and each one after "--", comes back as an operand in its
// place. One reader at a time: getopt_long keeps its state in globals, reset here.
// argv[argc] must be a null pointer, as main's is: MinGW-w64's getopt_long reads it.
class LongOptionReader {
public:
    LongOptionReader(int argc, const char* const* argv, std::vector<LongOption> options);
    CommandLineItem Next();

private:
    // Where an item starts: the next argument getopt_long will read.
    int NextIndex() const;
    bool NamedInFull(const std::string& argument, int option) const;

    int argc;
    const char* const* argv;
    std::vector<LongOption> table;
    bool optionsEnded = false;
    int operandIndex = 0;
};

// The tools' one-line refusal of an item that is not an option well given: "--fps needs a
// value", "--frames takes no value", "unknown option 'clip.mp4'" (operands included). Empty for
// an option read as the table wants it.
std::string RefusalOf(const CommandLineItem& item, const std::vector<LongOption>& options);

// Takes one option well given, by its place in the table, with its value; returns why the value
// is refused, or "" when it is taken.
using OptionTaker = std::function<std::string(int option, const std::string& value)>;
// The tools' reading of their whole command line: each item in order, refused as RefusalOf says
// or handed to take. False, with the refusal in error, at the first item refused.
bool TakeLongOptions(int argc, const char* const* argv, const std::vector<LongOption>& options,
                     const OptionTaker& take, std::string& error);
