// The show's options as the engine's settings: the window mode asked for, and whether to loop.
#include "programs/show/show_settings.h"

#include "platform/window.h"

ShowSettings ShowSettingsFor(const ShowOptions& options)
{
    ShowSettings settings;
    if (options.screen == ScreenChoice::window)
        settings.windowMode = glfw2::WINDOW;
    else if (options.screen == ScreenChoice::desktop)
        settings.windowMode = glfw2::DESKTOP;
    settings.loop = options.loop;
    return settings;
}
