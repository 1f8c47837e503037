// What the web page's frame loop asks of the sound layer in the browser.
#pragma once

// Brings every playing stream's position, level and sync points up to the sound the listener has
// heard by now; called once per show frame, before the show reads them.
void FollowHeardSound();
