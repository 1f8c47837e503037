// Whether what a program printed reached its standard output: a full disk, a closed stream or a
// reader gone make the program fail rather than end as if all was said.
#pragma once

// Flushes standard output. False when it or an earlier write to it failed, after one line on
// standard error: "PROGRAM: cannot write to standard output: REASON".
bool StandardOutputWritten(const char* program);
