/*
 * Serves plug-in requests about the ground and 3-D objects through the simulator's terrain probe,
 * earth model and object drawing. The two coordinate converters share the radius and centre held
 * in geoid, so a point survives a round trip only while that centre stays put. Objects reach the
 * plug-in as opaque handles, either from a blocking load or through a request that passes from the
 * worker pool to the main run loop. The same handle is later given back for drawing and for
 * release.
 */
#include "plugins/zvp_world_calls.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "files/paths.h"
#include "files/resource_lookup.h"
#include "obj/obj_draw.h"
#include "obj/obj_registry.h"
#include "ogl/ogl_camera.h"
#include "shell/thread_wrapper.h"
#include "utl/geoid.h"
#include "utl/pool_task.h"
#include "utl/runloop.h"
#include "utl/threadpool.h"
#include "world/yter.h"

namespace {

constexpr double deg_to_rad = 0.017453292519943278;
constexpr double rad_to_deg = 57.29577951308238;
constexpr float rad_to_deg_f = 57.2957763671875f;

obj_mod_struct* load_for_plugin(std::string path)
{
  // The path is taken by value because this call rewrites it in place.
  set_path_to_right_dirchars(path);
  return build_obs(path, 0, tex_load_now, tex_fail_quiet, 0);
}

// Reads the object on a worker and hands it to the plug-in on the main
// thread; the request lives until its callback has run.
class ZVAsyncObjLoad : public UTL_pool_task, public UTL_runloop_task {
 public:
  ZVAsyncObjLoad(std::string p, zvpm_object_loaded_f cb, void* ref)
      : path(std::move(p)), callback(cb), refcon(ref)
  {
  }
  int do_it(int) override
  {
    object = build_obs(path, 0, tex_load_now, tex_fail_quiet, 0);
    // This must stay the last use of the request on the worker: once it is queued, the main thread
    // may run the callback and delete it.
    UTL_runloop_queue(this);
    return 0;
  }
  const char* get_debug_name() override { return "async load obj for plugins"; }
  void do_runloop_work() override
  {
    if (callback) callback(object, refcon);
    // Nothing may touch a member after this, and the request must have been created with new.
    delete this;
  }
  const char* get_runloop_name() override { return "async load obj for plugins"; }

  std::string path;
  obj_mod_struct* object = nullptr;
  zvpm_object_loaded_f callback;
  void* refcon;
};

// A column-major 4x4 rotation product m = m * R(angle about axis).
void rotate(float m[16], float degrees, float ax, float ay, float az)
{
  // The axis must have unit length, since the axis-angle formula below does not normalise it.
  const float a = degrees * static_cast<float>(deg_to_rad), c = std::cos(a), s = std::sin(a), t = 1.0f - c;
  const float r[9] = {t * ax * ax + c,      t * ax * ay + s * az, t * ax * az - s * ay,
                      t * ax * ay - s * az, t * ay * ay + c,      t * ay * az + s * ax,
                      t * ax * az + s * ay, t * ay * az - s * ax, t * az * az + c};
  // Built apart from m because later elements still read the old columns.
  float out[16];
  for (int col = 0; col < 4; ++col)
    for (int row = 0; row < 4; ++row) {
      float v = 0.0f;
      if (col < 3) {
        for (int k = 0; k < 3; ++k) v += m[k * 4 + row] * r[col * 3 + k];
      } else {
        v = m[12 + row];
      }
      out[col * 4 + row] = v;
    }
  std::copy(out, out + 16, m);
}

// The heading, pitch and roll that put the object upright on the curved
// earth at local (x, z): the frame turns by the arc between the object and
// the frame's centre.
void earth_relative_angles(float x, float z, float& heading, float& pitch, float& roll)
{
  // Degrees of arc per metre. With zero angles, x = 0 and z spanning one degree, m[9] becomes
  // -sin(1°) and the pitch comes out as 1.
  const float k = geoid.deg_per_mtr;
  float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  rotate(m, z * k, 1, 0, 0);
  rotate(m, x * k, 0, 0, -1);
  rotate(m, x * k, 0, 1, 0);
  if (heading != 0.0f) rotate(m, heading, 0, -1, 0);
  if (pitch != 0.0f) rotate(m, pitch, 1, 0, 0);
  if (roll != 0.0f) rotate(m, roll, 0, 0, -1);
  // Rounding can push the square of m[9] just past 1, and without the clamp the root would be NaN.
  const float cp = std::sqrt(std::clamp(1.0f - m[9] * m[9], 0.0f, 1.0f));
  // With the nose straight up or down, heading and roll turn about one axis, so heading takes the
  // whole turn and the divisions by cp are avoided.
  if (cp == 0.0f) {
    heading = std::atan2(m[2], m[0]) * rad_to_deg_f;
    pitch = std::atan2(-m[9], 0.0f) * rad_to_deg_f;
    roll = 0.0f;
  } else {
    heading = std::atan2(-m[8] / cp, m[10] / cp) * rad_to_deg_f;
    pitch = std::atan2(-m[9], cp) * rad_to_deg_f;
    roll = std::atan2(-m[1] / cp, m[5] / cp) * rad_to_deg_f;
  }
}

}  // namespace

