/*
 * Works out the pitch and volume of the aircraft's continuous sounds from flt[0] and veh[0] and
 * hands them to SOUND_set by slot. SOUND_maintain first advances the random wander and the view
 * factors, then silences the slots of the variant not heard in this view, and last runs the
 * engine, jet, weather and ground helpers with the slots of the one that is. What has to last
 * between calls lives in the single static ms, so the arithmetic expects one call per frame.
 */
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <random>

#include "fm/flt.h"
#include "fm/fm_wind.h"
#include "sim/xtim.h"
#include "sound/soun.h"
#include "veh/veh.h"
#include "views/zoom.h"
#include "world/yter.h"

bool soun_outside_view();

namespace {

constexpr int engines = 8;
// Each base starts a run of eight slots, one per engine, and engine i uses base + i: for i = 2 the
// outside engine sound is slot 8 + 2 = 10.
constexpr int slot_engn_inn = 0, slot_engn_out = 8, slot_star_inn = 16, slot_star_out = 24;
constexpr int slot_prop_inn = 32, slot_prop_out = 40;
constexpr int slot_burner_inn = 48, slot_burner_out = 49, slot_reverse_inn = 50, slot_reverse_out = 51;
constexpr int slot_apu = 52, slot_fan = 53, slot_flap = 54;
constexpr int slot_roll_ground = 63, slot_roll_runway = 64, slot_skid_dry = 65, slot_skid_wet = 66;
constexpr int slot_wind = 104, slot_rain = 105, slot_hail = 106;
constexpr int failure_engine_separation = 270, failure_avionics_overhead = 493;
constexpr float fade_per_metre = 0.001f;
constexpr float doppler_limit = 0.999f;
constexpr float kts_per_ms = 1.9438444f;
constexpr float rpm_to_rad = 3.14159265f / 30.0f;
constexpr int propmode_reverse = 3;
constexpr int gears = 10;

// What the upkeep carries from frame to frame.
struct maintain_state {
  // Running time after which modulate draws new random steps.
  float mod_time = 0.0f;
  float rev_frq_rat = 1.0f, rev_vol_rat = 1.0f;
  float rev_frq_rat_del = 0.0f, rev_vol_rat_del = 0.0f;
  int star_in_prog_old[engines] = {};
  float prev_flap = 0.0f;
  float o_dis = 0.0f;
  float fan_rat = 0.0f;
};

maintain_state ms;

std::mt19937& rng()
{
  // The seed is fixed, so each run of the program draws the same sequence.
  static std::mt19937 r(4242u);
  return r;
}

float uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng()); }

// A random step that leans back towards 1.
float wander_step(float rat) { return uniform(rat >= 1.0f ? -0.2f : -0.02f, rat <= 1.0f ? 0.2f : 0.02f); }

// A zero reference gives 0 instead of a division by zero, so an aircraft that leaves the value
// unset gets a pitch of 0.
float ratio(float value, float reference) { return reference != 0.0f ? value / reference : 0.0f; }

void modulate(float now, float dt)
{
  if (now > ms.mod_time) {
    ms.mod_time = now + 0.1f + 0.1f * uniform(0.0f, 1.0f);
    ms.rev_frq_rat_del = wander_step(ms.rev_frq_rat);
    ms.rev_vol_rat_del = wander_step(ms.rev_vol_rat);
  }
  ms.rev_frq_rat = std::clamp((ms.rev_frq_rat + ms.rev_frq_rat_del) * (1.0f - dt) + dt, 0.5f, 2.0f);
  ms.rev_vol_rat = std::clamp((ms.rev_vol_rat + ms.rev_vol_rat_del) * (1.0f - dt) + dt, 0.5f, 2.0f);
}

