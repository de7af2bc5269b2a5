/*
 * Keeps the drawing state of the current panel instrument and turns it into OpenGL colours and
 * blending. init_inst_for_plane builds the side tables for a panel; set_ins then works out power,
 * lighting and image places for one record, and the drawing code calls set_color for its images.
 * The state is shared through the global inst, the instrument-light colour slot and the cockpit
 * light level in colr. The pass must be set before set_ins, because both the image choice and the
 * light level depend on it.
 */
#include "panel/inst_class.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>
#include <cstddef>

#include "cmnd/cmnd.h"
#include "fm/flt.h"
#include "ogl/gl_ext.h"
#include "ogl/gl_state.h"
#include "ogl/ogl_affine_matrix.h"
#include "ogl/ogl_colors.h"
#include "panel/ins_enum.h"
#include "panel/panel_app_hooks.h"
#include "shaders/ogl_framebuffer.h"
#include "shell/alerts.h"
#include "sky/sky_colors.h"
#include "systems/navi.h"
#include "tex/tex_obj.h"
#include "tex/tman.h"
#include "ui/wins.h"
#include "veh/veh.h"
#include "world/colr.h"

inst_class inst;

namespace {

constexpr int smooth_values = 5;
constexpr int max_buses = 6;
constexpr int four_buses = 4;
constexpr int bus_fail_base = 29;  // failure 29 + k is bus k
constexpr int fail_lites_instruments = 129;
constexpr int fail_lites_floodlight = 130;
constexpr int fail_lites_HUD = 131;
// Lies far above the four bus bits, so one bus_src number can carry both the buses and the need
// for avionics power.
constexpr int avionics_bit = 0x40000000;
constexpr int low_bus_bits = 0xf;
// Brightness under this counts as fully off.
constexpr float dim_floor = 0.01f;
constexpr int max_rheostat = 15;
constexpr int four_target_kind = 2;
constexpr int unlit_col_slot = 0;

// set_ins compares these by order as well as by name: 2 to 4 are lit absolutely, and anything
// below lm_hud takes the generic path, so renumbering changes behaviour.
enum lighting_mode_t {
  lm_mechanical = 0,
  lm_back_lit_manual = 1,
  lm_glass_auto = 2,
  lm_glass_trans_auto = 3,
  lm_back_lit_auto = 4,
  lm_glass_manual = 5,
  lm_glass_trans_manual = 6,
  lm_hud = 7,
};

veh_class* user_acf() { return veh.empty() ? nullptr : &veh[0]; }
flt_class* user_flt() { return flt.empty() ? nullptr : &flt[0]; }

// Without a flown aircraft no failure is in force.
bool in_force(int book, int failure)
{
  const flt_class* f = user_flt();
  return f != nullptr && f->broken(book, failure, 0) != 0;
}

bool bus_live(int k)
{
  const veh_class* v = user_acf();
  const flt_class* f = user_flt();
  if (v == nullptr || f == nullptr || k > v->acf_num_buses) return false;
  // Nothing fails where nothing is flown.
  if (APP_panel_lights_follow_cockpit() && in_force(1, bus_fail_base + k)) return false;
  // Buses count from 1 but voltages from 0. A voltage just equal to the limit counts as dead.
  return f->bus_volts[k - 1] > v->acf_red_lo_bat_volt;
}

// Takes the mask apart from the highest bus down by subtraction: mask 5 tests bus 3, leaving 1,
// skips bus 2 and tests bus 1. Bits above top_bus must be cleared beforehand, or every lower bus
// would look set. A mask of 0 gives false.
bool walk_buses(int mask, int top_bus)
{
  long long m = mask;
  for (int k = top_bus; k >= 1; --k) {
    const long long bit = 1LL << (k - 1);
    if (m >= bit) {
      if (bus_live(k)) return true;
      m -= bit;
    }
  }
  return false;
}

bool avionics_on()
{
  const flt_class* f = user_flt();
  return f != nullptr && f->avionics_on != 0;
}

bool cockpit_lights_on() { return skyc.use_cockpit_lights != 0.0f; }
float sky_exposure() { return skyc.light_attenuation; }
bool lit_pass(int pass) { return pass == panel_pass_lit_tex || pass == panel_pass_lit_sub; }

// A brightness control scaled for the sky: absolute instruments keep
// their setting whatever the outside light.
float exposed(float control, int lit_absolute)
{
  float v = std::clamp(control, 0.0f, 1.0f);
  // Dividing here cancels the multiplication below. With control 0.5 and exposure 0.1, an absolute
  // instrument gets 0.5 and another 0.05. The zero test avoids dividing by zero; the result is
  // then 0.
  if (lit_absolute == 1 && sky_exposure() != 0.0f) v /= sky_exposure();
  v *= sky_exposure();
  return v < dim_floor ? 0.0f : v;
}

void set_cockpit_light(float r, float g, float b)
{
  colr.cockpit_light_level[0] = r;
  colr.cockpit_light_level[1] = g;
  colr.cockpit_light_level[2] = b;
}

// Flood and spot light on an instrument in the panel passes, never darker
// than the ambient cockpit light the instrument's shadow lets through.
void light_for_panel_pass(const inst_class::ins_temp_t& t)
{
  const veh_class* v = user_acf();
  if (v == nullptr) return;
  float level[4];
  for (int k = 0; k < 4; ++k) {
    level[k] = std::clamp(navi.panel_brightness_ratio[k], 0.0f, 1.0f) * sky_exposure();
    // A floodlight failure puts out the flood and the three spots together.
    if (level[k] < dim_floor || in_force(1, fail_lites_floodlight)) level[k] = 0.0f;
  }
  for (int c = 0; c < 3; ++c) {
    // Level 0 is the flood and reaches the instrument unweighted, while each spot is scaled by its
    // weight there. Outside light 0.8 with shadow 0.5 gives ambient 0.4; a flood of 0.3 then loses
    // to it and the level is 0.4.
    const float ambient = colr.outside_light_level[c] * (1.0f - t.shadow);
    const float flood = std::clamp(level[0] * v->acf_rgb_lite_front[c] + level[1] * v->acf_rgb_spot1[c] * t.spot1 +
                                       level[2] * v->acf_rgb_spot2[c] * t.spot2 +
                                       level[3] * v->acf_rgb_spot3[c] * t.spot3,
                                   0.0f, 1.0f);
    colr.cockpit_light_level[c] = std::max(ambient, flood);
  }
}

// The filter changes its argument in place, so it works on a copy; callers pass palette entries
// that must stay as they are.
void set_nv_colour(const float rgb_in[3], float alpha)
{
  float rgb[3] = {rgb_in[0], rgb_in[1], rgb_in[2]};
  OGL_night_filter(rgb);
  OGL_set_rgb(rgb, alpha);
}

void unlit_colour(float alpha)
{
  float rgb[3];
  for (int c = 0; c < 3; ++c) rgb[c] = colr.slots[unlit_col_slot][c] * colr.cockpit_light_level[c];
  set_nv_colour(rgb, alpha);
}

// Uses what set_lit_col last stored and is not multiplied by the cockpit light, so the image glows
// in the dark.
void lit_colour(float alpha) { set_nv_colour(colr.slots[inst_lit_col_slot], alpha); }

}  // namespace

