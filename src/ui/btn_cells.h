#pragma once
// The look and keys shared by the fields edited one character cell at a
// time: numbers and character strings.

namespace btn_cells {

inline constexpr float cell_w = 10.0f;
inline constexpr int field_style = 9;
inline constexpr int col_digits = 54;
inline constexpr int col_hot = 66;
inline constexpr int cursor_up = 20, cursor_down = 21;
inline constexpr int vk_left = 37, vk_up = 38, vk_right = 39, vk_down = 40;
inline constexpr float arrow_half_w = 7.0f, arrow_half_h = 9.0f;
inline constexpr float arrow_u = 90.0f, arrow_down_v = 187.0f, arrow_up_v = 206.0f;

}  // namespace btn_cells
