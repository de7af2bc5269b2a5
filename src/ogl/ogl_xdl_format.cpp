// The vertex layout tables: position, then normal, colour, texture sets 1
// and 2 where the format mask has them.
#include "ogl/ogl_xdl.h"

namespace {

// Three, three, four and two floats.
constexpr int position_bytes = 12, normal_bytes = 12, color_bytes = 16, tex_bytes = 8;

constexpr int zero_at(int) { return 0; }
constexpr int normal_at(int) { return position_bytes; }
// Each part starts where the one before it ends, so an absent part adds nothing. Mask 5 puts
// normals at 12, colour and set 1 both at 24, set 2 at 32, and gives a size of 32.
constexpr int color_at(int m) { return normal_at(m) + ((m & xdl_has_normal) ? normal_bytes : 0); }
constexpr int tex1_at(int m) { return color_at(m) + ((m & xdl_has_color) ? color_bytes : 0); }
constexpr int tex2_at(int m) { return tex1_at(m) + ((m & xdl_has_tex1) ? tex_bytes : 0); }
constexpr int size_of(int m) { return tex2_at(m) + ((m & xdl_has_tex2) ? tex_bytes : 0); }

}  // namespace

// Entry n is the function's value for mask n.
#define XDL_TABLE(f) {f(0), f(1), f(2), f(3), f(4), f(5), f(6), f(7), f(8), f(9), f(10), f(11), f(12), f(13), f(14), f(15)}

const int vertex_size_table[16] = XDL_TABLE(size_of);
const int vertex_offset_table[16] = XDL_TABLE(zero_at);
const int normal_offset_table[16] = XDL_TABLE(normal_at);
const int color_offset_table[16] = XDL_TABLE(color_at);
const int tex1_offset_table[16] = XDL_TABLE(tex1_at);
const int tex2_offset_table[16] = XDL_TABLE(tex2_at);
#undef XDL_TABLE

// Compile-time checks on sample masks: 12, for one, is 12 + 8 + 8 = 28.
static_assert(size_of(0) == 12 && size_of(3) == 40 && size_of(7) == 48 && size_of(12) == 28 && size_of(15) == 56);
