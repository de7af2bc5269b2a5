/*
 * Changes the camera in four independent steps that share the frame time and the zoom object. The
 * body response and the shake work only with cinema verite on, while the ejection seat integrates
 * its own flight and takes over the camera. Each effect eases from values kept in this namespace
 * between frames, so a function should run once per frame, or its motion speeds up.
 */
#include "views/view_effects.h"

#include <algorithm>
#include <cmath>

#include "fm/flt.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "views/view_math.h"
#include "views/view_tunables.h"
#include "views/zoom.h"

namespace {

constexpr double rad_to_deg = 57.29577951308232;
// The seat's rocket, masses and drag.
constexpr double seat_thrust = 146.974196434021;  // m/s^2 while the rocket burns
constexpr double burn_start = 0.15, burn_end = 0.25;
constexpr double mass_with_seat = 215.0, mass_pilot = 115.0, seat_drop_s = 0.6;
constexpr double chute_after_s = 3.0, chute_below_m = 5000.0, chute_drag = 50.0;
constexpr double landed_below_m = 2.0;
constexpr double air_density = 1.225;
constexpr double standard_g = 9.79828;
constexpr int shake_s = 316;  // the side of the random table taken as a square

double eject_elapsed_time = 0.0;
double vertigo_psi = 0.0;
double cv_psi = 0.0, cv_the = 0.0, cv_phi = 0.0;
view_attitude body;

const flt_class* watched()
{
  // The slot is held to the last aircraft, and callers must handle null when there is none.
  if (flt.empty()) return nullptr;
  return &flt[std::min(static_cast<std::size_t>(view_watched_slot()), flt.size() - 1)];
}

// Shrinks v by the share k and ends at exactly 0 once it is under 0.01, where it would otherwise
// only creep closer.
double decay(double v, double k)
{
  if (std::fabs(v) < 0.01) return 0.0;
  return (1.0 - k) * v;
}

// Blends four neighbouring table entries by the fractions of the two running phases, so the value
// glides instead of jumping. With fa = 1.1, fb = 1.3 and t = 2.5 the phases are 2.75 and 3.25:
// rows 2 and 3 weigh 0.25 and 0.75, columns 3 and 4 weigh 0.75 and 0.25.
double noise(double fa, double fb, unsigned o)
{
  const double t = xtim.total_running_time;
  const double a = std::fabs(fa * t), b = std::fabs(fb * t);
  const unsigned i = static_cast<unsigned>(a), j = static_cast<unsigned>(b);
  const double fi = a - i, fj = b - j;
  auto R = [](unsigned k) { return static_cast<double>(randrat[k % randrat_size]); };
  auto row = [&](unsigned r) { return (1.0 - fj) * R(o + shake_s * r + j) + fj * R(o + shake_s * r + j + 1); };
  return (1.0 - fi) * row(i) + fi * row(i + 1);
}

double shake_axis(double fa, double fb, unsigned o, double amplitude, double& state)
{
  double u = 2.0 * noise(fa, fb, o) - 1.0;
  // Squares the size but keeps the sign, so -0.5 becomes -0.25 and small swings are calmed more
  // than large ones.
  u *= std::fabs(u);
  // Dividing by the zoom keeps the shake the same size on the screen; the fallback of 1 avoids a
  // division by zero.
  const double z = zoom.zoom_rat_now > 0.0 ? zoom.zoom_rat_now : 1.0;
  state = view_smooth(amplitude * u / z, state, 2.0 * xtim.smoothed_frame_period);
  return state;
}

// Fades a load in between 0.1 and 0.2 g, so 0.15 counts half and slight jitter does not move the
// head.
double load_weight(double q) { return std::clamp((q - 0.1) * 10.0, 0.0, 1.0); }

}  // namespace

view_attitude view_body_response(int mode)
{
  const flt_class* f = watched();
  if (!view_is_3d_cockpit(mode) || !zoom.cin_verite || !f) {
    // Clearing the state makes the next cockpit view start from rest, not from an old lean.
    body = {};
    return body;
  }
  const double k = 5.0 * xtim.frame_period;
  const double nx = f->g_axil, nz = f->g_nrml;
  // Steady flight at 1 g gives no pitch. A pull to 2 g gives -1 degree, and 0.3 g along the axis
  // gives -1.5.
  const double the = -5.0 * nx * load_weight(std::fabs(nx)) - (nz - 1.0) * load_weight(std::fabs(nz - 1.0));
  body.psi = view_smooth(-f->Rrad * rad_to_deg, body.psi, k);
  body.the = view_smooth(the, body.the, k);
  body.phi = view_smooth(-f->Prad * rad_to_deg, body.phi, k);
  return body;
}

