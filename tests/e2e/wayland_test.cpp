// The show on a Wayland desktop, as GNOME's is: Weston (its X11 back end in a window of a private
// Xvfb) with WAYLAND_DISPLAY set and, as on such a desktop, XWayland's DISPLAY too. The show runs
// through XWayland, where GLEW's GLX loader works (GLFW 3.4 is asked for X11 rather than its
// Wayland); with no XWayland it ends at once with the window library's reason. Skipped where
// Weston or its XWayland module is not installed.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <csignal>
#include <filesystem>
#include <map>
#include <string>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <vector>

#include "tests/e2e/show_log.h"
#include "tests/e2e/show_process.h"
#include "tests/e2e/xvfb_server.h"
#include "tests/support/scoped_work_dir.h"
#include "tests/support/wait_until.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* socketName = "zizidi-wayland";
constexpr const char* xwaylandModule = "xwayland.so";
constexpr const char* xwaylandListening = "xserver listening on display ";

// The folder of Weston's modules (its X11 back end, its XWayland); empty without Weston.
std::string WestonModuleFolder()
{
    for (const char* folder : {"/usr/lib/x86_64-linux-gnu", "/usr/lib/aarch64-linux-gnu"}) {
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(folder, error))
            if (entry.path().filename().string().rfind("libweston-", 0) == 0 &&
                fs::exists(entry.path() / "x11-backend.so"))
                return entry.path();
    }
    return "";
}

// A Weston session with its socket in runtimeDir, drawn into a window on xDisplay, with XWayland
// when asked; run and watched as the show is.
class WestonSession {
public:
    WestonSession(const std::string& runtimeDir, const std::string& xDisplay, bool xwayland)
        : weston(runtimeDir,
                 {{"XDG_RUNTIME_DIR", runtimeDir}, {"DISPLAY", xDisplay}, {"WAYLAND_DISPLAY", ""}},
                 Arguments(runtimeDir, xwayland), "/usr/bin/weston", runtimeDir + "/weston.log")
    {
        const std::string socket = runtimeDir + "/" + socketName;
        ready = WaitUntil([&] { return fs::exists(socket) || !weston.Running(); }, 30) &&
                weston.Running() && (!xwayland || weston.WaitForLog(xwaylandListening, 30));
    }

    ~WestonSession()
    {
        weston.Signal(SIGTERM);
        weston.WaitForExit(10);
    }

    WestonSession(const WestonSession&) = delete;
    WestonSession& operator=(const WestonSession&) = delete;

    bool Ready() const { return ready; }
    std::string Log() const { return weston.Log() + weston.StandardError(); }

    // The X display XWayland listens on, as Weston's log names it.
    std::string XwaylandDisplay() const
    {
        const std::string log = weston.Log();
        const size_t from = log.rfind(xwaylandListening) + std::string(xwaylandListening).size();
        return log.substr(from, log.find_first_of(" \n", from) - from);
    }

private:
    static std::vector<std::string> Arguments(const std::string& runtimeDir, bool xwayland)
    {
        std::vector<std::string> arguments = {"--backend=x11-backend.so",
                                              "--use-pixman",
                                              "--shell=kiosk-shell.so",
                                              "--width=800",
                                              "--height=600",
                                              "--socket=" + std::string(socketName),
                                              "--log=" + runtimeDir + "/weston.log"};
        if (xwayland)
            arguments.push_back("--xwayland");
        return arguments;
    }

    ShowProcess weston;
    bool ready = false;
};

class WaylandDesktop : public testing::Test {
protected:
    void SetUp() override
    {
        moduleFolder = WestonModuleFolder();
        if (moduleFolder.empty())
            GTEST_SKIP() << "Weston is not installed";
        // Short, as a desktop's is: a socket's path must fit in 108 bytes.
        char folder[] = "/tmp/zizidi-wl-XXXXXX";
        ASSERT_NE(mkdtemp(folder), nullptr);
        runtimeDir = folder;
        LinkShowData();
        ASSERT_TRUE(xvfb.running()) << "cannot start Xvfb";
    }

    void TearDown() override
    {
        if (!runtimeDir.empty())
            fs::remove_all(runtimeDir);
    }

    // The show's environment on the desktop: Weston's socket, and DISPLAY as given.
    std::map<std::string, std::string> Desktop(const std::string& display) const
    {
        return {{"XDG_RUNTIME_DIR", runtimeDir},
                {"WAYLAND_DISPLAY", socketName},
                {"DISPLAY", display},
                {"XDG_SESSION_TYPE", "wayland"},
                {"SDL_AUDIODRIVER", "dummy"}};
    }

    ScopedWorkDir workDir;
    XvfbServer xvfb;
    std::string moduleFolder;
    std::string runtimeDir;
};

TEST_F(WaylandDesktop, TheShowRunsThroughXwaylandUntilItIsStopped)
{
    if (!fs::exists(fs::path(moduleFolder) / xwaylandModule))
        GTEST_SKIP() << "Weston's XWayland module is not installed (package xwayland)";
    WestonSession weston(runtimeDir, xvfb.display(), true);
    ASSERT_TRUE(weston.Ready()) << weston.Log();

    ShowProcess run(workDir.path(), Desktop(weston.XwaylandDisplay()), {"--window"});
    ASSERT_TRUE(run.WaitForLog(playbackLine, 60)) << run.Log() << run.StandardError();
    std::this_thread::sleep_for(std::chrono::seconds(2));
    EXPECT_TRUE(run.Running()) << run.Log() << run.StandardError();
    run.Signal(SIGTERM);
    run.WaitForExit(20);
    EXPECT_EQ(run.EndingSignal(), SIGTERM) << run.StandardError();
    EXPECT_EQ(run.Log().find("Error"), std::string::npos) << run.Log();
}

TEST_F(WaylandDesktop, WithoutXwaylandTheShowEndsAtOnceWithTheWindowLibrarysReason)
{
    WestonSession weston(runtimeDir, xvfb.display(), false);
    ASSERT_TRUE(weston.Ready()) << weston.Log();

    ShowProcess run(workDir.path(), Desktop(""), {"--window"});
    EXPECT_EQ(run.WaitForExit(20), 1) << run.StandardError();
    const std::string log = run.Log();
    const std::string said = "Error: cannot open the 800x600 window\nGLFW: ";
    EXPECT_EQ(log.rfind(said, 0), 0u) << log;
    EXPECT_GT(log.size(), said.size() + 1) << log;
    const std::string error = run.StandardError();
    ASSERT_GE(error.size(), log.size()) << error;
    EXPECT_EQ(error.substr(error.size() - log.size()), log) << error;
}

}  // namespace
