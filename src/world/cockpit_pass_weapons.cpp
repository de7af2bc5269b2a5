#include <algorithm>
#include <cmath>

#include "fm/flt.h"
#include "veh/veh.h"
#include "world/cockpit_pass.h"
#include "world/scene_content_calls.h"
#include "world/scene_content_cull.h"

namespace {
// Weapon stations 0 to 23 carry weapons.
constexpr int weapon_draw_stations = 24;
}  // namespace

void plot_wpns(int far_ok, int near_ok, xcam_class* cam)
{
  const std::array<float, 3> eye = scene_camera_position(cam);
  const int slots = scene_considered_slot_count();
  for (int p = 0; p < slots; ++p) {
    if (!scene_slot_considered(p))
      continue;
    const veh_class& design = veh[p];
    const float r = std::max(design.bound_sphere[3], 0.0f);
    const int stations = std::min<int>(weapon_draw_stations, static_cast<int>(design.wpn.size()));
    for (int w = 0; w < stations; ++w) {
      if (!design.wpn[w].exists)
        continue;
      // A carried weapon has no position of its own yet: it is drawn at its
      // aircraft.
      const float x = static_cast<float>(flt[p].local_x);
      const float y = static_cast<float>(flt[p].local_y);
      const float z = static_cast<float>(flt[p].local_z);
      if (!scene_point_in_view(cam, x, y, z, r))
        continue;
      int draw = far_ok;
      if (p == 0 && std::hypot(x - eye[0], y - eye[1], z - eye[2]) < std::max(veh[0].bound_sphere[3], 0.0f))
        draw = near_ok;
      if (draw)
        scene_calls.plot_wpn(p, w, 1);
    }
  }
}

// The lightning state keeps no flash yet and the chaff-and-flare list no
// flares, so there is no glow or flare light to draw.
void plot_lites(xcam_class*) {}
