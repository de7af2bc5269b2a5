// What a deflected control surface does to the wing element that carries
// it: lifting controls change the camber, spoilers and speedbrakes dump lift
// and add drag, the drag rudder adds drag only, flaps add the designer's
// full-flap increments scaled by how far they are out.
#include <algorithm>
#include <cmath>
#include <cstddef>

#include "fm/flt.h"
#include "fm/fm_quat.h"
#include "shell/alerts.h"
#include "veh/veh.h"

namespace {

enum control_kind : int {
  kind_ailn1 = 11,
  kind_ailn2 = 12,
  kind_spoi1 = 13,
  kind_spoi2 = 14,
  kind_yawbr = 15,
  kind_elev1 = 16,
  kind_elev2 = 17,
  kind_rudd1 = 18,
  kind_rudd2 = 19,
  kind_flap1 = 20,
  kind_flap2 = 21,
  kind_sbrk1 = 22,
  kind_sbrk2 = 23,
};

// The two vertical fins: a speedbrake there splits both ways like a drag
// rudder, so it yaws by the sign of its deflection.
constexpr int slot_fin_1 = 18;
constexpr int slot_fin_2 = 19;

constexpr int fail_left_flap_remove = 84;
constexpr int fail_right_flap_remove = 85;

// Root and tip chord ratios and the spanwise edges of one control kind.
struct crat_layout {
  float root;
  float tip;
  wing_el_span span;
};

bool layout_of(const veh_class& v, const veh_wing_class& w, int kind, crat_layout& out)
{
  switch (kind) {
    case kind_ailn1: out = {v.acf_ailn1_cratR, v.acf_ailn1_cratT, w.ailn1_span}; return true;
    case kind_ailn2: out = {v.acf_ailn2_cratR, v.acf_ailn2_cratT, w.ailn2_span}; return true;
    case kind_spoi1: out = {v.acf_spoi1_cratR, v.acf_spoi1_cratT, w.spoi1_span}; return true;
    case kind_spoi2: out = {v.acf_spoi2_cratR, v.acf_spoi2_cratT, w.spoi2_span}; return true;
    case kind_yawbr: out = {v.acf_yawbr_cratR, v.acf_yawbr_cratT, w.yawbr_span}; return true;
    case kind_elev1: out = {v.acf_elev1_cratR, v.acf_elev1_cratT, w.elev1_span}; return true;
    case kind_elev2: out = {v.acf_elev2_cratR, v.acf_elev2_cratT, w.elev2_span}; return true;
    case kind_rudd1: out = {v.acf_rudd1_cratR, v.acf_rudd1_cratT, w.rudd1_span}; return true;
    case kind_rudd2: out = {v.acf_rudd2_cratR, v.acf_rudd2_cratT, w.rudd2_span}; return true;
    case kind_flap1: out = {v.acf_flap1_cratR, v.acf_flap1_cratT, w.flap1_span}; return true;
    case kind_flap2: out = {v.acf_flap2_cratR, v.acf_flap2_cratT, w.flap2_span}; return true;
    case kind_sbrk1: out = {v.acf_sbrk1_cratR, v.acf_sbrk1_cratT, w.sbrk1_span}; return true;
    case kind_sbrk2: out = {v.acf_sbrk2_cratR, v.acf_sbrk2_cratT, w.sbrk2_span}; return true;
    default: return false;
  }
}

float wing_chord(const veh_wing_class& w, float pos)
{
  if (w.els == 0) return (w.Croot + w.Ctip) * 0.5f;
  return w.Croot + (w.Ctip - w.Croot) * pos / static_cast<float>(w.els);
}

// How much of the designer's full-flap effect a flap deflected x degrees
// gives: steep while the flap mostly adds camber, flatter once it mostly
// adds drag.
float flap_effect(float x)
{
  if (x < 20.0f) return std::clamp(0.035f * x, 0.0f, 0.7f);
  if (x < 45.0f) return std::clamp(0.7f + 0.0040000011f * (x - 20.0f), 0.7f, 0.8f);
  return std::clamp(0.8f + 0.0044444441f * (x - 45.0f), 0.8f, 1.0f);
}

float signed_flap_effect(float deflection)
{
  const float g = flap_effect(std::fabs(deflection));
  return deflection >= 0.0f ? g : -g;
}

// Keeps a divisor away from zero, with its sign.
float floor_divisor(float x)
{
  if (x >= -0.01f && x <= 0.01f) return x >= 0.0f ? 0.01f : -0.01f;
  return x;
}

bool is_lifting(int kind)
{
  return kind == kind_ailn1 || kind == kind_ailn2 || (kind >= kind_elev1 && kind <= kind_rudd2);
}

}  // namespace

