/*
 * Supplies standard values for a design: fuel consumption by engine type, governor constants, and
 * autopilot tuning worked out from the maximum weight. zero_sfc tells whether the consumption
 * fields used by one engine's type hold a zero, and set_base_sfc writes the constants of a type
 * into those same fields. The fields belong to the whole design, so engines of one family share
 * them and the last type set wins.
 */
#include <cmath>
#include <cstddef>

#include "veh/veh.h"
#include "veh/veh_part_enums.h"
#include "veh/veh_units.h"

namespace {

inline constexpr float lb_per_kg = 2.204622f;

// The standard consumption constants of one engine type, in the file's
// units: lb/hp/h for propeller engines, lb/lb/h for jets and rockets.
struct base_sfc {
  enum class family { none, prop, jet, rocket } kind;
  float sfc;
  float idle_ratio;
};

// ELE counts as prop with zero consumption; an unlisted type gets none, which makes set_base_sfc
// leave the design untouched.
base_sfc base_sfc_of(int type)
{
  using f = base_sfc::family;
  switch (type) {
    case RCP_CRB: return {f::prop, 0.44f, 0.1f};
    case RCP_INJ: return {f::prop, 0.40f, 0.1f};
    case TRB_FRE: return {f::prop, 0.70f, 0.15f};
    case ELE: return {f::prop, 0.0f, 0.0f};
    case JET_LOB: return {f::jet, 0.85f, 0.1f};
    case JET_HIB: return {f::jet, 0.55f, 0.1f};
    case ROC: return {f::rocket, 9.97f, 0.0f};
    case TIP: return {f::rocket, 13.5f, 0.0f};
    case TRB_FIX: return {f::prop, 0.60f, 0.15f};
    default: return {f::none, 0.0f, 0.0f};
  }
}

}  // namespace

// One zero among the four figures is enough for true, and an index outside engn gives false.
// Electric engines fall to the default, since zero is their standard consumption.
bool veh_class::zero_sfc(int e) const
{
  if (e < 0 || static_cast<std::size_t>(e) >= engn.size()) return false;
  switch (engn[static_cast<std::size_t>(e)].type) {
    case RCP_CRB:
    case RCP_INJ:
    case TRB_FRE:
    case TRB_FIX:
      return acf_SFC_half_lo_PRP == 0.0f || acf_SFC_full_lo_PRP == 0.0f || acf_SFC_half_hi_PRP == 0.0f ||
             acf_SFC_full_hi_PRP == 0.0f;
    case JET_LOB:
    case JET_HIB:
      return acf_SFC_half_lo_JET == 0.0f || acf_SFC_full_lo_JET == 0.0f || acf_SFC_half_hi_JET == 0.0f ||
             acf_SFC_full_hi_JET == 0.0f;
    case ROC:
    case TIP:
      return acf_SFC_ROC == 0.0f;
    default:
      return false;
  }
}

// For prop and jet types one value overwrites all four altitude and power figures, including those
// that were not zero. The idle ratio has no unit, so it is stored unconverted.
void veh_class::set_base_sfc(int type)
{
  // A converted design gets the constants converted as metric_veh converts
  // those read from a file, never the file's numbers.
  const base_sfc base = base_sfc_of(type);
  switch (base.kind) {
    case base_sfc::family::prop: {
      const float sfc = is_metric ? veh_scaled(base.sfc, veh_lb_hp_h_to_kg_ws) : base.sfc;
      acf_SFC_half_lo_PRP = acf_SFC_full_lo_PRP = acf_SFC_half_hi_PRP = acf_SFC_full_hi_PRP = sfc;
      acf_ff_rat_idle_PRP = base.idle_ratio;
      break;
    }
    case base_sfc::family::jet: {
      const float sfc = is_metric ? veh_scaled(base.sfc, veh_lb_lbf_h_to_kg_ns) : base.sfc;
      acf_SFC_half_lo_JET = acf_SFC_full_lo_JET = acf_SFC_half_hi_JET = acf_SFC_full_hi_JET = sfc;
      acf_ff_rat_idle_JET = base.idle_ratio;
      break;
    }
    case base_sfc::family::rocket:
      acf_SFC_ROC = is_metric ? veh_scaled(base.sfc, veh_lb_lbf_h_to_kg_ns) : base.sfc;
      break;
    case base_sfc::family::none:
      break;
  }
}

void veh_class::set_cus_govnr()
{
  acf_govnr_del = 0.005f;
  acf_govnr_dot = 0.01f;
  acf_govnr_jrk = 0.005f;
}

// Runs two ramps over weight, each held at its ends. At 500,000 lb m is 0.55, giving error windows
// of 11 and 22 degrees, while q is 5.5, giving a prediction time of 1.65 s.
void veh_class::set_cus_auto()
{
  // The tuning scales with the maximum weight in pounds; an unconverted
  // design (the editor's) already holds pounds.
  const float w = is_metric ? acf_m_max * lb_per_kg : acf_m_max;

  // Error windows shrink to a tenth towards about 1,000,000 lb.
  const float m = 1.0f - w * 0.0000009f;
  float roll_err = 0.0f;
  float pitch_err = 0.0f;
  if (m < 0.1f) {
    roll_err = 2.0f;
    pitch_err = 4.0f;
  } else if (m > 1.0f) {
    roll_err = 20.0f;
    pitch_err = 40.0f;
  } else {
    roll_err = 20.0f * m;
    pitch_err = 40.0f * m;
  }

  // Prediction times grow tenfold towards the same weight.
  const float q = 1.0f + w * 0.000009f;
  float predict = 0.0f;
  float base = 0.0f;
  if (q < 1.0f) {
    predict = 0.3f;
    base = 1.0f;
  } else if (q > 10.0f) {
    predict = 3.0f;
    base = 10.0f;
  } else {
    predict = static_cast<float>(static_cast<double>(q) * 0.3);
    base = q;
  }
  // The fourth root damps the growth: base runs from 1 to 10 but root4 only from 1 to about 1.78,
  // so the loc time stays between 2 and about 3.56.
  const float root4 = static_cast<float>(std::pow(static_cast<double>(base), 0.25));

  acf_ott_asi_thro_per_sec = 0.1f;
  acf_ott_asi_sec_into_future = 10.0f;
  acf_ott_asi_kts_off_for_full_def = 20.0f;
  acf_ott_phi_sec_into_future = predict;
  acf_ott_phi_deg_off_for_full_def = roll_err;
  acf_ott_phi_sec_to_tune = 4.0f;
  acf_ott_loc_sec_into_future = 2.0f * root4;
  acf_deg_psi_per_deg_def = 12.0f;
  acf_ott_the_sec_into_future = predict;
  acf_ott_the_deg_off_for_full_def = pitch_err;
  acf_ott_the_sec_to_tune = 4.0f;
  acf_ott_gls_sec_into_future = 8.0f * root4;
  acf_deg_the_per_deg_def = 6.0f;
  acf_ott_the_deg_per_kt = 0.2f;
}
