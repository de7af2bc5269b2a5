/*
 * Turns the viewer's position into a texture resolution and queues a reload when that resolution
 * changes. The ring calls evaluate, which stores the chosen ratio; the loader later fetches it
 * through recompute. cur_ratio is all that passes between the two, so it must be stored before the
 * load is queued.
 */
#include "tiles/tex_size_eval.h"

#include <algorithm>
#include <cmath>

#include "ogl/gl_ext.h"
#include "render/reno.h"
#include "shell/thread_wrapper.h"
#include "tex/tman.h"
#include "ui/wins.h"
#include "utl/geoid.h"
#include "utl/stats.h"
#include "views/zoom.h"

namespace {

UTL_stat preload_dist("tex/preload_dist", stat_control, 56325.0f);
UTL_stat ortho_boost_factor("tex/ortho_boost_factor", stat_control, 1.0f);
UTL_stat distance_pad("tex/distance_pad", stat_control, 0.0f);

constexpr float deg_to_rad_f = 0.017453294f;
constexpr double deg_to_rad = 3.14159265358979323846 / 180.0;
constexpr float smallest_ratio = 0.0625f;
constexpr float aniso_boost_high = 2.4f;  // anisotropy setting 3 and up
constexpr float aniso_boost_low = 2.2f;   // anisotropy setting 2

float screen_size()
{
  float s = static_cast<float>(std::max(wins.draw_dx, wins.draw_dy)) * ortho_boost_factor.value;
  if (glExt.aniso_avail && reno.max_aniso > 1.0f) {
    if (reno.aniso_filter >= 3)
      s *= aniso_boost_high;
    else if (reno.aniso_filter == 2)
      s *= aniso_boost_low;
  }
  return s;
}

}  // namespace

float REN_texsize_ratio(float u, float half_size, float texels, float screen, float tan_half_fov)
{
  // With half_size 500, screen 1000, texels 2048 and tangent 1, the limits are about 244, 488, 977
  // and 1953 metres, so u = 300 gives 0.5.
  for (float k : {1.0f, 0.5f, 0.25f, 0.125f})
    if (u < (half_size * screen) / (texels * k * tan_half_fov)) return k;
  return smallest_ratio;
}

REN_eval_texsize::REN_eval_texsize(float lon, float lat, float size, float texels_)
    : center_lon(lon), center_lat(lat), half_size(size * 0.5f), texels(texels_)
{
  // Last, because the ring may call evaluate from another thread at once; until an owner is set
  // that call does nothing.
  enqueue();
}

// Out of the ring before the members go, so no evaluation can run on a
// half-destroyed evaluator.
REN_eval_texsize::~REN_eval_texsize() { dequeue(); }

void REN_eval_texsize::recompute(std::string&, float& ratio) { ratio = cur_ratio.load(); }

int REN_eval_texsize::evaluate(float x, float z, int preload)
{
  if (!owner) return 1;
  const double phi = center_lat * deg_to_rad;
  // Double precision, because south is a small difference of two planet-sized terms.
  const double dlon = center_lon * deg_to_rad - geoid.lon_rad;
  const auto east = static_cast<float>(geoid.radius * std::cos(phi) * std::sin(dlon));
  const auto south = static_cast<float>(
      geoid.radius * (geoid.sin_lat * std::cos(phi) * std::cos(dlon) - geoid.cos_lat * std::sin(phi)));
  const float d = std::sqrt((east - x) * (east - x) + (south - z) * (south - z));
  // Treats the area as a circle, so a viewer at its corner already has u above 0.
  const float u = std::max(0.0f, d - half_size - distance_pad.value);

  const auto tan_half_fov = static_cast<float>(std::tan(zoom.FOVx * 0.5 * deg_to_rad_f));
  const float ratio = std::min(REN_texsize_ratio(u, half_size, texels, screen_size(), tan_half_fov), tman.scale_rat());
  if (ratio == cur_ratio.load()) return 1;
  // Returns without storing the ratio, so the change stays pending for a later evaluation.
  if (preload && !(u < preload_dist.value)) return 1;
  cur_ratio.store(ratio);
  owner->queue_load(g_threadpool);
  return 1;
}

std::string REN_eval_texsize::task_debug_name() { return owner ? owner->path : std::string(); }
