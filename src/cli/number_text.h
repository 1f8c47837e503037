// Numbers given on the command line, read in full and checked against their range: nothing
// around them, nothing wrapped ("4294967297" is refused, not taken as 1) and nothing guessed.
#pragma once

#include <string>

// Digits only, no sign or blank, from lowest to highest (lowest at least 0).
bool ParseWholeNumber(const std::string& text, int lowest, int highest, int& value);

// Two whole numbers joined by an 'x' ("1440x1080"), each from lowest to highest.
bool ParseWholeNumberPair(const std::string& text, int lowest, int highest, int& first,
                          int& second);

// A decimal number from lowest to highest: an optional sign, digits with an optional point
// (and digits on at least one side of it), an optional exponent. No blank, hexadecimal,
// infinity or NaN.
bool ParseDecimalNumber(const std::string& text, double lowest, double highest, double& value);
