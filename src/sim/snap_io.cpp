/*
 * Packs one slot's flight state, with the shared instrument, autopilot and navigation state, into
 * a record, or blends two records and writes the result back. snap_io runs one sequence of calls
 * for both directions, so the order of those calls is the record format. The helpers take their
 * places from shared cursors, one per array, and a value that is not wanted must still be visited
 * to keep later ones in place. Flags and failures use fixed bit numbers instead. After packing,
 * the cursors are compared with the array sizes.
 */
#include "sim/snap_io.h"

#include <cmath>
#include <cstring>
#include <string>

#include "atc/aitc.h"
#include "fm/flt.h"
#include "fm/tow_line.h"
#include "net/inet.h"
#include "plugins/zvpm_host_calls.h"
#include "prefs/pref_class.h"
#include "shell/alerts.h"
#include "shell/shell_globals.h"
#include "sim/fms_plan.h"
#include "sim/snap.h"
#include "sim/snap_quant.h"
#include "sim/what.h"
#include "sim/xtim.h"
#include "systems/appr.h"
#include "systems/indi.h"
#include "systems/navi.h"
#include "systems/otto.h"
#include "windows/warn.h"
#include "utl/geoid.h"
#include "veh/veh.h"
#include "weapons/boat.h"

namespace {

constexpr double deg_to_rad = 0.017453292519943278;
constexpr int fms_entries_carried = 10;
constexpr int other_slots_first = 1;
constexpr float boat_jump_mtr = 100.0f;
// Squared degrees between two places reach at most 180 * 180 + 360 * 360 = 162000, so the first
// candidate always beats this start value.
constexpr float target_search_start = 9.9e9f;

// Values from a record that later code may use as an index are taken only
// inside these bounds; anything else keeps the destination's value.
constexpr int acf_count_max = flt_slots;
// A byte is at most 255, so this limit refuses nothing.
constexpr int raw_byte_any = 256;

// Warns once per process, so a peer sending bad records every frame does not
// flood Log.txt.
void log_once(bool& said, const std::string& line)
{
  if (said) return;
  said = true;
  xer_write(line + "\n");
}

bool version_said = false;

// Keeps the result between the two ends even when the fraction lies outside 0 to 1: from 10 to 20
// at 1.5 gives 25, cut to 20. Not-a-number passes through, as both comparisons are then false.
float between(float a, float c, float f)
{
  const float r = a + (c - a) * f;
  const float lo = a < c ? a : c;
  const float hi = a < c ? c : a;
  if (r < lo) return lo;
  if (r > hi) return hi;
  return r;
}

double between(double a, double c, double f)
{
  const double r = a + (c - a) * f;
  const double lo = a < c ? a : c;
  const double hi = a < c ? c : a;
  if (r < lo) return lo;
  if (r > hi) return hi;
  return r;
}

float clamp01(float f) { return f < 0.0f ? 0.0f : (f > 1.0f ? 1.0f : f); }

// One packing or unpacking of one slot: the slot encodings, each at its
// array's cursor.
struct snap_pass {
  int p;
  shot_struct* lo;
  const shot_struct* hi;
  float frac;
  int io;
  int use;

  bool packing() const { return io == 0; }
  // The slot number itself is the flag: it is 0 for the user's aircraft, so user-only values are
  // written back for slot 0 and skipped for the others.
  int skip(bool user_only) const { return user_only ? p : 0; }

  // Copied float; returns the decoded value, written to v unless skipped.
  float F(float& v, bool user_only = false)
  {
    // The cursor moves before any decision to skip; otherwise each later float would be read from
    // the wrong place.
    const int at = f_index++;
    if (packing()) {
      lo->flts[at] = v;
      return v;
    }
    const float r = between(lo->flts[at], hi->flts[at], frac);
    if (!skip(user_only)) v = r;
    return r;
  }
  void F_angle(float& v, float range)
  {
    const int at = f_index++;
    if (packing()) {
      lo->flts[at] = v;
      return;
    }
    const float a = lo->flts[at];
    // Takes the shorter way round: from 350 to 10 at 0.25 the wrapped difference is 20 and the
    // result 355, where plain blending would give 265. The fraction is clamped here because the
    // ends cannot bound a wrapped angle.
    const float r = a + snap_wrap_180(hi->flts[at] - a) * clamp01(frac);
    v = range == 360.0f ? snap_wrap_360(r) : snap_wrap_180(r);
  }
  void B(float& v, float range, int sign = 0, bool user_only = false, bool pack_only = false)
  {
    // Packing advances the cursor here; unpacking leaves the shared cursor to flt_to_byt.
    if (packing())
      lo->byts[b_index++] = snap_byte_code(v, range, sign);
    else
      flt_to_byt(&v, lo, hi, frac, io, range, sign, pack_only ? 1 : 0, skip(user_only));
  }
  void S(float& v, int range, int sign = 0, bool user_only = false)
  {
    if (packing())
      lo->shos[s_index++] = snap_short_code(v, static_cast<float>(range), sign);
    else
      flt_to_sho(&v, lo, hi, frac, io, range, sign, skip(user_only));
  }
  // Raw byte of an integer; on unpacking, values at or above limit are
  // refused and the destination keeps its value.
  void RB(int& v, bool user_only = false, bool pack_only = false, int limit = raw_byte_any)
  {
    const int at = b_index++;
    if (packing()) {
      // Keeps the low eight bits: 300 is stored as 44, and -1 as 255, which comes back as 255.
      lo->byts[at] = static_cast<std::uint8_t>(v);
      return;
    }
    // Integers are not blended. The earlier record's value holds for the whole interval, since a
    // mode number between two modes would mean something else.
    const int r = lo->byts[at];
    if (skip(user_only) || pack_only || r >= limit) return;
    v = r;
  }
  void RS(int& v, bool user_only = false)
  {
    const int at = s_index++;
    if (packing()) {
      lo->shos[at] = static_cast<std::uint16_t>(v);
      return;
    }
    if (!skip(user_only)) v = lo->shos[at];
  }
  double D(double v)
  {
    const int at = d_index++;
    if (packing()) {
      lo->dobs[at] = v;
      return v;
    }
    return between(lo->dobs[at], hi->dobs[at], static_cast<double>(frac));
  }
};

// Int bit sets: packing sets a bit for a positive source, unpacking writes
// 1 or 0 into it.
struct bit_pass {
  int io;
  int p;
  shot_struct* rec;

