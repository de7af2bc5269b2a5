// Outside programs placing aircraft: one slot ("VEH1") or many and the
// camera ("VEHA"). The aircraft is steered onto the incoming track rather
// than jumped, unless it is far off.
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "fm/flt.h"
#include "net/inet.h"
#include "net/net_debug.h"
#include "net/net_handlers.h"
#include "plugins/zvpm_host_calls.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "utl/geoid.h"
#include "utl/le_bytes.h"
#include "veh/veh.h"

namespace {

constexpr std::size_t veh1_bytes = 52;
constexpr std::size_t veha_bytes = 1000;
// Bounds the slots in both messages and sizes the history arrays. The VEHA layout rests on it too:
// the angles start at 4 + 24 * 20 = 484, and gear, flap and vect at 484 + 12 * 20 = 724.
constexpr int veh1_slots = 20;
constexpr double deg_to_rad = 0.017453292519943278;
constexpr float rate_deg_to_rad = 0.017453294f;
constexpr float steer_gain = 0.1f;
constexpr double place_outright_mtr = 1000.0;
constexpr int gears_driven = 5;

// The common form of both messages: apply_veh1 takes it whether it came from VEH1 or from one VEHA
// row. Angles are in degrees, ele in metres.
struct veh1_record {
  std::int32_t slot = 0;
  double lat = 0.0, lon = 0.0, ele = 0.0;
  float psi = 0.0f, the = 0.0f, phi = 0.0f;
  float gear = 0.0f, flap = 0.0f, vect = 0.0f;
};

float get_f(const unsigned char* p) { return std::bit_cast<float>(UTL_get_le32(p)); }
double get_d(const unsigned char* p)
{
  return std::bit_cast<double>(static_cast<std::uint64_t>(UTL_get_le32(p)) |
                               static_cast<std::uint64_t>(UTL_get_le32(p + 4)) << 32);
}

// The fields are packed: a 4-byte slot, three doubles from 4 and six floats from 28, ending at 52,
// which is veh1_bytes. A plain struct copy could trip over padding before the doubles.
veh1_record read_veh1(const unsigned char* p)
{
  veh1_record r;
  r.slot = static_cast<std::int32_t>(UTL_get_le32(p));
  r.lat = get_d(p + 4);
  r.lon = get_d(p + 12);
  r.ele = get_d(p + 20);
  r.psi = get_f(p + 28);
  r.the = get_f(p + 32);
  r.phi = get_f(p + 36);
  r.gear = get_f(p + 40);
  r.flap = get_f(p + 44);
  r.vect = get_f(p + 48);
  return r;
}

// Kept from earlier messages, indexed by slot; the differences to the next message give speeds and
// turn rates.
struct veh1_last {
  std::array<float, veh1_slots> time{}, x{}, y{}, z{}, psi{}, the{}, phi{};
};
veh1_last last;

// Takes a difference of angles the short way round: from heading 350 to 10 the raw -340 becomes 20
// with half at 180.
float wrap(float a, float half)
{
  while (a > half) a -= 2.0f * half;
  while (a < -half) a += 2.0f * half;
  return a;
}

bool finite_record(const veh1_record& r)
{
  for (const double v : {r.lat, r.lon, r.ele})
    if (!std::isfinite(v)) return false;
  for (const float v : {r.psi, r.the, r.phi, r.gear, r.flap, r.vect})
    if (!std::isfinite(v)) return false;
  return true;
}

// Converts the position to local metres, derives speeds and rates from the previous record, adds a
// share of the present error and writes the sum to the aircraft. A record refused by the checks at
// the top leaves flt and the history untouched.
void apply_veh1(const veh1_record& r)
{
  const int p = r.slot;
  if (p < 0 || p >= veh1_slots) return;
  // Raised before the query below, which takes the count: with 3 aircraft, slot 5 makes it 6.
  stg.num_acf = std::clamp(std::max(stg.num_acf, p + 1), 0, veh1_slots);
  if (p >= ZVPGetNumberPlanesToHandle(stg.num_acf, 0)) return;
  // NaNs would reach the integrator and every peer that watches this slot.
  if (!finite_record(r) || std::fabs(r.lat) > 90.0 || std::fabs(r.lon) > 180.0) return;
  // Grown before f is bound, because a resize can move the elements and leave a reference
  // dangling.
  if (flt.size() < static_cast<std::size_t>(flt_slots)) flt.resize(flt_slots);
  flt_class& f = flt[static_cast<std::size_t>(p)];
  // Only slot 0 passes its position to check_ref, and it does so before the radius and reference
  // angles are read below.
  if (p == 0) geoid.check_ref(static_cast<float>(r.lon), static_cast<float>(r.lat));

  const double R = geoid.radius;
  const double rr = R + r.ele;
  const double lat = r.lat * deg_to_rad;
  const double dlon = r.lon * deg_to_rad - geoid.lon_rad;
  // Offset from the reference point on a sphere, then turned by the reference latitude so that y
  // points up. At the reference point itself with ele 100, A is 100 * cos_lat and B is -100 *
  // sin_lat, so y is 100 and z is 0.
  const double A = rr * std::cos(lat) * std::cos(dlon) - R * geoid.cos_lat;
  const double B = R * geoid.sin_lat - rr * std::sin(lat);
  const double x = rr * std::cos(lat) * std::sin(dlon);
  const double y = geoid.cos_lat * A - geoid.sin_lat * B;
  const double z = geoid.sin_lat * A + geoid.cos_lat * B;

  net_debug_block("OK we got the VEH1 message so will now set the object location of aircraft #" + std::to_string(p) +
                      " to:",
                  {{"INCOMING: lon=", r.lon, " deg"}, {"INCOMING: lat=", r.lat, " deg"}, {"INCOMING: ele=", r.ele, " m"},
                   {"INCOMING: psi=", r.psi, " deg"}, {"INCOMING: the=", r.the, " deg"}, {"INCOMING: phi=", r.phi, " deg"},
                   {"INCOMING: x  =", x, " m"},       {"INCOMING: y  =", y, " m"},       {"INCOMING: z  =", z, " m"}});

  const std::size_t s = static_cast<std::size_t>(p);
  const float dt = xtim.network_time_sec - last.time[s];
  last.time[s] = xtim.network_time_sec;
  // dt divides the differences below, so zero must not get through; a second message within one
  // frame period moves nothing either.
  if (dt < xtim.frame_period || dt <= 0.0f) return;

  const float vx_t = static_cast<float>((x - last.x[s]) / dt);
  const float vy_t = static_cast<float>((y - last.y[s]) / dt);
  const float vz_t = static_cast<float>((z - last.z[s]) / dt);
  const float psi_rate = wrap(r.psi - last.psi[s], 180.0f) / dt;
  const float the_rate = wrap(r.the - last.the[s], 90.0f) / dt;
  const float phi_rate = wrap(r.phi - last.phi[s], 180.0f) / dt;
  last.x[s] = static_cast<float>(x);
  last.y[s] = static_cast<float>(y);
  last.z[s] = static_cast<float>(z);
  last.psi[s] = r.psi;
  last.the[s] = r.the;
  last.phi[s] = r.phi;

  // The aircraft's current bank, not the incoming one, splits heading and pitch rate over the body
  // axes. With level wings Q_t is the pitch rate and R_t the heading rate; at 90 degrees of bank
  // Q_t is the heading rate.
  const float c = std::cos(f.phi * static_cast<float>(deg_to_rad));
  const float sn = std::sin(f.phi * static_cast<float>(deg_to_rad));
  const float P_t = phi_rate;
  const float Q_t = the_rate * c + psi_rate * sn;
  const float R_t = psi_rate * c - the_rate * sn;
  net_debug_block("Based on rate of change of incoming data across " + std::to_string(dt) +
                      " sec, we will move to this terminal data:",
                  {{"TERMINAL: vx =", vx_t, " m/s"}, {"TERMINAL: vy =", vy_t, " m/s"}, {"TERMINAL: vz =", vz_t, " m/s"},
                   {"TERMINAL: P  =", P_t, " deg/s"}, {"TERMINAL: Q  =", Q_t, " deg/s"}, {"TERMINAL: R  =", R_t, " deg/s"}});

  const double ex = x - f.local_x, ey = y - f.local_y, ez = z - f.local_z;
  const float e_psi = wrap(r.psi - f.psi, 180.0f);
  const float e_the = std::clamp(r.the - f.theta, -90.0f, 90.0f);
  const float e_phi = wrap(r.phi - f.phi, 180.0f);
  net_debug_block("Current state and its errors:",
                  {{"CURRENT: x  =", f.local_x, " m"}, {"CURRENT: y  =", f.local_y, " m"}, {"CURRENT: z  =", f.local_z, " m"},
                   {"CURRENT: psi=", f.psi, " deg"}, {"CURRENT: the=", f.theta, " deg"}, {"CURRENT: phi=", f.phi, " deg"},
                   {"ERROR: x  =", ex, " m"}, {"ERROR: y  =", ey, " m"}, {"ERROR: z  =", ez, " m"},
                   {"ERROR: psi=", e_psi, " deg"}, {"ERROR: the=", e_the, " deg"}, {"ERROR: phi=", e_phi, " deg"}});

  // The track's speed plus a tenth of the error per second: 50 m behind a track at 60 m/s gives 65
  // m/s, and with no error the aircraft just follows.
  f.local_vx = steer_gain * static_cast<float>(ex) + vx_t;
  f.local_vy = steer_gain * static_cast<float>(ey) + vy_t;
  f.local_vz = steer_gain * static_cast<float>(ez) + vz_t;
  f.Prad = (steer_gain * e_phi + P_t) * rate_deg_to_rad;
  // The pitch and heading errors go through the same bank split as the rates; the sum is in
  // degrees per second until the last factor.
  f.Qrad = (steer_gain * (e_the * c + e_psi * sn) + Q_t) * rate_deg_to_rad;
  f.Rrad = (steer_gain * (e_psi * c - e_the * sn) + R_t) * rate_deg_to_rad;
  net_debug_block("Corrected:", {{"CORRECTED: vx =", f.local_vx, " m/s"}, {"CORRECTED: vy =", f.local_vy, " m/s"},
                                 {"CORRECTED: vz =", f.local_vz, " m/s"}, {"CORRECTED: P  =", f.Prad / rate_deg_to_rad, " deg/s"},
                                 {"CORRECTED: Q  =", f.Qrad / rate_deg_to_rad, " deg/s"},
                                 {"CORRECTED: R  =", f.Rrad / rate_deg_to_rad, " deg/s"}});

  // Beyond 1000 m the pose is copied instead. This comes after the steering lines because it
  // overwrites the speeds they set.
  if (std::sqrt(ex * ex + ey * ey + ez * ez) > place_outright_mtr) {
    f.theta = r.the;
    f.local_x = x;
    f.local_y = y;
    f.local_z = z;
    f.psi = r.psi;
    f.phi = r.phi;
    f.local_vx = f.local_vy = f.local_vz = 0.0f;
    f.Prad = 0.0f;
    // Half angles for the quaternion, which has to agree with the psi, theta and phi set above. A
    // heading of 180 with pitch and bank at 0 gives q = 0, 0, 0, 1.
    const double h = r.psi * deg_to_rad / 2, t = r.the * deg_to_rad / 2, fi = r.phi * deg_to_rad / 2;
    f.q[0] = static_cast<float>(std::cos(fi) * std::cos(t) * std::cos(h) + std::sin(fi) * std::sin(t) * std::sin(h));
    f.q[1] = static_cast<float>(std::sin(fi) * std::cos(t) * std::cos(h) - std::cos(fi) * std::sin(t) * std::sin(h));
    f.q[2] = static_cast<float>(std::cos(fi) * std::sin(t) * std::cos(h) + std::sin(fi) * std::cos(t) * std::sin(h));
    f.q[3] = static_cast<float>(std::cos(fi) * std::cos(t) * std::sin(h) - std::sin(fi) * std::sin(t) * std::cos(h));
    net_debug_block("The error was large, so we placed the aircraft outright:",
                    {{"FINAL: x  =", f.local_x, " m"}, {"FINAL: y  =", f.local_y, " m"}, {"FINAL: z  =", f.local_z, " m"},
                     {"FINAL: psi=", f.psi, " deg"}, {"FINAL: the=", f.theta, " deg"}, {"FINAL: phi=", f.phi, " deg"}});
  }
  f.update_type = flt_kind_network;
  // veh may hold fewer entries than there are slots. The one gear value goes to all the gears
  // driven.
  if (s < veh.size())
    for (int g = 0; g < gears_driven; ++g) veh[s].acf_gear_deploy[g] = r.gear;
  f.flaprat = f.flap2rat = r.flap;
  f.vect_rat = r.vect;
}

}  // namespace

