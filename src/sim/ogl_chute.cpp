/*
 * Draws a parachute trailing from an attachment point: a domed canopy, its risers and the line
 * back to the aircraft. OGL_chute turns the deployment into a line length and a canopy radius,
 * adds a sway taken from noise, and sets a matrix whose local origin is where the risers meet and
 * whose +z runs downstream. The drawing helpers work in that local frame. No state is kept between
 * calls: the sway depends only on the arguments, the running time and the random table.
 */
#include "sim/ogl_chute.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "ogl/gl_state.h"
#include "ogl/ogl_colors.h"
#include "shell/shared_constants.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "tex/tman.h"

namespace {

constexpr float deg_to_rad = 0.017453294f;
constexpr float rad_to_deg = 57.2957763671875f;
constexpr float pi = 3.14159265f;
constexpr int col_canopy = 61;
constexpr int col_lines = 3;
constexpr float line_alpha = 0.6f;
constexpr int band_deg = 15;    // polar step of the canopy bands
constexpr int bands = 5;        // from 15 to 90 degrees
constexpr int column_deg = 20;  // azimuth step of canopy columns and risers

// Bilinear value noise over randrat, seen as rows of ran_nums_05 entries.
float noise(float x, float y, std::uint32_t seed)
{
  // The sign is dropped, so the noise is mirrored about zero. For x = 2.25, ix is 2 and fx 0.25:
  // entry 2 of the row weighs 0.75 and entry 3 weighs 0.25. The modulo in at() wraps any row back
  // into the table.
  x = std::fabs(x);
  y = std::fabs(y);
  const auto ix = static_cast<std::uint32_t>(static_cast<std::uint64_t>(x));
  const auto iy = static_cast<std::uint32_t>(static_cast<std::uint64_t>(y));
  const float fx = x - static_cast<float>(static_cast<std::uint64_t>(x));
  const float fy = y - static_cast<float>(static_cast<std::uint64_t>(y));
  const auto stride = static_cast<std::uint32_t>(ran_nums_05);
  const auto n = static_cast<std::uint32_t>(randrat_size);
  const std::uint32_t row0 = seed * 100u + stride * iy;
  const std::uint32_t row1 = seed * 100u + stride * (iy + 1u);
  const auto at = [n](std::uint32_t i) { return randrat[i % n]; };
  return (1.0f - fy) * ((1.0f - fx) * at(row0 + ix) + fx * at(row0 + ix + 1u)) +
         fy * ((1.0f - fx) * at(row1 + ix) + fx * at(row1 + ix + 1u));
}

// Three octaves of the noise, -1.375 to 1.375.
float wobble(float t, std::uint32_t s)
{
  return (2.0f * noise(0.25f * t, 0.5f * t, s + 1u) - 1.0f) + 0.25f * (2.0f * noise(t, 2.0f * t, s + 2u) - 1.0f) +
         0.125f * (2.0f * noise(4.0f * t, 8.0f * t, s + 3u) - 1.0f);
}

// A canopy vertex at polar angle p (from +z) and azimuth j (from +y),
// whole degrees; the texture is projected onto the dome from above.
void canopy_vertex(int p, int j, float radius, float half_len)
{
  const float sp = lookup_sin[p], cp = lookup_cos[p];
  const float sj = lookup_sin[j], cj = lookup_cos[j];
  glTexCoord2f(0.5f + 0.5f * sp * sj, 0.5f + 0.5f * sp * cj);
  glNormal3f(sp * sj, sp * cj, cp);
  glVertex3f(radius * sp * sj, radius * sp * cj, half_len + radius * cp);
}

// Closes the hole inside the first band with a flat disc: the centre vertex lies at the height of
// the 15 degree ring, not at the top of the sphere.
void draw_crown(float radius, float half_len)
{
  glBegin(GL_TRIANGLE_FAN);
  glTexCoord2f(0.5f, 0.5f);
  glNormal3f(0.0f, 0.0f, 1.0f);
  glVertex3f(0.0f, 0.0f, half_len + radius * lookup_cos[band_deg]);
  for (int j = 0; j <= 360; j += column_deg) canopy_vertex(band_deg, j, radius, half_len);
  glEnd();
}

void draw_canopy(float radius, float half_len)
{
  // Band k spans 15k to 15(k + 1) degrees, so k = 5 ends at 90, the rim. Azimuth 360 repeats 0 to
  // close each strip, so the lookup tables must reach index 360.
  for (int k = 1; k <= bands; ++k) {
    glBegin(GL_QUAD_STRIP);
    for (int j = 0; j <= 360; j += column_deg) {
      canopy_vertex(band_deg * k, j, radius, half_len);
      canopy_vertex(band_deg * (k + 1), j, radius, half_len);
    }
    glEnd();
    // Comes after glEnd because glBegin blocks cannot be nested.
    if (k == 1) draw_crown(radius, half_len);
  }
}

// The risers meet at the local origin and end on the rim, at azimuths
// counted from +x, between the canopy's columns.
void draw_risers(float radius, float half_len)
{
  glBegin(GL_LINES);
  for (int j = 0; j <= 360; j += column_deg) {
    glVertex3f(0.0f, 0.0f, 0.0f);
    glVertex3f(radius * lookup_cos[j], radius * lookup_sin[j], half_len);
  }
  glEnd();
}

}  // namespace