bool inst_bus_live(int mask) { return walk_buses(mask, max_buses); }
bool inst_four_bus_live(int mask) { return walk_buses(mask, four_buses); }

// With four attachments the blend takes the source as already multiplied by alpha; otherwise alpha
// is applied during blending.
void OGL_nrml_colors()
{
  if (OGL_framebuffer::mTypeNow == four_target_kind && glExt.drawbuf_avail) {
    const GLenum bufs[4] = {GL_COLOR_ATTACHMENT0_EXT, GL_COLOR_ATTACHMENT1_EXT, GL_COLOR_ATTACHMENT2_EXT,
                            GL_COLOR_ATTACHMENT3_EXT};
    glExt.glDrawBuffersARB(4, bufs);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  } else {
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  }
}

// On a four-attachment target drawing is narrowed to the last attachment. That choice stays in
// force until OGL_nrml_colors widens it again, so normal drawing must call that first.
void OGL_glow_colors()
{
  if (OGL_framebuffer::mTypeNow == four_target_kind && glExt.drawbuf_avail) {
    const GLenum buf = GL_COLOR_ATTACHMENT3_EXT;
    glExt.glDrawBuffersARB(1, &buf);
  }
  glBlendFunc(GL_SRC_ALPHA, GL_ONE);
}

// Must run again whenever the number of panel records changes, since the tables are indexed by
// record number.
void inst_class::init_inst_for_plane(veh_class* plane)
{
  const std::size_t n = plane->panl.size();
  ins_smooth.assign(n, std::vector<float>(smooth_values, 0.0f));
  // Clearing before resizing destroys the old records, which gives back their images and leaves
  // fresh ones in their place.
  ins_temp.clear();
  ins_temp.resize(n);
  for (std::size_t i = 0; i < n; ++i) {
    const veh_panl_class& rec = plane->panl[i];
    ins_temp_t& t = ins_temp[i];
    t.gen_state = t.radio_state = t.has_xform = 0;
    if (!inst_is_generic(rec.ins_type) && rec.ins_type != inst_ins_group) continue;
    t.dref_lo = data_ref(rec.dataref_lo);
    t.dref_eq = data_ref(rec.dataref_eq);
    t.dref_hi = data_ref(rec.dataref_hi);
    t.dref_use = data_ref(rec.dataref_use);
    t.cmnd_id = cmnd.get_cmnd_by_name(rec.cmdstring);
    const float d[8] = {rec.dx_bl, rec.dy_bl, rec.dx_tl, rec.dy_tl, rec.dx_br, rec.dy_br, rec.dx_tr, rec.dy_tr};
    // Eight zero offsets mean an undistorted box, which needs no matrix; has_xform stays 0.
    if (std::all_of(std::begin(d), std::end(d), [](float x) { return x == 0.0f; })) continue;
    t.has_xform = 1;
    // Corners go round the box: bottom left, top left, top right, bottom right. The list above has
    // the right-hand pair the other way round, which does not matter for a zero test. A box_l of
    // 10 with dx_bl of 2 puts the first x at 12.
    const float corners[8] = {rec.box_l + rec.dx_bl, rec.box_b + rec.dy_bl, rec.box_l + rec.dx_tl,
                              rec.box_t + rec.dy_tl, rec.box_r + rec.dx_tr, rec.box_t + rec.dy_tr,
                              rec.box_r + rec.dx_br, rec.box_b + rec.dy_br};
    make_affine_matrix(corners, rec.box_l, rec.box_b, rec.box_r, rec.box_t, t.xform);
  }
}

