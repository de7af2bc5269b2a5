/*
 * Reshapes the finished frame for a projector by copying it into a texture and drawing it back as
 * a bent mesh. WORLD_projector_warp gathers the field of view and window into a projector_view and
 * passes it to one lasting projector_warp. Its per_frame copies the frame, then draws the strips
 * that projector_mesh computes. The projector_capture ties the two halves together: the copied
 * area and the texture coordinates both come from it and must agree.
 */
#include "world/projector_warp.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

#include "ogl/gl_state.h"
#include "ogl/ogl_colors.h"
#include "render/reno.h"
#include "shell/shell_globals.h"
#include "tex/tman.h"
#include "ui/wins.h"
#include "views/zoom.h"
#include "world/colr.h"

namespace {

constexpr int max_capture = 2048;
constexpr float shaped_threshold = 0.1f;
constexpr int capture_slot = 305;
constexpr int capture_flags = 0x201;  // RGB, never compressed
constexpr const char* capture_name = "scratch_array-t_dome_render_f";
constexpr int uncovered_col = 85;  // what the moved mesh leaves bare
constexpr int tint_col = 61;
constexpr float max_tex_angle = 89.0f;  // degrees: tan stays finite
constexpr double deg_to_rad = 0.01745329424738884;
constexpr float edge_deg_to_rad = 0.017453294f;
constexpr float half_pi = 1.5707964f;

int pow2_at_least(int n)
{
  // Zero and negative sizes give 1, so the divisions by the total size are always defined. 1080
  // gives 2048.
  int p = 1;
  while (p < n) p *= 2;
  return p;
}

// a to b at f, kept between a and b; the midpoint when there is no span to
// place f in.
float mix(float a, float b, float f, bool has_span)
{
  if (!has_span) return 0.5f * (a + b);
  return std::clamp(a + (b - a) * f, std::min(a, b), std::max(a, b));
}

// The texture coordinate that shows, at view angle deg, what a flat
// projection of field fov put there.
float flat_coord(float deg, float fov, float zoom, int win, float edge)
{
  // A window without width has no positions to tell apart. The middle of the picture is used,
  // which also avoids dividing by zero below.
  if (win == 0) return edge * 0.5f;
  const double half = 0.5 * win;
  const double a = std::clamp(deg, -max_tex_angle, max_tex_angle) * deg_to_rad;
  // Zoom divides the half angle, not its tangent. With a field of 90, zoom 1 and 1000 pixels, 45
  // degrees lands on the edge, while 22.5 gives x = 207 and so about 0.71 of the picture rather
  // than 0.75.
  const double x = half * std::tan(a) / std::tan(fov * 0.5 * deg_to_rad / zoom);
  return std::clamp(static_cast<float>(edge * (x + half) / win), 0.0f, edge);
}

}  // namespace

projector_capture projector_capture_for(int x_pix, int y_pix)
{
  projector_capture c;
  c.cap_dx = std::clamp(x_pix, 0, max_capture);
  c.cap_dy = std::clamp(y_pix, 0, max_capture);
  c.tot_dx = pow2_at_least(c.cap_dx);
  c.tot_dy = pow2_at_least(c.cap_dy);
  // The picture fills only part of the power-of-two texture: 1920 of 2048 pixels ends at 0.9375,
  // and coordinates must stop there.
  c.tex_s2 = static_cast<float>(c.cap_dx) / static_cast<float>(c.tot_dx);
  c.tex_t2 = static_cast<float>(c.cap_dy) / static_cast<float>(c.tot_dy);
  return c;
}

bool projector_warp_shaped(const reno_class& r)
{
  const float v[] = {r.bl_dx, r.bl_dy, r.tl_dx, r.tl_dy, r.br_dx, r.br_dy,
                     r.tr_dx, r.tr_dy, r.bow_lft, r.bow_rgt, r.bow_bot, r.bow_top};
  // Offsets count in either direction, and those of 0.1 or less are treated as no shape at all.
  return std::any_of(std::begin(v), std::end(v), [](float x) { return std::fabs(x) > shaped_threshold; });
}

bool projector_warp_on(const reno_class& r) { return r.proj_cyl || r.proj_dome || projector_warp_shaped(r); }

