/*
 * Loads objects named by peers, places them, and keeps them moving between messages. OBJN sets the
 * object file of an arr_objc entry and OBJL its position and attitude; they touch separate fields,
 * so either may come first. OBJL usually leaves the drawn position alone and sets rates that close
 * the gap to the reported one, which net_objects_advance then applies. There the quaternion q
 * leads, and the three angles are recomputed from it after each step.
 */
#include "net/net_objects.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <string>

#include "net/inet.h"
#include "net/net_debug.h"
#include "net/net_handlers.h"
#include "obj/obj_registry.h"
#include "placement/veh_load_path.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "tex/tex_load_modes.h"
#include "utl/geoid.h"
#include "utl/le_bytes.h"

std::array<net_object, net_object_count> arr_objc;

namespace {

constexpr std::size_t objn_bytes = 504;
constexpr std::size_t objn_path_bytes = 500;
// An int32 index, three doubles (latitude, longitude, elevation), three float angles, an int32
// ground flag and a float smoke value: 4 + 24 + 12 + 4 + 4.
constexpr std::size_t objl_bytes = 48;
constexpr double deg_to_rad = 0.017453292519943278;
constexpr float rad_to_deg = 57.2957763671875f;
constexpr float min_dt = 0.01f;
constexpr float jump_mtr = 1000.0f;
constexpr float turn_at_once_deg = 90.0f;

float get_f(const unsigned char* p) { return std::bit_cast<float>(UTL_get_le32(p)); }
double get_d(const unsigned char* p)
{
  // Built from two little-endian halves, low half first; the doubles start at offset 4, so they
  // are not read in place.
  return std::bit_cast<double>(static_cast<std::uint64_t>(UTL_get_le32(p)) |
                               static_cast<std::uint64_t>(UTL_get_le32(p + 4)) << 32);
}

float wrap180(float a)
{
  while (a > 180.0f) a -= 360.0f;
  while (a < -180.0f) a += 360.0f;
  return a;
}

// The attitude quaternion from heading, pitch and roll (degrees).
void quat_from(float psi, float the, float phi, float q[4])
{
  // Quaternions take half angles: heading 90 alone gives q = (0.707, 0, 0, 0.707), and three zeros
  // give (1, 0, 0, 0).
  const double h = psi * deg_to_rad / 2, t = the * deg_to_rad / 2, f = phi * deg_to_rad / 2;
  q[0] = static_cast<float>(std::cos(f) * std::cos(t) * std::cos(h) + std::sin(f) * std::sin(t) * std::sin(h));
  q[1] = static_cast<float>(std::sin(f) * std::cos(t) * std::cos(h) - std::cos(f) * std::sin(t) * std::sin(h));
  q[2] = static_cast<float>(std::cos(f) * std::sin(t) * std::cos(h) + std::sin(f) * std::cos(t) * std::sin(h));
  q[3] = static_cast<float>(std::cos(f) * std::cos(t) * std::sin(h) - std::sin(f) * std::sin(t) * std::cos(h));
}

}  // namespace

unsigned char net_objN[objn_bytes];
unsigned char net_objL[objl_bytes];

void handle_OBJN(const inet_message& m)
{
  if (!util_load_struct(m.label, m.len, objn_bytes, net_objN, m.payload)) return;
  const int n = static_cast<std::int32_t>(UTL_get_le32(net_objN));
  if (n < 0 || n >= net_object_count) {
    net_debug("We made it to handle_OBJN but cant do anything since the index sent in is " + std::to_string(n) +
              ", which is at or above the maximum of " + std::to_string(net_object_count) + "!\n");
    return;
  }
  const char* p = reinterpret_cast<const char*>(net_objN + 4);
  // The length is bounded because a full 500-byte field need not contain a NUL.
  const std::string path(p, strnlen(p, objn_path_bytes));
  // The object file must lie inside the install folder.
  if (const std::string why = acf_path_refusal(path, objn_path_bytes - 1); !why.empty()) {
    inet.ignored.ignore("OBJN", m.from_ip, why);
    return;
  }
  net_debug("OK we will now read object with commanded path '" + path + "'.\n");
  net_object& o = arr_objc[static_cast<std::size_t>(n)];
  // The entry holds one reference, which would be lost once the pointer is overwritten. If the new
  // file fails to load, the entry is left null and net_objects_advance skips it.
  if (o.object) obj_release_kill(o.object);
  o.object = build_obs(app_path + path, 0, tex_load_now, tex_fail_scene, 0);
  if (!o.object)
    net_debug("I COULD NOT FIND THAT OBJECT! SO I CAN NOT DRAW IT! REMEMBER TO ENTER THE OBJECT PATH RELATIVE TO THE "
              "VELMORA FOLDER! THE OBJECT MUST BE INSIDE THE VELMORA FOLDER! The path I am using is '" + path + "'.\n");
  else
    net_debug("OK we read in object #" + std::to_string(n) + " with path " + path + " to Zarvex object index " +
              std::to_string(n) + " (index -1 means object was NOT FOUND!)\n");
}

