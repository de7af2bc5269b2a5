// What the flight model computes, drawn over the user's aircraft: element
// forces, a field of airflow arrows or streamlines past the aircraft.
#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "acdraw/acdraw_state.h"
#include "fm/flt.h"
#include "ogl/gl_state.h"
#include "ogl/ogl_draw_3d.h"
#include "sim/xtim.h"
#include "veh/veh.h"
#include "views/zoom.h"
#include "world/colr.h"

namespace {

constexpr int fail_engine_separation = 270;  // + engine
constexpr int grid_n = 14;
constexpr float gravity = 9.79828f;
constexpr int colr_lift = 62, colr_glyph = 67, colr_drag = 69, colr_side = 76;

int last_frame = -1;

void slot_colour(int slot)
{
  colr.set_rgba(colr.slots[slot][0], colr.slots[slot][1], colr.slots[slot][2], 1.0f, 1);
}

struct rgba8 {
  unsigned char r, g, b, a;
};

struct flow_sampler {
  const flt_class& f;
  float lo, hi;
  rgba8 colour(float speed, unsigned char alpha) const
  {
    // With lo 90 and hi 110, a speed of 100 gives index 500 before the clamp. When lo and hi are
    // equal, as at a standstill, index 0 avoids a division by zero.
    const int i = hi > lo ? std::clamp(static_cast<int>(1000.0f * (speed - lo) / (hi - lo)), 0, colr_spectrum_size - 1) : 0;
    const float* c = colr.spectrum[i];
    return {static_cast<unsigned char>(255.0f * c[0]), static_cast<unsigned char>(255.0f * c[1]),
            static_cast<unsigned char>(255.0f * c[2]), alpha};
  }
  // The air's velocity relative to the aircraft at a point in its axes,
  // with the wash of its propellers and wings.
  void airflow(float x, float y, float z, float v[3]) const
  {
    const float du = f.wind.wind_now_x_msc - f.local_vx, dv = f.wind.wind_now_y_msc - f.local_vy,
                dw = f.wind.wind_now_z_msc - f.local_vz;
    // Three plane rotations in turn bring the wind less the aircraft's own velocity into aircraft
    // axes, each using the result of the one before. The rate terms then add what the aircraft's
    // rotation gives a point at that arm from the origin.
    const float p = f.ch * dw - f.sh * du, r = f.ch * du + f.sh * dw, h = f.cp * dv + f.sp * p;
    v[0] = f.cr * r - f.sr * h - y * f.Prad + z * f.Rrad;
    v[1] = f.cr * h + f.sr * r + z * f.Qrad + x * f.Prad;
    v[2] = f.cp * p - f.sp * dv - y * f.Qrad - x * f.Rrad;
    // Has to come last, since downwash and wake are worked out from the speed already in v.
    const_cast<flt_class&>(f).add_prop_down_wash(x, y, z, &v[0], &v[1], &v[2]);
  }
};

}  // namespace

// Draws one force at a point given in the axes current at the call, scale turning force into
// length. Kind 0 is a dot with a single vector, kind 1 lays drag and side force off from the tip
// of the lift line, and kind 2 draws the three components from the point itself.
void veh_class::plot_force(float x, float y, float z, float fx, float fy, float fz, int part_index, int element,
                           int position, int kind, float scale)
{
  if (kind < 0 || kind > 2) return;
  glPushMatrix();
  glTranslatef(x, y, z);
  if (kind == 0) {
    slot_colour(colr_glyph);
    glPointSize(3.0f);
    glBegin(GL_POINTS);
    glVertex3f(0.0f, 0.0f, 0.0f);
    glEnd();
    OGL_3dline(0.0f, 0.0f, 0.0f, scale * fx, scale * fy, scale * fz);
  } else if (kind == 1) {
    if (flt_link && part_index >= 0 && part_index < flt_wings && element >= 0 && element < wing_els) {
      const float flow = flt_link->wing[static_cast<std::size_t>(part_index)].del_dir[element][position & 3];
      // del_dir is in degrees, as glRotatef wants. The turn about the x axis tilts lift and drag
      // to the local flow, and the dihedral cosine takes the tilt away on a vertical surface.
      glRotatef(-flow * wing[static_cast<std::size_t>(part_index)].cos_dihed_el[element], 1.0f, 0.0f, 0.0f);
    }
    slot_colour(colr_lift);
    OGL_3dline(0.0f, 0.0f, 0.0f, 0.0f, scale * fy, 0.0f);
    slot_colour(colr_drag);
    OGL_3dline(0.0f, scale * fy, 0.0f, 0.0f, scale * fy, scale * fz);
    slot_colour(colr_side);
    OGL_3dline(0.0f, scale * fy, 0.0f, scale * fx, scale * fy, 0.0f);
  } else {
    slot_colour(colr_drag);
    OGL_3dline(0.0f, 0.0f, 0.0f, scale * fx, 0.0f, 0.0f);
    OGL_3dline(0.0f, 0.0f, 0.0f, 0.0f, scale * fy, 0.0f);
    slot_colour(colr_lift);
    OGL_3dline(0.0f, 0.0f, 0.0f, 0.0f, 0.0f, scale * fz);
  }
  glPopMatrix();
}

