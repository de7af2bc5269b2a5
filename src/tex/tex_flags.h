#pragma once
// The bits of a texture's flags word. The low four bits are the colour
// code (the texel format); the rest ask for how the texture is made.
inline constexpr int flags_max = 0x3FFFFF;
inline constexpr int flag_3d = 0x10;
inline constexpr int flag_mipmap = 0x20;
inline constexpr int flag_nearest = 0x40;
inline constexpr int flag_aniso_1 = 0x80;
inline constexpr int flag_aniso_4 = 0x100;
inline constexpr int flag_no_compress = 0x200;
inline constexpr int flag_clamp = 0x400;
inline constexpr int flag_clamp_s = 0x800;
inline constexpr int flag_float16 = 0x1000;
inline constexpr int flag_int16 = 0x2000;
inline constexpr int flag_sized8 = 0x4000;
inline constexpr int flags_npot_quiet = 0x8000 | 0x10000;
inline constexpr int flag_double_res = 0x20000;
inline constexpr int flag_half_res = 0x40000;
inline constexpr int flag_full_res = 0x80000;
inline constexpr int flag_no_gamma = 0x100000;
inline constexpr int flag_gradient = 0x200000;
