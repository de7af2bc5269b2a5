// The keywords of terrain definitions. Each handler reads its arguments
// from the scanner and changes the record; later lines overwrite earlier
// ones field by field.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <iterator>

#include "files/scenery_errors.h"
#include "ogl/gl_ext.h"
#include "render/ren_decal_params.h"
#include "render/ren_terrain_def_reader.h"
#include "tex/tex_obj.h"
#include "tex/tman.h"
#include "utl/cmdline.h"
#include "utl/xmap.h"
#include "world/yter.h"

namespace {

constexpr float deg_to_rad = 0.017453294f;
// The ramp a hill line with its slopes in the wrong order falls back to:
// 1 on flat ground, 0 near 8 degrees. A cliff with equal slopes takes its
// mirror image, 0 on flat ground and 1 near 8 degrees.
constexpr float hill_fallback_factor = 100.0001f;
// The ramp is offset plus factor times the cosine of the slope: at cosine 1 it is -99.0001 +
// 100.0001 = 1, and it reaches 0 at a cosine of about 0.99.
constexpr float hill_fallback_offset = -99.0001f;
constexpr float cliff_fallback_factor = -100.0001f;
constexpr float cliff_fallback_offset = 100.0001f;
// Scales a zero or missing size falls back to.
constexpr float scale_fallback = 1.0f;
// As an inverse, 0.1 stands for a detail size of 10.
constexpr float detail_scale_fallback = 0.1f;

constexpr int tile_flags_rg = 0x18024a;
constexpr int tile_flags_rgb = 0x180241;

TEX_obj* builtin_noise() { return tman.get_known_obj(ren_slot_noise); }

// The record keeps one reference per texture field; one replaced by a
// later line gives its reference back (the built-in noise texture is the
// manager's own and holds none).
void store(TEX_obj*& field, TEX_obj* tex)
{
  // Callers load the new image before entering here, so a line that names the same file again
  // holds both references before the old one is given back.
  if (field && field != builtin_noise()) field->release_kill();
  field = tex;
}

// Detail, control and terrain images end the read when missing.
void store_required(ter_reader& r, TEX_obj*& field, int flags)
{
  // Loaded silently so that a missing image comes back as null instead of a placeholder. The field
  // then keeps its old value and the reader's loop stops.
  TEX_obj* t = r.image(flags, tex_load_async, ren_missing_silent);
  if (!t)
    r.failed = true;
  else
    store(field, t);
}

// Writes elements in file order and leaves those beyond the list unchanged; at most eight fit.
void tex_params(terrain_info_struct& i, std::initializer_list<float> v)
{
  int k = 0;
  // The fifth value has k = 4 and lands in tex_params2[0].
  for (float f : v) (k < 4 ? i.tex_params[k] : i.tex_params2[k - 4]) = f, ++k;
}

void clear_first_four(terrain_info_struct& i)
{
  // Drops the pointer without a release, so the field must have gone through store first, as
  // auto_mode does.
  i.noise_tex = nullptr;
  for (float& f : i.tex_params) f = 0.0f;
}

// First group.
void base(ter_reader& r) { store(r.info.base_tex, r.image(0x26, tex_load_later)); }
void base_nowrap(ter_reader& r) { store(r.info.base_tex, r.image(0x426, tex_load_later)); }
void composite(ter_reader& r)
{
  store(r.info.comp_tex, r.image(0x26, tex_load_async));
  // Mode, noise and all eight elements are replaced here, so COMPOSITE_PROJECTED and
  // COMPOSITE_PARAMS lines count only when they follow this one.
  r.info.tex_mode = 4;
  store(r.info.noise_tex, builtin_noise());
  tex_params(r.info, {1.0f, 1.0f, 0.1f, 0.1f, 0.0625f, 8.0f, 0.5f, 0.5f});
}
// Changes only the image; mode, noise and parameters stay as other lines left them.
void composite_nowrap(ter_reader& r) { store(r.info.comp_tex, r.image(0x426, tex_load_async)); }
void lit_with(ter_reader& r, int flags)
{
  // Returns with the image name unread; the reader's loop skips the rest of the line and nite_tex
  // keeps its value.
  if (cmdline.has_option("--no_lit_terrain")) return;
  store(r.info.nite_tex, r.image(flags, tex_load_later));
}
void lit(ter_reader& r) { lit_with(r, 0x25); }
void lit_nowrap(ter_reader& r) { lit_with(r, 0x425); }
void border(ter_reader& r) { store(r.info.border_tex, r.image(0x423, tex_load_async)); }
void border_wrap(ter_reader& r) { store(r.info.border_tex, r.image(0x23, tex_load_async)); }
void projected(ter_reader& r)
{
  r.info.proj.size_s = static_cast<float>(r.s.TXT_int_scan());
  r.info.proj.size_t = static_cast<float>(r.s.TXT_int_scan());
  r.info.proj_type = proj_custom;
}
// Neither this nor PROJECT_OFFSET sets proj_type, so their values take effect only together with a
// PROJECTED line.
void project_angle(ter_reader& r)
{
  for (float* f : {&r.info.proj.normal_x, &r.info.proj.normal_y, &r.info.proj.normal_z, &r.info.proj.heading})
    *f = r.s.TXT_flt_scan();
}
void project_offset(ter_reader& r)
{
  r.info.proj.offset_x = r.s.TXT_flt_scan();
  r.info.proj.offset_z = r.s.TXT_flt_scan();
}
void composite_projected(ter_reader& r)
{
  // Sizes are stored as inverses in elements 1 and 2: 2000 becomes 0.0005.
  r.info.tex_params[0] = r.recip(r.s.TXT_flt_scan(), scale_fallback, "COMPOSITE_PROJECTED");
  r.info.tex_params[1] = r.recip(r.s.TXT_flt_scan(), scale_fallback, "COMPOSITE_PROJECTED");
}
// Mode 2 later gives the overlay layer an alpha cutoff in set_for_terrain_def, provided there is a
// border texture.
void composite_borders(ter_reader& r) { r.info.border_mode = 2; }
void wet(ter_reader& r) { r.info.surface_code = ter_surface_water; }
void bumpy(ter_reader& r)
{
  float v[4];
  for (float& f : v) f = r.s.TXT_flt_scan();
  r.info.surface_code = yter.make_surface_code(v[0], v[1], v[2], v[3], 0.0f, 1, 1);
}
void surface(ter_reader& r)
{
  std::string name;
  r.s.TXT_str_scan_space(&name);
  r.info.surface_code = yter.make_surface_code_from_name(name, r.info.surface_code);
}
void auto_vary(ter_reader& r)
{
  if (!cmdline.has_option("--no_autovary")) r.info.tex_mode = 6;
}
void load_center(ter_reader& r)
{
  // A flag is needed because latitude 0, longitude 0 is a real place and cannot mean "not given".
  r.has_load_center = true;
  for (float& f : r.load_center) f = r.s.TXT_flt_scan();
}
void detail(ter_reader& r)
{
  // The line holds one size and then two image names, so the reads must keep this order. The size
  // serves both axes: 50 gives 0.02 twice. A missing image here does not end the read, unlike on
  // the TEXTURE_CONTROL line.
  const float inv = r.recip(r.s.TXT_flt_scan(), scale_fallback, "DETAIL");
  r.info.tex_mode = 7;
  tex_params(r.info, {inv, inv, 1.0f, 1.0f});
  store(r.info.comp_tex, r.image(0x26, tex_load_async));
  store(r.info.comp2_tex, r.image(0x26, tex_load_async));
}

// Second group.
void texture_detail(ter_reader& r)
{
  terrain_info_struct& i = r.info;
  i.tex_params[2] = r.recip(r.s.TXT_flt_scan(), detail_scale_fallback, "TEXTURE_DETAIL");
  i.tex_params[3] = r.recip(r.s.TXT_flt_scan(), detail_scale_fallback, "TEXTURE_DETAIL");
  TEX_obj* t = r.image(0x24, tex_load_async, ren_missing_silent);
  if (!t) {
    r.failed = true;
    return;
  }
  // Slot 0 is overwritten whatever an earlier decal put there; that decal's
  // texture was handed to the manager when it was read.
  const int32_t separate = i.decal1.separate_scales;
  // Clears the slot to its defaults and carries over only separate_scales.
  i.decal1 = OGL_decal_params{};
  i.decal1.tex = t;
  i.decal1.separate_scales = separate;
  // Undoes the inverse to get the written size back: 10 was stored as 0.1 and becomes 10 again.
  // Both axes take the first size. recip turned a zero size into 0.1, so this does not divide by
  // zero.
  i.decal1.scale_s = i.decal1.scale_t = 1.0f / i.tex_params[2];
  i.decal1.rgb_k = 1.0f;
  i.decal1.a_k = 1.0f;
  REN_give_tex(r.mgr, t);
}
void texture_control(ter_reader& r) { store_required(r, r.info.comp_tex, 0x25); }
void texture_terrain(ter_reader& r)
{
  r.info.tex_params[0] = r.recip(r.s.TXT_flt_scan(), scale_fallback, "TEXTURE_TERRAIN");
  r.info.tex_params[1] = r.recip(r.s.TXT_flt_scan(), scale_fallback, "TEXTURE_TERRAIN");
  store_required(r, r.info.comp2_tex, 0x25);
}
void auto_mode(ter_reader& r, int mode)
{
  // Gives the old noise image's reference back before clear_first_four nulls the field, which
  // would otherwise lose it. The shader state later puts the shared noise in place of null.
  store(r.info.noise_tex, nullptr);
  // AUTO_SLOPE_HILL and AUTO_SLOPE_CLIFF write these elements, so their lines must follow the mode
  // line. In the other order their ramps return to 0 and finish reports incomplete parameters.
  clear_first_four(r.info);
  r.info.tex_mode = mode;
}
void auto_heading(ter_reader& r) { auto_mode(r, 3); }
void auto_slope(ter_reader& r) { auto_mode(r, 8); }
void auto_slope_heading(ter_reader& r) { auto_mode(r, 9); }

struct ramp_args {
  float inv_a, inv_b, c_lo, c_hi;
};
ramp_args read_ramp(ter_reader& r, const char* keyword)
{
  ramp_args a;
  // The file gives two sizes and then two angles, and each scan moves the cursor, so these four
  // reads cannot change places.
  a.inv_a = r.recip(r.s.TXT_flt_scan(), scale_fallback, keyword);
  a.inv_b = r.recip(r.s.TXT_flt_scan(), scale_fallback, keyword);
  // A steeper angle has a smaller cosine, so slopes in rising order give c_hi < c_lo: 0 and 60
  // degrees give 1 and 0.5.
  a.c_lo = std::cos(r.s.TXT_flt_scan() * deg_to_rad);
  a.c_hi = std::cos(r.s.TXT_flt_scan() * deg_to_rad);
  return a;
}
void auto_slope_hill(ter_reader& r)
{
  const ramp_args a = read_ramp(r, "AUTO_SLOPE_HILL");
  float factor = hill_fallback_factor, offset = hill_fallback_offset;
  if (a.c_hi < a.c_lo) {
    // Makes a ramp of 1 at the first slope and 0 at the second. For 0 and 60 degrees the factor is
    // 1 / 0.5 = 2 and the offset -1, so cosine 1 gives 1 and cosine 0.5 gives 0.
    factor = 1.0f / (a.c_lo - a.c_hi);
    offset = -a.c_hi * factor;
  } else {
    // The values logged are cosines, not the degrees in the file.
    DSF_NonFatalError(r.path, "Incorrect ground slopes: %f to %f\n", a.c_lo, a.c_hi);
  }
  // The hill uses elements 1, 2, 5 and 6 and the cliff 3, 4, 7 and 8, so one file can hold both
  // without either overwriting the other.
  r.info.tex_params[0] = offset;
  r.info.tex_params[1] = factor;
  r.info.tex_params2[0] = a.inv_a;
  r.info.tex_params2[1] = a.inv_b;
  store(r.info.comp_tex, r.image(0x26, tex_load_async));
}
void auto_slope_cliff(ter_reader& r)
{
  const ramp_args a = read_ramp(r, "AUTO_SLOPE_CLIFF");
  if (!(a.c_hi < a.c_lo)) DSF_NonFatalError(r.path, "Incorrect cliff slopes: %f to %f\n", a.c_lo, a.c_hi);
  // Slopes given the wrong way round still make a (reversed) ramp; equal
  // ones would divide by zero.
  float factor = cliff_fallback_factor, offset = cliff_fallback_offset;
  if (a.c_hi != a.c_lo) {
    // Rises where the hill ramp falls: for 0 and 60 degrees the factor is -2 and the offset 2,
    // giving 0 at cosine 1 and 1 at cosine 0.5.
    factor = 1.0f / (a.c_hi - a.c_lo);
    offset = -a.c_lo * factor;
  }
  r.info.tex_params[2] = offset;
  r.info.tex_params[3] = factor;
  r.info.tex_params2[2] = a.inv_a;
  r.info.tex_params2[3] = a.inv_b;
  store(r.info.comp2_tex, r.image(0x26, tex_load_async));
}
void noise(ter_reader& r) { store(r.info.noise_tex, r.image(0x200021, tex_load_async)); }
void auto_tile(ter_reader& r)
{
  float n[4];
  // Counts below 1 become 1, which keeps the inverses finite.
  for (float& f : n) f = static_cast<float>(std::max(1, r.s.TXT_int_scan()));
  // Looks at the composite image as read so far, so a composite line has to come before this one
  // to get mode 5.
  r.info.tex_mode = r.info.comp_tex ? 5 : 2;
  // Each pair of counts is followed by its inverses: 4 4 2 2 gives 4, 4, 0.25, 0.25, 2, 2, 0.5,
  // 0.5.
  tex_params(r.info, {n[0], n[1], 1.0f / n[0], 1.0f / n[1], n[2], n[3], 1.0f / n[2], 1.0f / n[3]});
  // Peeks at the next word to see whether the line names an image. The cursor is then put back so
  // that image() can read the same name; without the peek, a line with no name would be reported
  // as a missing image.
  const char* mark = r.s.cur;
  std::string name;
  r.s.TXT_str_scan_space(&name);
  if (name.empty()) {
    store(r.info.noise_tex, builtin_noise());
    return;
  }
  r.s.cur = mark;
  store(r.info.noise_tex, r.image(glExt.texture_rg ? tile_flags_rg : tile_flags_rgb, tex_load_async));
}
void normal_with(ter_reader& r, int flags)
{
  // The scale stands before the image name on the line, so it must be read first.
  r.info.bump_scale = r.s.TXT_flt_scan();
  store(r.info.normal_tex, r.image(flags, tex_load_later));
}
void normal(ter_reader& r) { normal_with(r, 0x100224); }
void normal_nowrap(ter_reader& r) { normal_with(r, 0x100624); }
void specular(ter_reader& r) { r.info.specular = r.s.TXT_flt_scan(); }
void composite_params(ter_reader& r)
{
  // Fills elements 3 to 8 and leaves the first two to COMPOSITE_PROJECTED.
  for (int k = 2; k < 8; ++k) (k < 4 ? r.info.tex_params[k] : r.info.tex_params2[k - 4]) = r.s.TXT_flt_scan();
}

// Keywords marked 1 take no arguments and may end the line. BASE_TEX stands before
// BASE_TEX_NOWRAP, which relies on the scanner matching whole words, not prefixes.
constexpr ter_keyword first_group[] = {
    {"BASE_TEX", 0, base},
    {"TEXTURE", 0, base},
    {"BASE_TEX_NOWRAP", 0, base_nowrap},
    {"TEXTURE_NOWRAP", 0, base_nowrap},
    {"COMPOSITE_TEX", 0, composite},
    {"COMPOSITE_TEX_NOWRAP", 0, composite_nowrap},
    {"LIT_TEX", 0, lit},
    {"TEXTURE_LIT", 0, lit},
    {"LIT_TEX_NOWRAP", 0, lit_nowrap},
    {"TEXTURE_LIT_NOWRAP", 0, lit_nowrap},
    {"BORDER_TEX", 0, border},
    {"BORDER_TEX_WRAP", 0, border_wrap},
    {"PROJECTED", 0, projected},
    {"PROJECT_ANGLE", 0, project_angle},
    {"PROJECT_OFFSET", 0, project_offset},
    {"COMPOSITE_PROJECTED", 0, composite_projected},
    {"COMPOSITE_BORDERS", 1, composite_borders},
    {"WET", 1, wet},
    {"BUMPY", 0, bumpy},
    {"SURFACE", 0, surface},
    {"AUTO_VARY", 1, auto_vary},
    {"LOAD_CENTER", 0, load_center},
    {"DETAIL", 0, detail},
};

// A null apply marks the decal lines' place in the order.
constexpr ter_keyword second_group[] = {
    {"TEXTURE_DETAIL", 0, texture_detail},
    {"COMPOSITE_DETAIL", 0, texture_detail},
    {"TEXTURE_CONTROL", 0, texture_control},
    {"TEXTURE_TERRAIN", 0, texture_terrain},
    {"AUTO_HEADING", 1, auto_heading},
    {"AUTO_SLOPE", 1, auto_slope},
    {"AUTO_SLOPE_HEADING", 1, auto_slope_heading},
    {"AUTO_SLOPE_HILL", 0, auto_slope_hill},
    {"AUTO_SLOPE_CLIFF", 0, auto_slope_cliff},
    {"DYNAMIC_TERRAIN", 0, noise},
    {"COMPOSITE_NOISE", 0, noise},
    {"AUTO_TILE", 0, auto_tile},
    {"TEXTURE_TILE", 0, auto_tile},
    {nullptr, 0, nullptr},
    {"NORMAL_TEX", 0, normal},
    {"TEXTURE_NORMAL", 0, normal},
    {"NORMAL_TEX_NOWRAP", 0, normal_nowrap},
    {"SPECULAR", 0, specular},
    {"COMPOSITE_PARAMS", 0, composite_params},
};

}  // namespace

const ter_keyword* ter_first_group(int& count)
{
  count = static_cast<int>(std::size(first_group));
  return first_group;
}

const ter_keyword* ter_second_group(int& count)
{
  // The count includes the decal marker, so callers must check word for null before matching it.
  count = static_cast<int>(std::size(second_group));
  return second_group;
}
