// The console the program was started from, for what it prints.
#pragma once

// Makes stdout and stderr reach the console the program was started from, when they reach nowhere
// yet and there is one: a Windows GUI program gets no console of its own, so it joins its
// parent's (and its Ctrl+C). Where output already goes somewhere, as on Linux, nothing changes,
// but that a standard stream the program was started without is opened on /dev/null; standard
// output for reading only, so that what is printed there fails as it would have on the closed
// stream.
void UseStartingConsole();
