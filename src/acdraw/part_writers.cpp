/*
 * Draws parts of an aircraft in its own frame: doors, tires, speedbrake plates and attached
 * objects, with the paint textures they share. Shapes go out as immediate-mode calls on the
 * OBJ_create that acdraw_builder gives for the caller's builder, so one path serves drawing and
 * export. bind_acf_texes fills the shared zav_shader and zav_textured for the textured parts;
 * plot_side adds quads to a list its caller has opened. Attached objects go through the object
 * drawer instead, brought back to metres.
 */
#include "acdraw/part_writers.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

#include "acdraw/acdraw_hooks.h"
#include "acdraw/acdraw_state.h"
#include "fm/flt.h"
#include "obj/obj_draw.h"
#include "ogl/ogl_camera.h"
#include "obj/obj_write_v8.h"
#include "shaders/terrain_switch.h"
#include "shell/shell_globals.h"
#include "tex/tex_obj.h"
#include "veh/veh.h"

namespace {

constexpr int tex_mode_textured = 0;
constexpr int tex_mode_untextured = 12;
constexpr int tire_step_deg = 20;
// The tires of the first gears turn by their data reference in an export.
constexpr int animated_tires = 5;
constexpr const char* tire_rotation_ref = "sim/flightmodel2/gear/tire_rotation_angle_deg";

// Finished loading, but showing the placeholder for want of an image.
bool has_image(const TEX_obj* t) { return t && !(t->loaded.load() == 1 && t->vram == 0); }

void tex_point(OBJ_create& bld, float s, float t) { zav_multi_st(&bld, s, t); }

// Where v lies between lo and lo + range, as a fraction: 3 in a range of 4 starting at 2 gives
// 0.25. A flat extent gives 0.5, the middle of the texture, instead of dividing by zero.
float ratio(float v, float lo, float range) { return range != 0.0f ? (v - lo) / range : 0.5f; }

}  // namespace

// Returns what the shader switch returns, or false when no texture is wanted. Wireframe still gets
// its part colour, but a silhouette leaves the current colour alone.
bool veh_class::bind_acf_texes(int part_index, int paint, int lit, int options)
{
  if ((options & draw_wireframe) || zav_silhouette) {
    zav_textured = false;
    if (!zav_silhouette) APP_part_colour(*this, part_index, options);
    return false;
  }
  // The textures lie in day and lit pairs: paint 1 takes entries 2 and 3, other paints entries 0
  // and 1.
  const std::size_t day_index = paint == 1 ? 2 : 0;
  TEX_obj* day = paint_tex[day_index].get();
  TEX_obj* lit_tex = paint_tex[day_index + 1].get();
  // The aircraft's flags can forbid the lit texture for paints 0 and 1 only; a different paint
  // number is let through.
  const bool lit_allowed = paint == 0 ? acf_has_litemap_tex_1 != 0 : paint == 1 ? acf_has_litemap_tex_2 != 0 : true;
  const bool use_lit = lit != 0 && lit_allowed && has_image(lit_tex);
  OGL_terrain_shader_reset(zav_shader_opt, 0);
  // A texture still loading counts as an image here; only one that finished with no video memory
  // falls back to plain colour.
  zav_textured = has_image(day);
  zav_shader.tex_mode = zav_textured ? tex_mode_textured : tex_mode_untextured;
  zav_shader.base_tex = zav_textured ? day : nullptr;
  // The lit texture goes on top of the day texture, so without a day image it is dropped too.
  zav_shader.nite_tex = use_lit && zav_textured ? lit_tex : nullptr;
  zav_shader.nite_mode = zav_shader.nite_tex ? 1 : 0;
  zav_shader.two_sided = 0;
  const bool switched = OGL_terrain_shader_switch(zav_shader, zav_shader_opt, &zav_shader_slots);
  APP_part_colour(*this, part_index, options);
  return switched;
}