void handle_OBJL(const inet_message& m)
{
  if (!util_load_struct(m.label, m.len, objl_bytes, net_objL, m.payload)) return;
  const int n = static_cast<std::int32_t>(UTL_get_le32(net_objL));
  if (n < 0 || n >= net_object_count) {
    net_debug("We made it to handle_OBJL but can't do anything since the index sent in is " + std::to_string(n) +
              ", which is at or above the maximum of " + std::to_string(net_object_count) + "!\n");
    return;
  }
  const double lat_deg = get_d(net_objL + 4), lon_deg = get_d(net_objL + 12), ele = get_d(net_objL + 20);
  const float psi = get_f(net_objL + 28), the = get_f(net_objL + 32), phi = get_f(net_objL + 36);
  // One NaN or infinity would stay in the entry and spread through every later step, so the
  // message is dropped before the entry is touched.
  for (const double v : {lat_deg, lon_deg, ele, double(psi), double(the), double(phi)})
    if (!std::isfinite(v)) return;
  net_object& o = arr_objc[static_cast<std::size_t>(n)];

  // Turns latitude, longitude and elevation into metres around the geoid reference point: x east,
  // y up, z south. At the reference point with ele = 100, A is 100 * cos_lat and B is -100 *
  // sin_lat, so y = 100 and x = z = 0.
  const double R = geoid.radius, r = R + ele, lat = lat_deg * deg_to_rad, dlon = lon_deg * deg_to_rad - geoid.lon_rad;
  const double A = r * std::cos(lat) * std::cos(dlon) - R * geoid.cos_lat;
  const double B = R * geoid.sin_lat - r * std::sin(lat);
  const float x = static_cast<float>(r * std::cos(lat) * std::sin(dlon));
  const float y = static_cast<float>(geoid.cos_lat * A - geoid.sin_lat * B);
  const float z = static_cast<float>(geoid.sin_lat * A + geoid.cos_lat * B);

  // Two updates within the same network time would otherwise divide by zero below.
  const float dt = std::max(xtim.network_time_sec - o.last_time, min_dt);
  o.last_time = xtim.network_time_sec;
  // The gap runs from where the object is drawn now, already moved by net_objects_advance, not
  // from the last reported position.
  const float ex = x - o.x, ey = y - o.y, ez = z - o.z;
  // Wrapped to take the short way round: from 359 to 1 is +2, not -358.
  const float e_psi = wrap180(psi - o.psi), e_the = wrap180(the - o.theta), e_phi = wrap180(phi - o.phi);
  // Closes the gap in about one update interval, plus half the gap per second: 10 m with dt = 0.5
  // gives 5 + 20 = 25 m/s.
  o.vx = 0.5f * ex + ex / dt;
  o.vy = 0.5f * ey + ey / dt;
  o.vz = 0.5f * ez + ez / dt;
  const float c = std::cos(o.phi * static_cast<float>(deg_to_rad)), s = std::sin(o.phi * static_cast<float>(deg_to_rad));
  o.roll_rate = 0.5f * e_phi + e_phi / dt;
  // The rates are about the object's own axes, so the current roll shares out the pitch and
  // heading errors. At roll 0 pitch_rate takes only e_the; at roll 90 it takes e_psi.
  o.pitch_rate = (c * e_the + s * e_psi) * (0.5f + 1.0f / dt);
  o.yaw_rate = (c * e_psi - s * e_the) * (0.5f + 1.0f / dt);
  // A first placement or a gap over 1000 m is jumped at once, with the velocity zeroed so that the
  // object does not fly on past the spot.
  if (!o.placed || std::sqrt(ex * ex + ey * ey + ez * ez) > jump_mtr) {
    o.x = x;
    o.y = y;
    o.z = z;
    o.vx = o.vy = o.vz = 0.0f;
  }
  if (!o.placed || std::sqrt(e_psi * e_psi + e_the * e_the + e_phi * e_phi) > turn_at_once_deg) {
    o.psi = psi;
    o.theta = the;
    o.phi = phi;
    o.roll_rate = o.pitch_rate = o.yaw_rate = 0.0f;
    // q must change together with the angles, since net_objects_advance would otherwise overwrite
    // them from the old q.
    quat_from(psi, the, phi, o.q);
    // Set only here, after the position test above has also seen a first placement.
    o.placed = 1;
  }
  o.on_ground = static_cast<std::int32_t>(UTL_get_le32(net_objL + 40));
  o.smoke = get_f(net_objL + 44);
  net_debug_block("OK we will now set the object location of object #" + std::to_string(n) + " to:",
                  {{"receive lat=", lat_deg, " deg"}, {"receive lon=", lon_deg, " deg"}, {"receive ele=", ele, " m"},
                   {"receive psi=", psi, " deg"},     {"receive the=", the, " deg"},     {"receive phi=", phi, " deg"},
                   {"plot   x=", o.x, " m"},          {"plot   y=", o.y, " m"},          {"plot   z=", o.z, " m"},
                   {"plot  vx=", o.vx, " m/s"},       {"plot  vy=", o.vy, " m/s"},       {"plot  vz=", o.vz, " m/s"},
                   {"plot psi=", o.psi, " deg"},      {"plot the=", o.theta, " deg"},    {"plot phi=", o.phi, " deg"}});
}

