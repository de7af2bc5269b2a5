#pragma once
// The interface colours the sheet's art is painted in (0xRRGGBBAA). They are
// the same colours start-up reads from the swatches, so the pictures and the
// plain interface fills match.
#include <cstdint>

namespace interface_sheet {

inline constexpr std::uint32_t window_fill = 0x29333FFF;
inline constexpr std::uint32_t light_edge = 0x7A8A9CFF;
inline constexpr std::uint32_t inset_fill = 0x3A4654FF;
inline constexpr std::uint32_t dark_edge = 0x10151BFF;
inline constexpr std::uint32_t body_text = 0xF0F0F0FF;
inline constexpr std::uint32_t highlight = 0x7CE0FFFF;
inline constexpr std::uint32_t selected = 0xFFC83CFF;
inline constexpr std::uint32_t deep_fill = 0x1A2129FF;    // sunken wells: fields, tracks, lists
inline constexpr std::uint32_t raised_fill = 0x4A5868FF;  // buttons and tabs
inline constexpr std::uint32_t transparent = 0x00000000;

}  // namespace interface_sheet
