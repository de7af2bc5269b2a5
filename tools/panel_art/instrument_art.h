#pragma once
// The pictures of one instrument type: its background (case and face,
// painted into the panel) and its numbered layer images (cards, needles,
// covers) in day and lit form.
#include <optional>

#include "canvas.h"
#include "instrument_images.h"

namespace panel_art {

// layer -1 is the background, 0 to 3 the layer images "-1" to "-4"; lit
// gives the back-lit form (markings only, glowing). Empty when the entry
// has no such picture.
std::optional<canvas> draw_instrument(const instrument_image& entry, int layer, bool lit, const font& f);

}  // namespace panel_art
