#pragma once
// Engine and systems dials, radio heads, switches and levers.
#include "canvas.h"
#include "dial_parts.h"
#include "instrument_images.h"

namespace panel_art {

// The face of an engine or systems dial: name and, where the instrument
// does not draw its scale live, the printed scale.
canvas engine_face(const instrument_image& e, const look& l, const font& f);

// The needle, or the two needles, of an engine or systems dial.
canvas engine_needles(const instrument_image& e, const look& l, const font& f);

// One glyph cell of the radio digit sheets, pixels, and one frame of the
// transponder mode knob.
inline constexpr int radio_cell_w = 10, radio_cell_h = 14;
inline constexpr int transponder_mode_frame = 24;

// The NAV/COM head: the COM and NAV frequency windows, each above its dual
// knob, where the head draws them.
canvas nav_com_head(const instrument_image& e, const font& f);

// The glyph sheet of the digit windows: 16 cells across (0 to 9, point,
// underscore, minus, colon, blank, bar), one row per digit position.
canvas digit_strip(int rows, const font& f, colour col);

// The transponder head: code window, four code knobs, IDENT, the reply
// light's ring and the mode knob's positions.
canvas transponder_head(const instrument_image& e, const font& f);

// The mode knob at OFF, SBY, ON and ALT.
canvas transponder_modes(const font& f);

// The placard and slot of a toggle switch.
canvas switch_plate(const instrument_image& e, const font& f);

// Off (lever down) and on (lever up).
canvas switch_frames(const instrument_image& e);

// The quadrant of a flap or gear lever with its position marks.
canvas lever_plate(const instrument_image& e, const font& f);

// The movable part: the flap lever's knob and rod (two frames), the gear
// lever up, down and between (three frames the size of the plate).
canvas lever_handle(const instrument_image& e);

}  // namespace panel_art
