// The planet window (window 16): choose where a flight starts by pointing
// at a globe.
#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <string>

#include "apt/apt_tables.h"
#include "fm/flt.h"
#include "ogl/gl_state.h"
#include "ogl/ogl_draw_origin.h"
#include "ogl/ogl_number.h"
#include "ogl/ogl_string.h"
#include "placement/reset_flt.h"
#include "shell/shell_globals.h"
#include "sim/snap.h"
#include "sky/sky_colors.h"
#include "sim/xtim.h"
#include "tex/tman.h"
#include "ui/btn_frame.h"
#include "ui/btn_window.h"
#include "ui/wins.h"
#include "utl/geoid.h"
#include "utl/translate.h"
#include "views/button_pan_zoom.h"
#include "views/pmap.h"
#include "windows/plan.h"
#include "windows/plan_tiles.h"
#include "world/colr.h"

namespace {

constexpr int col_globe = 61, col_airport = 61, col_plane = 98, col_cross = 70, col_text = 56;
constexpr int col_path = 101, col_path_mark = 102;
constexpr int kind_ramp = 9, kind_takeoff = 10;
constexpr float deg = 0.017453293f;

// Takes off or adds whole turns until the angle lies in -180..180, so 190 becomes -170. Both ends
// stay as they are, so 180 and -180 can each come out.
float wrap180(float a)
{
  while (a > 180.0f) a -= 360.0f;
  while (a < -180.0f) a += 360.0f;
  return a;
}

float unit_random() { return static_cast<float>(std::rand()) / 2147483648.0f; }

// Latitude and longitude on a sphere of the given radius: latitude lat at
// polar angle lat + 90 from the south pole, longitude at column lon + 180.
void globe_point(float lat, float lon, float radius, float out[3])
{
  // The north pole comes out on +y, latitude 0 longitude 0 on +x, and latitude 0 longitude -90 on
  // +z, the side that faces us when lon_angle and lat_angle are both 0.
  const float a = (lat + 90.0f) * deg, c = (lon + 180.0f) * deg;
  out[0] = -std::sin(a) * std::cos(c) * radius;
  out[1] = -std::cos(a) * radius;
  out[2] = std::sin(a) * std::sin(c) * radius;
}

// Draws 180 strips of one degree of latitude, south to north, with the same formula as globe_point
// at radius 1, so airports and markers sit on this surface. first_col is 0 or 180, so the tables
// are read up to index 360.
void draw_hemisphere(int tex, int first_col, float s0)
{
  if (tman.tex_exists(tex)) tman.bind_ref(tex, 0, 0);
  for (int r = 0; r < 180; ++r) {
    glBegin(GL_QUAD_STRIP);
    for (int c = first_col; c <= first_col + 180; ++c) {
      for (int rr = r; rr <= r + 1; ++rr) {
        const float p[3] = {-lookup_sin[rr] * lookup_cos[c], -lookup_cos[rr], lookup_sin[rr] * lookup_sin[c]};
        // On a unit sphere a point is its own normal. One normal is set per column and serves both
        // of its vertices.
        if (rr == r) glNormal3fv(p);
        // s0 shifts the columns so each image spans 0 to 1: with s0 at 1, column 180 gives 0 and
        // column 360 gives 1.
        glTexCoord2f(static_cast<float>(c) / 180.0f - s0, static_cast<float>(rr) / 180.0f);
        glVertex3fv(p);
      }
    }
    glEnd();
  }
}

// The airport nearest the point, by plain degrees; the earlier one on a tie.
int nearest_airport(float lat, float lon)
{
  // Stays -1 when no airport has a runway, which the caller takes as nothing to place.
  int best = -1;
  float best_d = 0.0f;
  for (std::size_t i = 0; i < vec_apt.size(); ++i) {
    if (vec_apt[i].runways.empty()) continue;
    const auto& r = vec_apt[i].runways[0];
    const float d = std::hypot(static_cast<float>(r.end1_lon) - lon, static_cast<float>(r.end1_lat) - lat);
    if (best < 0 || d < best_d) {
      best = static_cast<int>(i);
      best_d = d;
    }
  }
  return best;
}

}  // namespace

