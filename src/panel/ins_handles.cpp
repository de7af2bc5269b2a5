// The panel's levers, dragged up and down with the mouse: throttles with
// their beta and reverse ranges, propeller, mixture, carburettor heat, cowl
// flaps and alternate air per engine, and the speed brakes, thrust vector,
// wing sweep, dihedral, incidence, wing retraction, alternate static air
// and displacement.
#include <algorithm>
#include <cstddef>

#include "fm/flt.h"
#include "panel/ins_click.h"
#include "panel/ins_enum.h"
#include "panel/ins_families.h"
#include "panel/ins_overlay.h"
#include "panel/inst_class.h"
#include "panel/inst_specs.h"
#include "panel/panel_utils.h"
#include "panel/std_ins.h"
#include "shell/shell_globals.h"
#include "ui/wins.h"
#include "veh/veh.h"

namespace {

constexpr float lever_half_width = 10.0f;
constexpr int prop_mode_forward = 1;
constexpr int linear_throttle_frames = 6;
constexpr float marker_x = 19.0f, incidence_marker_x = 11.0f;

float spec(const ins_type_floats& t, int type) { return t[static_cast<std::size_t>(type)]; }

bool linear(int type)
{
  switch (type) {
    case inst_han_thrott_lin:
    case inst_han_prop_lin:
    case inst_han_mixture_lin:
    case inst_han_cheat_lin: return true;
    default: return false;
  }
}

// The frame base of a linear throttle: its own look for the first and the
// last engine of a row.
int throttle_base(int engine, int engines)
{
  if (engines <= 1) return 1;
  if (engine == 0) return 0;
  return engine == engines - 1 ? 2 : 1;
}

void throttle(flt_class& f, const veh_class& v, int e, float s1, float s2)
{
  const int type = inst.ins_type;
  const float s = inst.ins_size;
  const bool dragging = mnw.mouse_is_down != 0 && in_ins_box(-lever_half_width, std::min(s1, s2), lever_half_width,
                                                             std::max(s1, s2));
  float r = 0.5f;
  if (s1 != s2) r = std::clamp(((mnw.mouse_y - wins.org_y) / s - s1) / (s2 - s1), 0.0f, 1.0f);
  const int mode_was = f.engn[static_cast<std::size_t>(e)].propmode;
  float at = f.set_thro_mouse(e, r, dragging ? 1 : 0);
  // A single click cannot leave the forward range; holding the button can.
  if (mode_was == prop_mode_forward && f.engn[static_cast<std::size_t>(e)].propmode != prop_mode_forward &&
      mnw.mouse_held_quarter == 0) {
    f.engn[static_cast<std::size_t>(e)].propmode = prop_mode_forward;
    flt_class::set_thro(0, e, 0.0f);
    at = f.set_thro_mouse(e, 0.0f, 0);
  }
  if (type == inst_han_thrott_lin)
    plot_eng_slider(0.0f, 1.0f, 0.0f, s2, s1, lever_half_width, 0, &at, throttle_base(e, v.acf_num_engn),
                    static_cast<float>(linear_throttle_frames), 0);
  else
    plot_eng_slider(0.0f, 1.0f, 0.0f, s2, s1, lever_half_width, 0, &at, 0, 1.0f, 0);
}

void propeller(flt_class& f, const veh_class& v, int e, float s1, float s2)
{
  if (static_cast<std::size_t>(e) >= v.prop.size()) return;
  const int kind = v.prop[static_cast<std::size_t>(e)].prop_type;
  const float frames = linear(inst.ins_type) ? 2.0f : 1.0f;
  flt_engn_class& n = f.engn[static_cast<std::size_t>(e)];
  if (kind == 1 || kind == 4 || kind == 7) {
    float speed = n.prop;
    plot_eng_slider(0.0f, v.acf_RSC_redline_PROP, v.acf_RSC_mingov_PROP, s2, s1, lever_half_width, 0, &speed, 0,
                    frames, 0);
    if (speed != n.prop) flt_class::set_prop(0, e, speed);
  } else if (kind == 2 || kind == 3) {
    const veh_prop_class& p = v.prop[static_cast<std::size_t>(e)];
    float pitch = n.point_pitch_deg;
    plot_eng_slider(0.0f, p.min_pitch, p.max_pitch, s2, s1, lever_half_width, 0, &pitch, 0, frames, 0);
    if (pitch != n.point_pitch_deg) flt_class::set_ptch(0, e, pitch);
  }
}

// A lever on one value: value_hi at the s2 end, value_lo at the s1 end.
void lever(float x, float value_hi, float value_lo, float s1, float s2, float* value, float frames)
{
  plot_eng_slider(x, value_hi, value_lo, s2, s1, lever_half_width, 0, value, 0, frames, 0);
}

// The sweep-type levers show where the surface actually is beside the
// handle.
void actual_marker(int type, float ratio)
{
  const float s3 = spec(cus_dat_3, type), s4 = spec(cus_dat_4, type);
  const float x = type == inst_han_incidence ? incidence_marker_x : marker_x;
  plot_ins_overlay(x, s4 + (s3 - s4) * ratio, 0.0f, 2.0f, 3.0f, 0, 0, 0);
}

}  // namespace

