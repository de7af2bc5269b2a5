#pragma once
// Runway designators in a blocky 5 x 7 face, drawn as filled cells so they
// stay legible when the texture is shrunk.
#include <cstdint>
#include <string>

#include "sheet_canvas.h"

namespace world_art {

// Draws text (digits and the letters L, C, R) centred in box, as large as
// fits; other characters are left blank.
void draw_designator(interface_sheet::sheet_canvas& canvas, const interface_sheet::texel_rect& box,
                     const std::string& text, std::uint32_t rgba);

}  // namespace world_art
