#include <algorithm>
#include <cstddef>

#include "fm/flt.h"
#include "sim/xtim.h"
#include "systems/levers_common.h"
#include "veh/veh.h"

namespace {

// How fast a governed blade can move, degrees per second.
inline constexpr float governed_pitch_rate = 45.0f;
// Below this share of the nominal oil pressure a constant-speed hub can
// no longer hold the blade off its feathering spring.
inline constexpr float low_oil_share = 0.2f;

// The engine record the setters write, or null for a slot or engine index
// the caller got wrong.
flt_engn_class* lever_engine(int acf, int e)
{
  if (acf < 0 || static_cast<std::size_t>(acf) >= flt.size() || e < 0 || e >= flt_engines) return nullptr;
  return &flt[static_cast<std::size_t>(acf)].engn[static_cast<std::size_t>(e)];
}

const veh_class* lever_design(int acf)
{
  return acf >= 0 && static_cast<std::size_t>(acf) < veh.size() ? &veh[static_cast<std::size_t>(acf)] : nullptr;
}

// Raised to lo when below it, else lowered to hi when above it: a design
// whose limits cross still gets one definite answer.
float limit(float v, float lo, float hi)
{
  if (v < lo) return lo;
  if (v > hi) return hi;
  return v;
}

}  // namespace

void flt_class::set_thro(int acf, int e, float ratio)
{
  if (flt_engn_class* n = lever_engine(acf, e)) n->thro = limit(ratio, 0.0f, 1.0f);
}

void flt_class::set_mixt(int acf, int e, float ratio)
{
  if (flt_engn_class* n = lever_engine(acf, e)) n->mixt = limit(ratio, 0.0f, 1.0f);
}

void flt_class::set_prop(int acf, int e, float rad_sec)
{
  flt_engn_class* n = lever_engine(acf, e);
  const veh_class* v = lever_design(acf);
  if (n && v) n->prop = limit(rad_sec, v->acf_RSC_mingov_PROP, v->acf_RSC_redline_PROP);
}

void flt_class::set_ptch(int acf, int e, float deg)
{
  const veh_class* v = lever_design(acf);
  if (lever_engine(acf, e) && v) flt[static_cast<std::size_t>(acf)].ptch_actuator(*v, e, deg);
}

void flt_class::ptch_actuator(const veh_class& v, int p, float q)
{
  if (p < 0 || p >= flt_props || static_cast<std::size_t>(p) >= v.prop.size()) return;
  const veh_prop_class& pr = v.prop[static_cast<std::size_t>(p)];
  flt_engn_class& rec = engn[static_cast<std::size_t>(p)];

  float lo = 0.0f, hi = 0.0f;
  switch (rec.propmode) {
    case prop_mode_feathered: lo = hi = v.acf_feathered_pitch; break;
    case prop_mode_normal: lo = pr.min_pitch; hi = pr.max_pitch; break;
    case prop_mode_beta: lo = hi = v.acf_beta_pitch; break;
    case prop_mode_reverse: lo = v.acf_reversed_pitch; hi = pr.min_pitch; break;
    default: break;
  }
  // A failed governor pins the blade whatever is asked; coarse wins.
  if (broken(1, lever_fail_governor_fine, p)) q = lo = hi = pr.min_pitch;
  if (broken(1, lever_fail_governor_coarse, p)) q = lo = hi = pr.max_pitch;

  if (pr.prop_type == prop_kind_constant_rpm) {
    float oil = 0.0f;
    for (int e = 0; e < lever_engine_count(v); ++e)
      if (lever_same_xmsn(v, e, p)) oil = std::max(oil, engn[static_cast<std::size_t>(e)].oil_press_psi);
    if (oil < low_oil_share * v.acf_nom_oilP) {
      lo = pr.min_pitch;
      hi = std::max(pr.max_pitch, v.acf_feathered_pitch);
    }
  }

  const float target = limit(q, lo, hi);
  if (prop_kind_is_governed(pr.prop_type)) {
    const float step = governed_pitch_rate * xtim.frame_period;
    rec.point_pitch_deg = std::clamp(target, rec.point_pitch_deg - step, rec.point_pitch_deg + step);
  } else {
    rec.point_pitch_deg = target;
  }
}
