/*
 * Draws one aircraft icon as a textured square: the side view stays upright and only swaps its
 * left and right texture edges, while any other texture has its corners turned clockwise about (x,
 * y) by the heading.
 */
#include <cmath>

#include "ogl/ogl_draw.h"
#include "world/cockpit_pass.h"

namespace {
constexpr float deg_to_rad = 0.017453292519943295f;
// The side view faces right; past 90 degrees of heading it is mirrored to
// face left.
constexpr float side_icon_mirror_deg = 90.0f;
constexpr int icon_bind_mode = 23;
constexpr ogl_al_mode icon_blend = 1;
}  // namespace

void plot_acf_icon(int texture, float x, float y, float heading_deg, float half_size, int colour)
{
  const float h = half_size;
  if (texture == acf_icon_side_tex) {
    const float s_left = heading_deg >= side_icon_mirror_deg ? 1.0f : 0.0f;
    const float s_right = 1.0f - s_left;
    OGL_2dquad(texture, colour, 1.0f, x - h, y - h, s_left, 0.0f, x - h, y + h, s_left, 1.0f, x + h, y + h, s_right,
               1.0f, x + h, y - h, s_right, 0.0f, 1, icon_blend, icon_bind_mode);
    return;
  }
  // At heading 0, c is half_size and s is 0, which gives an upright square; at 90 they trade
  // values and the texture's top edge faces right.
  const float c = std::cos(heading_deg * deg_to_rad) * h;
  const float s = std::sin(heading_deg * deg_to_rad) * h;
  OGL_2dquad(texture, colour, 1.0f, x - c - s, y - c + s, 0.0f, 0.0f, x - c + s, y + c + s, 0.0f, 1.0f, x + c + s,
             y + c - s, 1.0f, 1.0f, x + c - s, y - c - s, 1.0f, 0.0f, 1, icon_blend, icon_bind_mode);
}