void plot_side(const float* p0, float s1, const float* p1, float t1, const float* p2, float s2, const float* p3,
               float t2, int orientation, OBJ_create* builder)
{
  OBJ_create& bld = acdraw_builder(builder);
  // The normal is (p2 - p1) x (p1 - p0), so it points to the side from which the corners run
  // clockwise. Corners (0,0,0), (1,0,0), (1,1,0) give (0,0,-1). The fourth corner has no say in
  // it.
  const float a[3] = {p2[0] - p1[0], p2[1] - p1[1], p2[2] - p1[2]};
  const float b[3] = {p1[0] - p0[0], p1[1] - p0[1], p1[2] - p0[2]};
  float n[3] = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
  const float len = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
  // Corners in a line or on one point have no normal; straight up is used, which avoids dividing
  // by zero.
  if (len > 0.0f) {
    for (float& c : n) c /= len;
  } else {
    n[0] = 0.0f;
    n[1] = 1.0f;
    n[2] = 0.0f;
  }
  bld.glNormal3fv(n);
  const float* corners[4] = {p0, p1, p2, p3};
  // The texture is spread by x and y alone. Depth in z does not stretch it.
  float xmin = p0[0], xmax = p0[0], ymin = p0[1], ymax = p0[1];
  for (const float* c : corners) {
    xmin = std::min(xmin, c[0]);
    xmax = std::max(xmax, c[0]);
    ymin = std::min(ymin, c[1]);
    ymax = std::max(ymax, c[1]);
  }
  for (const float* c : corners) {
    const float fx = ratio(c[0], xmin, xmax - xmin), fy = ratio(c[1], ymin, ymax - ymin);
    // For orientation 0, s runs from s1 at the highest y to s2 at the lowest, and t follows x.
    // Otherwise s follows x and t follows y upwards.
    if (orientation == 0)
      tex_point(bld, s1 + (1.0f - fy) * (s2 - s1), t1 + fx * (t2 - t1));
    else
      tex_point(bld, s1 + fx * (s2 - s1), t1 + fy * (t2 - t1));
    bld.glVertex3fv(c);
  }
}

// OpenGL applies the last rotation to the corners first: the door swings by ang_now about its own
// x axis, is then turned to its hinge direction by axi_rot, and last moves to xyz. For orientation
// 0 it is also tipped by 90 degrees and both angles change sign.
void veh_door_class::plot_door(int orientation, OBJ_create* builder) const
{
  OBJ_create& bld = acdraw_builder(builder);
  bld.glPushMatrix();
  bld.glTranslatef(xyz[0], xyz[1], xyz[2]);
  if (orientation == 0) {
    bld.glRotatef(-90.0f, 1.0f, 0.0f, 0.0f);
    bld.glRotatef(axi_rot, 0.0f, 1.0f, 0.0f);
    bld.glRotatef(-ang_now, 1.0f, 0.0f, 0.0f);
  } else {
    bld.glRotatef(-axi_rot, 0.0f, 1.0f, 0.0f);
    bld.glRotatef(ang_now, 1.0f, 0.0f, 0.0f);
  }
  bld.glBegin(GL_QUADS);
  // The outer face, then the inner face with the same corners in reverse order, so that its normal
  // and winding face the other way.
  plot_side(geo[0][0], out_s1, geo[0][3], out_t1, geo[3][3], out_s2, geo[3][0], out_t2, orientation, builder);
  plot_side(geo[3][0], inn_s1, geo[3][3], inn_t1, geo[0][3], inn_s2, geo[0][0], inn_t2, orientation, builder);
  bld.glEnd();
  bld.glPopMatrix();
}

