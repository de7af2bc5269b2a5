#pragma once
// The colour swatches. Start-up reads each interface colour from one pixel
// of the decoded sheet, at a fixed byte offset of the bottom-row-first RGBA
// buffer; the swatch paints the 3 by 3 texels around that pixel so the
// sample does not depend on filtering.
#include <cstdint>

#include "sheet_geometry.h"
#include "sheet_palette.h"

namespace interface_sheet {

struct colour_swatch {
  int index;  // colour slot
  int byte_offset;
  std::uint32_t rgba;
};

inline constexpr colour_swatch swatches[] = {
    {43, 318716, window_fill},
    {44, 302332, light_edge},
    {45, 285948, inset_fill},
    {46, 269564, dark_edge},
    {47, 253180, 0xE8ECF0FF},  // menu text
    {49, 236796, 0xFFD060FF},  // caption text
    {50, 220412, selected},
    {51, 204028, 0xC8D0D8FF},  // unselected item
    {52, 187644, body_text},
    {54, 171260, highlight},
    {55, 154876, 0x90FF90FF},  // confirmation
    {56, 138492, 0xFFE070FF},  // highlight with no window open
    {53, 237100, 0x60C0FFFF},  // link text
};

constexpr int swatch_u(const colour_swatch& s) { return s.byte_offset / 4 % sheet_size; }
constexpr int swatch_v(const colour_swatch& s) { return s.byte_offset / 4 / sheet_size; }
constexpr texel_rect swatch_box(const colour_swatch& s) { return {swatch_u(s) - 1, swatch_v(s) - 1, 3, 3}; }

}  // namespace interface_sheet
