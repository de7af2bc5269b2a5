// The sky background: the condition sets' 3-D sky textures blended by
// weight in "dome.glsl", on a dome of latitude bands around the camera, or
// with atmospheric scattering on a screen grid the shader colours by ray.
#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "ogl/gl_ext.h"
#include "ogl/gl_state.h"
#include "ogl/ogl_current_projection.h"
#include "render/ren_switches.h"
#include "shaders/ogl_shader.h"
#include "shaders/ogl_shader_conditional.h"
#include "shaders/terrain_setup_tunables.h"
#include "shell/shell_globals.h"
#include "sky/dome.h"
#include "sky/sky_tables.h"
#include "tex/tex_bind.h"
#include "tex/tman.h"
#include "utl/geoid.h"
#include "utl/stats.h"
#include "views/zoom.h"
#include "world/colr.h"

dome_class dome;

namespace {

constexpr double deg = 57.2957764;
constexpr int shadow_pass = 3;
constexpr int band_step = 15;
constexpr float horizon_span_deg = 30.0f;

UTL_stat proj_x_dim("dome/proj_x_dim", stat_control, 1.0f);
UTL_stat proj_y_dim("dome/proj_y_dim", stat_control, 1.0f);

const char* const dome_uniforms[] = {
    "corner_eye_tl", "corner_eye_tr", "corner_eye_bl", "corner_eye_br", "u_sun_dir", "u_od_scale", "u_scatter_gain",
    "u_gamma",       "u_tex_0",       "u_tex_1",       "u_tex_2",       "u_tex_3",   "u_tex_4",    "u_tex_5",
    "u_tex_6",       "u_tex_7",       "u_tex_8",       "u_tex_9",       "u_tex_ratios", "u_sigma_fog", "u_fog_rgb",
    nullptr};
// These values index dome_uniforms, so both must keep the same order. The list spells out ten
// u_tex names, and u_tex_ratios lands on its own name only while sky_set_count is 10.
enum {
  u_tl, u_tr, u_bl, u_br, u_sun_dir, u_od_scale, u_scatter_gain, u_gamma, u_tex_0,
  u_tex_ratios = u_tex_0 + sky_set_count, u_sigma_fog, u_fog_rgb
};
// The counts are numbers of values, not maxima: NUM_UNITS runs from 0 to sky_set_count. The order
// matches flags in dome_plot1.
const OGL_conditional_t dome_conditions[] = {{"SCATTERING", 2}, {"NUM_UNITS", sky_set_count + 1}, {nullptr, 0}};

// The shader family lives for the process; it is made at the first draw.
OGL_shader_conditional& dome_family()
{
  static auto* family =
      new OGL_shader_conditional("dome.glsl", nullptr, "dome.glsl", dome_uniforms, nullptr, dome_conditions, nullptr);
  return *family;
}

float dip_at(float height)
{
  // Heights below zero count as zero and give no dip. At 10000 metres the angle is acos(6378145 /
  // 6388145), about 3.2 degrees.
  const double h = height > 0.0f ? height : 0.0;
  const double R = geoid.radius > 0.0 ? geoid.radius : 6378145.0;
  return static_cast<float>(std::clamp(std::acos(R / (R + h)) * deg, 0.0, 45.0));
}

// The remainder of a negative number is negative in C++, so 360 is added before the second one:
// -90 reads entry 270.
float table_sin(int a) { return lookup_sin[(a % 360 + 360) % 360]; }
float table_cos(int a) { return lookup_cos[(a % 360 + 360) % 360]; }

void classic_dome(float sun_pitch, float sun_heading, float cam_lat, float cam_lon)
{
  // Third texture coordinate, from the sun's height: 0 with the sun about 8.4 degrees below the
  // horizontal, 0.5 on it and 1 at 8.4 degrees above.
  const float r = std::clamp((std::sin(sun_pitch / static_cast<float>(deg)) + 0.1455f) * 3.4364252f, 0.0f, 1.0f);
  const float radius = 0.99f * skyc.far_dis_clip;
  const float dip = dip_at(static_cast<float>(zoom.cam_ele));
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  // The dome is built around its own vertical axis. Turning it by the difference between the
  // geoid's latitude and longitude and the camera's keeps its horizon level at the camera instead
  // of at the geoid's point.
  glRotatef(static_cast<float>(geoid.lat_rad * deg) - cam_lat, 1.0f, 0.0f, 0.0f);
  glRotatef(cam_lon - static_cast<float>(geoid.lon_rad * deg), 0.0f, 0.0f, -1.0f);
  for (int lat = -90; lat < 90; lat += band_step) {
    glBegin(GL_QUAD_STRIP);
    for (int lon = 0; lon <= 360; lon += band_step) {
      // Angle from the sun's heading, folded into -180 to 180 so that both sides mirror each
      // other. Longitude 345 with the sun at 15 gives 330, then -30, and s = 0.833; s is 1 towards
      // the sun and 0 opposite it.
      float d = static_cast<float>(lon) - sun_heading;
      while (d < -180.0f) d += 360.0f;
      while (d > 180.0f) d -= 360.0f;
      const float s = 1.0f - std::fabs(d) / 180.0f;
      for (int edge : {lat, lat + band_step}) {
        // Counts from the visible horizon, not the horizontal: with a dip of 3 degrees the level
        // edge gets 0.1, and anything at or below the visible horizon gets 0.
        const float t = std::clamp((static_cast<float>(edge) + dip) / horizon_span_deg, 0.0f, 1.0f);
        glTexCoord3f(s, t, r);
        glVertex3f(radius * table_cos(edge) * table_sin(lon), radius * table_sin(edge),
                   -radius * table_cos(edge) * table_cos(lon));
      }
    }
    glEnd();
  }
  glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
  glPopMatrix();
}

// The screen grid of the scattering path, kept as a display list and
// rebuilt when its size tunables change.
void scattering_grid(float x, float y, float z)
{
  static GLuint list = 0;
  static int last_xdim = -1, last_ydim = -1;
  const int X = static_cast<int>(proj_x_dim.value), Y = static_cast<int>(proj_y_dim.value);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glTranslatef(-x, -y, -z);
  if (list == 0 || X != last_xdim || Y != last_ydim) {
    if (list) glDeleteLists(list, 1);
    list = glGenLists(1);
    last_xdim = X, last_ydim = Y;
    auto ratio = [](int n, int d) { return d == 0 ? 0.5f : std::clamp(static_cast<float>(n) / d, 0.0f, 1.0f); };
    glNewList(list, GL_COMPILE);
    glBegin(GL_QUADS);
    for (int i = 1; i <= X; ++i)
      for (int j = 0; j < Y; ++j) {
        const int corners[4][2] = {{i - 1, j}, {i, j}, {i, j + 1}, {i - 1, j + 1}};
        // The first coordinate comes from j and the second from i, both from 0 to 1. At the
        // default size of 1 by 1 the list holds a single square.
        for (const auto& c : corners) glVertex3f(ratio(c[1], Y), ratio(c[0], X), 0.0f);
      }
    glEnd();
    glEndList();
  }
  glCallList(list);
  glPopMatrix();
}

}  // namespace