void view_eject_per_frame(view_attitude& ref)
{
  if (!zoom.eject_on) {
    // The clock restarts here, so a later ejection goes through its rocket and chute times from
    // the beginning.
    eject_elapsed_time = 0.0;
    return;
  }
  const double dt = xtim.frame_period;
  const double te = eject_elapsed_time += dt;
  double* p = zoom.eject_pos;
  double* v = zoom.eject_vel;
  double* a = zoom.eject_att;
  // Waiting for the burn to end matters for a seat fired near the ground, which would otherwise
  // count as landed before the rocket lit. Once landed, the position stays and only pitch and roll
  // level out.
  if (te > burn_end && zoom.cam_agl < landed_below_m) {
    a[1] = decay(a[1], dt);
    a[2] = decay(a[2], dt);
  } else {
    const double T = te >= burn_start && te <= burn_end ? seat_thrust : 0.0;
    const double m = te <= seat_drop_s ? mass_with_seat : mass_pilot;
    double C = 1.0, s = 0.2;
    if (te > chute_after_s && zoom.cam_ele < chute_below_m) {
      C = chute_drag;
      s = 1.0;
    }
    double speed = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    // The floor of 1 m/s also keeps the divisions by speed below valid for a seat at rest.
    if (speed <= 1.0) speed = 1.0;
    // Drag is a deceleration that grows with the square of the speed. Under the chute (C = 50, 115
    // kg) it balances gravity at about 6 m/s.
    const double D = -(speed * speed * C * air_density * 0.5) / m;
    const view_vec thrust = view_rotate(a[0], a[1], a[2], {0.0, T, 0.0});
    const flt_class* f = watched();
    const double g = f && f->gravity_mss > 0.0f ? f->gravity_mss : standard_g;
    const double acc[3] = {D * v[0] / speed + thrust.x, D * v[1] / speed + thrust.y - g, D * v[2] / speed + thrust.z};
    for (int i = 0; i < 3; ++i) v[i] += acc[i] * dt;
    // The position uses the velocity just updated, so the two loops must stay in this order.
    for (int i = 0; i < 3; ++i) p[i] += v[i] * dt;
    if (!flt.empty())
      flt[static_cast<std::size_t>(view_watched_slot()) % flt.size()].g_nrml =
          static_cast<float>(std::sqrt(acc[0] * acc[0] + acc[1] * acc[1] + acc[2] * acc[2]) / standard_g);
    // The pitch target follows the path: 0 when falling straight down, 90 in level flight, 180
    // when rising straight up. The chute raises s, which swings the seat five times faster.
    a[1] = view_smooth(std::atan2(std::sqrt(v[0] * v[0] + v[2] * v[2]), -v[1]) * rad_to_deg, a[1], s * dt);
    a[2] = decay(a[2], s * dt);
  }
  zoom.cam_x = p[0];
  zoom.cam_y = p[1];
  zoom.cam_z = p[2];
  ref = {a[0], a[1], a[2]};
  zoom.cock_psi = zoom.cock_the = zoom.cock_phi = 0.0;
}

void view_shake_per_frame(int mode)
{
  if (!zoom.cin_verite || mode < view_3d_cockpit_cmnd_look) return;
  // The table offsets 0, 100 and 200 keep the three axes from moving in step.
  zoom.cock_psi += shake_axis(1.1, 1.3, 0, 0.6, cv_psi);
  zoom.cock_the += shake_axis(1.2, 1.3, 100, 0.6, cv_the);
  zoom.cock_phi += shake_axis(1.3, 1.1, 200, 0.3, cv_phi);
}

double view_vertigo_per_frame()
{
  // The vertigo failure is not modelled yet: the drift only decays.
  vertigo_psi = view_smooth(0.0, vertigo_psi, xtim.frame_period);
  return vertigo_psi;
}