// Doppler and distance fade of the views from outside.
void view_factors(soun_class& s, const flt_class& f, bool outside, float dt)
{
  s.pitch_factor = s.volume_factor = 1.0f;
  const double dx = zoom.cam_x - f.local_x, dy = zoom.cam_y - f.local_y, dz = zoom.cam_z - f.local_z;
  const float d = static_cast<float>(std::sqrt(dx * dx + dy * dy + dz * dz));
  if (outside) {
    // The fade is squared: at 500 m q is 0.5 and the volume factor 0.25, and from 1000 m on it is
    // 0.
    const float q = std::clamp(1.0f - fade_per_metre * d, 0.0f, 1.0f);
    s.volume_factor = q * q;
    const float a = f.speed_sound_ms > 0.0f ? f.speed_sound_ms : 340.0f;
    // Rate of change of the camera distance over the speed of sound. Going from 100 m to 101.7 m
    // in 0.05 s is 34 m/s, a tenth of 340, so the pitch factor is 0.9. The clamp keeps that factor
    // above zero when the camera jumps, and a zero dt counts as no motion.
    const float r = dt > 0.0f ? std::clamp((d - ms.o_dis) / dt / a, -doppler_limit, doppler_limit) : 0.0f;
    s.pitch_factor = 1.0f - r;
  }
  // Stored in inside views too, so the first outside frame compares with the frame just before it.
  ms.o_dis = d;
}

// For these engine types SOUND_maintain sets the starter once, when it engages; types 0 and 1 have
// it updated on each call by engine_sounds.
bool starts_once(int type) { return type == 2 || type == 4 || type == 5 || type == 8; }

void engine_sounds(soun_class& s, const flt_class& f, const veh_class& v, int i, int engn, int star, int prop)
{
  const auto e = static_cast<std::size_t>(i);
  if (f.broken(0, failure_engine_separation, i) != 0) {
    s.SOUND_set(engn, 0.0f, 0.0f);
    s.SOUND_set(prop, 0.0f, 0.0f);
    return;
  }
  const flt_engn_class& en = f.engn[e];
  if (i < v.acf_num_engn && e < v.engn.size()) {
    const int type = v.engn[e].type;
    // The volume is throttle times a, plus the constant b, plus c times the speed ratio p. Type 0
    // running at full throttle with p = 0.5 gives 0.1 + 0.8 + 0.05 = 0.95.
    float p = 0.0f, a = 0.0f, b = 0.0f, c = 0.0f;
    // The reference is in rpm and the engine speed in radians per second, hence the conversion:
    // 2400 rpm is about 251 rad/s.
    const float by_rpm = ratio(std::abs(en.tacrad), v.acf_snd_rpm_eng * rpm_to_rad);
    const float by_n1 = ratio(std::abs(en.N1), v.acf_snd_N1);
    if (type == 0 || type == 1) p = by_rpm, a = 0.1f, b = 0.8f, c = 0.1f;
    if (type == 3) p = by_rpm, a = 0.5f, c = 0.5f;
    if (starts_once(type)) p = by_n1, a = 0.1f, b = 0.8f, c = 0.1f;
    if (type == 6 || type == 7) p = by_n1, a = 1.0f;
    s.SOUND_set(engn, p, std::abs(en.thro_use * en.running) * a + b + c * p);
    if (type == 0 || type == 1) s.SOUND_set(star, f.starter_rat(i) > 0.01f ? std::sqrt(3.0f * p) : 0.0f, 1.0f);
  }
  if (i < v.acf_num_prop && e < v.prop.size() && !v.prop.empty()) {
    const float gear0 = v.prop[0].prop_gear_rat;
    // Props are compared by their gearing relative to prop 0, which therefore always has a factor
    // of 1.
    const float geared = gear0 != 0.0f ? v.prop[e].prop_gear_rat / gear0 : 1.0f;
    const float p = ratio(std::abs(en.point_tacrad) * geared, v.acf_snd_rpm_prp * rpm_to_rad);
    s.SOUND_set(prop, p, p);
  }
}

