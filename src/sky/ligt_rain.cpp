// Rain, snow and hail streaks around the camera: one random field of short
// lines in a 25 m cell, repeated over 3 x 3 x 3 cells ahead of the camera
// in three shifted layers; "rain.glsl" stretches each line along the drops'
// motion past the camera, so the field scrolls as the camera flies.
#include "sky/ligt_rain.h"

#include <GL/gl.h>

#include <cmath>
#include <cstdlib>

#include "fm/flt.h"
#include "ogl/gl_ext.h"
#include "ogl/gl_state.h"
#include "shaders/ogl_shader.h"
#include "sim/xtim.h"
#include "sky/ligt.h"
#include "utl/geoid.h"
#include "views/zoom.h"
#include "world/colr.h"

namespace {

constexpr int drop_count = 500;
constexpr float cell_mtr = 25.0f;
constexpr float half_cell = cell_mtr / 2.0f;
// Half the width of the 75 m block of cells, so centring it this far ahead leaves the camera at
// its near side.
constexpr float ahead_mtr = 1.5f * cell_mtr;
constexpr float layer_shift_mtr = 2.5f;
constexpr float min_ratio = 0.01f;
constexpr float deg_to_rad = 0.017453293f;
constexpr int vertex_floats = 5;

const char* const rain_uniforms[] = {"u_fade_distance", nullptr};

float signed_root(float x) { return std::copysign(std::sqrt(std::fabs(x)), x); }
float signed_pow(float x, float p) { return std::copysign(std::pow(std::fabs(x), p), x); }
float rand_unit() { return static_cast<float>(std::rand()) / (static_cast<float>(RAND_MAX) + 1.0f); }

// Moves by whole cells, 13 to -12 for example. The field repeats every cell, so such a jump does
// not show.
float wrap_cell(float v)
{
  while (v > half_cell) v -= cell_mtr;
  while (v < -half_cell) v += cell_mtr;
  return v;
}

// State kept from frame to frame: the fixed random lines, the camera's last position and velocity,
// and the scroll offset. dob_prd holds the last usable frame period and starts above zero because
// it is a divisor.
struct streak_field {
  OGL_shader* shader = nullptr;
  float verts[2 * drop_count * vertex_floats] = {};
  double view_old[3] = {};
  double view_vel[3] = {};
  double dob_prd = 0.01;
  bool has_old = false;
  float osx = 0.0f, osy = 0.0f, osz = 0.0f;
};

// Built on first use and kept for good. Both ends of a line share one position within 12.5 m of
// the cell's centre; the fourth float, 0 or 1, tells the shader which end it has.
streak_field& field()
{
  static streak_field* f = [] {
    auto* s = new streak_field;
    for (int i = 0; i < drop_count; ++i) {
      float p[3];
      for (float& c : p) c = (rand_unit() * 50.0f - 25.0f) * 0.5f;
      for (int end = 0; end < 2; ++end) {
        float* v = &s->verts[(2 * i + end) * vertex_floats];
        v[0] = p[0], v[1] = p[1], v[2] = p[2], v[3] = static_cast<float>(end), v[4] = 0.0f;
      }
    }
    return s;
  }();
  return *f;
}

}  // namespace

// Hail must exceed both others to win, and rain wins a tie with snow. Speed thins the result: a
// rain ratio of 0.25 at 100 m/s gives 0.6 / 1.2 * 0.5 = 0.25.
precip_look precip_look_for(float r, float s, float h, float v)
{
  precip_look l;
  if (r < min_ratio && s < min_ratio && h < min_ratio) return l;
  if (h > std::max(r, s)) {
    l = {precip_kind::hail, 0.6f / (1.0f + 0.002f * v) * signed_root(h), 25.722223f, 0.5f, 0.5f, {0.2f, 0.6f, 1.0f}};
  } else if (r >= s) {
    l = {precip_kind::rain, 0.6f / (1.0f + 0.002f * v) * signed_root(r), 7.716667f, 0.6f, 1.5f, {0.2f, 0.6f, 1.0f}};
  } else {
    l = {precip_kind::snow, 0.9f / (1.0f + 0.006f * v) * signed_root(s), 1.5433334f, 1.0f, 1.5f, {0.8f, 0.9f, 1.0f}};
  }
  // Speed can push the intensity under the minimum even when the ratio was above it.
  if (l.intensity < min_ratio) l.kind = precip_kind::none;
  return l;
}

void ligt_class::rain_plot()
{
  double lon = 0.0, lat = 0.0, ele = 0.0;
  geoid.xyz_to_lle(zoom.cam_x, zoom.cam_y, zoom.cam_z, lon, lat, ele);
  float ratios[6] = {};
  if (!flt.empty())
    flt[0].wxr.get_wxr_rats(static_cast<float>(lon), static_cast<float>(lat), static_cast<float>(zoom.cam_ele),
                            static_cast<float>(zoom.cam_ele - zoom.cam_agl), &ratios[0], &ratios[1],
                            &ratios[2], &ratios[3], &ratios[4], &ratios[5]);
  // Stored even when nothing is drawn, and as zeros without an aircraft. wind_plot takes its rain
  // and snow from entries 2 and 3, so it depends on this call coming first.
  zoom.cam_wxr_rats[0] = ratios[0];
  zoom.cam_wxr_rats[1] = ratios[2];
  zoom.cam_wxr_rats[2] = ratios[3];
  zoom.cam_wxr_rats[3] = ratios[4];
  rain_draw(ratios[3], ratios[4], ratios[5]);
}

