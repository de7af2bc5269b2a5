/*
 * Feeds the puff service with what an aircraft leaves in the air: exhaust, contrails, smoke,
 * spray, dust, part puffs, the jato plume and dropped water. Each method returns at once unless
 * its own sim_tick is set, then works out a position, velocity, size, kind and alpha and hands
 * them on through spawn. Offsets given in body axes are first turned by the current attitude,
 * while part records are used as local-axis values without a turn. Nothing here changes the
 * aircraft's state.
 */
#include <cmath>
#include <cstddef>

#include "fm/flt.h"
#include "fm/fm_contact_frame.h"
#include "fm/fm_quat.h"
#include "sim/xtim.h"
#include "sky/puff.h"
#include "veh/veh.h"
#include "world/yter.h"

namespace {

constexpr int kind_water_drop = 20;
constexpr int kind_water_drop_other = 21;
constexpr int kind_jato = 24;
constexpr int kind_exhaust = 28;
constexpr int kind_rocket = 29;
constexpr int kind_contrail = 30;
constexpr int kind_spray = 31;
constexpr int kind_dust = 33;
constexpr int reverse_kind_shift = 7;  // 28..31 and 33 become 35..38 and 40 in reverse
constexpr int propmode_reverse = 3;
constexpr int failure_engine_fire = 246;        // + engine
constexpr int failure_engine_separation = 270;  // + engine
constexpr float min_exhaust_alpha = 0.004f;
constexpr float ms_to_kt = 1.94384444f;
constexpr float pi_f = 3.14159274f;

using vec3 = fm_vec3;

// Rotates a body-axis offset by the attitude and adds it to the aircraft's local position; the sum
// is formed before the cast to float.
vec3 local_point(const flt_class& f, vec3 body)
{
  const vec3 d = fm_body_to_local(f, body.x, body.y, body.z);
  return {static_cast<float>(f.local_x + d.x), static_cast<float>(f.local_y + d.y),
          static_cast<float>(f.local_z + d.z)};
}

void spawn(vec3 at, vec3 v, float size, int kind, float alpha)
{
  puff.puff_spawn(at.x, at.y, at.z, v.x, v.y, v.z, size, kind, alpha);
}

bool drives_prop(int engine_type) { return engine_type == 0 || engine_type == 1 || engine_type == 2 || engine_type == 8; }

}  // namespace

void flt_class::puff_engines()
{
  if (!xtim.sim_tick[tick_0_025s] || !veh_link) return;
  const veh_class& v = *veh_link;
  // Bounds the index into engn. The design's own lists may be shorter still, so each is checked
  // against its size before use.
  const int engines = v.acf_num_engn < flt_engines ? v.acf_num_engn : flt_engines;
  for (int i = 0; i < engines; ++i) {
    const std::size_t ii = static_cast<std::size_t>(i);
    const int etype = ii < v.engn.size() ? v.engn[ii].type : -1;
    const int ptype = ii < v.prop.size() ? v.prop[ii].prop_type : 0;
    if (etype == 3 || etype == 7) continue;
    if (drives_prop(etype) && (ptype == 5 || ptype == 6)) continue;
    if (broken(1, failure_engine_separation + i, 0)) continue;

    const flt_engn_class& e = engn[ii];
    // A running engine at zero throttle still gives half strength: thro_use 0 gives 0.5, thro_use
    // 1 gives 1.0, and running 0 gives nothing.
    const float a = (0.5f + 0.5f * e.thro_use) * e.running;
    const float f = ptype == 7 ? 0.2f : (ptype == 3 ? 0.1f : 0.4f);
    const float semilen = ii < v.wing.size() ? v.wing[ii].semilen_SEG : 0.0f;
    float size = -1.0f;
    int kind = -1;
    float alpha = -1.0f;
    bool may_contrail = true;
    switch (etype) {
      case 0: case 1:
        size = f * semilen;
        kind = kind_exhaust;
        alpha = 0.04f * a * sigma * v.acf_exhaust_rat;
        break;
      case 2: case 8:
        size = f * semilen;
        kind = kind_exhaust;
        alpha = 0.06f * a * sigma * v.acf_exhaust_rat;
        break;
      case 4: case 5:
        // Radius of the circle whose area is acf_face_jet: an area of 3.14 gives about 1.
        size = v.acf_face_jet > 0.0f ? std::sqrt(v.acf_face_jet / pi_f) : 0.0f;
        kind = kind_exhaust;
        alpha = (etype == 4 ? 0.12f : 0.06f) * a * sigma * v.acf_exhaust_rat;
        break;
      case 6: {
        const float t = e.point_thrust;
        // Fourth root of the thrust, so 10000 gives 0.025 * 10 = 0.25. The root is taken of the
        // magnitude, since pow of a negative base here would be NaN; reverse thrust ends up with a
        // negative size and is dropped below.
        size = t > 0.0f ? 0.025f * std::pow(t, 0.25f) : (t < 0.0f ? -0.025f * std::pow(-t, 0.25f) : 0.0f);
        kind = kind_rocket;
        alpha = 10.0f * a * v.acf_exhaust_rat;
        may_contrail = false;
        break;
      }
      // Other types keep size at -1, so the size test below drops them whatever kind is chosen in
      // between.
      default:
        break;
    }
    if (may_contrail) {
      // Contrail strength grows with cold: 0 at -35 C or warmer, 1 at -45 C, and 2 from -55 C
      // down. It replaces the exhaust only where it is the denser of the two.
      float c = -(temperature_ambient_c + 35.0f) * 0.1f;
      c = c < 0.0f ? 0.0f : (c > 2.0f ? 2.0f : c);
      if (a * c > alpha) {
        alpha = a * c;
        kind = kind_contrail;
      }
    }
    // Order matters: smoke overrides exhaust and contrail, and a fire, tested last, overrides
    // smoke. Fire alpha comes from mixt and not from a, so an engine that has stopped can still
    // show it.
    if (smoking) {
      alpha = a;
      kind = kind_rocket;
    }
    if (broken(1, failure_engine_fire + i, 0)) {
      kind = kind_exhaust;
      alpha = 0.5f * e.mixt;
    } else if (kind < 0) {
      continue;
    }
    // The puff service refuses a size that is not positive (or not a number).
    if (!(size > 0.0f)) continue;

    const float ex = v.acf_exhaust_os_xyz[0], ey = v.acf_exhaust_os_xyz[1], ez = v.acf_exhaust_os_xyz[2];
    const float px = ii < v.part.size() ? v.part[ii].part_x : 0.0f;
    const float py = ii < v.part.size() ? v.part[ii].part_y : 0.0f;
    const float pz = ii < v.part.size() ? v.part[ii].part_z : 0.0f;
    const float sv = e.sin_vert, cv = e.cos_vert, ss = e.sin_side, cs = e.cos_side;
    // The exhaust offset is turned by the side angle, then by the vertical angle, and only then
    // moved to the part's position. With both angles zero the result is simply offset plus part
    // position.
    const float w = ex * ss + ez * cs;
    const vec3 at = local_point(*this, {ex * cs - ez * ss + px, ey * cv - w * sv + py, ey * sv + w * cv + pz});
    const float d = e.DVinc;
    // The same two turns applied to the +z axis and scaled by DVinc, so the wash leaves along the
    // canted engine; at zero angles it is (0, 0, d).
    const vec3 wash = fm_body_to_local(*this, -ss * d, -sv * cs * d, cv * cs * d);
    const vec3 vel = {wash.x + local_vx, wash.y + local_vy, wash.z + local_vz};
    const bool reverse = e.propmode == propmode_reverse;

    // alpha gates only this puff; spray and dust below depend on height, speed and surface.
    if (alpha > min_exhaust_alpha) spawn(at, vel, size, reverse ? kind + reverse_kind_shift : kind, alpha);

    const float speed_kt = std::sqrt(vel.x * vel.x + vel.y * vel.y + vel.z * vel.z) * ms_to_kt;
    // The speed includes the aircraft's own motion as well as the wash; 10 kt is about 5.1 m/s.
    if (y_agl < 10.0f * v.acf_size_tot && speed_kt > 10.0f) {
      const int checker = yter_checker_acf + slot;
      if (yter.wheels_are_wet(checker) || wxr.runway_friction > 0)
        spawn(at, vel, size, reverse ? kind_spray + reverse_kind_shift : kind_spray, 2.0f);
      if (yter.wheels_are_puffy(checker)) {
        const int dust = reverse ? kind_dust + reverse_kind_shift : kind_dust;
        spawn(at, vel, size, dust, 2.0f);
        spawn(at, vel, size, dust, 2.0f);
      }
    }
  }
}

