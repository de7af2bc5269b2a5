#include "world/colour_calibration.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "ogl/gl_ext.h"
#include "ogl/gl_state.h"
#include "shell/shell_globals.h"
#include "tex/tman.h"
#include "ui/wins.h"
#include "utl/stats.h"

UTL_stat g_color_browser("debug/color_calibration", stat_control, 0.0f);
UTL_stat g_color_browser_steps("color_browser/steps", stat_control, 8.0f);
UTL_stat g_color_browser_srgb_tex("color_browser/srgb_texture", stat_control, 0.0f);
UTL_stat g_color_browser_srgb_fb("color_browser/srgb_framebuffer", stat_control, 0.0f);
UTL_stat g_color_browser_gamma("color_browser/gamma", stat_control, 1.0f);
UTL_stat g_color_browser_lite_gamma("color_browser/lite_gamma", stat_control, 1.0f);
UTL_stat g_color_browser_quant("color_browser/quant", stat_control, 256.0f);

namespace {

constexpr float band_left = 24.0f, band_right = 1000.0f, band_width = 976.0f;
constexpr float wedge_bottom = 180.0f, wedge_top = 280.0f;
constexpr float test_tex_bottom = 50.0f, test_tex_top = 150.0f;
constexpr float ramp_left = 24.0f, ramp_right = 1024.0f;
constexpr float green_bottom = 725.0f, red_bottom = 700.0f, ramp_top = 750.0f;

constexpr int gray_test_slot = 4;
constexpr int gray_test_flags = 0x180241;  // RGB, nearest, never compressed, full size, no gamma
// One 4 x 4 DXT1 block: colour 0 green 0x03E0, colour 1 red 0x7800, each row
// of indices 0x29: red, two mixes, green.
constexpr unsigned char dxt1_block[8] = {0xE0, 0x03, 0x00, 0x78, 0x29, 0x29, 0x29, 0x29};

// The cylinder, seen from 25 units away through a 45-degree lens.
constexpr double lens_fov_deg = 45.0, lens_aspect = 1.3333, lens_near = 1.0, lens_far = 50.0;
constexpr float eye_distance = 25.0f;
constexpr float cyl_radius = 5.0f, cyl_bottom = -2.0f, cyl_height = 7.0f;
constexpr double deg_to_rad = 0.017453292519943295;
constexpr int max_steps = 1024;

float step_value(int i, int n) { return n == 1 ? 0.5f : std::clamp(static_cast<float>(i - 1) / (n - 1), 0.0f, 1.0f); }

// The next power of two at or above the steps setting, at least 1; capped
// where the wedges would be narrower than a pixel (a huge setting would
// otherwise overrun the scratch image).
int colour_calibration_steps(float steps)
{
  int n = 1;
  while (n < steps && n < max_steps) n *= 2;
  return n;
}

// The grey of wedge i (1 to n) for a gamma and quantisation levels.
float colour_calibration_wedge_grey(int i, int n, double gamma, float quant)
{
  const double v = step_value(i, n);
  // No levels would divide by zero: the grey then stays unquantised.
  const double q = quant > 0.0f ? std::round(static_cast<float>(std::pow(v, gamma) * quant)) / quant
                                : std::pow(v, gamma);
  return static_cast<float>(std::pow(q, 1.0 / gamma));
}

void plain_state(int units) { OGL_setstate(1, units, 1, 1, 1, 1); }

void quad(float x0, float y0, float x1, float y1)
{
  glBegin(GL_QUADS);
  glTexCoord2f(0.0f, 0.0f);
  glVertex2f(x0, y0);
  glTexCoord2f(1.0f, 0.0f);
  glVertex2f(x1, y0);
  glTexCoord2f(1.0f, 1.0f);
  glVertex2f(x1, y1);
  glTexCoord2f(0.0f, 1.0f);
  glVertex2f(x0, y1);
  glEnd();
}

void wedges(int n, double gamma, float quant)
{
  plain_state(0);
  for (int i = 1; i <= n; ++i) {
    const float g = colour_calibration_wedge_grey(i, n, gamma, quant);
    const float x0 = std::trunc(std::clamp(band_left + (i - 1) * band_width / n, band_left, band_right));
    const float x1 = std::clamp(band_left + i * band_width / n, band_left, band_right);
    glColor3f(g, g, g);
    quad(x0, wedge_bottom, x1, wedge_top);
  }
}

// The n x 1 grey image goes into slot 4 first, as the texture layer keeps
// it, and is then replaced by the compressed block that is drawn.
void test_texture(int n)
{
  plain_state(1);
  for (int i = 0; i < n; ++i) {
    const auto grey = static_cast<unsigned char>(
        n == 1 ? 127 : static_cast<int>(std::clamp(i * 255.0f / (n - 1), 0.0f, 255.0f)));
    std::memset(scratch_array + 3 * i, grey, 3);
  }
  tman.load_texture_mem_idx(gray_test_slot, gray_test_flags, scratch_array, n, 1, "gray_test");
  tman.bind_ref(gray_test_slot, 0, 0);
  if (glExt.glCompressedTexImage2DARB) {
    const GLenum format =
        g_color_browser_srgb_tex.value != 0.0f ? GL_COMPRESSED_SRGB_S3TC_DXT1_EXT : GL_COMPRESSED_RGB_S3TC_DXT1_EXT;
    glExt.glCompressedTexImage2DARB(GL_TEXTURE_2D, 0, format, 4, 4, 0, sizeof dxt1_block, dxt1_block);
  }
}

void ramps()
{
  plain_state(0);
  glColor4f(0.0f, 1.0f, 0.0f, 1.0f);
  quad(ramp_left, green_bottom, ramp_right, ramp_top);
  glBegin(GL_QUADS);
  glColor4f(1.0f, 0.0f, 0.0f, 1.0f);
  glVertex2f(ramp_left, red_bottom);
  glColor4f(1.0f, 0.0f, 0.0f, 0.0f);
  glVertex2f(ramp_right, red_bottom);
  glVertex2f(ramp_right, ramp_top);
  glColor4f(1.0f, 0.0f, 0.0f, 1.0f);
  glVertex2f(ramp_left, ramp_top);
  glEnd();
}

// A power that keeps the sign: the far half of the cylinder (negative
// shade) stays dark for any lighting gamma instead of turning undefined.
double signed_pow(double x, double p) { return x < 0.0 ? -std::pow(-x, p) : std::pow(x, p); }

void cylinder(int n, double gamma, double lite_gamma)
{
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  const double top = lens_near * std::tan(0.5 * lens_fov_deg * deg_to_rad);
  glFrustum(-top * lens_aspect, top * lens_aspect, -top, top, lens_near, lens_far);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  glTranslatef(0.0f, 0.0f, -eye_distance);  // the eye on +z looking at the origin, y up
  plain_state(0);
  for (int i = 1; i <= n; ++i) {
    const float y0 = std::clamp(cyl_bottom + (i - 1) * cyl_height / n, cyl_bottom, cyl_bottom + cyl_height);
    const float y1 = std::clamp(cyl_bottom + i * cyl_height / n, cyl_bottom, cyl_bottom + cyl_height);
    const double lit = std::pow(std::pow(step_value(i, n), gamma), lite_gamma);
    glBegin(GL_QUAD_STRIP);
    for (int a = 0; a <= 360; ++a) {
      const double c = std::cos(a * deg_to_rad), s = std::sin(a * deg_to_rad);
      const auto grey = static_cast<float>(signed_pow(lit * c, 1.0 / lite_gamma));
      glColor3f(grey, grey, grey);
      glVertex3f(static_cast<float>(cyl_radius * c), y1, static_cast<float>(cyl_radius * s));
      glVertex3f(static_cast<float>(cyl_radius * c), y0, static_cast<float>(cyl_radius * s));
    }
    glEnd();
  }
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  glPopMatrix();
}

// The grey of the wedge under the pointer over the whole window, without
// quantisation.
void pointer_grey(int n, double gamma)
{
  const float x = mnw.mouse_x, y = mnw.mouse_y;
  if (x < band_left || x > band_right || y < wedge_bottom || y > wedge_top) return;
  const int k = static_cast<int>(std::clamp(static_cast<float>(n) / band_width * (x - band_left), 0.0f,
                                            static_cast<float>(n)));
  const float v = n == 1 ? 0.5f : std::clamp(static_cast<float>(k) / (n - 1), 0.0f, 1.0f);
  const auto g = static_cast<float>(std::pow(v, gamma));
  plain_state(0);
  glColor3f(g, g, g);
  quad(0.0f, 0.0f, wins.log_r - wins.log_l, wins.log_t - wins.log_b);
}

}  // namespace

void draw_colour_calibration()
{
  const int n = colour_calibration_steps(g_color_browser_steps.value);
  const double gamma = g_color_browser_gamma.value;
  const double lite_gamma = g_color_browser_lite_gamma.value;
  const bool srgb_fb = g_color_browser_srgb_fb.value != 0.0f;

  wedges(n, gamma, g_color_browser_quant.value);
  test_texture(n);
  if (srgb_fb) glEnable(GL_FRAMEBUFFER_SRGB);
  quad(band_left, test_tex_bottom, band_right, test_tex_top);
  ramps();
  cylinder(n, gamma, lite_gamma);
  if (srgb_fb) glDisable(GL_FRAMEBUFFER_SRGB);
  pointer_grey(n, gamma);
}

void WORLD_colour_calibration()
{
  if (g_color_browser.value != 0.0f) draw_colour_calibration();
}
