#pragma once
// The radio text window: a translucent rounded box across the top of the
// screen with the newest ATC radio lines, word-wrapped, each in the colour
// the radio chose. The world overlay draws it while the text is due.
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

// The radio lines of the run, oldest first, with their colour-table index.
// Only the newest few are ever drawn; beyond this many the oldest go, so a
// long flight does not grow the list without end.
inline constexpr std::size_t atc_radio_history = 500;
extern std::vector<std::pair<std::string, int>> gLineVec;

void AppendRadioText(const std::string& text, int colour);
void DrawATCRadio();
void RoundedRect(int left, int bottom, int right, int top, int radius);
void RoundedRectBorder(int left, int bottom, int right, int top, int radius);
