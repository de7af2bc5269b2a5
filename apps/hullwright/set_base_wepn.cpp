#include "set_base_wepn.h"

#include <cmath>
#include <cstring>

#include "prefs/stls.h"
#include "veh/veh.h"

namespace {

constexpr const char* default_fin_foil = "NACA 0009 (symmetrical).afl";
constexpr int body_stations = 10;
constexpr int body_points = 18;
constexpr float body_radius = 2.0f;  // ft
constexpr float body_cd = 0.075f;

// Round stations a foot apart, each running from the top down one side,
// repeating the bottom point, and up the other side to the top again.
void set_base_body(veh_part_class& p)
{
  p.part_cd = body_cd;
  p.part_rad = body_radius;
  p.s_dim = body_stations;
  p.r_dim = body_points;
  const int h = body_points / 2;
  for (int s = 0; s < body_stations; ++s)
    for (int j = 0; j < body_points; ++j) {
      const int k = j < h ? j : j - 1;
      const float theta = 2.0f * 3.14159265f * static_cast<float>(k) / static_cast<float>(body_points - 2);
      p.geo_xyz[s][j][0] = body_radius * std::sin(theta);
      p.geo_xyz[s][j][1] = body_radius * std::cos(theta);
      p.geo_xyz[s][j][2] = static_cast<float>(s);
    }
}

}  // namespace

void set_base_wepn(int w)
{
  if (veh.empty() || w < 0 || static_cast<size_t>(w) >= veh[0].wpn.size()) return;
  if (w == wpn_editor_slot) stls.wpn_file_path.clear();
  wpn_class& weapon = veh[0].wpn[static_cast<size_t>(w)];
  weapon = wpn_class{};
  for (auto& name : weapon.fin_afl_name) {
    std::memset(name, 0, sizeof name);
    std::strncpy(name, default_fin_foil, sizeof name - 1);
  }
  set_base_body(weapon.body);
}
