#pragma once
// The faces, cards, needles and covers of the flight instruments.
#include "canvas.h"
#include "dial_parts.h"
#include "instrument_images.h"

namespace panel_art {

// The airspeed face: the printed knot scale with its arcs, or a blank face
// for the dials whose scale is drawn live from the design speeds.
canvas airspeed_face(const instrument_image& e, const look& l, const font& f, bool printed);

// Speed needle, the never-exceed pointer (red and white) and the speed bug.
canvas airspeed_needles(int size, const look& l);

// The horizon card: sky over ground with pitch marks every 5 degrees, tall
// enough to move 45 degrees either way.
canvas attitude_card(int size, const font& f);

// Miniature airplane, airplane for the single-cue director, the single-cue
// command bars, the roll and pitch bars of the double-cue director and the
// failure flag.
canvas attitude_symbols(int size, const look& l);

// The bank scale around the card: marks at 10, 20, 30, 60 and 90 degrees
// and a pointer at the top.
canvas bank_ring(int size, const look& l);

// A compass rose for a turning heading or course card.
canvas compass_card(int size, const look& l, const font& f, float radius_share);

// The cover over a turning card: the case, the lubber line and the fixed
// airplane.
canvas compass_cover(int size, const look& l);

// The altimeter face: 0 to 9 round the dial and the pressure window.
canvas altimeter_face(const instrument_image& e, const look& l, const font& f);

// 100-foot, 1000-foot and 10,000-foot needles and an unused fourth frame.
canvas altimeter_needles(int size, const look& l);

// Two drum tapes of pressure numbers: hectopascals and inches of mercury.
canvas pressure_tapes(int size, const font& f);

// Frames laid over the drum windows.
canvas window_covers(int size, int frames);

// The turn coordinator face with its standard-rate marks.
canvas turn_face(const instrument_image& e, const look& l, const font& f);

// The miniature airplane and the inclinometer ball.
canvas turn_symbols(int size, const look& l);

// The inclinometer tube over the ball.
canvas turn_cover(int size, const look& l);

// The twelve pictures that move over the HSI card; the course arrow takes
// the first two frames.
canvas hsi_symbols(int size, const look& l, const font& f);

// The vertical speed face, with the needle travel of its type.
canvas vsi_face(const instrument_image& e, const look& l, const font& f);

// Needle, centre cap and autopilot bug.
canvas vsi_needles(int size, const look& l);

}  // namespace panel_art