void veh_class::plot_tire(int g, float x, float y, float z, OBJ_create* builder)
{
  OBJ_create& bld = acdraw_builder(builder);
  const veh_gear_class& gr = gear[static_cast<std::size_t>(g)];
  // The tire reaches from -w to w, so tire_swidth acts as half the width. The flat side walls end
  // at h, and the shoulders climb from there to the full radius R.
  const float R = gr.tire_radius, w = gr.tire_swidth, h = 0.6f * R;
  // Without a flight state the tire is drawn unturned.
  const float rotation = flt_link ? flt_link->gear[static_cast<std::size_t>(g)].tire_prop_rot : 0.0f;
  bld.glPushMatrix();
  bld.glTranslatef(x, y, z);
  if (g < animated_tires)
    bld.glRotatef_animation(rotation, -1.0f, 0.0f, 0.0f, tire_rotation_ref);
  else
    bld.glRotatef(rotation, -1.0f, 0.0f, 0.0f);

  const float ss1 = acf_wheel_tire_s1[0], st1 = acf_wheel_tire_t1[0], ss2 = acf_wheel_tire_s2[0], st2 = acf_wheel_tire_t2[0];
  // One side wall as a fan around the hub. The rim runs in 20-degree steps and repeats its first
  // point at 360 to close, so the lookup tables must reach index 360. The two walls run in
  // opposite directions so that both wind outwards.
  auto wall = [&](float side, bool falling) {
    bld.glNormal3f(side, 0.0f, 0.0f);
    bld.glBegin(GL_TRIANGLE_FAN);
    tex_point(bld, (ss1 + ss2) / 2.0f, (st1 + st2) / 2.0f);
    bld.glVertex3f(side * w, 0.0f, 0.0f);
    for (int i = 0; i <= 360; i += tire_step_deg) {
      const int a = falling ? 360 - i : i;
      const float yy = h * lookup_cos[a], zz = -h * lookup_sin[a];
      tex_point(bld, h > 0.0f ? ss1 + (ss2 - ss1) * (zz + h) / (2.0f * h) : (ss1 + ss2) / 2.0f,
                h > 0.0f ? st1 + (st2 - st1) * (yy + h) / (2.0f * h) : (st1 + st2) / 2.0f);
      bld.glVertex3f(side * w, yy, zz);
    }
    bld.glEnd();
  };
  wall(-1.0f, true);
  wall(1.0f, false);

  // A band around the tire between two x positions, with the radius at each edge and one normal,
  // split into its x part and its radial part.
  struct strip {
    float x0, x1, r0, r1, nx, nr;
  };
  const strip strips[3] = {{-w, -0.7f * w, h, R, -0.9f, 0.2f}, {-0.7f * w, 0.7f * w, R, R, 0.0f, 1.0f},
                           {0.7f * w, w, R, h, 0.9f, 0.2f}};
  const float ts1 = acf_wheel_tire_s1[1], tt1 = acf_wheel_tire_t1[1], ts2 = acf_wheel_tire_s2[1], tt2 = acf_wheel_tire_t2[1];
  // The three strips share one texture across the full width, so it runs on over their seams: x =
  // -0.7w lies 0.15 of the way from tt1 to tt2.
  auto tread_t = [&](float xx) { return w > 0.0f ? tt1 + (tt2 - tt1) * (xx + w) / (2.0f * w) : (tt1 + tt2) / 2.0f; };
  for (const strip& s : strips) {
    bld.glBegin(GL_QUAD_STRIP);
    // The angle falls so that the strips face outwards; the tread image goes once around the tire.
    for (int a = 360; a >= 0; a -= tire_step_deg) {
      const float c = lookup_cos[a], sn = lookup_sin[a];
      bld.glNormal3f(s.nx, s.nr * c, -s.nr * sn);
      const float ts = ts1 + (ts2 - ts1) * static_cast<float>(a) / 360.0f;
      tex_point(bld, ts, tread_t(s.x0));
      bld.glVertex3f(s.x0, s.r0 * c, -s.r0 * sn);
      tex_point(bld, ts, tread_t(s.x1));
      bld.glVertex3f(s.x1, s.r1 * c, -s.r1 * sn);
    }
    bld.glEnd();
  }
  bld.glPopMatrix();
}

