// Loading the condition sets: each picture is decoded, checked for size,
// laid into the shared decode buffer at its fixed pitch and turned into
// the colour tables, the 3-D sky texture of the set and its sun glow; the
// water reflection sources follow.
#include <GL/glx.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "ogl/gl_state.h"
#include "shell/alerts.h"
#include "shell/shared_constants.h"
#include "shell/shell_globals.h"
#include "sky/sky_tables.h"
#include "tex/image_load.h"
#include "tex/tex_flags.h"
#include "tex/tman.h"
#include "utl/geoid.h"

skyc_class skyc;

namespace {

// The used region of a condition-set picture, and the largest picture the
// decode buffer holds at its pitch.
constexpr int picture_w = 256, picture_h = 640;
constexpr int max_picture_h = static_cast<int>(scratch_array_size / (sky_scratch_pitch * 3));
// The 3-D sky texture: dome frames 0 to 7, the first 64 columns of each row.
constexpr int dome_tex_w = 64, dome_tex_slices = 8;
constexpr int dome_tex_flags = 1 | flag_3d | flag_clamp | flag_no_compress | flag_full_res | flag_no_gamma;
constexpr int glow_flags = 2 | flag_clamp | flag_no_compress;
constexpr int refl_flags = 1 | flag_clamp | flag_no_compress;
constexpr float haze_constant = 13.0f;

const char* const reflection_files[sky_refl_count] = {
    "night.png",   "sun_ovc.png", "sun_stratus.png", "sun_snowy.png", "sun-7-5.png", "sun-5-3.png",  "sun-3+2.png",
    "sun+2+8.png", "sun+8+30.png", "sun+30+90.png",  "moon_lo.png",   "moon_mid.png", "moon_hi.png",
};

const std::string sky_folder = "skycolors/";

// Textures wait for a GL context; the tables never do.
bool textures_due = false;

void missing_set(const std::string& path)
{
  MACIBM_alert(0, "Trying to load a sky-color set that you do not have!", "This smacks of a mis-installed copy of Zarvex!",
               "Get a new download from the Zarvex web site. The missing file is:", path, t_warn);
}

void wrong_size_set(const std::string& path, int w, int h)
{
  MACIBM_alert(0, "This sky-color set is not the size Zarvex needs!", path,
               "It must be at least 256 by 640 pixels and no taller than " + std::to_string(max_picture_h) + "; it is",
               std::to_string(w) + " by " + std::to_string(h) + ".", t_warn);
}

// Decodes the picture into the decode buffer at the fixed pitch; false
// (after the alert) when it is missing or of a size the layout cannot use.
bool decode_set_picture(const std::string& path)
{
  unsigned char* pixels = nullptr;
  TEX_image_desc desc;
  const int ok = TEX_load_any(path, pixels, GL_RGB, 0, png_alpha_keep, 0, desc);
  std::unique_ptr<unsigned char, void (*)(void*)> owned(pixels, &std::free);
  if (!ok || !pixels) {
    missing_set(path);
    return false;
  }
  if (desc.width < picture_w || desc.height < picture_h || desc.width > sky_scratch_pitch ||
      desc.height > max_picture_h) {
    wrong_size_set(path, desc.width, desc.height);
    return false;
  }
  const std::size_t row_bytes = static_cast<std::size_t>(desc.width) * 3;
  for (int r = 0; r < desc.height; ++r)
    std::memcpy(scratch_array + static_cast<std::size_t>(r) * sky_scratch_pitch * 3, pixels + r * row_bytes, row_bytes);
  return true;
}

std::string set_picture_name(int set)
{
  return geoid.planet == 1 ? std::string("mars.png") : std::string(sky_set_picture(set));
}

void make_dome_texture(int set)
{
  scratch_dx = dome_tex_w;
  scratch_dy = sky_dome_rows * dome_tex_slices;
  unsigned char* out = scratch_array;
  for (int f = 0; f < dome_tex_slices; ++f)
    for (int m = 0; m < sky_dome_rows; ++m)
      for (int x = 0; x < dome_tex_w; ++x) {
        std::memcpy(out, raw_dome_sky_256[set][f][m][x], 3);
        out += 3;
      }
  tman.load_texture_mem_idx(sky_dome_tex_slot + set, dome_tex_flags, scratch_array, dome_tex_w,
                            sky_dome_rows * dome_tex_slices, "sky_dome_3d_" + set_picture_name(set));
}

void make_textures()
{
  OGL_setstate(1, 1, 1, 0, 1, 1);
  for (int s = 0; s < sky_set_count; ++s) {
    make_dome_texture(s);
    tman.load_texture(tex_fail_fatal, sky_glow_tex_slot + s, glow_flags, tex_load_now,
                      bmp_path + sky_folder + "sun_glow_" + set_picture_name(s));
  }
  for (int i = 0; i < sky_refl_count; ++i)
    tman.load_texture(tex_fail_instl, sky_refl_first_slot + i, refl_flags, tex_load_now,
                      bmp_path + sky_folder + "reflections/" + reflection_files[i]);
  textures_due = false;
}

}  // namespace

skyc_class::skyc_class() = default;

void skyc_class::conditions_init()
{
  haze_scale = haze_constant;
  image_set = geoid.planet == 1 ? sky_set_mars : sky_set_earth;
  for (int s = 0; s < sky_set_count; ++s) {
    const std::string path = bmp_path + sky_folder + "sky_colors_" + set_picture_name(s);
    decode_set_picture(path);
    // A failed picture leaves the set with what the buffer last held.
    sky_fill_set_tables(s);
  }
  textures_due = true;
  if (glXGetCurrentContext()) make_textures();
}

void sky_make_due_textures()
{
  if (textures_due && glXGetCurrentContext()) make_textures();
}

namespace {
// The fixed pixel of the map windows' sky: "mount", dome frame 8, half way
// up, toward the sun.
constexpr int raw_frame = 8, raw_row = 16, raw_col = 64;
}  // namespace

float skyc_class::raw_sky_r() const { return raw_dome_sky_256[sky_set_mount][raw_frame][raw_row][raw_col][0] / 255.0f; }
float skyc_class::raw_sky_g() const { return raw_dome_sky_256[sky_set_mount][raw_frame][raw_row][raw_col][1] / 255.0f; }
float skyc_class::raw_sky_b() const { return raw_dome_sky_256[sky_set_mount][raw_frame][raw_row][raw_col][2] / 255.0f; }
