#pragma once
// Images of the interface texture (slot 1020, 512 by 512 texels, one texel
// per layout unit), drawn as tinted quads in window coordinates.

inline constexpr int interface_tex_slot = 1020;
inline constexpr int interface_tex_size = 512;
inline constexpr int col_element = 61;  // the tint of interface elements

// Whether the interface texture is loaded: the start-up screen draws its
// frames before it is, in flat colours.
bool BTN_interface_ready();

// One quad from (x, y), w by h units, showing the texels from (u, v), du by
// dv, of texture slot tex whose texel steps are 1/tex_w across and 1/tex_h
// down; tinted with colour slot col at alpha.
void BTN_texel_quad(int tex, float tex_w, float tex_h, int col, float alpha, float x, float y, float w, float h,
                    float u, float v, float du, float dv);

// A 2·half_w by 2·half_h image of the interface texture centred on (x, y),
// showing the texels of the same size centred on (u, v).
void BTN_util_element(float x, float y, float u, float v, float half_w, float half_h, int col);
// The same for an image given by its lower-left texel (u0, v0) and size.
void BTN_element_at(float cx, float cy, float u0, float v0, float w, float h, int col);
