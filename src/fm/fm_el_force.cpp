// Forces of one wing or blade element: the subsonic and supersonic
// coefficients blended across the transonic band, times element area and
// dynamic pressure; and the vapour the suction over the user's wing
// condenses in moist air.
#include "fm/fm_el_force.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "fm/flt.h"
#include "fm/fm_quat.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "sky/puff.h"
#include "veh/veh.h"

UTL_stat wingpuff_numb_rat("wingpuffs/puff_numb_rat", stat_control, 1.0f);
UTL_stat wingpuff_size_rat("wingpuffs/puff_size_rat", stat_control, 1.0f);
UTL_stat wingpuff_lo_x_rat("wingpuffs/puff_lo_x_rat", stat_control, -1.0f);
UTL_stat wingpuff_lo_y_rat("wingpuffs/puff_lo_y_rat", stat_control, 0.5f);
UTL_stat wingpuff_lo_z_rat("wingpuffs/puff_lo_z_rat", stat_control, -1.0f);
UTL_stat wingpuff_hi_x_rat("wingpuffs/puff_hi_x_rat", stat_control, 1.0f);
UTL_stat wingpuff_hi_y_rat("wingpuffs/puff_hi_y_rat", stat_control, 1.0f);
UTL_stat wingpuff_hi_z_rat("wingpuffs/puff_hi_z_rat", stat_control, 1.0f);
UTL_stat wingpuff_alph_rat("wingpuffs/puff_alph_rat", stat_control, 1.0f);

namespace {

constexpr int first_surface = 8;
constexpr int vapour_puff_kind = 42;
constexpr float blend_lo_mach = 0.9f;
constexpr float blend_width = 0.20000005f;  // 1.1 - 0.9 in single precision

// Linear from the subsonic value at Mach 0.9 to the supersonic one at 1.1,
// never outside the two.
float blend(float sub, float sup, float t)
{
  const float v = sub + (sup - sub) * t;
  return std::clamp(v, std::min(sub, sup), std::max(sub, sup));
}

float unit_rand() { return static_cast<float>(std::rand()) * (1.0f / 2147483648.0f); }

int table_index(float x)
{
  // The distances are absolute values; the modulo keeps any size in range,
  // and a value no integer can hold reads entry 0.
  if (!(x >= 0.0f && x < 1.0e15f)) return 0;
  return static_cast<int>(static_cast<long long>(x) % 360);
}

}  // namespace

