/*
 * Draws an aircraft's see-through parts in its own axes: a JATO flame, then each blurred propeller
 * as a disc with side blades, then the engine flames. It covers the propellers that
 * plot_plane_part leaves out because they have become discs. For the blur, set_blur_state binds
 * the atlas and returns the chosen pictures, and that result turns a vertex's place within the
 * picture into texture points, so it must be called before the vertices are sent.
 */
#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "acdraw/acdraw_state.h"
#include "fm/flt.h"
#include "ogl/gl_state.h"
#include "shaders/terrain_shader.h"
#include "shaders/terrain_switch.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "tex/tex_bind.h"
#include "tex/tman.h"
#include "veh/veh.h"
#include "world/colr.h"

namespace {

constexpr float pi = 3.14159265f;
constexpr float rad_to_deg = 57.2957795f;
constexpr int fail_engine_separation = 270;  // + engine
constexpr int ring_step_deg = 10;
constexpr int tex_mode_interpolate = 27;

// The picture (s, t) of an atlas of s_dim by t_dim pictures; the next
// column too, for blending towards it.
struct atlas_rect {
  float s_lo, s_hi, t_lo, t_hi;
};
float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
atlas_rect atlas_picture(float s, float t, float s_dim, float t_dim, int column_offset)
{
  // The column is floored but the row is not, so a fractional t slides the window. With s 2.4,
  // s_dim 8 and offset 1, the column is 3 and s runs from 0.375 to 0.5. A zero dimension collapses
  // to the middle, avoiding the division.
  atlas_rect r{};
  if (s_dim == 0.0f) {
    r.s_lo = r.s_hi = 0.5f;
  } else {
    const float col = std::floor(s) + static_cast<float>(column_offset);
    r.s_lo = clamp01(col / s_dim);
    r.s_hi = clamp01((col + 1.0f) / s_dim);
  }
  if (t_dim == 0.0f) {
    r.t_lo = r.t_hi = 0.5f;
  } else {
    r.t_lo = clamp01(t / t_dim);
    r.t_hi = clamp01((t + 1.0f) / t_dim);
  }
  return r;
}

struct blur_tex {
  atlas_rect a, b;
  bool blend;
  void point(float u, float v) const
  {
    glMultiTexCoord2f(GL_TEXTURE0, a.s_lo + u * (a.s_hi - a.s_lo), a.t_lo + v * (a.t_hi - a.t_lo));
    if (blend) glMultiTexCoord2f(GL_TEXTURE1, b.s_lo + u * (b.s_hi - b.s_lo), b.t_lo + v * (b.t_hi - b.t_lo));
  }
};

// Frame blending: a fractional atlas column that has a next column.
bool blends(float s, float s_dim) { return s_dim >= 2.0f && s > 0.0f && s < s_dim - 1.0f && s - std::floor(s) > 0.0f; }

blur_tex set_blur_state(float s, float t, float s_dim, float t_dim)
{
  const bool blend = blends(s, s_dim);
  // Blending needs a second texture unit, holding the same atlas. Its level is the fraction of s,
  // so 2.4 sets 0.4.
  OGL_setstate(0, blend ? 2 : 1, 1, 3, 0, 1);
  tman.bind_ref(tex_slot_prop_disc, 0, 0);
  if (blend) {
    tman.bind_ref(tex_slot_prop_disc, 1, tex_mode_interpolate);
    TEX_set_blend_level(1, s - std::floor(s));
  }
  return blur_tex{atlas_picture(s, t, s_dim, t_dim, 0), atlas_picture(s, t, s_dim, t_dim, 1), blend};
}

void disc_colour(float alpha)
{
  float rgb[3];
  for (int c = 0; c < 3; ++c) rgb[c] = colr.slots[0][c] * colr.cockpit_light_level[c];
  colr.set_rgba(rgb[0], rgb[1], rgb[2], alpha > 0.99f ? 1.0f : alpha, 1);
}

float rib_radius(const veh_wing_class& w, int r) { return std::hypot(w.crib_x_arm[r], w.crib_z_arm[r]); }

}  // namespace