  void bit(int word, int b, int& v, bool user_only = false)
  {
    const auto mask = static_cast<std::int32_t>(1u << b);
    if (io == 0) {
      // Packing can only set bits, so the words must be zero beforehand; snap_io clears them just
      // before this pass.
      if (v > 0) rec->ints[word] |= mask;
    } else if (!(user_only && p)) {
      // The size of the source is lost: a 3 comes back as 1.
      v = (rec->ints[word] & mask) ? 1 : 0;
    }
  }
  void bit(int word, int b, float& v, float threshold, bool user_only = false)
  {
    const auto mask = static_cast<std::int32_t>(1u << b);
    if (io == 0) {
      if (v > threshold) rec->ints[word] |= mask;
    } else if (!(user_only && p)) {
      v = (rec->ints[word] & mask) ? 1.0f : 0.0f;
    }
  }
};

// Light values count as on when their integer part is at least 1.
constexpr float light_on_below = 0.999999f;

// Gives each flag the same word and bit in both directions. Bits 30 and 31 stay unused. Moving a
// flag changes the meaning of records already stored.
void int_bits(bit_pass& b, flt_class& f)
{
  // The recorder's gear queries read this bit through gear_word and gear_mask, so those must
  // change with it.
  b.bit(0, 29, f.gear_handle_down);
  b.bit(0, 28, f.onground_any);
  b.bit(0, 27, f.onground_all);
  b.bit(0, 26, navi.lo_rotor_warning, true);
  b.bit(0, 25, navi.lo_rotor_after, true);
  b.bit(0, 24, f.battery_on[0]);
  b.bit(0, 23, f.battery_on[1]);
  for (int g = 0; g < 4; ++g) b.bit(0, 22 - g, f.generator_on[g]);
  b.bit(0, 18, f.inverter_on[0]);
  b.bit(0, 17, f.inverter_on[1]);
  // A fractional value is reduced to a flag: 0.6 comes back as 1.0, and exactly 0.5 as 0.0.
  for (int e = 0; e < 4; ++e) b.bit(0, 16 - e, f.engn[e].running, 0.5f);
  for (int e = 0; e < 4; ++e) b.bit(0, 12 - e, f.engn[e].burning);
  for (int e = 0; e < 4; ++e) b.bit(0, 8 - e, f.engn[e].igniting);
  for (int e = 0; e < 4; ++e) b.bit(0, 4 - e, f.engn[e].fuel_pump_on);
  b.bit(0, 0, aitc.spoken_on);

  b.bit(1, 29, f.avionics_on);
  b.bit(1, 28, f.cross_tie);
  b.bit(1, 27, f.gpu_on);
  b.bit(1, 26, otto.servos_on, true);
  b.bit(1, 25, f.dump_all);
  b.bit(1, 24, f.dump_water);
  b.bit(1, 23, f.yaw_damper_on);
  b.bit(1, 22, f.APU_switch);
  b.bit(1, 21, otto.airspeed_is_mach, true);
  b.bit(1, 20, otto.autothrottle_enabled, true);
  b.bit(1, 19, f.arresting_gear);
  b.bit(1, 18, f.canopy_req);
  b.bit(1, 17, navi.has_dme[0], true);
  b.bit(1, 16, navi.has_dme[1], true);
  b.bit(1, 15, f.kind_flag);
  // Refreshed only while packing, so that unpacking shows the recorded flag and not the current
  // one.
  if (b.io == 0) what.recording_flag = what.aircraft_recording_data_now();
  b.bit(1, 14, what.recording_flag, true);
  for (int m = 0; m < 3; ++m) b.bit(1, 13 - m, navi.marker_lit[m], true);
  for (int a = 0; a < 3; ++a) b.bit(1, 10 - a, navi.audio_after_com2[a], true);
  for (int w = 0; w < warn_annunciators; ++w) b.bit(1, 7 - w, warn.annunciator[w], true);

  b.bit(2, 29, f.stallwarning);
  b.bit(2, 28, f.smoking);
  b.bit(2, 27, f.transponder_id);
  b.bit(2, 26, otto.flag_a, true);
  b.bit(2, 25, otto.hnav_armed, true);
  b.bit(2, 24, otto.altitude_hold_armed, true);
  b.bit(2, 23, otto.glideslope_status, true);
  b.bit(2, 22, f.nav_light, 0.0f);
  b.bit(2, 21, f.strobe_after);
  b.bit(2, 20, f.beacon_after);
  b.bit(2, 19, f.taxi_light, light_on_below);
  b.bit(2, 18, f.spot_light, light_on_below);
  b.bit(2, 17, navi.rmi_r_vor_adf[0], true);
  b.bit(2, 16, navi.rmi_r_vor_adf[1], true);
  b.bit(2, 15, navi.rmi_l_vor_adf[0], true);
  b.bit(2, 14, navi.rmi_l_vor_adf[1], true);
  for (int a = 0; a < flt_anti_ice_switches; ++a) b.bit(2, 13 - a, f.anti_ice[a]);
  b.bit(2, 3, f.guns_armed);
  b.bit(2, 2, f.rockets_armed);
  b.bit(2, 1, f.missiles_armed);
  b.bit(2, 0, f.bombs_armed);

  for (int m = 0; m < 3; ++m) b.bit(3, 7 - m, navi.over_marker[m], true);
  b.bit(3, 4, otto.backcourse_on, true);
  b.bit(3, 3, otto.flag_b);
  b.bit(3, 2, f.auto_reverse_on);
  b.bit(3, 1, f.auto_feather_mode);
  b.bit(3, 0, f.rotor_brake);
}

bool network_peer_flags_clear(int first)
{
  // Entries before first are ignored. Failures pass 0 and the aircraft count passes 1, so entry 0
  // alone holds back failures but not the count.
  for (std::size_t i = static_cast<std::size_t>(first); i < inet.is_external_visual.size(); ++i)
    if (inet.is_external_visual[i]) return false;
  return true;
}

void failures_io(int io, shot_struct* rec, flt_class& f)
{
  if (io == 0) {
    for (std::uint32_t& w : rec->fail) w = 0;
    // Failure 37 goes to word 1, bit 5. States other than failed are stored as 0 and come back as
    // working.
    for (int i = 0; i < fail_count; ++i)
      rec->fail[i / 32] |= static_cast<std::uint32_t>(f.fail.state[static_cast<std::size_t>(i)] == fail_state_failed) << (i % 32);
    return;
  }
  if (!network_peer_flags_clear(0)) return;
  for (int i = fail_count - 1; i >= 0; --i) {
    const std::uint32_t mask = 1u << (i % 32);
    const bool active = (rec->fail[i / 32] & mask) != 0;
    // Bits are cleared as they are read, so the earlier record is changed by unpacking; a caller
    // that needs its failures again must pass a copy.
    rec->fail[i / 32] &= ~mask;
    f.fail.state[static_cast<std::size_t>(i)] = active ? fail_state_failed : fail_state_working;
  }
}

void engine_group(snap_pass& s, flt_class& f, veh_class& v, int e, float engine_range)
{
  flt_engn_class& n = f.engn[static_cast<std::size_t>(e)];
  // The oil, fuel and torque ranges come from v. snap_io decodes them as plain floats before the
  // engines, so these bytes are scaled by limits from the record.
  s.B(n.oil_press_psi, v.acf_nom_oilP);
  s.B(n.oil_temp_c, v.acf_max_oilT);
  s.B(n.fuel_press_raw, v.acf_nom_fuelP);
  // The stamp travels relative to the running time, because clocks differ between machines: a
  // stamp of 99.6 at time 100 is stored as about -0.4 and added to the reader's own time.
  float since_start = n.starter_stamp - xtim.total_running_time;
  s.B(since_start, 1.0f, 1);
  if (!s.packing()) n.starter_stamp = xtim.total_running_time + since_start;
  s.RB(n.propmode);
  s.B(n.thro, 1.0f);
  s.B(n.prop, 350.0f);
  s.B(n.mixt, 1.0f);
  s.B(n.N1, 110.0f);
  s.B(n.N2, 110.0f);
  s.B(n.MPR, 50.0f);
  s.B(n.EPR, 2.0f);
  s.B(n.TRQ, v.acf_fmax_vac_after);
  s.F(n.FF);
  s.B(n.ITT_c, 1500.0f);
  s.B(n.EGT_c, 1500.0f);
  s.B(n.CHT_c, 500.0f);
  s.B(n.point_tacrad, 350.0f);
  s.B(n.tacrad, engine_range);
  s.B(n.DVinc, 350.0f, 1);
  s.B(n.point_pitch_deg, 90.0f, 1);
  s.B(n.point_prop_ang_deg, 360.0f);
  s.B(n.point_cone_rad, 0.5f, 1);
  s.B(n.cyclic_elev_tilt_deg, 30.0f, 1);
  s.B(n.cyclic_ailn_tilt_deg, 30.0f, 1);
  s.B(n.reverser_deploy_ratio, 1.0f);
  s.B(f.gen_amp[e], 250.0f);
  s.S(f.bat_amp[e], 1000, 1);
  s.B(f.battery_volts_indicated[e], 50.0f);
}

void gear_group(snap_pass& s, flt_class& f, veh_class& v, int g)
{
  flt_gear_class& r = f.gear[static_cast<std::size_t>(g)];
  flt_gear_part& part = f.gear_part[static_cast<std::size_t>(g)];
  s.B(v.acf_gear_deploy[g], 1.0f);
  s.B(r.ratio_a, 1.0f);
  s.B(r.ratio_b, 1.0f);
  s.F(r.tire_rotation_speed_rad_sec);
  s.B(r.tire_prop_rot, 360.0f);
  s.B(r.tire_steer_act, 90.0f, 1);
  // The range is the aircraft's size, which the record does not carry, so packing and unpacking
  // need the same value in v.
  for (float& d : part.deflection) s.B(d, v.acf_size_tot, 1);
  for (float& d : part.value) s.B(d, 100.0f);
  s.RB(part.state);
  s.B(part.load, 10.0f);
  s.B(part.ratio, 1.0f);
}

void nav_display_group(snap_pass& s, int side)
{
  constexpr bool user = true;
  s.RB(navi.hsi_selector[side], user, false, navi_hsi_sources);
  s.RB(navi.rmi_selector[side], user, false, navi_rmi_sources);
  for (float& card : navi.adf_cardinal_dir[side]) s.B(card, 360.0f, 0, user);
  for (int& ft : navi.fromto[side]) s.RB(ft, user);
  for (float& c : navi.obs_course[side]) s.S(c, 360, 0, user);
  for (float& d : navi.hdef_dot[side]) s.B(d, 2.5f, 1, user);
  for (float& d : navi.vdef_dot[side]) s.B(d, 2.5f, 1, user);
}

// The boats move towards their unpacked places: at once during a replay or
// from far away, otherwise by the frame period's share.
void boat_io(snap_pass& s, boat_class& b)
{
  double lat = 0.0, lon = 0.0, ele = 0.0;
  // Local coordinates depend on the reference point of the machine, so boats travel as latitude,
  // longitude and elevation.
  if (s.packing()) geoid.xyz_to_lle(b.x, b.y, b.z, lon, lat, ele);
  float lat_f = static_cast<float>(lat), lon_f = static_cast<float>(lon);
  float ele_f = static_cast<float>(ele), psi = b.psi;
  lat_f = s.F(lat_f);
  lon_f = s.F(lon_f);
  ele_f = s.F(ele_f);
  psi = s.F(psi);
  if (s.packing()) return;
  double tx = 0.0, ty = 0.0, tz = 0.0;
  snap_lle_to_local(lat_f, lon_f, ele_f, tx, ty, tz);
  const float dx = static_cast<float>(tx) - b.x;
  const float dy = static_cast<float>(ty) - b.y;
  const float dz = static_cast<float>(tz) - b.z;
  // An offset of 60, 80 and 0 metres is exactly 100 and still counts as near. For near boats a
  // frame period of 0.02 closes 2 percent of the gap per call.
  const bool far = dx * dx + dy * dy + dz * dz > boat_jump_mtr * boat_jump_mtr;
  const float k = (pref.replay_mode || far) ? 1.0f : xtim.frame_period;
  b.x += dx * k;
  b.y += dy * k;
  b.z += dz * k;
  // Wrapping turns the boat the shorter way: from 350 towards 10 is +20 and not -340.
  b.psi += k * snap_wrap_180(psi - b.psi);
}

int handled_slots()
{
  const int n = ZVPGetNumberPlanesToHandle(stg.num_acf, 0);
  return n < flt_slots ? n : flt_slots;
}

void target_io(snap_pass& s, flt_class& f)
{
  // The target is stored as a position, not as a slot number, and unpacking picks the handled slot
  // closest to that position.
  const int t = f.plane_target_index;
  const bool valid = t >= 0 && t < flt_slots;
  float tlon = valid ? flt[static_cast<std::size_t>(t)].lon_deg : 0.0f;
  float tlat = valid ? flt[static_cast<std::size_t>(t)].lat_deg : 0.0f;
  tlon = s.F(tlon);
  tlat = s.F(tlat);
  if (s.packing()) return;
  float best = target_search_start;
  const int n = handled_slots();
  for (int i = 0; i < n; ++i) {
    const flt_class& o = flt[static_cast<std::size_t>(i)];
    // Slot 0 is considered even when its type reads as empty.
    if (i > 0 && o.update_type == flt_kind_empty) continue;
    const float d = (o.lat_deg - tlat) * (o.lat_deg - tlat) + (o.lon_deg - tlon) * (o.lon_deg - tlon);
    // A tie keeps the lower slot. If no distance compares as smaller, as with not-a-number, the
    // old target stays.
    if (d < best) {
      best = d;
      f.plane_target_index = i;
    }
  }
}

void flight_plan_io(snap_pass& s)
{
  xfms_class& plan = xfms[0];
  // The plan is replaced only by a network record for slot 0. Other passes decode into locals,
  // which keeps the cursors right and leaves the plan alone.
  const bool write = !s.packing() && s.p == 0 && s.use == snap_use_network;
  for (int e = 0; e < fms_entries_carried; ++e) {
    int kind = plan.fms_type[e];
    float lat = plan.fms_lat[e], lon = plan.fms_lon[e];
    s.RB(kind);
    lat = s.F(lat);
    lon = s.F(lon);
    if (!write) continue;
    plan.fms_type[e] = kind;
    plan.fms_found_type[e] = kind;
    plan.fms_lat[e] = lat;
    plan.fms_lon[e] = lon;
    // Names, references and altitudes are not in the record; the old ones are cleared so that they
    // do not stand beside new positions.
    std::memset(plan.fms_id[e], 0, fms_text_size);
    std::memset(plan.fms_name[e], 0, fms_text_size);
    plan.fms_ref[e] = 0;
    plan.fms_alt[e] = 0.0f;
    plan.fms_ele[e] = 0.0f;
  }
}

void other_aircraft_io(snap_pass& s)
{
  const flt_class& user = flt[0];
  for (int i = other_slots_first; i < flt_slots; ++i) {
    const flt_class& o = flt[static_cast<std::size_t>(i)];
    // These offsets from the user's aircraft are stored for readers of the record. Unpacking
    // decodes them into locals and drops them, just to move the byte cursor on.
    float dlat = o.lat_deg - user.lat_deg, dlon = o.lon_deg - user.lon_deg, dele = o.ele_mtr - user.ele_mtr;
    s.B(dlat, 0.5f, 1);
    s.B(dlon, 0.5f, 1);
    s.B(dele, 10000.0f, 1);
  }
}

void aircraft_count_io(snap_pass& s)
{
  int count = stg.num_acf;
  // The limit is one above the slot count, so a full set of slots is accepted. A larger number
  // leaves the current count, and 0 is turned down below.
  s.RB(count, false, false, acf_count_max + 1);
  if (s.packing() || !network_peer_flags_clear(1)) return;
  if (count >= 1) stg.num_acf = count;
}

void fill_leading_floats(shot_struct* rec, const flt_class& f, const veh_class& v)
{
  double x = 0.0, y = 0.0, z = 0.0;
  // Starts from the stored doubles, so they must be packed first; the point then matches the place
  // an unpack would compute.
  snap_lle_to_local(rec->dobs[0], rec->dobs[1], rec->dobs[2], x, y, z);
  rec->lead[0] = static_cast<float>(x);
  rec->lead[1] = static_cast<float>(y);
  rec->lead[2] = static_cast<float>(z);
  const float s = v.acf_size_x;
  // Turns a vector of acf_size_x. With sr, sp and sh at 0 and cr, cp and ch at 1 it comes out as
  // (-acf_size_x, 0, 0).
  const float x1 = -s * f.cr, y1 = s * f.sr;
  const float y2 = f.cp * y1, z2 = f.sp * y1;
  rec->lead[3] = x1 * f.ch - f.sh * z2;
  rec->lead[4] = y2;
  rec->lead[5] = f.ch * z2 + f.sh * x1;
}

// Catches a call added to or removed from the sequence without a matching array size: with one
// byte call missing, the alert reports 459 of them. The record layout would then no longer agree
// with the header.
void check_counts()
{
  struct count_check {
    int cursor;
    int expected;
    const char* line;
  };
  const count_check checks[] = {
      {d_index, shot_dob_count, "Wrong number of dobs!"},
      {f_index, shot_flt_count, "Wrong number of flts!"},
      {i_index, shot_int_count, "Wrong number of ints!"},
      {s_index, shot_sho_count, "Wrong number of shos!"},
      {b_index, shot_byt_count, "Wrong number of byts!"},
  };
  for (const count_check& c : checks) {
    if (c.cursor == c.expected) continue;
    char have[64];
    std::snprintf(have, sizeof have, "I have %1.0f of them.", static_cast<double>(c.cursor));
    MACIBM_alert(0, c.line, have, "(in the snap struct)", "", t_crash);
  }
}

}  // namespace