// Level 1 draws forces, level 2 a grid of arrows and level 3 streamlines; other levels draw
// nothing.
void veh_class::plot_plane_3D_visi_SIM()
{
  // Shadows, reflections and a plug-in's own draws would ask for it again
  // in the same frame: only the first asking is drawn.
  if (xtim.frame_count == last_frame) return;
  last_frame = xtim.frame_count;
  if (!flt_link) return;
  const flt_class& f = *flt_link;
  OGL_setstate(0, 0, 1, 1, 0, 0);
  const int level = zoom.visibility_math_level;

  if (level == 1) {
    const float k = acf_m_max > 0.0f ? 0.2f * acf_size_tot * acf_size_tot / (gravity * acf_m_max) : 0.0f;
    for (int i = 0; i < std::max(acf_num_engn, acf_num_prop) && i < veh_engines; ++i) {
      const flt_engn_class& e = f.engn[static_cast<std::size_t>(i)];
      const flt_wing_class& fw = f.wing[static_cast<std::size_t>(i)];
      glPushMatrix();
      glTranslatef(e.location_x_mtr, e.location_y_mtr, e.location_z_mtr);
      // Propeller i keeps its blades and their forces in wing slot i. An engine without a
      // propeller, or with its separation failure set, shows one force from element 0 instead.
      if (!f.broken(0, fail_engine_separation + i, 0) && i < acf_num_prop) {
        const veh_wing_class& w = wing[static_cast<std::size_t>(i)];
        const float d = prop[static_cast<std::size_t>(i)].prop_dir;
        for (int s = 0; s < 4; ++s)
          for (int el = 0; el < std::min(w.els, wing_els); ++el) {
            const float xm = (w.crib_x_arm[el] + w.crib_x_arm[el + 1]) / 2.0f, zm = (w.crib_z_arm[el] + w.crib_z_arm[el + 1]) / 2.0f;
            const float R = std::hypot(xm, zm), ym = (w.crib_y_arm[el] + w.crib_y_arm[el + 1]) / 2.0f;
            const float pts[4][3] = {{0, R, -ym}, {R, 0, -ym}, {0, -R, -ym}, {-R, 0, -ym}};
            const float dl = fw.del_dir[el][s] / 57.2957795f, v = fw.v_el[el][s];
            const float vc = d * v * std::cos(dl), vs = v * std::sin(dl);
            // The in-plane part stands at right angles to the radius of its station: with vc
            // positive, the vector at the top points to +x and the one at +x points down.
            const float vel[4][3] = {{vc, 0, vs}, {0, -vc, vs}, {-vc, 0, vs}, {0, vc, vs}};
            // Disc axes to aircraft axes, by the same rotation add_prop_down_wash gives the
            // slipstream. With sin_vert 1 and sin_side 0 the shaft points straight up, and the aft
            // vector (0, 0, 1) becomes (0, -1, 0).
            auto turn = [&](const float in[3], float out[3]) {
              const float q = e.sin_side * in[0] + e.cos_side * in[2];
              out[0] = e.cos_side * in[0] - e.sin_side * in[2];
              out[1] = e.cos_vert * in[1] - e.sin_vert * q;
              out[2] = e.cos_vert * q + e.sin_vert * in[1];
            };
            float P[3], V[3];
            turn(pts[s], P);
            turn(vel[s], V);
            plot_force(P[0], P[1], P[2], 3 * V[0], 3 * V[1], 3 * V[2], i, el, s, 0, k);
            const float* F = fw.force_XYZ[el][s];
            plot_force(P[0], P[1], P[2], F[0], F[1], F[2], i, el, s, 2, k);
          }
      } else {
        const float* F = fw.force_XYZ[0][0];
        plot_force(0, 0, 0, F[0], F[1], F[2], i, 0, 0, 2, k);
      }
      glPopMatrix();
    }
    for (int j = part_first_wing; j <= part_last_wing; ++j) {
      const veh_wing_class& w = wing[static_cast<std::size_t>(j)];
      if (!f.has_this_part_now(j) || w.els <= 0) continue;
      for (int e = 0; e < std::min(w.els, wing_els); ++e) {
        const float ce = w.chord_for_RIB[e], cf = w.chord_for_RIB[e + 1];
        if (ce + cf <= 0.0f) continue;
        // Mean aerodynamic chord of a tapered panel: chords of 2 and 1 m give 2/3 * (3 - 2/3), or
        // 1.56 m. Two zero chords would divide by zero here, hence the test above.
        const float mac = 2.0f / 3.0f * (ce + cf - ce * cf / (ce + cf));
        const float area = 0.5f * (ce + cf) * w.semilen_SEG * std::cos(w.sweep_design / 57.2957795f) / static_cast<float>(w.els);
        if (area <= 0.0f) continue;
        const float* F = f.wing[static_cast<std::size_t>(j)].force_XYZ[e][0];
        plot_force((w.crib_x_arm[e] + w.crib_x_arm[e + 1]) / 2, (w.crib_y_arm[e] + w.crib_y_arm[e + 1]) / 2,
                   (w.crib_z_arm[e] + w.crib_z_arm[e + 1]) / 2, F[0] * mac / area, F[1] * mac / area, F[2] * mac / area, j,
                   e, 0, 1, k);
      }
    }
    return;
  }
  if (level != 2 && level != 3) return;

  const flow_sampler flow{f, 0.9f * f.groundspeed, 1.1f * f.groundspeed};
  OGL_bind_vbo(0);
  OGL_bind_vbo_ind(0);
  OGL_setclientstate(0, 1, 0);
  // Fourteen points leave 13 gaps between -size and +size, so a size of 13 m gives steps of 2 m.
  const float gx = acf_size_x * 2.0f / 13.0f, gy = acf_size_y * 2.0f / 13.0f, gz = acf_size_z * 2.0f / 13.0f;
  // The time to cross one z step at ground speed, which sets streamline points about a grid step
  // apart. The floor of 1 m/s keeps a parked aircraft from dividing by zero.
  const float dt = gz / std::max(f.groundspeed, 1.0f);
  std::vector<float> pts;
  std::vector<rgba8> cols;
  if (level == 2) {
    pts.reserve(grid_n * grid_n * grid_n * 6);
    cols.reserve(grid_n * grid_n * grid_n * 2);
    for (int i = 0; i < grid_n; ++i)
      for (int j = 0; j < grid_n; ++j)
        for (int l = 0; l < grid_n; ++l) {
          const float G[3] = {-acf_size_x + i * gx, -acf_size_y + j * gy, -acf_size_z + l * gz};
          float v[3];
          flow.airflow(G[0], G[1], G[2], v);
          const rgba8 c = flow.colour(std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]), 255);
          // Adding the aircraft's own velocity back leaves the movement of the air itself, so with
          // no wind, wash or rotation the arrow has no length. The colour still goes by the
          // relative speed.
          const float g[3] = {v[0] + f.vx_acf_axis, v[1] + f.vy_acf_axis, v[2] + f.vz_acf_axis};
          pts.insert(pts.end(), {G[0], G[1], G[2], G[0] + 2.0f / 13.0f * g[0], G[1] + 2.0f / 13.0f * g[1],
                                 G[2] + 2.0f / 13.0f * g[2]});
          cols.push_back(c);
          cols.push_back({c.r, c.g, c.b, 0});
        }
    glVertexPointer(3, GL_FLOAT, 0, pts.data());
    glColorPointer(4, GL_UNSIGNED_BYTE, 0, cols.data());
    glDrawArrays(GL_LINES, 0, static_cast<GLsizei>(cols.size()));
  } else {
    const float sa = std::sin(f.alpha / 57.2957795f), ca = std::cos(f.alpha / 57.2957795f);
    const float sb = std::sin(f.beta / 57.2957795f), cb = std::cos(f.beta / 57.2957795f);
    for (int i = 0; i < grid_n; ++i)
      for (int j = 0; j < grid_n; ++j) {
        const float x = -acf_size_x + i * gx, y = -acf_size_y + j * gy, z = -acf_size_z;
        // Turns the seed plane by beta, then alpha, to face the oncoming air. At alpha 10 and beta
        // 0, a point 10 m ahead on the centreline moves to y -1.74, z -9.85.
        const float x1 = x * cb + z * sb, z1 = z * cb - x * sb;
        float P[3] = {x1, y * ca + z1 * sa, z1 * ca - y * sa};
        pts.clear();
        cols.clear();
        for (int s = 0; s < grid_n; ++s) {
          float v[3];
          flow.airflow(P[0], P[1], P[2], v);
          // Each point is stored after its move, with the colour of the speed that moved it, so
          // the seed itself is not drawn and the strip has exactly grid_n points.
          for (int c = 0; c < 3; ++c) P[c] += v[c] * dt;
          pts.insert(pts.end(), {P[0], P[1], P[2]});
          cols.push_back(flow.colour(std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]), 128));
        }
        glVertexPointer(3, GL_FLOAT, 0, pts.data());
        glColorPointer(4, GL_UNSIGNED_BYTE, 0, cols.data());
        glDrawArrays(GL_LINE_STRIP, 0, grid_n);
      }
  }
  OGL_setclientstate(0, 0, 0);
}