// Works in a fixed order: record basics, power and lit colour, images, then the light level for
// the pass. The index is not checked against the panel, so the caller must pass a valid one.
void inst_class::set_ins(int i)
{
  if (i < 0) {
    ins_num = 0;
    ins_type = -1;
    ins_size = 1.0f;
    pwr_ins = pwr_avio = 0;
    rheo_index = 0;
    lit_absolute = 0;
    navi.instrument_side = 0;
    // Undoes any additive blending and narrowed draw buffer the last instrument left behind.
    OGL_nrml_colors();
    if (APP_panel_lights_follow_cockpit()) colr.set_lites_for_cockpit();
    return;
  }
  veh_class& v = veh[0];
  const veh_panl_class& rec = v.panl[static_cast<std::size_t>(i)];
  ins_num = i;
  ins_type = rec.ins_type;
  ins_size = rec.ins_size;
  navi.instrument_side = rec.ins_specs > 1 ? 1 : 0;
  lit_absolute = 1;
  rheo_index = rec.light_rheo;
  OGL_setstate(1, 1, 1, 1, 1, 1);

  // The editors light nothing from the cockpit: every instrument is lit.
  const bool cockpit = APP_panel_lights_follow_cockpit();
  bool want_lit = !cockpit;
  if (wins.cur_win != 0) {
    pwr_ins = pwr_avio = 1;
    want_lit = true;
  } else if (!inst_is_generic(rec.ins_type)) {
    const bool powered = inst_bus_live(rec.bus_src);
    // Avionics power needs both a live bus and the avionics switch; pwr_ins needs just the bus.
    pwr_avio = powered && avionics_on() ? 1 : 0;
    pwr_ins = pwr_lit = powered ? 1 : 0;
    if (cockpit) {
      switch (rec.lighting_mode) {
        case lm_back_lit_auto:
          want_lit = lit_pass(pass);
          set_lit_col(1);
          break;
        case lm_hud:
          want_lit = cockpit_lights_on();
          set_lit_col(2);
          break;
        case lm_back_lit_manual:
          want_lit = lit_pass(pass);
          // Has to come before set_lit_col, which reads lit_absolute through the brightness
          // functions. Those read the global inst, so set_ins has to be called on that object.
          lit_absolute = 0;
          set_lit_col(1);
          break;
        default:
          want_lit = cockpit_lights_on();
          set_lit_col(0);
          break;
      }
    }
  } else {
    // No bus named means the light needs no supply.
    if (rec.bus_src == 0) {
      pwr_lit = 1;
    } else {
      // Masked because the walk cannot take higher bits: 0x40000005 becomes 5, buses 3 and 1, and
      // the avionics bit is tested separately.
      pwr_lit = inst_four_bus_live(rec.bus_src & low_bus_bits) ? 1 : 0;
      if ((rec.bus_src & avionics_bit) != 0 && !avionics_on()) pwr_lit = 0;
    }
    const int mode = rec.lighting_mode;
    if (cockpit && mode < lm_hud) {
      lit_absolute = (mode >= lm_glass_auto && mode <= lm_back_lit_auto) ? 1 : 0;
      want_lit = (mode == lm_back_lit_manual || mode == lm_back_lit_auto) ? lit_pass(pass) : cockpit_lights_on();
      set_lit_col(mode == lm_mechanical ? 0 : 1);
    }
  }

  // Without the atlas the work ends here, so the light level for the pass is left alone.
  if (!APP_panel_uses_atlas()) {
    layers_from_own_images(i);
    return;
  }
  const OGL_texture_atlas& atlas = v.tex_atlas;
  for (int n = 0; n < inst_layers; ++n) {
    const int lit_slot = inst_atlas_slots * i + inst_layers + n;
    const int day_slot = inst_atlas_slots * i + n;
    // Falls back to the day image where no lit one exists. For instrument 2, layer 1 the day slot
    // is 17 and the lit slot 21.
    const int c = want_lit && atlas.get_nth_slot_exists(lit_slot) ? lit_slot : day_slot;
    const int tex = atlas.get_nth_slot_texture(c);
    const int lit_tex = atlas.get_nth_slot_texture(lit_slot);
    tex_draw[n] = tex < 0 ? 0 : tex + inst_atlas_first_tex;
    tex_lit[n] = lit_tex < 0 ? 0 : lit_tex + inst_atlas_first_tex;
    const auto x = static_cast<float>(atlas.get_nth_slot_x_offset(c));
    const auto y = static_cast<float>(atlas.get_nth_slot_y_offset(c));
    slot_x1[n] = x;
    slot_y1[n] = y;
    slot_x2[n] = x + static_cast<float>(atlas.get_nth_slot_width(c));
    slot_y2[n] = y + static_cast<float>(atlas.get_nth_slot_height(c));
    // A size of 1 for an absent texture keeps later divisions by it away from zero.
    tex_w[n] = tex < 0 ? 1.0f : static_cast<float>(atlas.get_nth_texture_width(tex));
    tex_h[n] = tex < 0 ? 1.0f : static_cast<float>(atlas.get_nth_texture_height(tex));
    slot_w[n] = slot_x2[n] - slot_x1[n];
    slot_h[n] = slot_y2[n] - slot_y1[n];
  }

  // The unlit colour is multiplied by this level, so the lit-texture passes turn unlit parts black
  // and the day pass shows them at full colour. The panel passes use the real cockpit light.
  switch (pass) {
    case panel_pass_lit_tex:
    case panel_pass_unlit_lit_tex:
    case panel_pass_lit_sub:
      set_cockpit_light(0.0f, 0.0f, 0.0f);
      break;
    case panel_pass_day_tex:
      set_cockpit_light(1.0f, 1.0f, 1.0f);
      break;
    case panel_pass_panel:
    case panel_pass_unlit_panel:
      if (static_cast<std::size_t>(i) < ins_temp.size()) light_for_panel_pass(ins_temp[static_cast<std::size_t>(i)]);
      break;
    default:
      break;
  }
}