void plan_class::plan_wind()
{
  static float lon_angle = unit_random() * 360.0f - 180.0f;
  static float lat_angle = unit_random() * 90.0f - 45.0f;

  const float W = wins.box_dx - 125.0f, H = wins.box_dy - 30.0f;
  BTN_fillwin(1, 24);
  BTN_frame2(18, 10.0f, 10.0f, W - 10.0f, H - 10.0f, "", 1.0f);

  // The globe swings toward the heading and pitch the keys set.
  const float dt = xtim.frame_period;
  // Each frame closes 10 * dt of the remaining gap: at 0.02 s a gap of 50 degrees shrinks by 10.
  // Wrapping the difference turns the short way, so 170 to -170 is a swing of 20 degrees, not 340.
  lon_angle = wrap180(lon_angle + 10.0f * dt * wrap180(pmap.map_3d_heading - lon_angle));
  lat_angle = std::clamp(lat_angle + 10.0f * dt * std::clamp(-pmap.map_3d_pitch - lat_angle, -90.0f, 90.0f), -90.0f, 90.0f);

  // The rectangle spans 180 degrees each way around the point facing us.
  const float mx = mnw.mouse_x, my = mnw.mouse_y;
  // The left edge, x 10, gives -90, the middle 0 and the right edge 90; a mouse outside is held at
  // the ends. The test for 10 keeps a rectangle of no width from dividing by zero.
  const float off_x = W == 10.0f ? 0.0f : std::clamp(180.0f / (W - 10.0f) * (mx - 10.0f) - 90.0f, -90.0f, 90.0f);
  const float off_y = H == 10.0f ? 0.0f : std::clamp(180.0f / (H - 10.0f) * (my - 10.0f) - 90.0f, -90.0f, 90.0f);
  // With lon_angle at 0, longitude -90 faces us, and turning the globe by 30 brings -120 to the
  // middle, hence the two subtractions.
  const float sel_lon = wrap180(off_x - lon_angle - 90.0f);
  const float sel_lat = std::clamp(off_y + lat_angle, -90.0f, 90.0f);

  // A perspective view into the rectangle, composed with the window's own
  // 2-D view (which is affine, so the perspective divide survives).
  float ox = 0.0f, oy = 0.0f;
  OGL_draw_origin(ox, oy);
  const float aspect = (H - 10.0f) / (W - 10.0f);
  // Half the view's width at distance 1. At map_scale 1 the view reaches 10/7 either side at the
  // globe's distance of 10, so the globe of radius 1 fills about 70% of the width; a larger scale
  // enlarges it.
  const float t = 1.0f / (7.0f * pmap.map_scale);
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  // These act on a vertex last to first: the frustum brings it to -1..1, the scale stretches that
  // to half the rectangle each way, and the shift centres it, before the window's own projection
  // applies.
  glTranslatef(ox + 0.5f * (10.0f + W), oy + 0.5f * (10.0f + H), 0.0f);
  glScalef(0.5f * (W - 10.0f), 0.5f * (H - 10.0f), -1.0f);
  glFrustum(-t, t, -t * aspect, t * aspect, 1.0, 10.0);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  const GLfloat ambient[] = {0.25f, 0.25f, 0.25f, 1.0f}, diffuse[] = {0.75f, 0.75f, 0.75f, 1.0f};
  const GLfloat light_dir[] = {0.707f, 0.0f, 0.707f, 0.0f};
  glLightfv(GL_LIGHT0, GL_AMBIENT, ambient);
  glLightfv(GL_LIGHT0, GL_DIFFUSE, diffuse);
  // The position is transformed by the modelview current at this call, so setting it before the
  // rotations keeps the light fixed to the viewer while the globe turns. The zero w makes it a
  // direction.
  glLightfv(GL_LIGHT0, GL_POSITION, light_dir);
  // The far side of the globe fades into the sky's colour.
  const GLfloat sky[] = {skyc.raw_sky_r(), skyc.raw_sky_g(), skyc.raw_sky_b(), 1.0f};
  glFogfv(GL_FOG_COLOR, sky);
  glFogi(GL_FOG_MODE, GL_LINEAR);
  // The globe's centre is 10 away and its nearest surface 9, so the fog grows from none at the
  // front to full at the centre's depth.
  glFogf(GL_FOG_START, 9.0f);
  glFogf(GL_FOG_END, 10.0f);
  glTranslatef(0.0f, 0.0f, -10.0f);
  glRotatef(lat_angle, 1.0f, 0.0f, 0.0f);
  glRotatef(lon_angle, 0.0f, 1.0f, 0.0f);

  // The window's view flips depth, so the globe's facing is not culled.
  glPushAttrib(GL_POLYGON_BIT);
  glDisable(GL_CULL_FACE);
  OGL_setstate(0, tman.tex_exists(plan_tex_west) ? 1 : 0, 0, 0, 1, 1);
  glEnable(GL_COLOR_MATERIAL);
  colr.set_index(col_globe, 1.0f);
  draw_hemisphere(plan_tex_west, 0, 0.0f);
  OGL_setstate(0, tman.tex_exists(plan_tex_east) ? 1 : 0, 0, 0, 1, 1);
  colr.set_index(col_globe, 1.0f);
  draw_hemisphere(plan_tex_east, 180, 1.0f);
  glDisable(GL_COLOR_MATERIAL);
  glPopAttrib();

  // Airports and the path in the fog; the aircraft and the selection clear.
  OGL_setstate(0, 0, 1, 1, 1, 1);
  colr.set_index(col_airport, 0.25f);
  glBegin(GL_POINTS);
  for (const auto& apt : vec_apt) {
    if (apt.runways.empty()) continue;
    float p[3];
    globe_point(static_cast<float>(apt.runways[0].end1_lat), static_cast<float>(apt.runways[0].end1_lon), 1.0f, p);
    glVertex3fv(p);
  }
  glEnd();
  // The recorded flight path, every third sample in the other colour.
  const snap_class& record = snap[0];
  if (record.size() > 0) {
    const float* px = record.items.float_lane(0).data();
    const float* py = record.items.float_lane(1).data();
    const float* pz = record.items.float_lane(2).data();
    glBegin(GL_LINE_STRIP);
    for (int k = 0; k < record.size(); ++k) {
      double lon = 0.0, lat = 0.0, ele = 0.0;
      geoid.xyz_to_lle(px[k], py[k], pz[k], lon, lat, ele);
      colr.set_index(k % 3 == 0 ? col_path_mark : col_path, 0.5f);
      float p[3];
      // The height is scaled to the globe's radius of 1, so an elevation of a hundredth of
      // geoid.radius is drawn at 1.01.
      globe_point(static_cast<float>(lat), wrap180(static_cast<float>(lon)),
                  1.0f + static_cast<float>(ele / geoid.radius), p);
      glVertex3fv(p);
    }
    glEnd();
  }
  // Undoes the globe's two rotations in reverse order at the marker's point, so the shape lies
  // flat to the viewer with heading 0 up the window. glRotatef turns anticlockwise for positive
  // angles, hence the minus on heading.
  const auto marker = [&](float lat, float lon, float radius, float heading, int col, float alpha, bool square) {
    float p[3];
    globe_point(lat, lon, radius, p);
    glPushMatrix();
    glTranslatef(p[0], p[1], p[2]);
    glRotatef(-lon_angle, 0.0f, 1.0f, 0.0f);
    glRotatef(-lat_angle, 1.0f, 0.0f, 0.0f);
    glRotatef(-heading, 0.0f, 0.0f, 1.0f);
    colr.set_index(col, alpha);
    if (square) {
      glBegin(GL_QUADS);
      glVertex2f(-0.05f, -0.05f);
      glVertex2f(0.05f, -0.05f);
      glVertex2f(0.05f, 0.05f);
      glVertex2f(-0.05f, 0.05f);
      glEnd();
    } else {
      glBegin(GL_LINES);
      glVertex2f(-0.02f, 0.0f);
      glVertex2f(0.02f, 0.0f);
      glVertex2f(0.0f, -0.02f);
      glVertex2f(0.0f, 0.02f);
      glEnd();
    }
    glPopMatrix();
  };
  OGL_setstate(1, 0, 1, 1, 1, 1);
  if (!flt.empty()) {
    const flt_class& f = flt[0];
    const float radius = 1.0f + static_cast<float>(f.ele_mtr / geoid.radius);
    marker(static_cast<float>(f.lat_deg), static_cast<float>(f.lon_deg), radius, f.psi, col_plane, 1.0f, true);
  }
  marker(sel_lat, sel_lon, 1.0f, 0.0f, col_cross, 0.25f, false);

  glPopMatrix();
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  OGL_setstate(1, 1, 1, 1, 1, 1);

  const char* lines[] = {"Move the mouse around the window to select a location to place your plane.",
                         "The arrow keys rotate the planet, +/- keys zoom.",
                         "Just zap the window to AVOID placing the aircraft.", "Current selection latitude:",
                         "Current selection longitude:"};
  for (int k = 0; k < 5; ++k)
    OGL_string(col_text, 20.0f, 60.0f - 10.0f * static_cast<float>(k), UTL_translate_string(lines[k]), 9999.0f,
               charset_prop, just_left);
  OGL_number(col_text, 200.0f, 30.0f, sel_lat, 2, 0, charset_prop, sf_plain, just_left);
  OGL_number(col_text, 200.0f, 20.0f, sel_lon, 3, 0, charset_prop, sf_plain, just_left);
  button_pan_zoom(wins.box_dx - 58.0f, 85.0f);

  // A click on the globe starts there; with no airport nothing is placed.
  if (mnw.mouse_went_down && mx >= 10.0f && mx <= W && my >= 10.0f && my <= H) {
    const int apt = nearest_airport(sel_lat, sel_lon);
    if (apt >= 0) {
      stg.current_apt = apt;
      reset_flt.init_flt_p_apt(0, stg.start_onramp ? kind_ramp : kind_takeoff, apt, 0, 0, false);
    }
    // Runs after a click on the globe whether or not an airport was found.
    wins.start_win(0);
  }
}
