// One aircraft drawn into a rectangle of the window at a given pose with
// an orthographic camera, scaled to its size: the aircraft's flight state
// holds the pose for the length of the call.
#include <GL/gl.h>

#include <algorithm>
#include <cmath>

#include "acdraw/acdraw_state.h"
#include "fm/flt.h"
#include "obj/obj_common_state.h"
#include "obj/obj_lights.h"
#include "ogl/gl_state.h"
#include "ogl/ogl_camera.h"
#include "shaders/shader_state.h"
#include "shaders/terrain_switch.h"
#include "veh/veh.h"

namespace {

constexpr float deg_to_rad = 0.017453294f;
constexpr int weapon_stations_drawn = 24;

// The flight state fields that plot_plane_2D and set_attitude overwrite. A field newly written by
// either has to be added here, in save and in restore, or the simulated aircraft keeps the drawing
// pose.
struct saved_pose {
  double x, y, z;
  float psi, theta, phi;
  float q[4];
  float cp, sp, ch, sh, cr, sr;
};

saved_pose save(const flt_class& f)
{
  // The values are matched by position, so their order must follow the struct.
  return {f.local_x, f.local_y, f.local_z, f.psi, f.theta, f.phi, {f.q[0], f.q[1], f.q[2], f.q[3]},
          f.cp, f.sp, f.ch, f.sh, f.cr, f.sr};
}

void restore(flt_class& f, const saved_pose& s)
{
  f.local_x = s.x;
  f.local_y = s.y;
  f.local_z = s.z;
  f.psi = s.psi;
  f.theta = s.theta;
  f.phi = s.phi;
  for (int k = 0; k < 4; ++k) f.q[k] = s.q[k];
  f.cp = s.cp;
  f.sp = s.sp;
  f.ch = s.ch;
  f.sh = s.sh;
  f.cr = s.cr;
  f.sr = s.sr;
}

// The attitude quaternion and the sines and cosines from the angles.
void set_attitude(flt_class& f, float heading, float pitch, float roll)
{
  f.psi = heading;
  f.theta = pitch;
  f.phi = roll;
  // The quaternion needs half angles: a heading of 90 degrees alone gives q[0] and q[3] of about
  // 0.707 and zero for the others. The sines and cosines further down use the full angles.
  const float h = heading * deg_to_rad / 2.0f, p = pitch * deg_to_rad / 2.0f, r = roll * deg_to_rad / 2.0f;
  f.q[0] = std::cos(h) * std::cos(p) * std::cos(r) + std::sin(h) * std::sin(p) * std::sin(r);
  f.q[1] = std::cos(h) * std::cos(p) * std::sin(r) - std::sin(h) * std::sin(p) * std::cos(r);
  f.q[2] = std::cos(h) * std::sin(p) * std::cos(r) + std::sin(h) * std::cos(p) * std::sin(r);
  f.q[3] = -std::cos(h) * std::sin(p) * std::sin(r) + std::sin(h) * std::cos(p) * std::cos(r);
  f.cp = std::cos(pitch * deg_to_rad);
  f.sp = std::sin(pitch * deg_to_rad);
  f.ch = std::cos(heading * deg_to_rad);
  f.sh = std::sin(heading * deg_to_rad);
  f.cr = std::cos(roll * deg_to_rad);
  f.sr = std::sin(roll * deg_to_rad);
}

}  // namespace