float veh_class::control_crat(int slot, float pos, int kind) const
{
  crat_layout c{};
  const bool slot_ok = slot >= 0 && static_cast<std::size_t>(slot) < wing.size();
  if (!slot_ok || !layout_of(*this, wing[static_cast<std::size_t>(slot)], kind, c)) {
    __MACIBM_alert(0, "Bad control surface type!", "", "", "", t_crash, "veh/veh_planes_veh", 1366);
    return 0.0f;
  }
  const veh_wing_class& w = wing[static_cast<std::size_t>(slot)];
  const float p0 = c.span.el_start;
  const float p1 = c.span.el_end;
  const float k0 = c.root * wing_chord(w, p0);
  const float k1 = c.tip * wing_chord(w, p1);
  const float k = p1 != p0 ? k0 + (k1 - k0) / (p1 - p0) * (pos - p0) : (k0 + k1) * 0.5f;
  // A wing of no chord has no control chord to speak of either.
  const float chord = wing_chord(w, pos);
  if (chord == 0.0f) return 0.0f;
  return k / chord;
}

void veh_class::set_con_eff(int slot, int b, int kind, float deflection_deg, float* angle, float* dcl, float* dcd,
                            float* dcm, const char*)
{
  const float d = deflection_deg;
  if (!(std::fabs(d) > 0.0f)) return;
  const float r = control_crat(slot, static_cast<float>(b), kind);
  const float sin_d = std::sin(d * fm_deg_to_rad);
  const float h = 0.5f * std::atan2(r * sin_d, 1.0f - r + r * std::cos(d * fm_deg_to_rad)) * fm_rad_to_deg;

  float da = 0.0f, cl = 0.0f, cd = 0.0f, cm = 0.0f;
  if (is_lifting(kind)) {
    if (acf_con_smooth < 0 || acf_con_smooth > 3)
      __MACIBM_alert(0, "Bad control surface multiplier!", "", "", "", t_crash, "fm/fm_calc", 469);
    const float e = std::clamp(0.4f + 0.0050000004f * std::fabs(d), 0.4f, 0.85f);
    const float p = r > 0.0f ? 0.1f * std::pow(r, e) : r < 0.0f ? -0.1f * std::pow(-r, e) : 0.0f;
    da = h;
    cl = p * d - 0.1f * h;
    cd = 1.5e-5f * r * d * d;
    cm = -(0.75f - 0.5f * r) * cl;
  } else if (kind == kind_spoi1 || kind == kind_spoi2) {
    da = -h;
    cd = 1.23f * r * std::fabs(sin_d);
  } else if (kind == kind_yawbr) {
    cd = 2.0f * 1.23f * r * sin_d;
  } else if (kind == kind_flap1 || kind == kind_flap2) {
    const bool one = kind == kind_flap1;
    const int detent = std::clamp(acf_flap_detents, 0, veh_flap_detent_slots - 1);
    const float full = one ? acf_flap1_dn[detent] : acf_flap2_dn[detent];
    const float a = signed_flap_effect(d);
    const float bfull = floor_divisor(signed_flap_effect(full));
    const float s = floor_divisor(std::sin(std::fabs(full) * fm_deg_to_rad));
    da = h;
    cl = a / bfull * (one ? acf_flap1_cl : acf_flap2_cl);
    cd = std::fabs(sin_d) / s * (one ? acf_flap1_cd : acf_flap2_cd);
    cm = a / bfull * (one ? acf_flap1_cm : acf_flap2_cm);
  } else if (slot == slot_fin_1 || slot == slot_fin_2) {
    cd = 2.0f * 1.23f * r * sin_d;
  } else {
    da = -h;
    cd = 1.23f * r * std::fabs(sin_d);
  }

  if ((kind == kind_flap1 || kind == kind_flap2) && flt_link) {
    const float side = wing[static_cast<std::size_t>(slot)].is_right_mult;
    const bool gone = (side < 0.0f && flt_link->broken(1, fail_left_flap_remove, 0)) ||
                      (side > 0.0f && flt_link->broken(1, fail_right_flap_remove, 0));
    if (gone) {
      // The flap tore off: the hinge line is left as a blunt trailing edge.
      const float alpha = slot >= 0 && slot < flt_wings && b >= 0 && b < flt_wing_els
                              ? flt_link->wing[static_cast<std::size_t>(slot)].alpha_el[b][0]
                              : 0.0f;
      da = 0.0f;
      cl = -0.2f * r * alpha;
      cd = 0.1f;
      cm = -(0.75f - 0.5f * r) * cl;
    }
  }

  *angle += da;
  *dcl += cl;
  *dcd += cd;
  *dcm += cm;
}
