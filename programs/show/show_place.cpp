// Finds the show's data and the place for its log, and moves the process there.
#include "programs/show/show_place.h"

#include <filesystem>
#include <system_error>

#include "facts/data_files.h"
#include "platform/log.h"
#include "platform/program_place.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* dataDirectory = "data";

bool HasDataFolder(const fs::path& directory)
{
    std::error_code error;
    return fs::is_directory(directory / dataDirectory, error);
}

// The installed data's directory when it has a "data" folder, else "". That folder is the
// program's own, so whatever it lacks is reported from there.
std::string FindInstalledData()
{
    const std::string executable = OwnExecutablePath();
    if (executable.empty())
        return {};
    const std::string root = InstalledDataRoot(executable, ZIZIDI_DATA_FROM_PROGRAM);
    return HasDataFolder(fs::u8path(root)) ? root : std::string();
}

}  // namespace

bool HoldsShowData(const std::string& directory)
{
    const fs::path root = fs::u8path(directory);
    std::error_code error;
    return fs::is_regular_file(root / fs::u8path(dataFiles::music), error) &&
           fs::is_regular_file(root / fs::u8path(dataFiles::syncPoints), error);
}

std::string InstalledDataRoot(const std::string& executablePath, const std::string& dataFromProgram)
{
    return (fs::u8path(executablePath).parent_path() / fs::u8path(dataFromProgram))
        .lexically_normal()
        .u8string();
}

ShowPlace ChooseShowPlace(bool dataInWorkingDirectory, bool workingDirectoryKeepsLog,
                          const std::string& installedDataRoot, const std::string& userLogDirectory)
{
    if (dataInWorkingDirectory)
        return {"", workingDirectoryKeepsLog ? "" : userLogDirectory};
    if (installedDataRoot.empty())
        return {};
    return {installedDataRoot, userLogDirectory};
}

void SettleShowPlace()
{
    PlaceLogIn("");
    const bool dataHere = HoldsShowData(".");
    const ShowPlace place = ChooseShowPlace(dataHere, dataHere && WorkingDirectoryKeepsLog(),
                                            dataHere ? std::string() : FindInstalledData(),
                                            UserLogDirectory());
    std::error_code error;
    if (!place.dataRoot.empty()) {
        fs::current_path(fs::u8path(place.dataRoot), error);
        if (error)
            return;
    }
    if (place.logDirectory.empty()) {
        // Never a log in the installed tree: without a directory of the user's there is none.
        if (!place.dataRoot.empty())
            PlaceLogNowhere("the user has no directory for it (no home directory)");
        return;
    }
    fs::create_directories(fs::u8path(place.logDirectory), error);
    PlaceLogIn(place.logDirectory);
}