// Treats the earth as a sphere and measures from the geoid's reference point, with x to the east,
// y up and z to the south. The reference point at elevation 0 gives (0, 0, 0), and 100 metres
// above it gives (0, 100, 0), as the sine and cosine terms cancel in z and add up in y.
void snap_lle_to_local(double lat, double lon, double ele, double& x, double& y, double& z)
{
  const double R = geoid.radius;
  const double rho = ele + R;
  const double lam = lon * deg_to_rad - geoid.lon_rad;
  const double phi = lat * deg_to_rad;
  const double t1 = std::cos(lam) * std::cos(phi) * rho - R * geoid.cos_lat;
  const double t2 = R * geoid.sin_lat - std::sin(phi) * rho;
  x = std::cos(phi) * std::sin(lam) * rho;
  y = geoid.cos_lat * t1 - geoid.sin_lat * t2;
  z = geoid.sin_lat * t1 + geoid.cos_lat * t2;
}

void snap_local_to_lle(double x, double y, double z, double& lat, double& lon, double& ele)
{
  // The geoid call puts longitude before latitude, the reverse of this function's own order.
  geoid.xyz_to_lle(x, y, z, lon, lat, ele);
}

bool snap_io(int p, shot_struct* earlier, shot_struct* later, float frac, int io, int use)
{
  if (p < 0 || p >= flt_slots || p >= static_cast<int>(flt.size())) return false;
  // The cursors are shared and keep their place from the last pass, so each pass has to start them
  // again.
  zero_indices();
  // Tested before any simulator state is written, so a refusal leaves the aircraft as it was.
  // Records for other uses are not tested here.
  if (io != 0 && use == snap_use_network && earlier->byts[1] != shot_version) {
    // A peer running another version: its record cannot be read, but one bad
    // datagram must not end this simulator.
    log_once(version_said,
             "You are trying to use 2 different versions of Zarvex or Glasspad on a network! "
             "Snapshot of version " + std::to_string(earlier->byts[1]) + " ignored.");
    return false;
  }
  flt_class& f = flt[static_cast<std::size_t>(p)];
  if (veh.size() < static_cast<std::size_t>(flt_slots)) veh.resize(flt_slots);
  veh_class& v = veh[static_cast<std::size_t>(p)];
  snap_pass s{p, earlier, later, frac, io, use};
  constexpr bool user = true;
  constexpr bool pack_only = true;

  if (s.packing()) {
    earlier->byts[0] = static_cast<std::uint8_t>(p);
    earlier->byts[1] = shot_version;
    earlier->byts[2] = 0;
  }
  // Bytes 0 to 2 are the slot, the version and a zero, written directly above, so the sequence
  // starts at 3 in both directions.
  b_index = 3;

  // Position: through latitude, longitude and elevation both ways, so a
  // packed aircraft keeps no precision that the record cannot restore.
  double lat = 0.0, lon = 0.0, ele = 0.0;
  if (s.packing()) snap_local_to_lle(f.local_x, f.local_y, f.local_z, lat, lon, ele);
  lat = s.D(lat);
  lon = s.D(lon);
  ele = s.D(ele);
  if (!s.packing()) {
    f.lat_deg = static_cast<float>(lat);
    f.lon_deg = static_cast<float>(lon);
    f.ele_mtr = static_cast<float>(ele);
    // Has to come before the local position is computed, which is measured from the geoid's
    // reference point.
    if (p == 0) geoid.check_ref(f.lon_deg, f.lat_deg);
  }
  snap_lle_to_local(lat, lon, ele, f.local_x, f.local_y, f.local_z);

  // The calls below write the record's time and date straight into the shared clock. These copies
  // put it back at the end when the record came from the network.
  const float zulu_before = xtim.zulu_time_sec;
  const float date_before = xtim.local_date_days;
  float running = xtim.total_running_time;
  // Must stay the first float: the recorder files flts[0] as its time lane and searches it.
  s.F(running);
  // Set before the engines are handled, because they turn their starter stamps back into absolute
  // times with this clock.
  if (use == snap_use_fdr || use == snap_use_restore) xtim.total_running_time = snap_sane_time(running);
  s.F(xtim.zulu_time_sec);
  s.F_angle(f.psi, 360.0f);
  s.F(f.theta);
  s.F_angle(f.phi, 180.0f);
  s.F(f.local_vx);
  s.F(f.local_vy);
  s.F(f.local_vz);
  s.F(f.Prad);
  s.F(f.Qrad);
  s.F(f.Rrad);
  s.F(indi.altitude_ft_pilot, user);
  s.F(indi.altitude_ft_copilot, user);
  s.F(f.m_jettison);
  s.F(f.m_fixed);
  s.F(v.acf_total_S);
  s.F(v.acf_m_fuel_max_tot);
  // This and the next three limits scale bytes further down, so they must be decoded before those
  // bytes.
  s.F(v.acf_max_oilT);
  s.F(v.acf_nom_oilP);
  s.F(v.acf_nom_fuelP);
  s.F(v.acf_fmax_vac_after);

  s.S(xtim.local_date_days, 365);
  s.S(f.groundspeed, 9999);
  s.S(f.true_airspeed, 9999);
  s.S(f.hpath, 360);
  s.S(f.vpath, 180, 1);
  s.S(f.y_agl, 99999);
  s.S(indi.airspeed_kts_pilot, 9999, 0, user);
  s.S(indi.airspeed_kts_copilot, 9999, 0, user);
  s.S(indi.vvi_fpm_pilot, 9999, 1, user);
  s.S(indi.vvi_fpm_copilot, 9999, 1, user);
  for (auto& att : indi.attitude) {
    s.S(att[0], 360, 0, user);
    s.S(att[1], 180, 1, user);
    s.S(att[2], 180, 1, user);
  }

  s.B(f.yoke_pitch_ratio, 1.0f, 1);
  s.B(f.yoke_roll_ratio, 1.0f, 1);
  s.B(f.yoke_heading_ratio, 1.0f, 1);
  s.B(f.FC_ptch, 1.0f, 1);
  s.B(f.FC_roll, 1.0f, 1);
  s.B(f.FC_hdng, 1.0f, 1);
  s.B(f.elv_trim, 1.0f, 1);
  s.B(f.ail_trim, 1.0f, 1);
  s.B(f.rud_trim, 1.0f, 1);
  // The nine ratios above fill bytes 3 to 11, so the flap values start at byte 12. A byte added
  // before them means snap_flap_byte has to move too.
  s.B(f.flaprqst, 1.0f);
  s.B(f.flap_handle_deploy_ratio, 1.0f);
  s.B(f.flaprat, 1.0f);
  s.B(f.flap2rat, 1.0f);
  s.B(f.sbrkrqst, 2.0f, 1);
  s.B(f.sbrkrat, 2.0f, 1);
  s.B(f.vect_rat, 1.0f);
  s.B(f.swdi, 1.0f);
  s.B(f.dihed_rat, 1.0f);
  s.B(f.incid_rat, 1.0f);
  s.B(f.wing_retraction_ratio, 1.0f);
  s.B(f.parkbrake, 1.0f);
  s.B(f.l_brake_add, 1.0f);
  s.B(f.r_brake_add, 1.0f);
  s.B(f.rotor_brake_ratio, 1.0f);
  for (float& r : f.rotor_ratios) s.B(r, 1.0f, 1);
  s.B(f.alpha, 20.0f, 1);
  s.B(f.beta, 20.0f, 1);
  s.B(f.machno, 2.0f);
  s.B(f.g_nrml, 10.0f, 1);
  s.B(indi.compass_heading_deg_mag, 360.0f, 0, user);
  s.B(indi.slip_deg, 8.0f, 1, user);
  s.B(f.turnrate_roll, 90.0f, 1, user);
  s.B(f.turnrate_noroll, 90.0f, 1, user);
  s.RB(v.glossy_after);
  // From here on pack_only marks design values that go into the record for its readers; unpacking
  // leaves the vehicle's own values in place.
  s.RB(v.acf_flap_detents, false, pack_only);
  s.B(v.acf_tank_rat[0], 1.0f, 0, false, pack_only);
  s.B(v.acf_tank_rat[1], 1.0f, 0, false, pack_only);
  for (float* t : {&v.acf_min_trim_ailn, &v.acf_max_trim_ailn, &v.acf_min_trim_elev,
                   &v.acf_max_trim_elev, &v.acf_min_trim_rudd, &v.acf_max_trim_rudd})
    s.B(*t, 30.0f, 1, false, pack_only);
  // A ratio of 2.5 gives a range of 875; a ratio up to 1, or no propeller, gives 350. The ratio is
  // not in the record, so both sides need the same one to decode engine speeds.
  const float gear_rat = v.prop.empty() ? 0.0f : v.prop[0].prop_gear_rat;
  const float engine_range = gear_rat <= 1.0f ? 350.0f : 350.0f * gear_rat;
  for (float* a : {&v.acf_RSC_mingreen_ENGN, &v.acf_RSC_maxgreen_ENGN, &v.acf_RSC_redline_ENGN})
    s.B(*a, engine_range, 0, false, pack_only);
  for (float* a : {&v.acf_green_lo_MP, &v.acf_green_hi_MP, &v.acf_red_hi_MP}) s.B(*a, 50.0f, 0, false, pack_only);
  for (float* a : {&v.acf_red_lo_oilP, &v.acf_green_lo_oilP, &v.acf_green_hi_oilP, &v.acf_red_hi_oilP})
    s.B(*a, v.acf_nom_oilP, 0, false, pack_only);
  for (float* a : {&v.acf_green_lo_oilT, &v.acf_green_hi_oilT, &v.acf_red_hi_oilT})
    s.B(*a, v.acf_max_oilT, 0, false, pack_only);
  for (float* a : {&v.acf_green_lo_CHT, &v.acf_green_hi_CHT, &v.acf_red_hi_CHT}) s.B(*a, 500.0f, 0, false, pack_only);

  // Four engines and five gear legs are always visited, fitted or not, because the arrays have a
  // fixed size.
  for (int e = 0; e < 4; ++e) engine_group(s, f, v, e, engine_range);
  for (int g = 0; g < 5; ++g) gear_group(s, f, v, g);

  for (float& a : appr.flts) s.F(a);
  for (float& m : f.m_fuel) s.F(m);
  s.F(indi.baro_set_in_hg_pilot, user);
  s.F(indi.baro_set_in_hg_copilot, user);
  // Boats belong to no slot, yet each slot's record carries them and unpacking any slot moves
  // them.
  for (boat_class& b : boat) boat_io(s, b);
  for (float& e : tow_line.end) s.F(e);
  target_io(s, f);

  s.S(f.cabin_altitude_set_m_msl, 99999);
  s.S(f.cabin_altitude_actual_m_msl, 99999);
  s.S(otto.airspeed, 999, 0, user);
  s.S(otto.vertical_velocity, 9999, 1, user);
  s.S(otto.altitude, 65535, 0, user);
  s.S(otto.current_altitude, 65535, 0, user);
  s.S(navi.radio_altimeter_minimum, 65535, 0, user);
  // The radio frequencies come from slot 0 whichever slot is packed, and are written back only
  // when slot 0 is unpacked.
  flt_class& user_acf = flt[0];
  s.RS(navi.nav_freq[0], user);
  s.RS(navi.nav_freq[1], user);
  s.RS(user_acf.com_freq[0], user);
  s.RS(user_acf.com_freq[1], user);
  s.RS(navi.nav_freq[2], user);
  s.RS(navi.nav_freq[3], user);
  s.RS(user_acf.com_freq[2], user);
  s.RS(user_acf.com_freq[3], user);
  for (int& a : navi.adf_freq) s.RS(a, user);
  s.RS(f.transponder_code);
  for (float& d : navi.dme_dist_m) s.S(d, 999, 0, user);

  s.RB(f.bleed_air_mode);
  s.B(f.cabin_vvi_set_m_msec, 5000.0f);
  s.B(f.cabin_vvi_actual_m_msec, 5000.0f, 1);
  s.B(f.precip_ratio, 1.0f);
  s.B(f.precip_after[0], 1.0f);
  s.B(f.precip_after[2], 1.0f);
  s.B(f.wind.wind_now_x_msc, 100.0f, 1);
  s.B(f.wind.wind_now_y_msc, 100.0f, 1);
  s.B(f.wind.wind_now_z_msc, 100.0f, 1);
  s.B(indi.wind_heading_deg_mag, 360.0f, 0, user);
  s.B(indi.wind_speed_kts, 99.0f, 0, user);
  s.B(f.window_ice, 1.0f);
  s.B(f.temperature_ambient_c, 150.0f, 1);
  s.B(f.temperature_le_c, 150.0f, 1);
  s.RB(otto.autopilot_mode, user);
  s.RB(otto.heading_mode, user);
  s.RB(otto.altitude_mode, user);
  s.B(otto.heading_mag, 360.0f, 0, user);
  s.B(otto.heading_mag2, 360.0f, 0, user);
  s.B(otto.flight_director_pitch, 30.0f, 1, user);
  s.B(otto.flight_director_roll, 30.0f, 1, user);
  for (int i = 0; i < 4; ++i) {
    s.RB(navi.display_horizontal[i], user);
    s.B(navi.dir_degt[i], 180.0f, 1, user);
  }
  s.RB(navi.display_horizontal[4], user);
  s.B(navi.dir_degt[4], 180.0f, 1, user);

  for (int side = 0; side < navi_sides; ++side) nav_display_group(s, side);

  for (auto& id : navi.navaid_id)
    for (int c = 0; c < 5; ++c) {
      // Goes through unsigned char so that characters above 127 stay within 0 to 255. Raw bytes
      // are not blended, so letters of two names never mix.
      int ch = static_cast<unsigned char>(id[c]);
      s.RB(ch);
      id[c] = static_cast<char>(ch);
    }
  s.B(appr.category, 6.0f);
  s.RB(navi.efis_map_mode, user);
  // Accepts 0 to flt_tanks inclusive, while the weapon selector further down stops at wpn_slots -
  // 1.
  s.RB(f.fuel_tank_transfer, false, false, flt_tanks + 1);
  s.RB(f.spot_after);
  s.B(f.transponder_brightness, 1.0f);
  s.B(f.APU_N1, 1.0f);
  for (float& bus : f.bus_volts) s.B(bus, 50.0f);
  for (float& val : indi.vacuum_after_suction) s.B(val, 2.0f, 0, user);
  for (float& su : indi.suction_ratio) s.B(su, 25.0f, 0, user);
  for (int i = 0; i < 4; ++i) s.B(f.landing_lights_brightness_ratio[i], 255.0f);
  aircraft_count_io(s);
  s.RB(f.kind_detail);
  s.RB(f.wpn_sel_console, false, false, wpn_slots);
  s.RB(f.chaff_now);
  s.RB(f.flare_now);
  s.RB(f.wpn_panel_after);
  unsigned char stamp[4];
  // Carried as four raw bytes, so the stamp comes back bit for bit, neither rounded nor blended.
  std::memcpy(stamp, &f.kind_stamp, sizeof stamp);
  for (unsigned char& byte : stamp) {
    int b = byte;
    s.RB(b);
    byte = static_cast<unsigned char>(b);
  }
  std::memcpy(&f.kind_stamp, stamp, sizeof stamp);
  other_aircraft_io(s);
  flight_plan_io(s);
  for (float& r : f.custom_slider_ratio) s.B(r, 1.0f);

  s.RS(appr.ints[0]);
  s.RS(appr.ints[1]);
  for (int w = 0; w < 24; ++w) s.RS(v.wpn[static_cast<std::size_t>(w)].bul_rounds);

  if (s.packing()) {
    for (std::int32_t& w : earlier->ints) w = 0;
  }
  // The flags are addressed by word and bit and move no cursor, so it is set to the full count for
  // the check at the end.
  i_index = shot_int_count;
  failures_io(io, earlier, f);
  bit_pass bits{io, p, earlier};
  int_bits(bits, f);

  // Tells this slot's recorder where gear and flaps lie; its gear and flap queries depend on a
  // pass having run for the slot.
  snap_class& rec = snap[static_cast<std::size_t>(p)];
  rec.gear_word = snap_gear_word;
  rec.gear_mask = snap_gear_mask;
  rec.flap_byte = snap_flap_byte;

  if (use == snap_use_network && !s.packing()) {
    xtim.zulu_time_sec = zulu_before;
    xtim.local_date_days = date_before;
  }
  if (s.packing()) {
    check_counts();
    // Done while packing only: unpacking never reads the leading floats, which serve the
    // recorder's point and vector lanes.
    fill_leading_floats(earlier, f, v);
  }
  return true;
}
