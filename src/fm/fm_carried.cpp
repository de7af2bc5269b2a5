/*
 * Fixes an attached aircraft to its carrier by overwriting the rider's motion state with values
 * from the carrier. The position is the carrier's plus the gap between the two attachment points,
 * turned into the local frame; accelerations, velocities and body rates are copied, and the
 * attitude is rebuilt through a quaternion. The carrier must be up to date first, since its angles
 * and stored sines and cosines are read as they stand.
 */
#include <cmath>

#include "fm/flt.h"
#include "fm/fm_contact_frame.h"
#include "fm/fm_quat.h"
#include "veh/veh.h"

namespace {

constexpr int acf_air_drop = 24;  // slot 1 carries the user's aircraft

}  // namespace

// The rider sits at its carrier's attachment point and moves with it,
// whatever its own integration computed this frame.
void flt_class::carry_attached_acf()
{
  if (flt.size() < 2) return;
  // Slot 0 rides on slot 1 when that has the air-drop type; every other case takes slot 0 as the
  // carrier untested, so call this only for an attached aircraft.
  const bool rider_is_user = slot == 0 && flt[1].update_type == acf_air_drop;
  const flt_class& c = rider_is_user ? flt[1] : flt[0];
  if (!c.veh_link || !veh_link) return;
  const veh_class& cv = *c.veh_link;
  const veh_class& av = *veh_link;

  const float dx = cv.acf_jett_xyz[0] - av.acf_jett_xyz[0];
  const float dy = cv.acf_jett_xyz[1] - av.acf_jett_xyz[1];
  const float dz = cv.acf_jett_xyz[2] - av.acf_jett_xyz[2];
  const fm_vec3 off = fm_body_to_local(c, dx, dy, dz);
  local_x = c.local_x + off.x;
  local_y = c.local_y + off.y;
  local_z = c.local_z + off.z;

  local_ax = c.local_ax;
  local_ay = c.local_ay;
  local_az = c.local_az;
  local_vx = c.local_vx;
  local_vy = c.local_vy;
  local_vz = c.local_vz;
  Prad = c.Prad;
  Qrad = c.Qrad;
  Rrad = c.Rrad;

  float carrier_q[4];
  fm_quat_from_euler(c.psi, c.theta, c.phi, carrier_q);
  float q0 = carrier_q[0];
  float q1 = carrier_q[1];
  float q2 = carrier_q[2];
  float q3 = carrier_q[3];

  if (!rider_is_user) {
    // The user's aircraft holds its rider pitched by the design's angle.
    const float h = cv.acf_jett_the * fm_deg_to_rad * fm_rad_to_deg * fm_deg_to_rad * 0.5f;
    // A quaternion needs the half angle, and multiplying on the right pitches about the carrier's
    // own axis.
    const float ch = std::cos(h), sh = std::sin(h);
    const float n0 = q0 * ch - q2 * sh;
    const float n1 = q1 * ch - q3 * sh;
    const float n2 = q0 * sh + q2 * ch;
    const float n3 = q1 * sh + q3 * ch;
    q0 = n0;
    q1 = n1;
    q2 = n2;
    q3 = n3;
  }

  // The 0.1 floor keeps a degenerate quaternion from dividing by zero.
  const float n = q0 * q0 + q1 * q1 + q2 * q2 + q3 * q3;
  const float scale = n > 0.1f ? std::sqrt(1.0f / n) : static_cast<float>(std::sqrt(1.0 / static_cast<double>(0.1f)));
  q[0] = q0 * scale;
  q[1] = q1 * scale;
  q[2] = q2 * scale;
  q[3] = q3 * scale;
  if (rider_is_user) return;

  float new_psi = std::atan2(2.0f * (q[1] * q[2] + q[0] * q[3]), q[0] * q[0] + q[1] * q[1] - q[2] * q[2] - q[3] * q[3]) *
                  fm_rad_to_deg;
  while (new_psi < 0.0f) new_psi += 360.0f;
  while (new_psi > 360.0f) new_psi -= 360.0f;
  float v = 2.0f * (q[1] * q[3] - q[0] * q[2]);
  // Rounding can push v just past 1, where asin would return NaN.
  v = v < -1.0f ? -1.0f : (v > 1.0f ? 1.0f : v);
  float new_theta = -std::asin(v) * fm_rad_to_deg;
  while (new_theta < -180.0f) new_theta += 360.0f;
  while (new_theta > 180.0f) new_theta -= 360.0f;
  float new_phi = std::atan2(2.0f * (q[0] * q[1] + q[2] * q[3]), q[0] * q[0] - q[1] * q[1] - q[2] * q[2] + q[3] * q[3]) *
                  fm_rad_to_deg;
  while (new_phi < -180.0f) new_phi += 360.0f;
  while (new_phi > 180.0f) new_phi -= 360.0f;
  psi = new_psi;
  theta = new_theta;
  phi = new_phi;
}
