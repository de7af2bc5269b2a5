#pragma once
// The texture sheet every airport building and vehicle shares: one
// 512 x 512 picture of sixteen 128-texel swatches (facades, doors, roof,
// glazing, the fuel truck's panels), and its lit twin, black but for the
// windows and lamps that glow at night.
#include <string>

#include "png_write.h"
#include "textured_object.h"

namespace world_art {

enum class building_swatch {
  glass_storey,  // one bay of a glazed storey, 4 m by 4 m
  concrete,
  office_band,   // one bay of a storey with a window band, 4 m by 4 m
  cladding,      // ribbed metal cladding, 4 m by 4 m
  hangar_door,   // one leaf of a sliding hangar door, full height
  roof,          // gravel roof
  cab_glass,     // one face of a tower cab
  shaft,         // one face of a tower shaft storey, with a slot window
  entrance,      // a glazed entrance under a canopy band
  steel_door,    // a personnel door with its lamp
  tank_side,     // the fuel truck's tank, side
  cab_side,      // the truck cab, side, with its window
  cab_front,     // the truck's face: windscreen, grille, headlights
  tank_rear,     // the tank's end, tail lights
  tyre,
  chassis,
  count,
};

inline const std::string building_sheet = "airport_buildings.png";
inline const std::string building_sheet_lit = "airport_buildings_LIT.png";

swatch uv(building_swatch s);

// The day picture, or the lit one.
rgba_picture draw_building_sheet(bool lit);

}  // namespace world_art
