#pragma once
// Widget frames from the interface texture: nine-part framed boxes,
// three-part one-row bars and the vertical scroll track, in the sizes of
// their styles. Until the interface texture is loaded (the start-up screen)
// boxes are a grey plate with an outline and bars flat fills.
#include <string>

// A one-row bar of a three-part style (0 to 13, not 6) centred on (x, y),
// tinted with colour slot col: x and half the width are rounded to whole
// units. An unknown style is a crash alert.
void BTN_frame1(int style, float x, float y, float width, int col);

// A framed box of a nine-part style (14 to 23) around the rectangle from
// (x, y), width by height, with an optional title. Style 14 is the window
// frame with close boxes. An unknown style is a crash alert.
void BTN_frame2(int style, float x, float y, float width, float height, const std::string& title, float alpha);

// The vertical scroll track (style 6 only), 20 units wide, centred on the
// whole-number point (x, y). A wrong style or a fractional x or y is a
// crash alert.
void BTN_frame0(int style, float x, float y, float height);

// The box a bar of that style covers, for layout: left, bottom, right, top.
// False for an unknown style.
bool BTN_frame1_box(int style, float x, float y, float width, float box[4]);
