#include <cmath>
#include <cstddef>

#include "fm/flt.h"
#include "veh/veh.h"

namespace {

constexpr int failure_engine_separation = 270;  // + engine
constexpr int failure_elec_overhead = 492;      // "elec system overhead"
constexpr int failure_inverter = 36;            // + inverter

// One gauge: its failure ("... 1" for the first engine, "... 2" for all
// others) and where its true and indicated values live.
struct gauge_row {
  int failure;
  float flt_engn_class::*truth;
  float flt_engn_class::*shown;
};

// In the order the gauges are brought up to date.
constexpr gauge_row gauge_rows[] = {
    {167, &flt_engn_class::tacrad, &flt_engn_class::engine_speed_rpm},
    {167, &flt_engn_class::point_tacrad, &flt_engn_class::prop_speed_rpm},
    {181, &flt_engn_class::N1, &flt_engn_class::N1_percent},
    {183, &flt_engn_class::N2, &flt_engn_class::N2_percent},
    {169, &flt_engn_class::MPR, &flt_engn_class::MPR_in_hg},
    {177, &flt_engn_class::EPR, &flt_engn_class::EPR_ratio},
    {179, &flt_engn_class::TRQ, &flt_engn_class::torque_n_mtr},
};
constexpr gauge_row gauge_rows_after_torque[] = {
    {171, &flt_engn_class::ITT_c, &flt_engn_class::ITT_deg_C},
    {173, &flt_engn_class::EGT_c, &flt_engn_class::EGT_deg_C},
    {175, &flt_engn_class::CHT_c, &flt_engn_class::CHT_deg_C},
    {185, &flt_engn_class::FF, &flt_engn_class::fuel_flow_kg_sec},
    {187, &flt_engn_class::fuel_press_raw, &flt_engn_class::fuel_press_psi},
    {189, &flt_engn_class::oil_press_psi, &flt_engn_class::oil_pressure_psi},
    {191, &flt_engn_class::oil_temp_c, &flt_engn_class::oil_temperature_deg_C},
};

}  // namespace

void flt_class::update_engine_gauges()
{
  if (!veh_link) return;
  const veh_class& v = *veh_link;

  for (int i = 0; i < flt_engines && (i < v.acf_num_engn || i < v.acf_num_prop); ++i) {
    if (broken(1, failure_engine_separation + i, 0)) continue;
    flt_engn_class& e = engn[static_cast<std::size_t>(i)];
    const int g = i == 0 ? 0 : 1;
    for (const gauge_row& r : gauge_rows)
      if (!broken(1, r.failure + g, 0)) e.*r.shown = e.*r.truth;

    if (v.acf_inverter_for_ind_trq) {
      bool inverter_works = false;
      for (int k = 0; k < v.acf_num_inverters && k < 2 && !inverter_works; ++k)
        inverter_works = inverter_on[k] && !broken(1, failure_elec_overhead, 0) && !broken(1, failure_inverter + k, 0);
      if (!inverter_works) e.torque_n_mtr = 0.0f;
    }

    for (const gauge_row& r : gauge_rows_after_torque)
      if (!broken(1, r.failure + g, 0)) e.*r.shown = e.*r.truth;
  }

  if (!broken(1, failure_elec_overhead, 0)) {
    // A wild speed reading must not leave the disc spinning forever in a
    // wrap loop: fmod wraps any finite angle at once.
    float disc = prop_sync_degrees + (engn[1].prop_speed_rpm - engn[0].prop_speed_rpm);
    if (!std::isfinite(disc)) disc = 0.0f;
    disc = std::fmod(disc, 360.0f);
    if (disc < 0.0f) disc += 360.0f;
    prop_sync_degrees = disc;
  }
}