// All jet engines share one reverse slot and one burner slot. Each adds a 1/N share, so N engines
// in the same state sum to the level of one.
void jet_sounds(soun_class& s, const flt_class& f, const veh_class& v, int reverse, int burner)
{
  float rev_p = 0.0f, rev_v = 0.0f, ab_p = 0.0f, ab_v = 0.0f;
  const int n = std::min<int>(v.acf_num_engn, std::min<int>(engines, static_cast<int>(v.engn.size())));
  for (int i = 0; i < n; ++i) {
    const auto e = static_cast<std::size_t>(i);
    const flt_engn_class& en = f.engn[e];
    const int type = v.engn[e].type;
    if ((type != 4 && type != 5) || en.running == 0.0f || f.broken(0, failure_engine_separation, i) != 0) continue;
    const float N = static_cast<float>(v.acf_num_engn);
    if (en.propmode == propmode_reverse) {
      const float m = en.N1 * 0.01f;
      // The root is taken of the magnitude and the sign put back, as N1 may be negative. An N1 of
      // 64 gives 0.8 before the wander is applied.
      rev_p += std::copysign(std::sqrt(std::abs(m)), m) * ms.rev_frq_rat / N;
      rev_v += ((en.running * en.thro_use * 0.5f + m * 0.5f) * 0.9f + 0.1f) * ms.rev_vol_rat / N;
    }
    if (en.afterburner_ratio > 0.1f) ab_p += 1.0f / N, ab_v += 1.0f / N;
  }
  // This replaces the sum from the engines, and a rocket_timeout still ahead overrides both below.
  if (f.jato_on != 0) ab_p = ab_v = 1.0f;
  s.SOUND_set(reverse, rev_p, rev_v);
  const bool rocket = f.rocket_timeout > xtim.total_running_time;
  s.SOUND_set(burner, rocket ? 1.0f : ab_p, rocket ? 1.0f : ab_v);
}

void weather_sounds(soun_class& s, const flt_class& f, const veh_class& v)
{
  const float V = f.true_airspeed * kts_per_ms;
  // Extended gear makes the wind louder by 1.2 squared, or 1.44 times, since w is squared for the
  // volume. Only the first gear is looked at.
  const float g = !v.gear.empty() && v.gear[0].dep_rat > 0.01f ? 1.2f : 1.0f;
  const float w = std::abs(ratio(f.calibrated_airspeed, v.acf_snd_kias)) * g;
  s.SOUND_set(slot_wind, std::sqrt(std::abs(ratio(V, v.acf_snd_kias))), w * w);
  // Precipitation gets louder with speed: k is 0.25 at rest and 1.25 at acf_Vne_kts. An aircraft
  // with no such limit uses 0.75 throughout.
  const float k = v.acf_Vne_kts != 0.0f ? V / v.acf_Vne_kts + 0.25f : 0.75f;
  const float rain = f.wind.wxr_rats[wind_rat_rain], hail = f.wind.wxr_rats[wind_rat_hail];
  s.SOUND_set(slot_rain, rain >= 0.01f ? 0.5f + 0.005f * V : 0.0f, rain >= 0.01f ? rain * k : 0.0f);
  s.SOUND_set(slot_hail, hail >= 0.01f ? 0.5f + 0.01f * V : 0.0f, hail >= 0.01f ? hail * k : 0.0f);
}

void ground_sounds(soun_class& s, const flt_class& f, const veh_class& v)
{
  if (f.onground_any == 0) {
    for (int slot : {slot_roll_ground, slot_roll_runway, slot_skid_dry, slot_skid_wet}) s.SOUND_set(slot, 0.0f, 0.0f);
    return;
  }
  const float G = f.groundspeed;
  const bool noisy = yter.wheels_are_noisy(yter_checker_acf) != 0;
  // The pitch reaches 1 at a groundspeed of 40 and the volume already at 25.
  s.SOUND_set(noisy ? slot_roll_ground : slot_roll_runway, std::sqrt(0.025f * G), std::sqrt(0.04f * G));
  // The other rolling slot is silenced on each call, or it would go on sounding after the wheels
  // cross to a different surface.
  s.SOUND_set(noisy ? slot_roll_runway : slot_roll_ground, 0.0f, 0.0f);
  const bool wet_surface = yter.wheels_are_wet(yter_checker_acf) != 0;
  float skid = 0.0f;
  bool touching = false;
  const int n = std::min<int>(gears, static_cast<int>(v.gear.size()));
  for (int g = 0; g < n; ++g) {
    const auto k = static_cast<std::size_t>(g);
    const int type = v.gear[k].gear_type;
    if (type == 0 || type == 1 || f.gear[k].tire_vertical_deflection_mtr <= 0.0f) continue;
    touching = true;
    // The wheel that skids most decides, not the average.
    skid = std::max(skid, f.gear[k].skid_ratio);
  }
  // These act as switches of which at most one is 1, so the dry and wet skids are not heard
  // together.
  const float dry = touching && !wet_surface ? 1.0f : 0.0f, wet = touching && wet_surface ? 1.0f : 0.0f;
  s.SOUND_set(slot_skid_dry, dry * (0.8f + 0.2f * skid), dry * skid);
  s.SOUND_set(slot_skid_wet, wet * (0.8f + 0.2f * skid), wet * skid);
}

}  // namespace

