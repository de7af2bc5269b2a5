#pragma once
// The texture sheet of the install aircraft's 3-D cockpits: sixteen
// 64-texel swatches (frame, glareshield, seat, yoke, labelled plates,
// knobs, carpet, lining) and the lit twin, black but for the labels and
// the button that glow with the panel lights.
#include <string>

#include "png_write.h"
#include "textured_object.h"

namespace cockpit_art {

enum class cockpit_swatch {
  frame,        // painted panel frame and posts
  glareshield,  // anti-glare black
  seat,         // seat fabric
  grip,         // black yoke or stick grip
  metal,        // brushed steel: shafts, toggles
  knob,         // a knob face with its white index line at the top
  land_plate,   // the landing-light switch's plate, "LAND"
  std_button,   // the standard-pressure button, "2992"
  hdg_plate,    // "HDG" under the heading knob
  baro_plate,   // "BARO" under the altimeter-setting knob
  carpet,
  lever_knob,   // throttle knob
  lining,       // the cabin's wall and roof lining
  count,
};

inline const std::string cockpit_sheet = "cockpit_interior.png";
inline const std::string cockpit_sheet_lit = "cockpit_interior_LIT.png";

world_art::swatch uv(cockpit_swatch s);

rgba_picture draw_cockpit_sheet(bool lit);

}  // namespace cockpit_art
