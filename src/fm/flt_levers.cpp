#include <cstddef>

#include "fm/flt.h"
#include "veh/veh.h"

namespace {

inline constexpr int fail_prop_fine = 398;    // "prop governor fail-to-fine" of propeller 0; one per propeller
inline constexpr int fail_prop_coarse = 406;  // "prop governor fail-to-coarse"

// The engine record the setters write, or null for a slot or engine index
// the caller got wrong.
flt_engn_class* lever_engine(int acf, int e)
{
  if (acf < 0 || static_cast<std::size_t>(acf) >= flt.size() || e < 0 || e >= flt_engines) return nullptr;
  return &flt[static_cast<std::size_t>(acf)].engn[static_cast<std::size_t>(e)];
}

const veh_class* lever_design(int acf)
{
  return static_cast<std::size_t>(acf) < veh.size() ? &veh[static_cast<std::size_t>(acf)] : nullptr;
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
  flt_engn_class* n = lever_engine(acf, e);
  const veh_class* v = lever_design(acf);
  if (!n || !v) return;
  const std::size_t p = static_cast<std::size_t>(e);
  if (p >= v->prop.size()) return;
  const veh_prop_class& prop = v->prop[p];
  float lo = prop.min_pitch;
  float hi = prop.max_pitch;
  // A failed governor pins the blade whatever is asked; coarse wins.
  const flt_class& f = flt[static_cast<std::size_t>(acf)];
  if (f.broken(1, fail_prop_fine + e, 0)) deg = lo = hi = prop.min_pitch;
  if (f.broken(1, fail_prop_coarse + e, 0)) deg = lo = hi = prop.max_pitch;
  n->point_pitch_deg = limit(deg, lo, hi);
}
