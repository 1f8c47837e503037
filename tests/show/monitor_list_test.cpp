// The monitor list --list-monitors prints and the refusal of a monitor that is not there.
#include <gtest/gtest.h>

#include "programs/show/monitor_list.h"

namespace {

// Checks the two texts made from a list of monitors: the numbered listing and the refusal of a
// number outside it. The three samples are shared by both tests. A monitor's number is its place
// in the list passed in, counted from 1, so the order inside the braces decides what is expected.
const glfw2::Monitor laptop{"eDP-1", 1920, 1200, 60, 0, 0};
// Its refresh rate of 0 makes the listing leave out the "at N Hz" part.
const glfw2::Monitor projector{"HDMI-1", 1024, 768, 0, 1920, 0};
const glfw2::Monitor panel{"DP-2", 3840, 2160, 144, -3840, 0};

TEST(MonitorList, NumbersEachMonitorWithItsModeAndPlaceThePrimaryFirst)
{
    EXPECT_EQ(MonitorListing({laptop, projector, panel}),
              "1: eDP-1, 1920x1200 at 60 Hz, at 0,0, primary\n"
              "2: HDMI-1, 1024x768, at 1920,0\n"
              "3: DP-2, 3840x2160 at 144 Hz, at -3840,0\n");
    EXPECT_EQ(MonitorListing({}), "");
}

TEST(MonitorList, ARefusedNumberNamesTheMonitorsThereAre)
{
    EXPECT_EQ(NoSuchMonitor(4, {laptop, projector, panel}),
              "zizidi: there is no monitor 4; the monitors are 1 (eDP-1), 2 (HDMI-1) and "
              "3 (DP-2)");
    EXPECT_EQ(NoSuchMonitor(3, {laptop, projector}),
              "zizidi: there is no monitor 3; the monitors are 1 (eDP-1) and 2 (HDMI-1)");
    EXPECT_EQ(NoSuchMonitor(2, {laptop}),
              "zizidi: there is no monitor 2; the only one is 1 (eDP-1)");
    EXPECT_EQ(NoSuchMonitor(1, {}), "zizidi: there is no monitor 1; no monitor was found");
}

}  // namespace
