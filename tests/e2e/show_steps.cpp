/*
 * Waits for the log's playback line before pausing for frames, and ends a show by holding Escape
 * until it exits.
 */
#include "tests/e2e/show_steps.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "tests/e2e/show_log.h"

void WaitForShowFrames(ShowProcess& run)
{
    ASSERT_TRUE(run.WaitForLog(playbackLine, loadingTimeout)) << run.Log();
    std::this_thread::sleep_for(std::chrono::seconds(2));
}

void EndWithEscape(ShowProcess& run)
{
    ASSERT_EQ(std::system("xdotool keydown Escape"), 0);
    EXPECT_EQ(run.WaitForExit(20), 0) << run.StandardError();
    // A server started with -noreset would otherwise keep Escape down for the next show.
    ASSERT_EQ(std::system("xdotool keyup Escape"), 0);
}