void veh_class::plot_sbrk(int k, int e, float hinge, int d, float angle, OBJ_create* builder, const char*)
{
  OBJ_create& bld = acdraw_builder(builder);
  const veh_part_class& p = part[static_cast<std::size_t>(k)];
  const veh_wing_class& w = wing[static_cast<std::size_t>(k)];
  // The plate spans sections e and e + 1, so both must exist; otherwise nothing is drawn.
  if (e < 0 || e + 1 >= part_sections) return;
  // The whole part of hinge picks a point of the section and the fraction moves towards the next:
  // 3.25 is a quarter of the way from point 3 to point 4. A whole part of 11 takes the axis from
  // points 0 and 1.
  int i0 = static_cast<int>(hinge);
  const float f = hinge - static_cast<float>(i0);
  if (i0 == 11) i0 = 0;
  const int i1 = i0 + 1;
  auto lerp3 = [&](int st, int a, int b, float t, float out[3]) {
    for (int c = 0; c < 3; ++c) out[c] = (1.0f - t) * p.geo_xyz[st][a][c] + t * p.geo_xyz[st][b][c];
  };
  float P[3], Q[3];
  lerp3(e, i0, i1, f, P);
  lerp3(e + 1, i0, i1, f, Q);
  const float span = w.els > 0 ? w.semilen_SEG / static_cast<float>(w.els) : 1.0f;
  // glRotatef normalises its axis, so is_right_mult decides the turning direction and the length
  // of the element does not change the angle.
  const float m = span != 0.0f ? -w.is_right_mult / span : 0.0f;
  bld.glPushMatrix();
  // Moving to P, turning and moving back makes the plate turn about the hinge line instead of the
  // origin.
  bld.glTranslatef(P[0], P[1], P[2]);
  bld.glRotatef(-angle, m * (Q[0] - P[0]), m * (Q[1] - P[1]), m * (Q[2] - P[2]));
  bld.glTranslatef(-P[0], -P[1], -P[2]);
  const int s = i0 == 0 ? 11 : i0;
  const int ring[3] = {s, s + d, s + 2 * d};
  bld.glBegin(GL_TRIANGLE_STRIP);
  // The strip goes from the hinge to the next point and back to the hinge. The way back covers the
  // same plate with reversed winding, which gives it a second face; its normal comes from the
  // point after.
  for (int n = 0; n < 3; ++n) {
    const int r = n == 2 ? s : ring[n];
    const int rn = std::clamp(ring[n], 0, part_points - 1);
    bld.glNormal3fv(p.nrm_xyz[e][rn]);
    for (const int st : {e + 1, e}) {
      float v[3], tc[2];
      if (r == s) {
        const int nb = std::clamp(s + d, 0, part_points - 1);
        for (int c = 0; c < 3; ++c) v[c] = (1.0f - f) * p.geo_xyz[st][s][c] + f * p.geo_xyz[st][nb][c];
        for (int c = 0; c < 2; ++c) tc[c] = (1.0f - f) * p.st[st][s][c] + f * p.st[st][nb][c];
      } else {
        const int rr = std::clamp(r, 0, part_points - 1);
        for (int c = 0; c < 3; ++c) v[c] = p.geo_xyz[st][rr][c];
        for (int c = 0; c < 2; ++c) tc[c] = p.st[st][rr][c];
      }
      zav_multi_stv(&bld, tc);
      bld.glVertex3fv(v);
    }
  }
  bld.glEnd();
  bld.glPopMatrix();
}

void veh_class::plot_attached_obj(int i, int lights_on, int options, xcam_class* cam)
{
  obj_mod_struct* o = obja_obj[static_cast<std::size_t>(i)].get();
  if (!o || APP_att_obj_hidden(i)) return;
  const veh_att_class& a = obja[static_cast<std::size_t>(i)];
  const float level = lights_on ? 1.0f : 0.0f;
  // Objects are in metres: in other aircraft units they are drawn scaled,
  // their positions brought back to metres, culled by the scaled frame.
  const float k = APP_acf_units_per_metre();
  // Must stay a named object: it holds until the method returns, and so covers the draw calls
  // below.
  const object_units_scope in_metres(k);
  xcam_class scaled(cam);
  xcam_class* view = cam;
  if (k != 1.0f && cam) {
    // Read after in_metres is set up, so that culling uses the same matrix as the drawing.
    glGetFloatv(GL_MODELVIEW_MATRIX, scaled.modelview);
    scaled.modelview_stale = false;
    view = &scaled;
  }
  const float x = a.v10_att_x_acf_prt_now / k, y = a.v10_att_y_acf_prt_now / k, z = a.v10_att_z_acf_prt_now / k;
  // Solid or transparent drawing wins over lights when both are asked for. Only objects that
  // plot_obj reports as drawn are counted.
  if (options & (draw_solid | draw_transparent)) {
    if (plot_obj(o, nullptr, x, y, z, a.v10_att_psi_now, a.v10_att_the_now, a.v10_att_phi_now, level, level, view))
      zav_objs.value += 1.0f;
  } else if (options & (draw_lights | draw_lights_spill)) {
    const int32_t lights = (options & draw_lights) ? 1 : 0, spill = (options & draw_lights_spill) ? 1 : 0;
    // One switch for each light kind; entries 3 and 6 follow the spill option and the rest the
    // plain lights option.
    const int32_t kinds[obj_light_kinds] = {lights, lights, lights, spill, lights, lights, spill, lights};
    plot_obj_lites(o, nullptr, x, y, z, a.v10_att_psi_now, a.v10_att_the_now, a.v10_att_phi_now, kinds, level, view);
  }
}