void flt_class::get_el_force(int slot, int b, int c, float sweep_deg, float dcl, float dcd, float dcm, float* lift,
                             float* drag, float* moment, float x, float y, float z)
{
  const veh_wing_class& w = veh_link->wing[static_cast<std::size_t>(slot)];
  flt_wing_class& fw = wing[static_cast<std::size_t>(slot)];
  const float v = fw.v_el[b][c];
  const float mach = speed_sound_ms > 0.0f ? v / speed_sound_ms : 0.0f;

  float cl_sub, cd_sub, cm_sub, cdi_sub;
  get_co_subsonic(slot, b, c, sweep_deg, mach, dcl, dcd, dcm, &cl_sub, &cd_sub, &cm_sub, &cdi_sub);
  // Below the band the blend gives the subsonic values exactly, so the
  // supersonic ones are only worked out where they can count.
  const float t = (mach - blend_lo_mach) / blend_width;
  float cl = cl_sub, cd = cd_sub, cm = cm_sub, cdi = cdi_sub;
  if (!(t <= 0.0f)) {
    float cl_sup, cd_sup, cm_sup, cdi_sup;
    get_co_supersonic(slot, b, fw.alpha_el[b][c], mach, dcl, dcd, dcm, &cl_sup, &cd_sup, &cm_sup, &cdi_sup);
    cl = blend(cl_sub, cl_sup, t);
    cd = blend(cd_sub, cd_sup, t);
    cm = blend(cm_sub, cm_sup, t);
    cdi = blend(cdi_sub, cdi_sup, t);
  }
  fw.cd_el_profile[b] = cd - cdi;
  fw.cl_el_raw[b][c] = cl;

  const float q = v * v * rho * 0.5f;

  // Element geometry; a surface of no elements or no chord has no area.
  const float c1 = w.chord_for_RIB[b];
  const float c2 = w.chord_for_RIB[b + 1];
  const float els = static_cast<float>(w.els);
  const float area = w.els > 0 ? 0.5f * (c1 + c2) * w.semilen_SEG * std::cos(w.sweep_design * fm_deg_to_rad) / els : 0.0f;
  const float mac = c1 + c2 != 0.0f ? (2.0f / 3.0f) * (c1 + c2 - c1 * c2 / (c1 + c2)) : 0.0f;

  const bool moist = temperature_ambient_c > wxr.dewpoi_sealevel_c && temperature_ambient_c > 0.0f &&
                     (wxr.cloud_type[0] > 0.01f || wxr.cloud_type[1] > 0.01f || wxr.cloud_type[2] > 0.01f);
  if (this->slot == 0 && slot >= first_surface && moist && w.els > 0 && pressure_pa > 0.0f) {
    const float size = mac * 0.35f * wingpuff_size_rat.value;
    const int count = size > 0.0f ? static_cast<int>((w.semilen_SEG / els) * 5.0f / size * wingpuff_numb_rat.value) : 0;
    const float dt = xtim.frame_period;
    for (int i = 0; i < count; ++i) {
      const float pz = (unit_rand() * (wingpuff_hi_z_rat.value - wingpuff_lo_z_rat.value) + wingpuff_lo_z_rat.value) * size +
                       0.25f * mac + z;
      const float py = (unit_rand() * (wingpuff_hi_y_rat.value - wingpuff_lo_y_rat.value) + wingpuff_lo_y_rat.value) * size + y;
      const float px = (unit_rand() * (wingpuff_hi_x_rat.value - wingpuff_lo_x_rat.value) + wingpuff_lo_x_rat.value) * size + x;
      const float x1 = px * cr + py * sr;
      const float y1 = py * cr - px * sr;
      const float z1 = pz * cp + y1 * sp;
      const float y2 = y1 * cp - pz * sp;
      const float wx = static_cast<float>(x1 * ch - z1 * sh + local_x);
      const float wy = static_cast<float>(y2 + local_y);
      const float wz = static_cast<float>(z1 * ch + x1 * sh + local_z);

      // The dew point varies a little over space so the vapour forms in
      // patches rather than as one sheet.
      const float phase = wind.turb_phase;
      const int i1 = table_index(std::fabs(wx - wind.turb_sample[0]) * 0.01f * 6.5f + 10.0f * phase);
      const int i2 = table_index(std::fabs(wy - wind.turb_sample[1]) * 0.01f * 8.1f + 10.0f * phase);
      const int i3 = table_index(std::fabs(wz - wind.turb_sample[2]) * 0.01f * 7.2f + 10.0f * phase);
      const float noise = std::min((lookup_sin[i1] - lookup_cos[i2] + lookup_sin[i3]) * 5.0f, 0.0f);

      const float t_local = (temperature_ambient_c + 273.15f) * (pressure_pa - std::fabs(cl) * q) / pressure_pa;
      const float t_dew = wxr.dewpoi_sealevel_c + 273.15f + noise;
      const float t_hi = t_dew - 1.0f;
      const float t_lo = t_dew - 10.0f;
      const float ratio = t_lo != t_hi ? std::clamp((t_local - t_hi) / (t_lo - t_hi), 0.0f, 1.0f) : 0.5f;
      fw.condensation[b] = ratio;
      if (ratio > 0.01f)
        puff.puff_spawn(wx + local_vx * dt, wy + local_vy * dt, wz + local_vz * dt, local_vx, local_vy, local_vz, size,
                        vapour_puff_kind, ratio * 0.35f * wingpuff_alph_rat.value);
    }
  }

  *lift = area * cl * q;
  *drag = area * cd * q;
  *moment = mac * area * cm * q;

  if (cycle_dump_now) {
    char line[200];
    cyc << "\tforce=coeff*S*V*V*rho/2, ALONG LOCAL FLIGHT PATH\n";
    std::snprintf(line, sizeof line, "\tlift=%10.5f* %8.3f* sqr(%7.2f) * %7.4f / 2\t\t\t =%10.2f N.\n", cl, area, v, rho,
                  *lift);
    cyc << line;
    std::snprintf(line, sizeof line, "\tdrag=%10.5f* %8.3f* sqr(%7.2f) * %7.4f / 2\t\t\t =%10.2f N.\n", cd, area, v, rho,
                  *drag);
    cyc << line;
    std::snprintf(line, sizeof line, "\tmomt=%10.5f* %8.3f* sqr(%7.2f) * %7.4f / 2 * %7.2f=%10.2f N-m.\n\n", cm, area,
                  v, rho, mac, *moment);
    cyc << line;
  }
}
