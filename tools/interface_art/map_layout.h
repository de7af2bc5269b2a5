#pragma once
// The map symbols (texel rectangles, v upwards; see sheet_geometry.h). The
// symbols are tinted with their map colour, so they are drawn light on
// clear. The symbol of navaid type 14 is not here: its 123 by 123 square
// (u 282 to 405, v 290 to 413) lies over pointer pictures and window frames,
// which keep those texels.
#include <cstdint>

#include "sheet_geometry.h"

namespace interface_sheet {

enum class map_look : std::uint8_t {
  airport,
  ndb,
  vor,
  glide_slope,
  marker,
  fix,
  dme,
  navaid_15,
  ship_long,
  ship_small,
  boat,
  fire,
  tower,
  obstacle,
  missile,
};

using map_item = sheet_item<map_look>;

inline constexpr map_item map_items[] = {
    {"airport", {379, 238, 15, 15}, map_look::airport},
    {"NDB", {379, 256, 15, 15}, map_look::ndb},
    {"VOR", {307, 220, 69, 69}, map_look::vor},
    {"glide slope", {397, 238, 15, 15}, map_look::glide_slope},
    {"marker beacon", {415, 274, 33, 15}, map_look::marker},
    {"fix", {379, 220, 15, 15}, map_look::fix},
    {"stand-alone DME", {451, 274, 15, 15}, map_look::dme},
    {"navaid type 15", {414, 255, 16, 17}, map_look::navaid_15},
    {"ship entry 0", {469, 238, 15, 51}, map_look::ship_long},
    {"ship entry 1", {487, 238, 15, 51}, map_look::ship_long},
    {"ship entry 17", {451, 256, 15, 15}, map_look::ship_small},
    {"ship entry 18", {451, 238, 15, 15}, map_look::boat},
    {"fire", {451, 220, 15, 15}, map_look::fire},
    {"power-line tower", {415, 220, 15, 15}, map_look::tower},
    {"tall obstacle", {397, 220, 15, 15}, map_look::obstacle},
    {"missile", {487, 220, 15, 15}, map_look::missile},
};

}  // namespace interface_sheet
