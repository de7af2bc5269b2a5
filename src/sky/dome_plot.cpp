#include "sky/dome.h"

#include <GL/gl.h>

#include <cmath>

#include "ogl/gl_state.h"
#include "sky/sky_colors.h"
#include "world/colr.h"

namespace {

constexpr float backdrop_radius = 100.0f;  // well inside any far clip
constexpr int backdrop_segments = 48;
constexpr int backdrop_bands = 12;  // above the horizon
constexpr double deg_to_rad = 0.017453294;

// The sky colour at elevation e (degrees): the horizon colour at and below
// the horizon, turning to the zenith colour quickly above it as a clear
// sky does.
void sky_colour_at(double e, float rgb[3])
{
  const double t = e <= 0.0 ? 0.0 : std::sqrt(std::sin(e * deg_to_rad));
  for (int c = 0; c < 3; ++c)
    rgb[c] = static_cast<float>(skyc.sky_rgb[c] + t * (skyc.sky_rgb[3 + c] - skyc.sky_rgb[c]));
  colr.apply_night_vision(rgb);
}

void vertex_at(double e, double a)
{
  float rgb[3];
  sky_colour_at(e, rgb);
  glColor3fv(rgb);
  const double ce = std::cos(e * deg_to_rad);
  glVertex3f(static_cast<float>(backdrop_radius * ce * std::sin(a)),
             static_cast<float>(backdrop_radius * std::sin(e * deg_to_rad)),
             static_cast<float>(-backdrop_radius * ce * std::cos(a)));
}

}  // namespace

dome_class dome;

void dome_class::dome_plot1(int, float, float, float, float, float, float)
{
  OGL_setstate(1, 0, 1, 0, 1, 1);
  // Seen from inside, whatever way the scene winds its front faces.
  OGL_set_two_sided(1);
  // From the nadir to the horizon in one band, then finer bands to the
  // zenith where the colour changes.
  double rows[backdrop_bands + 2];
  rows[0] = -90.0;
  for (int b = 0; b <= backdrop_bands; ++b) rows[b + 1] = 90.0 * b / backdrop_bands;
  for (int r = 0; r + 1 < backdrop_bands + 2; ++r) {
    glBegin(GL_TRIANGLE_STRIP);
    for (int s = 0; s <= backdrop_segments; ++s) {
      const double a = 2.0 * 3.14159265358979 * s / backdrop_segments;
      vertex_at(rows[r + 1], a);
      vertex_at(rows[r], a);
    }
    glEnd();
  }
  OGL_set_two_sided(0);
}

void dome_class::dome_plot2(int, float, float, float, float, float, float) {}
