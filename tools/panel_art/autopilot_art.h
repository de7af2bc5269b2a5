#pragma once
// The S-Tec 55 style autopilot head: its plate, the six mode buttons and
// the annunciator window's legends.
#include "canvas.h"
#include "instrument_images.h"

namespace panel_art {

// The plate: button row, annunciator window, vertical-speed knob.
canvas stec_head(const instrument_image& e, const font& f);

// Twelve frames side by side: each button dark, then lit.
canvas stec_buttons(const font& f, bool lit);

// Sixteen rows stacked upward, each one legend of the window at its own
// place across the window's width, the rest clear.
canvas stec_annunciators(const font& f, bool lit);

}  // namespace panel_art
