// zizidi.com, the show's face for a command prompt. cmd.exe runs it before zizidi.exe when the
// user types "zizidi", and waits for it, as it does not for a windowed program: so the help, the
// version, the monitors and a refused command line are printed here, in order before the next
// prompt, and the show itself runs as zizidi.exe, waited for, its exit code returned.
#include <string>
#include <vector>

#include "programs/show/command_line_answers.h"
#include "programs/show/show_options.h"
#include "platform/windows/show_launch_windows.h"
#include "platform/windows/wide_text_windows.h"

int wmain(int argc, wchar_t** argv)
{
    // The options are read in UTF-8, as the show reads them; what starts the show is the
    // arguments as given.
    std::vector<std::wstring> arguments(argv + 1, argv + argc);
    std::vector<std::string> utf8Arguments = {"zizidi"};
    for (const std::wstring& argument : arguments)
        utf8Arguments.push_back(Utf8FromWide(argument));
    std::vector<const char*> utf8Argv;
    for (const std::string& argument : utf8Arguments)
        utf8Argv.push_back(argument.c_str());
    utf8Argv.push_back(nullptr);

    ShowOptions options;
    std::string message;
    const OptionsOutcome outcome =
        ParseShowOptions(int(utf8Arguments.size()), utf8Argv.data(), options, message);
    if (outcome != OptionsOutcome::run)
        return AnswerCommandLine(outcome, message);
    return RunBesideAndWait(L"zizidi.exe", arguments);
}