int ZVAllocateProbe() { return yter.allocate_new_checker(); }

int ZVProbeY(int probe, float* in, float* out, float* normal, float* velocity, int* wet)
{
  if (!in || !out) return 1;
  float point[3], n[3], v[3];
  out[0] = in[0];
  out[2] = in[2];
  out[1] = yter.ret_ter_y_full(in[0], in[1], in[2], probe, point, n, v);
  if (normal) std::copy(n, n + 3, normal);
  if (velocity) std::copy(v, v + 3, velocity);
  // No position is passed here, only the probe, so keep this after the height query.
  if (wet) *wet = yter.wheels_are_wet(probe);
  return 1;
}

// At the frame's centre with ele 100, E is 100C and N is -100S, so y = 100(C² + S²) = 100 and z =
// 0. North of the centre z is negative. Null outputs are skipped.
void ZVWorldToLocal(double lat, double lon, double ele, double* x, double* y, double* z)
{
  const double R = geoid.radius, C = geoid.cos_lat, S = geoid.sin_lat;
  const double r = R + ele, phi = lat * deg_to_rad, lambda = lon * deg_to_rad - geoid.lon_rad;
  const double E = r * std::cos(phi) * std::cos(lambda) - R * C;
  const double N = R * S - r * std::sin(phi);
  if (x) *x = r * std::cos(phi) * std::sin(lambda);
  if (y) *y = C * E - S * N;
  if (z) *z = S * E + C * N;
}

void ZVLocalToWorld(double x, double y, double z, double* lat, double* lon, double* ele)
{
  const double R = geoid.radius, C = geoid.cos_lat, S = geoid.sin_lat;
  const double X = C * (y + R) + S * z;
  const double Z = C * z - S * y - S * R;
  const double r = std::sqrt(x * x + X * X + Z * Z);
  if (lat) *lat = std::asin(-Z / r) * rad_to_deg;
  if (lon) {
    // Adding the centre's longitude can leave the range: 179.9 + 0.3 = 180.2 wraps to -179.8.
    double l = std::atan2(static_cast<float>(x), static_cast<float>(X)) * rad_to_deg + geoid.lon_ctr;
    while (l < -180.0) l += 360.0;
    while (l > 180.0) l -= 360.0;
    *lon = l;
  }
  if (ele) *ele = r - R;
}

zvpm_object ZVLoadObject(const char* path) { return path ? load_for_plugin(path) : nullptr; }

void ZVLoadObjectAsync(const char* path, zvpm_object_loaded_f callback, void* refcon)
{
  // With a null path nothing is queued and the callback is not called.
  if (!path) return;
  std::string p = path;
  set_path_to_right_dirchars(p);
  g_threadpool->queue_task(new ZVAsyncObjLoad(p, callback, refcon), 0);
}

void ZVUnloadObject(zvpm_object object)
{
  if (object) obj_release_kill(static_cast<obj_mod_struct*>(object));
}

void ZVDrawObject(zvpm_object object, float x, float y, float z, float heading, float pitch, float roll,
                  int lighting, int earth_relative)
{
  if (!object) return;
  // Replaces the by-value angles, so the plug-in's own values stay as they were.
  if (earth_relative) earth_relative_angles(x, z, heading, pitch, roll);
  xcam.modelview_stale = true;
  // A lighting of 2 passes 2.0 and then 1.0; a lighting of 0 passes 0.0 for both.
  plot_obj(static_cast<obj_mod_struct*>(object), nullptr, x, y, z, heading, pitch, roll,
           static_cast<float>(lighting), lighting ? 1.0f : 0.0f, &xcam);
}

int ZVLookupObjects(const char* path, float lat, float lon, zvpm_object_path_f enumerator, void* refcon)
{
  if (!path) return 0;
  std::vector<std::string> found;
  if (!DSF_LookupLibraryResourceMultiple(static_cast<int>(lon), static_cast<int>(lat), path, found)) return 0;
  if (enumerator)
    for (const std::string& f : found) enumerator(f.c_str(), refcon);
  // The count is returned even without an enumerator; the strings given to one die with this call.
  return static_cast<int>(found.size());
}
