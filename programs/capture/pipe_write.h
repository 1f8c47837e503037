// Writing to a pipe whose reader may stop reading: the wait for room is a poll that a give-up
// test can end, so that no write holds the capture for longer than its caller allows.
#pragma once

#include <cstddef>
#include <functional>

// Asked a few times a second while a write waits; true ends the wait.
using GiveUpTest = std::function<bool()>;

enum class PipeWriteOutcome { written, failed, gaveUp };

// Makes the descriptor's writes return at once when the pipe is full, as WriteWhole needs.
bool MakeNonBlocking(int output);

// Writes all bytes to a non-blocking descriptor, waiting for room as long as giveUp says no.
// failed leaves errno's value in systemError.
PipeWriteOutcome WriteWhole(int output, const unsigned char* bytes, size_t size,
                            const GiveUpTest& giveUp, int& systemError);
