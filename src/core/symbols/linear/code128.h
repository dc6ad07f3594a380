// Code 128 symbol values and their bar patterns (ISO/IEC 15417), shared by the Code 128 family.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "symbols/linear/bar_run.h"

namespace etiqora::code128 {

inline constexpr int CodeC = 99;
inline constexpr int CodeB = 100;
inline constexpr int Fnc1 = 102;
inline constexpr int StartB = 104;
inline constexpr int StartC = 105;
inline constexpr int Stop = 106;

// Six element widths (bar first) of value 0..106; the stop character has six, the termination bar
// is drawn separately.
std::string_view pattern(int value);
// The value whose pattern is `widths`, or -1.
int valueOfPattern(std::string_view widths);
// Draws every value at `module` dots per module, then the 2-module termination bar.
void drawValues(const std::vector<int>& values, int module, BarRun& run);
// Appends the check character and the stop character to values that begin with a start character.
void finish(std::vector<int>& values);

// The program's own code-set choice: start C when the first four characters are digits, else B;
// set C is entered before a run of four digits and left when the next two are not both digits.
// Data bytes below 32 cannot be encoded (empty result).
std::vector<int> encodeAuto(std::string_view data);

// Symbol values (start ... stop) that libzint chooses for `data` as Code 128 (gs1 false) or GS1-128;
// nullopt when libzint's encode call returns anything but 0, or its result cannot be read back.
// `humanReadable` receives libzint's human-readable text.
std::optional<std::vector<int>> valuesFromZint(std::string_view data, bool gs1, std::string* humanReadable);

} // namespace etiqora::code128