float dome_class::dome_the_to_horiz() { return dip_at(static_cast<float>(zoom.cam_ele)); }

void dome_class::dome_plot1(int pass, float x, float y, float z, float heading, float pitch, float roll)
{
  int units[sky_set_count];
  float weights[sky_set_count];
  int n = 0;
  // Packs the sets in use to the front: texture unit i carries set units[i] and weights[i] belongs
  // to it. The shader variant, the texture bindings and the ratio upload all rely on this shared
  // order.
  for (int k = 0; k < sky_set_count; ++k)
    if (skyc.set_weight[k] > 0.0f) units[n] = k, weights[n++] = skyc.set_weight[k];

  const float p = skyc.pitch_deg[sky_sun] / static_cast<float>(deg), h = skyc.heading_deg[sky_sun] / static_cast<float>(deg);
  // Unit vector with y up: heading 0 points along -z and heading 90 along +x.
  const float sun[3] = {std::cos(p) * std::sin(h), std::sin(p), -std::cos(p) * std::cos(h)};
  const bool scattering = REN_use_scattering(pass);
  const bool shaders = glExt.glsl_avail != 0;

  OGL_shader_conditional& family = dome_family();
  const int32_t flags[2] = {scattering ? 1 : 0, n};
  const uint64_t id = family.id_from_flags(flags);
  if (shaders) {
    float bl[3] = {}, br[3] = {}, tl[3] = {}, tr[3] = {};
    OGL_get_frustum_corners(bl, br, tl, tr);
    family.bind(id);
    family.uniform3f(id, u_tl, tl[0], tl[1], tl[2]);
    family.uniform3f(id, u_tr, tr[0], tr[1], tr[2]);
    family.uniform3f(id, u_bl, bl[0], bl[1], bl[2]);
    family.uniform3f(id, u_br, br[0], br[1], br[2]);
    for (int k = 0; k < sky_set_count; ++k) family.uniform1i(id, u_tex_0 + k, k);
    family.uniform3f(id, u_sun_dir, sun[0], sun[1], sun[2]);
    family.uniform4f(id, u_od_scale, skyc.ral_scat * gScatterRaleighR.value, skyc.ral_scat * gScatterRaleighG.value,
                     skyc.ral_scat * gScatterRaleighB.value, skyc.mie_scat);
    family.uniform4f(id, u_scatter_gain, gInscatterGainRaleigh.value, gInscatterGainMie.value,
                     gAtmoScaleRaleigh.value, skyc.haze_scale);
    // The fallback also keeps the reciprocal below from dividing by zero.
    const float gamma = colr.gamma > 0.0f ? colr.gamma : 2.5f;
    family.uniform2f(id, u_gamma, gamma, 1.0f / gamma);
  }
  OGL_setstate(1, 0, 1, 0, 1, 1);
  for (int i = 0; i < n; ++i)
    if (tman.tex_exists(sky_dome_tex_slot + units[i])) tman.bind_ref(sky_dome_tex_slot + units[i], i, tex_mode_bind_only);
  if (shaders) {
    // The location is negative when the linked program has no such active uniform, and with no set
    // in use there is nothing to upload.
    const int loc = family.get_uniform_loc(id, u_tex_ratios);
    if (loc >= 0 && n > 0) glExt.glUniform1fvARB(loc, n, weights);
    family.uniform2f(id, u_sigma_fog, skyc.air_ratio, skyc.fog_open_ratio);
    family.uniform3f(id, u_fog_rgb, skyc.fog_col[0], skyc.fog_col[1], skyc.fog_col[2]);
  }
  // Without the shading language the heaviest set alone colours the sky.
  int heaviest = -1;
  for (int i = 0; i < n; ++i)
    if (heaviest < 0 || weights[i] > weights[heaviest]) heaviest = i;
  const bool fixed_3d = !shaders && heaviest >= 0 && tman.tex_exists(sky_dome_tex_slot + units[heaviest]);
  if (fixed_3d) {
    tman.bind_ref(sky_dome_tex_slot + units[heaviest], 0, 0);
    glEnable(GL_TEXTURE_3D);
    glColor3f(1.0f, 1.0f, 1.0f);
  }
  OGL_set_two_sided(1);
  // The grid's vertices are bare 0 to 1 coordinates that need the shader to mean anything, so
  // without shaders the banded dome is drawn even when scattering is on.
  if (scattering && shaders) {
    scattering_grid(x, y, z);
  } else {
    double lon = 0.0, lat = 0.0, ele = 0.0;
    geoid.xyz_to_lle(zoom.cam_x, zoom.cam_y, zoom.cam_z, lon, lat, ele);
    classic_dome(skyc.pitch_deg[sky_sun], skyc.heading_deg[sky_sun], static_cast<float>(lat), static_cast<float>(lon));
  }
  OGL_set_two_sided(0);
  if (fixed_3d) glDisable(GL_TEXTURE_3D);
  if (shaders) OGL_shader::unbind_shaders();

  // Comes after the dome so that the glare lies over it, and after the shader and 3-D texturing
  // are switched off.
  if (pass != shadow_pass) plot_2d_glares_internal(pass, x, y, z, heading, pitch, roll, 0);
  // Puts the placeholder back on unit 0, so that later drawing does not start with a sky or glow
  // texture bound there.
  if (tman.tex_exists(tman_placeholder_slot)) tman.bind_ref(tman_placeholder_slot, 0, tex_mode_bind_only);
}