void OGL_chute(float* attach, float* stream, float area, float deploy, float yaw_off, float pitch_off, int own_state)
{
  const float t = xtim.total_running_time;
  const float* a = attach;
  const float* d = stream;

  // Chutes with different attachments or offsets usually sway differently. wobble adds 1 to 3 to
  // its seed, so steps of 10 keep the yaw, pitch and roll seeds apart.
  const float seed = std::fabs(a[0] + a[1] + a[2] + yaw_off + pitch_off) * 100.0f;
  const auto s1 = static_cast<std::uint32_t>(static_cast<std::int64_t>(seed + 10.0f));
  const auto s2 = static_cast<std::uint32_t>(static_cast<std::int64_t>(seed + 20.0f));
  const auto s3 = static_cast<std::uint32_t>(static_cast<std::int64_t>(seed + 30.0f));
  const float yaw = yaw_off + 10.0f * wobble(t, s1);
  const float pitch = pitch_off + 10.0f * wobble(t, s2);
  const float roll = 30.0f * wobble(t, s3);

  // Inverts area = pi * r * r; a negative area counts as 0 instead of giving the square root a
  // negative number.
  const float r = std::sqrt(std::max(area, 0.0f) / pi);
  // The first half of deploy pays out the line and the second opens the canopy. With r = 5 and
  // deploy = 0.75, len is the full 20 and radius is 2.5.
  const float len = 4.0f * r * std::clamp(2.0f * deploy, 0.0f, 1.0f);
  const float radius = r * std::clamp(2.0f * deploy - 1.0f, 0.0f, 1.0f);
  const float half_len = 0.5f * len;

  // The sway moves the riser junction sideways by the same angles that tilt the model below, so
  // position and tilt agree. With a stream of (0, 0, 1), a positive yaw shifts both toward -x.
  const float c[3] = {a[0] + len * (d[0] + std::sin(-yaw * deg_to_rad)),
                      a[1] + len * (d[1] + std::sin(-pitch * deg_to_rad)), a[2] + len * d[2]};
  const float heading = std::atan2(-d[0], d[2]) * rad_to_deg;
  const float elevation = std::atan2(-d[1], std::sqrt(d[0] * d[0] + d[2] * d[2])) * rad_to_deg;

  glPushMatrix();
  glTranslatef(c[0], c[1], c[2]);
  // OpenGL applies the last transform issued first: roll about the chute's own axis, then
  // elevation, then heading, then the move to c. Changing this order would make the roll swing the
  // canopy off the stream.
  glRotatef(-(heading + yaw), 0.0f, 1.0f, 0.0f);
  glRotatef(-(elevation + pitch), -1.0f, 0.0f, 0.0f);
  glRotatef(-roll, 0.0f, 0.0f, 1.0f);

  if (own_state) {
    OGL_setstate(0, 1, 0, 1, 0, 0);
    OGL_setcolor(col_canopy, 1.0f);
    // The aircraft loads the texture; without it the canopy is plain.
    if (tman.tex_exists(chute_tex_slot)) tman.bind_ref(chute_tex_slot, 0, 0);
    OGL_set_two_sided(1);
  }
  draw_canopy(radius, half_len);

  if (own_state) {
    OGL_set_two_sided(0);
    OGL_setstate(0, 0, 1, 1, 0, 0);
    OGL_setcolor(col_lines, line_alpha);
  } else {
    glTexCoord2f(0.5f, 0.5f);
    // The risers set no texture coordinate or normal themselves and would otherwise inherit those
    // of the last canopy vertex.
    glNormal3f(0.0f, 1.0f, 0.0f);
  }
  draw_risers(radius, half_len);
  glPopMatrix();

  // Drawn after the matrix is popped, because a and c are in the caller's coordinates.
  glBegin(GL_LINES);
  glVertex3f(a[0], a[1], a[2]);
  glVertex3f(c[0], c[1], c[2]);
  glEnd();
}