std::vector<std::vector<projector_vertex>> projector_mesh(const reno_class& r, const projector_view& v,
                                                          const projector_capture& cap)
{
  std::vector<std::vector<projector_vertex>> rows;
  // A zero or negative field has no cells; the loops below would never end.
  if (!(v.h_fov > 0.0f) || !(v.v_fov > 0.0f)) return rows;
  const float zoom = v.zoom > 0.0f ? v.zoom : 1.0f;
  const float h_min = -v.h_fov / 2, h_max = v.h_fov / 2;
  const float v_min = -v.v_fov / 2, v_max = v.v_fov / 2;
  const float dh = (h_max - h_min) * 0.02f, dv = (v_max - v_min) * 0.02f;
  const bool h_span = h_max != h_min, v_span = v_max != v_min;

  // h and w are view angles in degrees from the centre. u and q are the same position as fractions
  // from 0 to 1 across and up the picture.
  auto vertex = [&](float h, float w) {
    const float u = h_span ? (h - h_min) / (h_max - h_min) : 0.5f;
    const float q = v_span ? (w - v_min) / (v_max - v_min) : 0.5f;
    projector_vertex p;
    p.s = flat_coord(h, v.h_fov, zoom, v.win_dx, cap.tex_s2);
    // A cylinder curves only sideways, so the vertical coordinate stays linear there; otherwise
    // height is remapped like width.
    p.t = r.proj_cyl ? mix(0.0f, cap.tex_t2, q, v_span) : flat_coord(w, v.v_fov, zoom, v.win_dy, cap.tex_t2);
    const float x0 = mix(v.left, v.right, u, h_span);
    const float y0 = mix(v.bottom, v.top, q, v_span);
    // The corner offsets are blended across and then up: the lower left corner gets exactly bl_dx,
    // and the centre gets the mean of all four.
    const float dx = mix(mix(r.bl_dx, r.br_dx, u, h_span), mix(r.tl_dx, r.tr_dx, u, h_span), q, v_span);
    const float dy = mix(mix(r.bl_dy, r.br_dy, u, h_span), mix(r.tl_dy, r.tr_dy, u, h_span), q, v_span);
    // The sine is 0 at both ends and 1 in the middle, so a bow bends an edge without moving its
    // corners, which follow the corner offsets alone.
    const float sin_u = std::sin(h_span ? std::clamp(180.0f * u, 0.0f, 180.0f) * edge_deg_to_rad : half_pi);
    const float sin_q = std::sin(v_span ? std::clamp(180.0f * q, 0.0f, 180.0f) * edge_deg_to_rad : half_pi);
    p.x = x0 + dx + sin_q * mix(r.bow_lft, r.bow_rgt, u, h_span) + sin_u * mix(r.dis_bot, r.dis_top, q, v_span);
    p.y = y0 + dy + sin_u * mix(r.bow_bot, r.bow_top, q, v_span) + sin_q * mix(r.dis_lft, r.dis_rgt, u, h_span);
    return p;
  };

  // Cells are counted rather than stepped to the end of the range, so
  // rounding never adds or loses a row.
  for (int row = 0; row < projector_cells; ++row) {
    const float w = v_min + dv * static_cast<float>(row);
    std::vector<projector_vertex>& strip = rows.emplace_back();
    for (int col = 0; col <= projector_cells; ++col) {
      // The last column takes h_max itself and not a sum of steps, so rounding leaves no gap at
      // the edge. The top row does the same with v_max.
      const float h = col == projector_cells ? h_max : h_min + dh * static_cast<float>(col);
      // Lower vertex first, then upper, column by column: the order GL_QUAD_STRIP joins into
      // cells.
      strip.push_back(vertex(h, w));
      strip.push_back(vertex(h, row + 1 == projector_cells ? v_max : w + dv));
    }
  }
  return rows;
}

void projector_warp::per_frame(const projector_view& v)
{
  if (!projector_warp_on(reno)) return;
  if (!sized) {
    cap = projector_capture_for(v.win_dx, v.win_dy);
    sized = 1;
  }
  OGL_setstate(1, 1, 1, 1, 1, 1);
  if (!inited) {
    inited = 1;
    scratch_dx = cap.tot_dx;
    scratch_dy = cap.tot_dy;
    tman.load_texture(tex_fail_fatal, capture_slot, capture_flags, tex_load_now, capture_name);
  }
  // The copy writes into whichever texture is bound, so the capture slot has to be bound first.
  tman.bind_ref(capture_slot, 0, 0);
  glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, cap.cap_dx, cap.cap_dy);

  // The mesh is laid out in window pixels, whatever the interface scale of
  // the 2-D projection the frame left.
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  glOrtho(0.0, v.win_dx, 0.0, v.win_dy, -1.0, 1.0);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();

  // A shaped mesh can pull away from the window's edges, where the unwarped frame would still
  // show, so the area is painted over first.
  if (projector_warp_shaped(reno)) {
    OGL_setstate(1, 0, 1, 1, 1, 1);
    OGL_setcolor(uncovered_col, 1.0f);
    glRectf(v.left, v.bottom, v.right, v.top);
  }
  OGL_setstate(1, 1, 1, 1, 1, 1);
  tman.bind_ref(capture_slot, 0, 0);
  // Night vision is applied to a copy, which leaves the shared colour slot unchanged for other
  // users.
  float tint[3] = {colr.slots[tint_col][0], colr.slots[tint_col][1], colr.slots[tint_col][2]};
  colr.apply_night_vision(tint);
  glColor3f(tint[0], tint[1], tint[2]);
  for (const auto& strip : projector_mesh(reno, v, cap)) {
    glBegin(GL_QUAD_STRIP);
    for (const projector_vertex& p : strip) {
      glTexCoord2f(p.s, p.t);
      glVertex2f(p.x, p.y);
    }
    glEnd();
  }

  // Both matrix stacks are popped, so later 2-D drawing finds the projection it had before.
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  glPopMatrix();
}

void WORLD_projector_warp()
{
  // Static, because the capture size and the loaded texture must last from frame to frame.
  static projector_warp warp;
  // Logical window edges times the interface scale give pixels, the unit of the projection that
  // per_frame sets up.
  const float k = wins.ui_scale;
  projector_view v;
  v.h_fov = static_cast<float>(zoom.FOVx);
  v.v_fov = static_cast<float>(zoom.FOVy);
  v.zoom = static_cast<float>(zoom.zoom_rat_now);
  v.win_dx = wins.draw_dx;
  v.win_dy = wins.draw_dy;
  v.left = wins.log_l * k;
  v.bottom = wins.log_b * k;
  v.right = wins.log_r * k;
  v.top = wins.log_t * k;
  warp.per_frame(v);
}
