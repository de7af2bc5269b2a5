#pragma once
// The radio text window: a translucent rounded box across the top of the
// screen with the newest ATC radio lines, word-wrapped, each in the colour
// the radio chose. The world overlay draws it while the text is due.
#include <string>
#include <utility>
#include <vector>

// Every radio line of the run, oldest first, with its colour-table index.
// Only the newest few are ever drawn, so the list is never trimmed.
extern std::vector<std::pair<std::string, int>> gLineVec;

void AppendRadioText(const std::string& text, int colour);
void DrawATCRadio();
void RoundedRect(int left, int bottom, int right, int top, int radius);
void RoundedRectBorder(int left, int bottom, int right, int top, int radius);