// A record outside the table, or a layer without an image, ends up with slot 0 and zero sizes.
void inst_class::layers_from_own_images(int i)
{
  const ins_temp_t* t = static_cast<std::size_t>(i) < ins_temp.size() ? &ins_temp[static_cast<std::size_t>(i)] : nullptr;
  for (int n = 0; n < inst_layers; ++n) {
    const TEX_obj* plain = t != nullptr ? t->layer_image[n] : nullptr;
    const TEX_obj* lit = t != nullptr ? t->lit_layer_image[n] : nullptr;
    // A lit image still loading leaves the plain one in its place.
    const TEX_obj* use = APP_panel_night_view() && lit != nullptr && lit->loaded.load() != 0 ? lit : plain;
    const int slot = use != nullptr ? use->slot : 0;
    tex_draw[n] = slot;
    tex_lit[n] = lit != nullptr ? lit->slot : 0;
    slot_x1[n] = slot_y1[n] = 0.0f;
    // The drawn area is the visible part of the image, while tex_w and tex_h hold the whole
    // texture's size, which texture coordinates are divided by.
    slot_x2[n] = slot_w[n] = slot != 0 ? tman.tex_dx_vis(slot) : 0.0f;
    slot_y2[n] = slot_h[n] = slot != 0 ? tman.tex_dy_vis(slot) : 0.0f;
    tex_w[n] = slot != 0 ? tman.tex_dx_tot(slot) : 0.0f;
    tex_h[n] = slot != 0 ? tman.tex_dy_tot(slot) : 0.0f;
  }
}