void soun_class::SOUND_maintain()
{
  // The empty checks guard the two [0] references taken below.
  if (has_sound == 0 || flt.empty() || veh.empty()) return;
  const flt_class& f = flt[0];
  const veh_class& v = veh[0];
  const float dt = xtim.frame_period;
  modulate(xtim.total_running_time, dt);
  const bool outside = soun_outside_view();
  view_factors(*this, f, outside, dt);

  // The variant not heard in this view falls silent.
  for (int i = 0; i < engines; ++i) {
    for (int slot : {outside ? slot_engn_inn + i : slot_engn_out + i, outside ? slot_star_inn + i : slot_star_out + i,
                     outside ? slot_prop_inn + i : slot_prop_out + i})
      SOUND_set(slot, 0.0f, 0.0f);
  }
  SOUND_set(outside ? slot_burner_inn : slot_burner_out, 0.0f, 0.0f);
  SOUND_set(outside ? slot_reverse_inn : slot_reverse_out, 0.0f, 0.0f);
  const int engn = outside ? slot_engn_out : slot_engn_inn, star = outside ? slot_star_out : slot_star_inn;
  const int prop = outside ? slot_prop_out : slot_prop_inn;

  const int n = std::min<int>(v.acf_num_engn, std::min<int>(engines, static_cast<int>(v.engn.size())));
  for (int i = 0; i < n; ++i) {
    if (!starts_once(v.engn[static_cast<std::size_t>(i)].type)) continue;
    const bool engaged = f.starter_rat(i) > 0.01f;
    // Only the change from disengaged to engaged sets the sound, so a starter held on is not
    // started again each frame.
    if (engaged && ms.star_in_prog_old[i] == 0) SOUND_set(star + i, 1.0f, 1.0f);
    ms.star_in_prog_old[i] = engaged ? 1 : 0;
  }
  if (v.acf_has_APU_switch != 0) {
    const float a = f.APU_N1;
    // An APU_N1 of 100 gives pitch 1 and volume 1; 64 gives 0.8 and 0.928.
    SOUND_set(slot_apu, std::copysign(std::sqrt(std::abs(a) * 0.01f), a), 0.8f + 0.002f * a);
  }
  const bool overheat = f.broken(1, failure_avionics_overhead, 0) != 0;
  const float k = overheat ? 0.1f : 1.0f, target = overheat ? 0.0f : 1.0f;
  // Moves a fraction k * dt of the way to the target. With dt of 0.02 the fan rises from 0 to 0.02
  // in one frame, but after an overheat it falls from 1 only to 0.998, ten times slower.
  ms.fan_rat = (1.0f - k * dt) * ms.fan_rat + target * k * dt;
  SOUND_set(slot_fan, ms.fan_rat, 1.1f * ms.fan_rat - 0.1f);

  for (int i = 0; i < engines; ++i) engine_sounds(*this, f, v, i, engn + i, star + i, prop + i);
  jet_sounds(*this, f, v, outside ? slot_reverse_out : slot_reverse_inn, outside ? slot_burner_out : slot_burner_inn);
  // Movement is any difference from the last call, so prev_flap must be updated after this test
  // and not before.
  const bool flaps_moving = f.flaprat != ms.prev_flap;
  SOUND_set(slot_flap, flaps_moving ? 1.0f : 0.0f, flaps_moving ? 1.0f : 0.0f);
  ms.prev_flap = f.flaprat;
  weather_sounds(*this, f, v);
  ground_sounds(*this, f, v);
}
