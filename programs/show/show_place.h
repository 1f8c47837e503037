// Where the show reads its data and writes its log: the working directory when its "data" holds
// the show's data, otherwise the installed data beside the program, with the log in the user's
// own directory.
#pragma once

#include <string>

// Whether directory (UTF-8) holds the show's data: "data" with the music and the sync points in
// it, as regular files (links to them followed). An empty or unrelated "data" folder (a user's
// home, a shortcut's start folder) does not, so it cannot hide the program's own data.
bool HoldsShowData(const std::string& directory);

// The directory holding the installed "data": dataFromProgram taken from the executable's own
// directory, made plain ("/usr/bin/zizidi" and "../share/zizidi" give "/usr/share/zizidi").
// UTF-8 in and out.
std::string InstalledDataRoot(const std::string& executablePath,
                              const std::string& dataFromProgram);

// Where a run reads and logs; "" stands for the working directory as it is.
struct ShowPlace {
    std::string dataRoot;
    std::string logDirectory;
};
// The choice, from what was found: the working directory while it holds the data, with the log
// there too when it keeps the log; otherwise the installed data (installedDataRoot, "" when there
// is none there either) and the user's log directory (userLogDirectory, "" when there is none).
ShowPlace ChooseShowPlace(bool dataInWorkingDirectory, bool workingDirectoryKeepsLog,
                          const std::string& installedDataRoot,
                          const std::string& userLogDirectory);

// Starts the show's log, in the working directory unless said below. Keeps the working directory
// when it holds the show's data. Otherwise, when the installed "data" folder is there, changes
// into its directory (the show reads "./data/..."). Sends "demo.log" where ChooseShowPlace says,
// creating that directory; an installed run with no directory of the user's keeps no log, with a
// warning, rather than one in the installed tree. With data in neither place, nothing changes and
// the show reports the missing data.
void SettleShowPlace();
