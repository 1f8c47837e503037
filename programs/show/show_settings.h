// The show's command line turned into the engine's settings for the show's run.
#pragma once

#include "programs/show/show_options.h"
#include "engine/show.h"

// The show's settings for its command line.
ShowSettings ShowSettingsFor(const ShowOptions& options);