void veh_class::plot_plane_3D_transparent(int view)
{
  flt_class* f = flt_link;
  if (!f) return;
  // Everything here is drawn with fixed-function blending.
  OGL_terrain_shader_clean();

  if (f->jato_on && acf_jato_thrust > 0.0f && tman.tex_exists(tex_slot_flame_solid)) {
    // Length and radius both follow the square root of thrust: 10000 gives 1.0 and 0.1.
    const float root = std::sqrt(acf_jato_thrust);
    plot_flame(tex_slot_flame_solid, -1, 0.0f, acf_jato_Y, acf_jato_Z, acf_jato_theta, 0.0f, 0.0f, root * 0.01f,
               root * 0.001f, 1.0f, 0.5f);
  }

  const bool disc_tex = tman.tex_exists(tex_slot_prop_disc) != 0;
  for (int i = 0; i < acf_num_prop && i < veh_props && disc_tex; ++i) {
    const flt_engn_class& e = f->engn[static_cast<std::size_t>(i)];
    if (f->broken(0, fail_engine_separation + i, 0) || e.prop_is_disc == 0) continue;
    if (acf_hide_prop_at_90_vect && e.rotor_vertical_vector_deg > 89.9f) continue;
    float a_d = 1.0f, a_s = 1.0f;
    if (is_user_acf && view != view_external) {
      a_d = e.disc_alpha_inside;
      a_s = e.side_alpha_inside;
      if (a_d <= 0.0f && a_s <= 0.0f) continue;
    }
    // Propeller i keeps its blade shape in wing entry i. The clamp keeps rib k + 1 inside the
    // arrays.
    const veh_wing_class& w = wing[static_cast<std::size_t>(i)];
    const int els = std::clamp(w.els, 0, wing_ribs - 1);
    glPushMatrix();
    glTranslatef(e.location_x_mtr, e.location_y_mtr, e.location_z_mtr);
    glRotatef(e.rotor_vertical_cyclic_deg, 1.0f, 0.0f, 0.0f);
    glRotatef(e.rotor_side_cyclic_deg, 0.0f, -1.0f, 0.0f);
    GLfloat m[16];
    // The matrix is read before the spin is applied. Its third row gives the viewing direction in
    // the disc's plane, which the side blades use; looking straight along the axis leaves it at
    // zero.
    glGetFloatv(GL_MODELVIEW_MATRIX, m);
    float cx = -m[2], cy = -m[6];
    const float cl = std::hypot(cx, cy);
    if (cl > 0.0f) {
      cx /= cl;
      cy /= cl;
    }
    const float r_tip = rib_radius(w, els);
    glRotatef(e.point_prop_ang_deg, 0.0f, 0.0f, 1.0f);
    OGL_set_twosided(1);

    if (a_d > 0.0f && els > 0 && r_tip > 0.0f) {
      const blur_tex tex = set_blur_state(e.disc_s, e.disc_t, e.disc_s_dim, e.disc_t_dim);
      disc_colour(clamp01(a_d));
      // A disc with width is two shells that meet at the tip. With 4 elements and a width of 0.1,
      // rib 1 lies 0.075 to either side, before the rib's own offset.
      const int surfaces = e.disc_width > 0.0f ? 2 : 1;
      for (int sf = 0; sf < surfaces; ++sf) {
        const float sigma = sf == 0 ? -1.0f : 1.0f;
        for (int k = 0; k < els; ++k) {
          const float r0 = rib_radius(w, k), r1 = rib_radius(w, k + 1);
          const float z0 = sigma * (1.0f - static_cast<float>(k) / static_cast<float>(els)) * e.disc_width - w.crib_y_arm[k];
          const float z1 =
              sigma * (1.0f - static_cast<float>(k + 1) / static_cast<float>(els)) * e.disc_width - w.crib_y_arm[k + 1];
          // The tip radius maps to the picture's edge. Half way out at 90 degrees the point is
          // (0.75, 0.5).
          auto vert = [&](float r, float z, int a) {
            const float sa = lookup_sin[a], ca = lookup_cos[a];
            tex.point(0.5f + 0.5f * (r / r_tip) * sa, 0.5f + 0.5f * (r / r_tip) * ca);
            glVertex3f(r * sa, r * ca, z);
          };
          // A ring that starts within 1% of the tip radius from the centre is closed with a fan,
          // so no hole is left at the hub.
          if (r0 < 0.01f * r_tip) {
            glBegin(GL_TRIANGLE_FAN);
            tex.point(0.5f, 0.5f);
            glVertex3f(0.0f, 0.0f, z0);
            for (int a = 0; a <= 360; a += ring_step_deg) vert(r1, z1, a);
          } else {
            glBegin(GL_QUAD_STRIP);
            for (int a = 0; a <= 360; a += ring_step_deg) {
              vert(r0, z0, a);
              vert(r1, z1, a);
            }
          }
          glEnd();
        }
      }
    }

    if (a_s > 0.0f && els > 0) {
      const blur_tex tex = set_blur_state(e.side_s, e.side_t, e.side_s_dim, e.side_t_dim);
      // The spin is undone because the view direction was taken without it.
      glRotatef(-e.point_prop_ang_deg, 0.0f, 0.0f, 1.0f);
      float turn = e.side_angle;
      if (e.side_is_billboard) {
        // This is the signed angle of the view direction, which sets the blade's flat side to the
        // camera. With cx 0 and cy -1 it is -90.
        turn = std::acos(std::clamp(cx, -1.0f, 1.0f)) * rad_to_deg;
        if (cy < 0.0f) turn = -turn;
      }
      glRotatef(turn, 0.0f, 0.0f, 1.0f);
      const float tr = turn / rad_to_deg;
      float ccx = cx * std::cos(tr) + cy * std::sin(tr), ccy = cy * std::cos(tr) - cx * std::sin(tr);
      const int blades = std::max(0, static_cast<int>(e.side_number_of_blades));
      const float v_cam = e.side_alpha_to_camera;
      for (int b = 0; b < blades; ++b) {
        const float cn = std::fabs(ccx);
        // The factor is 1 for a blade facing the camera and side_alpha_to_camera for one edge on.
        // With 0.2 and cn 0.5 it is 0.6.
        const float fcam = std::clamp(1.0f - (v_cam - 1.0f) * (cn - 1.0f), std::min(v_cam, 1.0f), std::max(v_cam, 1.0f));
        glBegin(GL_QUAD_STRIP);
        for (int r = 0; r <= els; ++r) {
          const float alpha = a_s * fcam;
          disc_colour(alpha);
          const float rho = els > 0 ? static_cast<float>(r) / static_cast<float>(els) : 0.5f;
          // Even blades use the half of the picture below 0.5 and odd ones the half above, both
          // starting from the middle at the hub.
          const float v = b % 2 == 0 ? 0.5f - 0.5f * rho : 0.5f + 0.5f * rho;
          const float R = rib_radius(w, r), y = w.crib_y_arm[r];
          tex.point(0.0f, v);
          glVertex3f(0.0f, R, -y - e.side_width);
          tex.point(1.0f, v);
          glVertex3f(0.0f, R, -y + e.side_width);
        }
        glEnd();
        // The view direction is turned along with the matrix, so each blade's fade is worked out
        // in its own frame.
        const float step = 360.0f / static_cast<float>(blades);
        glRotatef(step, 0.0f, 0.0f, 1.0f);
        const float sr = step / rad_to_deg;
        const float nx = ccx * std::cos(sr) + ccy * std::sin(sr), ny = ccy * std::cos(sr) - ccx * std::sin(sr);
        ccx = nx;
        ccy = ny;
      }
    }
    OGL_set_twosided(0);
    glPopMatrix();
    colr.set_rgba(colr.slots[colr_airframe][0], colr.slots[colr_airframe][1], colr.slots[colr_airframe][2], 1.0f, 1);
  }

  for (int i = 0; i < acf_num_engn && i < veh_engines; ++i) {
    const flt_engn_class& e = f->engn[static_cast<std::size_t>(i)];
    if (f->broken(0, fail_engine_separation + i, 0) || !e.burning) continue;
    const int type = engn[static_cast<std::size_t>(i)].type;
    int tex = 0;
    float radius = 0.0f, length = 0.0f, intensity = 0.0f;
    if (type == ROC || type == TIP) {
      tex = tex_slot_flame_liquid;
      // Radius comes from the area of a circle, and length grows with the square of N1: at 50 it
      // is 7.5 radii, against 30 at 100.
      radius = std::sqrt(acf_face_rocket / pi);
      const float k = e.N1 / 100.0f;
      length = 30.0f * radius * k * k;
      intensity = std::fabs(k);
    } else if ((type == JET_LOB || type == JET_HIB) && e.afterburner_ratio > 0.0f) {
      const float b = e.afterburner_ratio;
      tex = acf_max_mach_eff >= 2.0f ? tex_slot_flame_fast : tex_slot_flame_slow;
      radius = std::sqrt(acf_face_jet / pi);
      // The length starts near 7.5 radii and reaches 15 at a ratio of 1. The light sum dims the
      // flame: at 0 the intensity is 0.8 * b, at 3 it is 0.2 * b.
      length = 15.0f * radius * (0.5f + 0.5f * b);
      const float light = colr.cockpit_light_level[0] + colr.cockpit_light_level[1] + colr.cockpit_light_level[2];
      intensity = b * (0.8f - 0.2f * light);
    }
    if (tex == 0 || !tman.tex_exists(tex)) continue;
    if (type == TIP) {
      const int blades = std::max(1, static_cast<int>(prop[static_cast<std::size_t>(i)].num_blades));
      const bool spinning = std::fabs(e.point_tacrad) > 15.0f && xtim.sim_speed != 0.0f;
      // One flame goes on each blade, at 0, 120 and 240 degrees for three. A fast propeller adds a
      // random angle, except at sim speed zero, so that the flames then hold still.
      for (int j = 0; j * 360 / blades < 360; ++j) {
        const float extra = spinning ? 360.0f * static_cast<float>(std::rand()) / (static_cast<float>(RAND_MAX) + 1.0f) : 0.0f;
        plot_flame(tex, i, e.location_x_mtr, e.location_y_mtr, e.location_z_mtr, e.rotor_vertical_cyclic_deg,
                   e.rotor_side_cyclic_deg, e.point_prop_ang_deg + static_cast<float>(j * 360 / blades) + extra, length,
                   radius, intensity, 0.5f);
      }
    } else {
      plot_flame(tex, i, e.location_x_mtr, e.location_y_mtr, e.location_z_mtr, e.rotor_vertical_cyclic_deg,
                 e.rotor_side_cyclic_deg, 0.0f, length, radius, intensity, 0.5f);
    }
  }
}
