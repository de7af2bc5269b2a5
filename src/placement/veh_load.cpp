#include <cmath>
#include <cstddef>
#include <string>

#include "fm/flt.h"
#include "fm/fm_quat.h"
#include "shell/shared_constants.h"
#include "veh/veh.h"
#include "world/yter.h"

namespace {

// Computer-flown aircraft stand in a row east of the user's, so that none
// starts inside another.
constexpr double slot_spacing_mtr = 80.0;
constexpr float fuel_share_at_start = 0.5f;

// The aircraft of the slot at rest on the ground below the local origin,
// heading north at its resting pitch, with half of its fuel.
void place_at_rest(veh_class& v, flt_class& f)
{
  f.local_x = slot_spacing_mtr * f.slot;
  f.local_z = 0.0;
  f.local_y = yter.ret_ter_y_full(f.local_x, 0.0, f.local_z, yter_checker_acf + f.slot) + v.acf_h_eqlbm;
  f.local_vx = f.local_vy = f.local_vz = 0.0f;
  f.Prad = f.Qrad = f.Rrad = 0.0f;
  f.psi = 0.0f;
  f.theta = v.acf_the_eqlbm;
  f.phi = 0.0f;
  fm_quat_from_euler(f.psi, f.theta, f.phi, f.q);
  f.sh = 0.0f;
  f.ch = 1.0f;
  f.sp = std::sin(f.theta * fm_deg_to_rad);
  f.cp = std::cos(f.theta * fm_deg_to_rad);
  f.sr = 0.0f;
  f.cr = 1.0f;
  f.gear_handle_down = 1;
  f.parkbrake = 1.0f;
  for (int t = 0; t < flt_tanks; ++t) f.m_fuel[t] = fuel_share_at_start * v.acf_m_fuel_max_tot * v.acf_tank_rat[t];
}

}  // namespace

void veh_class::load_veh(int start_kind, int)
{
  // Reading clears the design, the count with it.
  const int loads = load_count + 1;
  const std::string requested = acf_path_rel;
  bool read = IO_veh(0) == 1;
  if (!read && requested != acf_path_def) {
    acf_path_rel = acf_path_def;
    read = IO_veh(0) == 1;
    // Nothing could be read: the slot keeps asking for what it was given.
    if (!read) acf_path_rel = requested;
  }
  load_count = loads;
  if (!read) return;
  if (build_flight_properties(start_kind) != 1) return;
  if (slot < 0 || static_cast<std::size_t>(slot) >= flt.size()) return;

  flt_class& f = flt[static_cast<std::size_t>(slot)];
  f.flt_clear(slot);
  flt_link = &f;
  if (slot == 0)
    f.update_type = 1;
  else if (f.update_type != flt_kind_network)
    f.update_type = 3;
  place_at_rest(*this, f);
}
