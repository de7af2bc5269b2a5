#pragma once
// Widget frames: nine-part framed boxes and three-part one-row bars, in the
// sizes of their styles. Until the interface art is drawn from the
// interface texture they are flat: boxes a gray plate with an outline in
// colour 61, bars filled in their colour (tracks outlined).
#include <string>

// A one-row bar of a three-part style (0 to 13, not 6) centred on (x, y):
// x and half the width are rounded to whole points. Styles 4 and 5 are the
// progress bar's track and fill. An unknown style is a crash alert.
void BTN_frame1(int style, float x, float y, float width, int col);

// A framed box of a nine-part style (14 to 23) around the rectangle from
// (x, y), width by height, with the title centred near its top. Style 17 is
// the mouse-over help box, 18 the dialog and start-up panel. An unknown
// style is a crash alert.
void BTN_frame2(int style, float x, float y, float width, float height, const std::string& title, float alpha);

// The box a bar of that style covers, for layout: left, bottom, right, top.
// False for an unknown style.
bool BTN_frame1_box(int style, float x, float y, float width, float box[4]);