void net_objects_advance(float dt)
{
  for (net_object& o : arr_objc) {
    if (!o.object) continue;
    o.x += o.vx * dt;
    o.y += o.vy * dt;
    o.z += o.vz * dt;
    float d[4];
    // The small turn made during dt, as a quaternion; multiplying it on the right of q below
    // applies it about the object's own axes.
    quat_from(o.yaw_rate * dt, o.pitch_rate * dt, o.roll_rate * dt, d);
    const float* q = o.q;
    const float n0 = q[0] * d[0] - q[1] * d[1] - q[2] * d[2] - q[3] * d[3];
    const float n1 = q[0] * d[1] + q[1] * d[0] + q[2] * d[3] - q[3] * d[2];
    const float n2 = q[0] * d[2] - q[1] * d[3] + q[2] * d[0] + q[3] * d[1];
    const float n3 = q[0] * d[3] + q[1] * d[2] - q[2] * d[1] + q[3] * d[0];
    const float m2 = n0 * n0 + n1 * n1 + n2 * n2 + n3 * n3;
    // Scales q back to length 1 against rounding drift; the 0.1 floor keeps the division finite.
    const float k = std::sqrt(1.0f / (m2 > 0.1f ? m2 : 0.1f));
    o.q[0] = n0 * k;
    o.q[1] = n1 * k;
    o.q[2] = n2 * k;
    o.q[3] = n3 * k;
    const float* p = o.q;
    float psi = std::atan2(2.0f * (p[1] * p[2] + p[0] * p[3]), p[0] * p[0] + p[1] * p[1] - p[2] * p[2] - p[3] * p[3]) * rad_to_deg;
    // atan2 gives -180 to 180, while heading is kept from 0 to 360: -90 becomes 270.
    if (psi < 0.0f) psi += 360.0f;
    o.psi = psi;
    // Rounding can push the sine slightly past 1, where asin would return NaN; hence the clamp.
    o.theta = wrap180(-std::asin(std::clamp(2.0f * (p[1] * p[3] - p[0] * p[2]), -1.0f, 1.0f)) * rad_to_deg);
    o.phi = wrap180(std::atan2(2.0f * (p[0] * p[1] + p[2] * p[3]), p[0] * p[0] - p[1] * p[1] - p[2] * p[2] + p[3] * p[3]) * rad_to_deg);
  }
}
