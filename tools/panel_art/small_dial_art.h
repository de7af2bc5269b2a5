#pragma once
// The course indicator, the turn needle and the slip indicator: a trainer's
// small round and tube instruments, drawn so the panel can move each part
// about the instrument's centre.
#include "canvas.h"
#include "dial_parts.h"
#include "instrument_images.h"

namespace panel_art {

// The course card: a ring of headings round a clear middle, since the
// indicator lays it over its needles.
canvas vor_card(int size, const look& l, const font& f);

// Six frames: the course needle, the glide-slope needle (drawn upright; the
// panel turns it level), the TO, FROM, glide-slope and OFF flags, each flag
// at its frame's centre.
canvas vor_symbols(int size, const look& l, const font& f);

// The case, the course and glide-slope dots, the centre ring and the
// course index.
canvas vor_cover(int size, const look& l, const font& f);

// The directional gyro's heading bug at the top of its card, which the
// panel turns to the autopilot's heading.
canvas heading_bug(int size, const look& l);

// The turn needle's face: the standard-rate marks and the inclinometer
// tube the ball rolls in.
canvas needle_face(const instrument_image& e, const look& l, const font& f);

// Two frames: the turn needle upright about the frame's centre, the ball.
canvas needle_symbols(int size, const look& l);

// The slip indicator's plate and its tube's dark inside.
canvas slip_plate(const instrument_image& e, const look& l);

// The ball alone.
canvas slip_ball(const look& l);

// The tube's glass and the two lubber lines over the ball.
canvas slip_cover(const instrument_image& e, const look& l);

// The OBS knob painted into the panel picture below the indicator's
// lower-left corner, centred on o.
void obs_knob(canvas& c, point o, const font& f);

}  // namespace panel_art