void flt_class::puff_parts()
{
  if (!xtim.sim_tick[tick_0_05s]) return;
  for (const flt_part_class& r : part) {
    // Written as negated greater-than tests so that a NaN size or alpha is skipped too.
    if (r.puff_kind <= 0 || !(static_cast<double>(r.puff_size) > 0.01) || !(static_cast<double>(r.puff_alpha) > 0.01))
      continue;
    spawn({static_cast<float>(r.x + local_x), static_cast<float>(r.y + local_y), static_cast<float>(r.z + local_z)},
          {r.vx, r.vy, r.vz}, r.puff_size, r.puff_kind, r.puff_alpha);
  }
}

void flt_class::puff_jato()
{
  if (!is_user_acf || !xtim.sim_tick[tick_0_025s] || !jato_on || !veh_link) return;
  const veh_class& v = *veh_link;
  // The plume leaves at the speed of sound, without the aircraft's own velocity added. A theta of
  // 0 sends it straight along body +z, 90 straight along -y.
  const float a = speed_sound_ms;
  const float th = v.acf_jato_theta * fm_deg_to_rad;
  const vec3 at = local_point(*this, {0.0f, v.acf_jato_Y, v.acf_jato_Z});
  const vec3 vel = fm_body_to_local(*this, 0.0f, -a * std::sin(th), a * std::cos(th));
  // A negative rocket thrust in the design would hand the puff service a
  // size that is not a number, which it treats as fatal.
  const float size = 0.005f * std::sqrt(v.acf_jato_thrust);
  if (!(size >= 0.0f)) return;
  spawn(at, vel, size, kind_jato, 2.0f);
}

void flt_class::puff_water_drop()
{
  if (!xtim.sim_tick[tick_0_025s] || !dump_water || !veh_link) return;
  const veh_class& v = *veh_link;
  const vec3 at = local_point(*this, {v.acf_jett_xyz[0], v.acf_jett_xyz[1], v.acf_jett_xyz[2]});
  // Fully deployed, with a ratio of 1, the size is 2. The drop starts with the aircraft's own
  // velocity.
  const float size = 2.0f * water_drop_deploy_ratio;
  if (!(size >= 0.0f)) return;
  spawn(at, {local_vx, local_vy, local_vz}, size, v.acf_jett_is_water ? kind_water_drop : kind_water_drop_other, 2.0f);
}
