/*
 * Turns tunables of any value into a table build that fits. The radii are checked first, then the
 * width and the height are limited, the scale heights are raised to their minimum, and the table
 * is computed straight into scratch_array. The texture is loaded from that shared buffer at once,
 * so whatever it held before is lost.
 */
#include "shaders/ogl_optical_depth.h"

#include <algorithm>
#include <string>

#include "ogl/gl_ext.h"
#include "shaders/ogl_optical_depth_table.h"
#include "shell/shell_globals.h"
#include "tex/tex_flags.h"
#include "tex/tman.h"
#include "utl/remote_cmd.h"

UTL_stat planet_r_depth("planet/r_depth", stat_control, 0.25f);
UTL_stat planet_k_depth("planet/k_depth", stat_control, 0.1f);
UTL_stat planet_od_tex_size_x("planet/od_tex_size_x", stat_control, 256.0f);
UTL_stat planet_od_tex_size_y("planet/od_tex_size_y", stat_control, 128.0f);
UTL_stat planet_want_true_depth("planet/want_true_depth", stat_control, 1.0f);
UTL_stat planet_occlude_factor("planet/occlude_factor", stat_control, 1.0f);

namespace {

UTL_remote_cmd rebuild_cmd("Rebuild optical depth", RemakeOpticalDepth);

// Four floats a texel, clamped, never compressed, stored as 16-bit floats.
constexpr int od_tex_flags = flag_full_res | flag_float16 | flag_clamp | flag_no_compress | 2;
constexpr int od_texel_bytes = 4 * sizeof(float);
// The buffer's limit in texels of 16 bytes: a 256 x 128 table takes 524288 bytes.
constexpr int od_max_texels = static_cast<int>(scratch_array_size / od_texel_bytes);
// A scale height of 0 would divide the ground density by zero.
constexpr float od_min_scale_height = 1e-4f;

// A size tunable may be set by a plug-in or a peer to anything: it is
// truncated into 1 ... max_side, and a value that did not fit is noted.
int table_side(float v, int max_side, bool& clamped)
{
  // Written as a negation so that a NaN ends here as 1 and never reaches the cast to int.
  if (!(v >= 1.0f)) {
    clamped = true;
    return 1;
  }
  // Only a whole unit too much counts as clamped: for a max_side of 8192, 8192.7 is truncated to
  // 8192 without a note, while 8193 is noted.
  if (v >= static_cast<float>(max_side) + 1.0f) {
    clamped = true;
    return max_side;
  }
  return std::min(static_cast<int>(v), max_side);
}

// A NaN fails the comparison and becomes the minimum too.
float scale_height(float v) { return v >= od_min_scale_height ? v : od_min_scale_height; }

}  // namespace

void MakeOpticalDepthBuffer(float r0, float r1, float hr, float hm)
{
  // Equal radii would give a thickness of 0, by which the table divides. NaN radii fail here as
  // well, before the buffer or the texture is touched.
  if (!(r0 > 0.0f && r1 > r0)) {
    xer_write("ERROR: no optical depth table for radii " + std::to_string(r0) + " and " + std::to_string(r1) +
              ".\n");
    return;
  }
  const int max_side = glExt.max_texture_size > 0 ? glExt.max_texture_size : 8192;
  bool clamped = false;
  const int nx = table_side(planet_od_tex_size_x.value, std::min(max_side, od_max_texels), clamped);
  // The width is served first and the height gets the rows that are left. As nx is at most
  // od_max_texels, the quotient is at least 1.
  const int ny = table_side(planet_od_tex_size_y.value, std::min(max_side, od_max_texels / nx), clamped);
  if (clamped)
    xer_write("WARNING: the optical depth table is built at " + std::to_string(nx) + " x " + std::to_string(ny) +
              ", the size that fits.\n");
  if (!(hr >= od_min_scale_height && hm >= od_min_scale_height))
    xer_write("WARNING: optical depth scale heights below " + std::to_string(od_min_scale_height) +
              " are built at that height.\n");

  od_table_rules rules;
  rules.true_depth = planet_want_true_depth.value != 0.0f;
  rules.occlude_factor = planet_occlude_factor.value;
  OGL_fill_optical_depth(reinterpret_cast<float*>(scratch_array), nx, ny, r0, r1, scale_height(hr),
                         scale_height(hm), rules);
  scratch_dx = nx;
  scratch_dy = ny;
  tman.load_texture(tex_fail_fatal, od_tex_slot, od_tex_flags, tex_load_now, "scratch_array-optical depth");
}

void RemakeOpticalDepth()
{
  MakeOpticalDepthBuffer(od_planet_radius, od_atmosphere_radius, planet_r_depth.value, planet_k_depth.value);
}
