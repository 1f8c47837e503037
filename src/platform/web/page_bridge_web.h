// The page around the show in the browser (web/page.js): what the web's platform files ask of it.
#pragma once

#include <string>

// Waits (the show's code yields to the browser meanwhile) until the file the show is about to
// open has been downloaded and put in place: 0 then, or the errno of a missing file when its
// download failed. Files the page does not download answer 0 at once.
int WaitForDownloadedFile(const char* path);
// Waits until the viewer clicks or presses a key: the page starts the sound and the clock then.
void WaitForViewersStart();
// A query parameter of the page's address: "" when absent, "1" when given without a value.
std::string PageQuery(const char* name);
// Tells the page that the show has ended, so that it offers to watch again.
void TellPageShowEnded();
// Tells the page that the one frame it asked for with "?at" is on the canvas.
void TellPageFrameDrawn();
// Tells the page what the show's frame was drawn from: its time, the music's play position in
// frames and its level (for the tests and the benchmark).
void TellPageFrameInputs(double time, unsigned playPosition, double level);