void veh_class::plot_plane_2D(int flags, float left, float bottom, float right, float top, float x, float y, float z,
                              float heading, float pitch, float roll, float zoom)
{
  // A zero zoom or an empty rectangle would divide by zero below, so such calls leave everything
  // untouched.
  if (!flt_link || zoom == 0.0f || right <= left || top <= bottom) return;
  flt_class& f = *flt_link;
  // Taken before the first write to the flight state.
  const saved_pose before = save(f);
  // Half the width of the view. A size of 20 at zoom 2 gives h = 10 and z = -20; the caller's z is
  // replaced.
  const float h = acf_size_tot / zoom;
  z = -2.0f * acf_size_tot / zoom;
  f.local_z = z;
  set_attitude(f, heading, pitch, roll);

  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  // Saved before the lighting fields change, and popped at the end.
  OGL_push_terrain_shader_state();
  g_shader_state.num_lites = 1;
  g_shader_state.use_shad = 0;
  g_shader_state.use_lite = 0;
  g_shader_state.lighting_mode = 2;
  g_shader_state.shadow_level = 0.0f;
  set_obj_enable_cockpit(slot == 0 ? 1 : 0);

  const float W = right - left, H = top - bottom;
  xcam_class cam;
  // The height is scaled by H / W to keep the aircraft's proportions: h = 10 in a rectangle of 400
  // by 200 shows 10 to each side and 5 up and down.
  cam.SetupOrtho(-h, h, -h * H / W, h * H / W, -4.0f * h, 4.0f * h);
  glMatrixMode(GL_PROJECTION);
  glLoadMatrixf(cam.projection);
  GLint viewport[4];
  glGetIntegerv(GL_VIEWPORT, viewport);
  const float s = xcam_2d.scale;
  glViewport(static_cast<GLint>((left + xcam_2d.origin_x) * s), static_cast<GLint>((bottom + xcam_2d.origin_y) * s),
             static_cast<GLsizei>(W * s), static_cast<GLsizei>(H * s));
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  OGL_setstate(0, 0, 1, 0, 1, 0);
  // The viewport does not limit glClear, so without a scissor box depth is cleared over the whole
  // window.
  glClear(GL_DEPTH_BUFFER_BIT);

  // Dim drawing uses 0.4 of the normal light, both ambient and diffuse.
  const bool dim = (flags & draw_dim) != 0;
  const float a = dim ? 0.088f : 0.22f, d = dim ? 0.352f : 0.88f;
  const GLfloat amb[4] = {a, a, a, 1.0f}, dif[4] = {d, d, d, 1.0f}, pos[4] = {0.0f, 0.0f, 1.0f, 0.0f};
  glLightfv(GL_LIGHT0, GL_AMBIENT, amb);
  glLightfv(GL_LIGHT0, GL_DIFFUSE, dif);
  // OpenGL turns the position by the current modelview matrix, so it is set while that is the
  // identity: the light comes from the viewer's side. The zero w makes it a direction.
  glLightfv(GL_LIGHT0, GL_POSITION, pos);
  const GLfloat fog[4] = {0.0f, 0.0f, 0.0f, 1.0f};
  glFogfv(GL_FOG_COLOR, fog);
  glFogf(GL_FOG_START, 10.0f);
  glFogf(GL_FOG_END, 100000.0f);

  // Keeps x and y within the size plus the distance: size 20 and z = -20 allow -40 to 40.
  const float lim = acf_size_tot - z;
  x = std::clamp(x, z - acf_size_tot, lim);
  y = std::clamp(y, z - acf_size_tot, lim);
  f.local_x = x;
  f.local_y = y;

  glPushMatrix();
  // The centre of gravity at the middle of the view: its offset turned by
  // roll, then pitch, then heading.
  float cx = 0.0f, cy = -acf_cgY, cz = -acf_cgZ;
  // Uses the sines and cosines that set_attitude has just stored, so it must follow that call.
  const float x1 = cx * f.cr - cy * f.sr, y1 = cx * f.sr + cy * f.cr;
  const float y2 = y1 * f.cp + cz * f.sp, z2 = cz * f.cp - y1 * f.sp;
  cx = x1 * f.ch - z2 * f.sh;
  cz = z2 * f.ch + x1 * f.sh;
  glTranslatef(cx, y2, cz);
  // Spill lights and billboards are opened before the aircraft is drawn, so that its lights can
  // join them, and dropped afterwards so none reach the next picture.
  OBJ_lights_begin_spill();
  OBJ_lights_begin_billboards();
  plot_plane_3D(0, view_external, flags);
  OBJ_lights_draw_billboards(1, 1.0f);
  OBJ_lights_kill_billboards();
  OBJ_lights_kill_spill();
  // The weapons need their own line mode for wireframe; it goes back to filled after the loop.
  if (flags & draw_wireframe) glPolygonMode(GL_FRONT, GL_LINE);
  for (int w = 0; w < weapon_stations_drawn && static_cast<std::size_t>(w) < wpn.size(); ++w) {
    if (wpn[static_cast<std::size_t>(w)].type == 0) continue;
    wpn[static_cast<std::size_t>(w)].attach_wpn(slot, w);
    wpn[static_cast<std::size_t>(w)].plot_wpn(slot, w, 1);
  }
  if (flags & draw_wireframe) glPolygonMode(GL_FRONT, GL_FILL);
  glPopMatrix();

  glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
  OGL_pop_terrain_shader_state();
  // Cockpit objects are switched off here whatever their setting was before the call.
  set_obj_enable_cockpit(0);
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  glPopMatrix();
  restore(f, before);
}
