/*
 * Draws a weapon's body and fins with immediate-mode OpenGL, then its effects if the program shows
 * them. In the world frame it sets the draw state and builds the matrix from the weapon's own
 * position and angles; otherwise it relies on the matrix and state the caller has set. Each call
 * adds one to the per-frame plot count.
 */
#include <GL/gl.h>

#include <cmath>

#include "fm/fm_quat.h"
#include "ogl/gl_state.h"
#include "utl/stats.h"
#include "weapons/wpn.h"
#include "weapons/wpn_app_hooks.h"

namespace {

// The weapons drawn in the current frame.
UTL_stat plotted_weapons("weapon/plot_count", stat_per_frame, 0.0f);

// Texture coordinates of the fins on the weapon sheet: one column per pair.
constexpr float fin_u_leading = 0.5137f, fin_u_trailing = 0.5898f, fin_u_step = 42.0f / 512.0f;

void draw_body(const veh_part_class& b)
{
  // Each strip joins ring s to the ring before it, so the loop starts at 1 and a body with fewer
  // than two rings draws nothing.
  for (int s = 1; s < b.s_dim; ++s) {
    glBegin(GL_TRIANGLE_STRIP);
    for (int j = 0; j < b.r_dim; ++j)
      for (const int st : {s, s - 1}) {
        glNormal3fv(b.nrm_xyz[st][j]);
        glTexCoord2fv(b.st[st][j]);
        glVertex3fv(b.geo_xyz[st][j]);
      }
    glEnd();
  }
}

// One fin from the root (x = 0) to x = side * span in the plane y = 0,
// after its dihedral turn about the weapon's long axis.
void draw_fin(const wpn_class& w, int f, int h)
{
  const float sweep = w.fin_sweep[f] * fm_deg_to_rad;
  // Sweep splits the fin's length into span and a shift along z: length 1 at 30 degrees gives a
  // span of 0.87 and a tip 0.5 further along.
  const float span = std::cos(sweep) * w.fin_semilen[f];
  const float arm = w.fin_long_arm[f];
  const float tip_arm = arm + std::sin(sweep) * w.fin_semilen[f];
  // The arm marks the quarter-chord point: a chord of 0.4 at arm 1.0 runs from 0.9 to 1.3.
  const float root_le = arm - 0.25f * w.fin_root_chord[f], root_te = arm + 0.75f * w.fin_root_chord[f];
  const float tip_le = tip_arm - 0.25f * w.fin_tip_chord[f], tip_te = tip_arm + 0.75f * w.fin_tip_chord[f];
  const float side = h == 0 ? -1.0f : 1.0f;
  const float u_le = fin_u_leading + f * fin_u_step, u_te = fin_u_trailing + f * fin_u_step;
  const float v_tip_up = h == 0 ? 0.0f : 1.0f;
  glPushMatrix();
  // The angle's sign is flipped for the fin on the negative x side, so positive dihedral raises
  // both tips.
  glRotatef(h == 0 ? -w.fin_dihed[f][0] : w.fin_dihed[f][1], 0.0f, 0.0f, 1.0f);
  for (const float face : {1.0f, -1.0f}) {
    // The two faces take opposite halves of the sheet, split at v = 0.5.
    const float v_tip = face > 0.0f ? v_tip_up : 1.0f - v_tip_up;
    glBegin(GL_QUADS);
    glNormal3f(0.0f, face, 0.0f);
    glTexCoord2f(u_le, 0.5f);
    glVertex3f(0.0f, 0.0f, root_le);
    glTexCoord2f(u_le, v_tip);
    glVertex3f(side * span, 0.0f, tip_le);
    glTexCoord2f(u_te, v_tip);
    glVertex3f(side * span, 0.0f, tip_te);
    glTexCoord2f(u_te, 0.5f);
    glVertex3f(0.0f, 0.0f, root_te);
    glEnd();
  }
  glPopMatrix();
}

}  // namespace

void wpn_class::plot_wpn(int slot, int, int world)
{
  plotted_weapons.value += 1.0f;
  if (world != 0) {
    OGL_setstate(0, 0, 0, 3, 0, 0);
    glColor3f(0.8f, 0.8f, 0.8f);
    glPushMatrix();
    glTranslatef(x, y, z);
    // OpenGL applies the last rotation to the vertices first: roll, then pitch, then heading.
    glRotatef(-psi_wrl, 0.0f, 1.0f, 0.0f);
    glRotatef(-the_wrl, -1.0f, 0.0f, 0.0f);
    glRotatef(-phi_wrl, 0.0f, 0.0f, 1.0f);
  }
  draw_body(body);
  for (int f = 0; f < wpn_fin_pairs; ++f) {
    // A fin with one chord near zero is still drawn, as a triangle; it is skipped when both are,
    // or when it has no length.
    if (fin_semilen[f] <= 0.01f || (fin_root_chord[f] <= 0.01f && fin_tip_chord[f] <= 0.01f)) continue;
    for (int h = 0; h < 2; ++h) draw_fin(*this, f, h);
  }
  if (APP_weapons_show_effects()) plot_effects(slot);
  if (world != 0) glPopMatrix();
}
