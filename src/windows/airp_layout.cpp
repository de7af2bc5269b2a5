#include "windows/airp_layout.h"

#include <algorithm>
#include <vector>

#include "apt/apt_tables.h"
#include "ogl/gl_ext.h"
#include "ogl/gl_state.h"
#include "ogl/ogl_draw_origin.h"
#include "scenery/apt_raster.h"
#include "utl/geoid.h"
#include "world/colr.h"

namespace {

constexpr int col_pavement = 56;  // the glass text colour
constexpr float margin = 0.9f;    // of the frame the drawing may fill

struct layout_cache {
  std::vector<float> tris_for_now;
  float xyz_min[3] = {};
  float xyz_max[3] = {};
  int airport_for_now = -1;
};

}  // namespace

void airp_layout(int apt, float left, float bottom, float w, float h)
{
  if (apt < 0 || static_cast<std::size_t>(apt) >= vec_apt.size()) return;
  const vec_apt_struct& a = vec_apt[static_cast<std::size_t>(apt)];
  if (a.runways.empty()) return;
  static layout_cache c;
  if (c.airport_for_now != apt) {
    // A frame of our own centred on the airport, so the world's is untouched.
    UTL_geoid frame = geoid;
    frame.listeners.clear();
    frame.set_center(static_cast<float>(a.runways[0].end1_lon), static_cast<float>(a.runways[0].end1_lat));
    REN_tris_for_apt(apt, frame, c.tris_for_now, c.xyz_min, c.xyz_max);
    c.airport_for_now = apt;
  }
  if (c.tris_for_now.empty()) return;

  // Seen from straight above with north up: x east, z south, the larger
  // extent fitted into the frame.
  const float ex = std::max(c.xyz_max[0] - c.xyz_min[0], 1.0f);
  const float ez = std::max(c.xyz_max[2] - c.xyz_min[2], 1.0f);
  const float scale = margin * std::min(w / ex, h / ez);
  const float cx = (c.xyz_min[0] + c.xyz_max[0]) * 0.5f, cz = (c.xyz_min[2] + c.xyz_max[2]) * 0.5f;
  // Raw vertices, so the window's origin is added here as the 2-D calls do.
  float ox = 0.0f, oy = 0.0f;
  OGL_draw_origin(ox, oy);
  const float mx = ox + left + w * 0.5f, my = oy + bottom + h * 0.5f;

  OGL_setstate(1, 0, 1, 0, 1, 1);
  colr.set_index(col_pavement, 1.0f);
  glBegin(GL_TRIANGLES);
  for (std::size_t i = 0; i + 2 < c.tris_for_now.size(); i += 3)
    glVertex2f(mx + (c.tris_for_now[i] - cx) * scale, my - (c.tris_for_now[i + 2] - cz) * scale);
  glEnd();
}