void update_handles(int engine)
{
  if (flt.empty() || veh.empty()) return;
  flt_class& f = flt[0];
  const veh_class& v = veh[0];
  const int type = inst.ins_type;
  const float s1 = spec(cus_dat_1, type), s2 = spec(cus_dat_2, type);
  const int e = std::clamp(engine, 0, flt_engines - 1);
  flt_engn_class& n = f.engn[static_cast<std::size_t>(e)];
  const float engine_frames = linear(type) ? 2.0f : 1.0f;
  switch (type) {
    case inst_han_thrott_vern:
    case inst_han_thrott_lin: throttle(f, v, e, s1, s2); return;
    case inst_han_prop_vern:
    case inst_han_prop_lin: propeller(f, v, e, s1, s2); return;
    case inst_han_mixture_vern:
    case inst_han_mixture_lin: {
      float m = n.mixt;
      lever(0.0f, 1.0f, 0.0f, s1, s2, &m, engine_frames);
      if (m != n.mixt) flt_class::set_mixt(0, e, m);
      return;
    }
    case inst_han_cheat_vern:
    case inst_han_cheat_lin: lever(0.0f, 0.0f, 1.0f, s1, s2, &n.carb_heat_ratio, engine_frames); return;
    case inst_han_cowlflaps: lever(0.0f, 0.0f, 1.0f, s1, s2, &n.cowl_flap_ratio, 2.0f); return;
    case inst_han_alt_air: lever(0.0f, 0.0f, 1.0f, s1, s2, &n.alternate_air, 2.0f); return;
    case inst_han_primer: lever(0.0f, 0.0f, 1.0f, s1, s2, &n.primer_ratio, 1.0f); return;
    case inst_han_sbrake_manual:
    case inst_han_sbrake_otto:
      lever(0.0f, -0.5f, 1.0f, s1, s2, &f.sbrkrqst, 2.0f);
      f.sbrkrqst = std::clamp(f.sbrkrqst, v.acf_sbrk_on_td_EQ != 0 ? -0.5f : 0.0f, 1.0f);
      return;
    case inst_han_vect:
      actual_marker(type, f.vect_rat);
      lever(-1.0f, 0.0f, 1.0f, s1, s2, &f.vectrqst, 3.0f);
      return;
    case inst_han_sweep:
      actual_marker(type, f.swdi);
      lever(-1.0f, 0.0f, 1.0f, s1, s2, &f.swdirqst, 3.0f);
      return;
    case inst_han_dihed:
      actual_marker(type, f.dihed_rat);
      lever(-1.0f, 0.0f, 1.0f, s1, s2, &f.dihed_rqst, 3.0f);
      return;
    case inst_han_incidence:
      actual_marker(type, f.incid_rat);
      lever(-10.0f, 0.0f, 1.0f, s1, s2, &f.incid_rqst, 3.0f);
      return;
    case inst_han_retract:
      actual_marker(type, f.wing_retraction_ratio);
      lever(-1.0f, 0.0f, 1.0f, s1, s2, &f.wing_retraction_rqst, 3.0f);
      return;
    case inst_han_alt_static: lever(0.0f, 0.0f, 1.0f, s1, s2, &f.alternate_static_air_ratio, 2.0f); return;
    default:
      // The collective, tail-wheel lock, water rudder, displacement
      // and water-ballast levers have no control to move yet.
      return;
  }
}
