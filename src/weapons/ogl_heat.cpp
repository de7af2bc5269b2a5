/*
 * Draws the exhaust cones of the aircraft in slot 0. OGL_heat_per_frame moves the matrix to the
 * aircraft's position and attitude, and engine_shimmer moves it on to an engine's place and tilt.
 * cone can therefore work with the exhaust face at the origin and the plume along +z. heat_noise,
 * fed with the running time, makes the lengths and far radii waver. Matrix pushes and pops are
 * paired, so the caller's matrix is restored.
 */
#include "weapons/ogl_heat.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

#include "fm/flt.h"
#include "shell/shared_constants.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "veh/veh.h"
#include "veh/veh_part_enums.h"

namespace {

constexpr int fail_engine_separation = 270;  // + engine
constexpr int noise_stride = 316;            // whole part of the square root of the table size
constexpr int ring_step_deg = 30;
constexpr float pi = 3.14159265f;

float lattice(int m, int n)
{
  // Lays the flat table out as rows 316 apart: (2, 1) reads entry 418. The remainder keeps large
  // running times inside the table.
  return randrat[static_cast<unsigned>((n * noise_stride + m + 100) % randrat_size)];
}

// Smooth noise in -1 to +1 from the shared random table.
float heat_noise(float a, float b)
{
  // With the sign removed, the integer casts below round down and the fractions stay in 0 to 1.
  a = std::fabs(a);
  b = std::fabs(b);
  const int i = static_cast<int>(a), j = static_cast<int>(b);
  const float f = a - static_cast<float>(i), h = b - static_cast<float>(j);
  // Blends the four surrounding lattice values linearly, so the noise has no jumps where a
  // coordinate passes a whole number.
  const float value = ((1.0f - f) * lattice(i, j) + f * lattice(i + 1, j)) * (1.0f - h) +
                      h * ((1.0f - f) * lattice(i, j + 1) + f * lattice(i + 1, j + 1));
  return 2.0f * value - 1.0f;
}

// One open cone from radius r0 at the face (full strength) to radius R at
// distance Z behind it (faded out).
void cone(float r0, float R, float Z)
{
  glBegin(GL_QUAD_STRIP);
  // 360 is included to close the ring, so the lookup tables must have an entry for it.
  for (int u = 0; u <= 360; u += ring_step_deg) {
    const float half = static_cast<float>(u) / 180.0f;
    // Runs from 0 up to 1 at 180 degrees and back to 0 at 360, so the texture meets itself without
    // a seam; 270 degrees gives 0.5.
    const float v = half > 1.0f ? 2.0f - half : half;
    glTexCoord2f(0.1f, v);
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    glVertex3f(r0 * lookup_sin[u], r0 * lookup_cos[u], 0.0f);
    glTexCoord2f(1.0f, v);
    glColor4f(1.0f, 1.0f, 1.0f, 0.0f);
    glVertex3f(R * lookup_sin[u], R * lookup_cos[u], Z);
  }
  glEnd();
}

void engine_shimmer(const flt_class& f, const veh_class& v, int e, float t)
{
  if (f.broken(1, fail_engine_separation, e) != 0) return;
  const flt_engn_class& g = f.engn[static_cast<std::size_t>(e)];
  if (g.running == 0.0f) return;
  const int type = v.engn[static_cast<std::size_t>(e)].type;
  float r0 = 0.0f, L = 0.0f;
  if (type == ROC || type == TIP) {
    // Radius of a circle with the face area: 3.14 square metres give 1 m. A negative area counts
    // as zero.
    r0 = std::sqrt(std::fmax(v.acf_face_rocket, 0.0f) / pi);
    // Length goes with the square: N1 of 100 gives 30 radii, 50 gives 7.5.
    const float k = 0.01f * g.N1;
    L = 30.0f * r0 * k * k;
  } else {
    r0 = std::sqrt(std::fmax(v.acf_face_jet, 0.0f) / pi);
    // From 7.5 radii without afterburner to 15 at full ratio.
    L = 15.0f * r0 * (0.5f + 0.5f * g.afterburner_ratio);
  }
  glPushMatrix();
  glTranslatef(g.location_x_mtr, g.location_y_mtr, g.location_z_mtr);
  glRotatef(-g.rotor_vertical_cyclic_deg, -1.0f, 0.0f, 0.0f);
  glRotatef(-g.rotor_side_cyclic_deg, 0.0f, 1.0f, 0.0f);
  // Different rates for the four values keep the two cones from pulsing in step.
  const float N1 = heat_noise(7.1f * t, 5.3f * t), N2 = heat_noise(9.8f * t, 8.2f * t);
  const float N3 = heat_noise(7.5f * t, 5.9f * t), N4 = heat_noise(8.2f * t, 7.8f * t);
  // A long core narrowing to 0.4 of the face radius, then a sleeve half as long widening to twice
  // the radius, all varied by up to a tenth.
  cone(r0, 0.4f * r0 * (1.0f + 0.1f * N3), L * (1.0f + 0.1f * N1));
  cone(r0, 2.0f * r0 * (1.0f + 0.1f * N4), 0.5f * L * (1.0f + 0.1f * N2));
  glPopMatrix();
}

}  // namespace

void OGL_heat_per_frame()
{
  if (flt.empty() || flt[0].veh_link == nullptr) return;
  const flt_class& f = flt[0];
  const veh_class& v = *f.veh_link;
  const float t = xtim.total_running_time;
  glPushMatrix();
  glTranslatef(static_cast<float>(f.local_x), static_cast<float>(f.local_y), static_cast<float>(f.local_z));
  // Heading, pitch, roll: the order matters, since each later turn is about axes already turned.
  glRotatef(-f.psi, 0.0f, 1.0f, 0.0f);
  glRotatef(-f.theta, -1.0f, 0.0f, 0.0f);
  glRotatef(-f.phi, 0.0f, 0.0f, 1.0f);
  // The smallest count keeps the index valid in both engine tables.
  const int engines = std::min({v.acf_num_engn, static_cast<int>(f.engn.size()), static_cast<int>(v.engn.size())});
  for (int e = 0; e < engines; ++e) engine_shimmer(f, v, e, t);
  glPopMatrix();
}