float inst_lit_brightness()
{
  float b = 1.0f;
  // Just -1 means no rheostat and full brightness; other values are clamped, so 20 reads control
  // 15 and -2 reads control 0.
  if (inst.rheo_index != -1) {
    const int k = std::clamp(inst.rheo_index, 0, max_rheostat);
    b = exposed(navi.instrument_brightness_ratio[k], inst.lit_absolute);
  }
  // Comes last, so the failure also darkens instruments without a rheostat.
  if (in_force(0, fail_lites_instruments)) b = 0.0f;
  return b;
}

float inst_hud_brightness()
{
  return in_force(1, fail_lites_HUD) ? 0.0f : exposed(navi.HUD_brightness_ratio, inst.lit_absolute);
}

void inst_class::set_lit_col(int col_type)
{
  // The editors show every instrument fully lit, whatever its rheostat.
  const bool cockpit = APP_panel_lights_follow_cockpit();
  const float b = cockpit ? inst_lit_brightness() : 1.0f;
  switch (col_type) {
    case 0:
      // Keeps a mechanical instrument at least as bright as its surroundings: brightness 0.2 under
      // cockpit light 0.5 gives 0.5.
      colr.col_assign(inst_lit_col_slot, std::max(b, colr.cockpit_light_level[0]),
                      std::max(b, colr.cockpit_light_level[1]), std::max(b, colr.cockpit_light_level[2]));
      break;
    case 1:
      colr.col_assign(inst_lit_col_slot, b, b, b);
      break;
    case 2: {
      const float h = cockpit ? inst_hud_brightness() : 1.0f;
      colr.col_assign(inst_lit_col_slot, h, h, h);
      break;
    }
    default:
      __MACIBM_alert(0, "bad col_type!", "", "", "", t_crash, "OOPS_cpp/inst", 229);
  }
}

// Non-generic types follow mode, power, pass and sel; generic types ignore sel. Relies on ins_num,
// pass and pwr_lit as set for the current instrument.
void inst_class::set_color(int sel, float alpha)
{
  const veh_panl_class& rec = veh[0].panl[static_cast<std::size_t>(ins_num)];
  const int mode = rec.lighting_mode;
  const bool back_lit = mode == lm_back_lit_manual || mode == lm_back_lit_auto;
  if (!inst_is_generic(rec.ins_type)) {
    // HUD images add light to what lies behind them, whichever sel is asked for.
    if (mode == lm_hud) {
      OGL_glow_colors();
      colr.set_index(inst_lit_col_slot, alpha);
    } else if (!back_lit) {
      OGL_nrml_colors();
      if (sel == 0)
        unlit_colour(alpha);
      else
        lit_colour(alpha);
    } else if (pwr_lit == 0) {
      unlit_colour(alpha);
    } else if (pass == panel_pass_panel || pass == panel_pass_lit_tex) {
      if (sel == 0)
        unlit_colour(alpha);
      else
        lit_colour(alpha);
      OGL_nrml_colors();
    } else if (pass == panel_pass_day_tex) {
      // Takes the palette colour directly, without the cockpit light or the night filter.
      colr.set_index(unlit_col_slot, alpha);
      OGL_nrml_colors();
    } else if (pass == panel_pass_unlit_panel || pass == panel_pass_unlit_lit_tex) {
      unlit_colour(alpha);
      OGL_nrml_colors();
    } else if (pass == panel_pass_lit_sub) {
      // The lit sub-pass adds the light on top of the image already drawn unlit.
      colr.set_index(inst_lit_col_slot, alpha);
      OGL_glow_colors();
    }
    return;
  }
  switch (mode) {
    case lm_mechanical:
      OGL_nrml_colors();
      unlit_colour(alpha);
      break;
    case lm_back_lit_manual:
    case lm_back_lit_auto:
      if (pwr_lit == 0) {
        unlit_colour(alpha);
      } else if (pass == panel_pass_day_tex || pass == panel_pass_unlit_panel || pass == panel_pass_unlit_lit_tex) {
        unlit_colour(alpha);
        OGL_nrml_colors();
      } else if (pass == panel_pass_lit_sub) {
        lit_colour(alpha);
        OGL_glow_colors();
      }
      break;
    case lm_glass_auto:
    case lm_glass_manual:
      OGL_nrml_colors();
      lit_colour(alpha);
      break;
    // See-through glass and the HUD add their light to the background, whereas plain glass above
    // covers it by alpha.
    case lm_glass_trans_auto:
    case lm_glass_trans_manual:
    case lm_hud:
      OGL_glow_colors();
      lit_colour(alpha);
      break;
    default:
      break;
  }
}