void ligt_class::rain_draw(float r, float s, float h)
{
  streak_draws = 0;
  if (r < min_ratio && s < min_ratio && h < min_ratio) return;
  streak_field& f = field();
  const double cam[3] = {zoom.cam_x, zoom.cam_y, zoom.cam_z};
  // Starting from the present position makes the first velocity zero instead of a leap from the
  // origin.
  if (!f.has_old) {
    for (int a = 0; a < 3; ++a) f.view_old[a] = cam[a];
    f.has_old = true;
  }
  const bool running = xtim.sim_speed != 0.0f;
  // Velocity comes from the change in camera position. During a pause the last velocity and period
  // are kept, so the streaks hold their length while the scroll stands still.
  if (running && xtim.frame_period > 0.0f) {
    f.dob_prd = xtim.frame_period;
    for (int a = 0; a < 3; ++a) {
      f.view_vel[a] = (cam[a] - f.view_old[a]) / f.dob_prd;
      f.view_old[a] = cam[a];
    }
  }
  const float speed = static_cast<float>(std::sqrt(f.view_vel[0] * f.view_vel[0] + f.view_vel[1] * f.view_vel[1] +
                                                   f.view_vel[2] * f.view_vel[2]));
  const precip_look look = precip_look_for(r, s, h, speed);
  if (look.kind == precip_kind::none) return;

  float w[3] = {};
  if (!flt.empty()) w[0] = flt[0].wind.wind_now_x_msc, w[1] = flt[0].wind.wind_now_y_msc, w[2] = flt[0].wind.wind_now_z_msc;
  const float t = static_cast<float>(f.dob_prd);
  // Drop motion relative to the camera over one frame. With no wind and a resting camera, rain
  // over 0.02 s gives a dy of about -0.154 m.
  const float dx = (w[0] - static_cast<float>(f.view_vel[0])) * t;
  const float dy = (w[1] - look.fall_msc - static_cast<float>(f.view_vel[1])) * t;
  const float dz = (w[2] - static_cast<float>(f.view_vel[2])) * t;
  if (running) {
    // The offset is subtracted again where the cells are placed, so subtracting the motion here
    // moves the drops along it.
    f.osx = wrap_cell(f.osx - dx);
    f.osy = wrap_cell(f.osy - dy);
    f.osz = wrap_cell(f.osz - dz);
  }
  if (glExt.glsl_avail == 0) return;
  if (f.shader == nullptr) f.shader = new OGL_shader("rain.glsl", nullptr, "rain.glsl", nullptr, rain_uniforms, nullptr);

  OGL_setstate(1, 0, 1, 1, 0, 1);
  f.shader->bind();
  f.shader->uniform2f(0, -0.02f, 1.5f);
  // With no buffer bound, the pointers below are read as addresses in the field's own array, which
  // lives on between frames.
  OGL_bind_vbo(0);
  OGL_setclientstate(0, 0, 1);
  glVertexPointer(3, GL_FLOAT, vertex_floats * sizeof(float), f.verts);
  glTexCoordPointer(2, GL_FLOAT, vertex_floats * sizeof(float), f.verts + 3);

  const float hd = static_cast<float>(zoom.cam_psi) * deg_to_rad, pt = static_cast<float>(zoom.cam_the) * deg_to_rad;
  const double C[3] = {cam[0] + ahead_mtr * std::sin(hd) * std::cos(pt), cam[1] + ahead_mtr * std::sin(pt),
                       cam[2] - ahead_mtr * std::cos(hd) * std::cos(pt)};
  const float inv_gamma = 1.0f / colr.gamma;
  const float* lvl = colr.cockpit_light_level;
  // Each layer repeats the same lines, moved 2.5 m along all three axes and with its own alpha, so
  // the copies do not coincide.
  for (int L = -1; L <= 1; ++L) {
    const float la = look.layer_alpha[L + 1];
    const float k = la * look.colour_scale;
    glColor4f(signed_pow(lvl[0], inv_gamma) * k, signed_pow(lvl[1], inv_gamma) * k, signed_pow(lvl[2], inv_gamma) * k,
              la * look.intensity);
    // Texture unit 1 carries the motion that stretches the lines: for that -0.154 m of rain, 1.5
    // times as much, about -0.231 m.
    glMultiTexCoord3f(GL_TEXTURE1, look.streak * dx, look.streak * dy, look.streak * dz);
    const float shift = layer_shift_mtr * static_cast<float>(L);
    for (int i = -1; i <= 1; ++i)
      for (int j = -1; j <= 1; ++j)
        for (int kk = -1; kk <= 1; ++kk) {
          // Texture unit 2 carries the cell's position, so one vertex array serves all 27 cells of
          // a layer; a full draw makes 81 calls.
          glMultiTexCoord3f(GL_TEXTURE2, static_cast<float>(C[0] - f.osx + cell_mtr * i + shift),
                            static_cast<float>(C[1] - f.osy + cell_mtr * j + shift),
                            static_cast<float>(C[2] - f.osz + cell_mtr * kk + shift));
          glDrawArrays(GL_LINES, 0, 2 * drop_count);
          ++streak_draws;
        }
  }
  OGL_setclientstate(0, 0, 0);
  OGL_shader::unbind_shaders();
}