unsigned char net_veh1[veh1_bytes];
unsigned char net_vehA[veha_bytes];

void handle_VEH1(const inet_message& m)
{
  if (!util_load_struct(m.label, m.len, veh1_bytes, net_veh1, m.payload)) return;
  apply_veh1(read_veh1(net_veh1));
}

void handle_VEHA(const inet_message& m)
{
  if (!util_load_struct(m.label, m.len, veha_bytes, net_vehA, m.payload)) return;
  // A zero or negative count skips the loop, and a count above 20 is cut so that the offsets stay
  // inside their blocks.
  const int n = std::min(static_cast<int>(static_cast<std::int32_t>(UTL_get_le32(net_vehA))), veh1_slots);
  int s = 0;
  while (n > 0 && s < n) {
    veh1_record r;
    r.slot = s;
    r.lat = get_d(net_vehA + 4 + 24 * s);
    r.lon = get_d(net_vehA + 4 + 24 * s + 8);
    r.ele = get_d(net_vehA + 4 + 24 * s + 16);
    r.psi = get_f(net_vehA + 484 + 12 * s);
    r.the = get_f(net_vehA + 484 + 12 * s + 4);
    r.phi = get_f(net_vehA + 484 + 12 * s + 8);
    r.gear = get_f(net_vehA + 724 + 12 * s);
    r.flap = get_f(net_vehA + 724 + 12 * s + 4);
    r.vect = get_f(net_vehA + 724 + 12 * s + 8);
    apply_veh1(r);
    // Further slots only when something other than this machine's flight
    // model already drives them.
    const int handled = ZVPGetNumberPlanesToHandle(stg.num_acf, 0);
    // Passes over handled slots whose update_type is 0: with n and handled at 4, and slots 1 and 2
    // at 0 but not 3, s goes from 0 to 3. The handled count is asked anew each round because
    // apply_veh1 may have raised num_acf.
    int next = s + 1;
    while (next < n && next < handled && static_cast<std::size_t>(next) < flt.size() &&
           flt[static_cast<std::size_t>(next)].update_type == 0)
      ++next;
    s = next;
  }
}
