// The data references over the aircraft's weapons, parts, gear, engines and
// lights, and the cockpit values computed from them, through the manager.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>

#include "fm/flt.h"
#include "net/inet.h"
#include "obj/obj_datarefs.h"
#include "plugins/dataref_manager_fixture.h"
#include "sky/sky_colors.h"
#include "support/zvpm_manager.h"
#include "systems/navi.h"
#include "systems/otto.h"
#include "veh/veh.h"
#include "veh/veh_slots.h"
#include "windows/warn.h"

namespace {

// Exercises data references over weapons, gear, engines, lights and cockpit readings, again by
// name through the manager. Tests put values into the aircraft slots or the shared globals and
// read the published form, or write a reference and inspect the field behind it. Many of these
// readings are computed on request, so the expected numbers show the clamps, signs and scalings.
// The fixture renews the slots for each test.
class datarefs_parts : public dataref_manager_test {};

// Reads a scalar by name. A missing name gives NaN, which equals nothing, so the caller's
// comparison fails as well.
float read_float(const char* name)
{
  const zvpm_dataref h = zvpmFindDataRef(name);
  EXPECT_NE(h, nullptr) << name;
  return h ? zvpmGetDataf(h) : NAN;
}

// The integer form, with -999 for a missing name, a value that no test here expects.
int read_int(const char* name)
{
  const zvpm_dataref h = zvpmFindDataRef(name);
  EXPECT_NE(h, nullptr) << name;
  return h ? zvpmGetDatai(h) : -999;
}

}  // namespace

TEST_F(datarefs_parts, weapon_slots_publish_their_records_and_aims)
{
  EXPECT_EQ(read_int("sim/weapons/weapon_count"), 25);
  // Rounds are whole numbers in the record, so the fraction is cut off and 2.9 becomes 2.
  float rounds = 2.9f;
  zvpmSetDatavf(find("sim/weapons/bul_rounds"), &rounds, 3, 1);
  EXPECT_EQ(veh[0].wpn[3].bul_rounds, 2);
  // The aim is written under one name and read under another, which shows that both reach the same
  // angle.
  float aim = 12.0f;
  zvpmSetDatavf(find("sim/weapons/psi_con"), &aim, 0, 1);
  float now = 0.0f;
  zvpmGetDatavf(find("sim/weapons/gun_del_psi_deg_now"), &now, 0, 1);
  EXPECT_FLOAT_EQ(now, 12.0f);
  float thrust = 900.0f;
  // Index 24 is the last of the 25 slots, and the 3 in the name is element 2 of the thrust array.
  zvpmSetDatavf(find("sim/weapons/mis_thrust3"), &thrust, 24, 1);
  EXPECT_FLOAT_EQ(veh[0].wpn[24].mis_thrust[2], 900.0f);
  float pitch[10];
  // From slot 20 five remain, so ten asked for give five.
  EXPECT_EQ(zvpmGetDatavf(find("sim/weapons/the"), pitch, 20, 10), 5);
  // The overflow names stop one slot short of the weapon names.
  float att[30];
  EXPECT_EQ(zvpmGetDatavf(find("sim/aircraft/overflow/acf_Xwpn_att"), att, 0, 30), 24);
  EXPECT_EQ(zvpmGetDatavf(find("sim/weapons/x_wpn_att"), att, 0, 30), 25);
}

TEST_F(datarefs_parts, gear_names_share_their_fields_and_steering_is_computed)
{
  float z = 4.5f;
  zvpmSetDatavf(find("sim/aircraft/parts/acf_Zarm"), &z, 4, 1);
  float back = 0.0f;
  zvpmGetDatavf(find("sim/aircraft/parts/acf_gear_znodef"), &back, 4, 1);
  EXPECT_FLOAT_EQ(back, 4.5f);
  veh[0].gear[0].dep_rat = 0.75f;
  EXPECT_FLOAT_EQ(read_float("sim/flightmodel/movingparts/gear1def"), 0.75f);
  // The steering flag comes from the angles and is not stored: 10 degrees at high speed counts as
  // steering, -5 at low speed does not.
  veh[0].gear[1].steerdeg_hispeed = 10.0f;
  veh[0].gear[2].steerdeg_lospeed = -5.0f;
  int steers[3] = {};
  zvpmGetDatavi(find("sim/aircraft/overflow/acf_gear_steers"), steers, 0, 3);
  EXPECT_EQ(steers[1], 1);
  EXPECT_EQ(steers[2], 0);
  // The location is published as an integer and cut towards zero, so -0.7 gives 0 and not -1.
  // Starting x at 5 shows that the read happened.
  veh[0].door[0].xyz[0] = -0.7f;
  int x = 5;
  zvpmGetDatavi(find("sim/flightmodel2/doors/location_x_mtr"), &x, 0, 1);
  EXPECT_EQ(x, 0);
  // The number in the name picks slot 3, and the user's own gear must keep the 0.75 set earlier.
  float plane3 = 1.0f;
  zvpmSetDatavf(find("sim/multiplayer/position/plane3_gear_deploy"), &plane3, 0, 1);
  EXPECT_FLOAT_EQ(veh[3].gear[0].dep_rat, 1.0f);
  EXPECT_FLOAT_EQ(veh[0].gear[0].dep_rat, 0.75f);
  // The wheel speed is published as a magnitude, without its sign.
  flt[0].gear[0].tire_rotation_speed_rad_sec = -12.5f;
  float speed = 0.0f;
  zvpmGetDatavf(find("sim/flightmodel2/gear/tire_rotation_speed_rad_sec"), &speed, 0, 1);
  EXPECT_FLOAT_EQ(speed, 12.5f);
}

TEST_F(datarefs_parts, engine_and_light_arrays_follow_the_aircraft_drawn)
{
  // The two aircraft get different speeds, so the value shows which one was read. The user's -50
  // also reads as 50.
  flt[0].engn[1].tacrad = -50.0f;
  flt[4].engn[1].tacrad = 20.0f;
  const zvpm_dataref speed = find("sim/flightmodel2/engines/engine_rotation_speed_rad_sec");
  float v[2] = {};
  zvpmGetDatavf(speed, v, 0, 2);
  EXPECT_FLOAT_EQ(v[1], 50.0f);
  obj_set_current_airplane(4);
  zvpmGetDatavf(speed, v, 0, 2);
  EXPECT_FLOAT_EQ(v[1], 20.0f);
  obj_reset_current_airplane();

  const zvpm_dataref strobe = find("sim/flightmodel2/lights/strobe_brightness_ratio");
  // The strobe field holds whole numbers, so 0.99 is stored as 0 and just the full 1.0 lights it.
  float s[2] = {0.99f, 1.0f};
  zvpmSetDatavf(strobe, s, 0, 2);
  EXPECT_EQ(flt[0].strobe_brightness_ratio[0], 0);
  EXPECT_EQ(flt[0].strobe_brightness_ratio[1], 1);
  float window[8];
  EXPECT_EQ(zvpmGetDatavf(find("sim/flightmodel2/lights/beacon_brightness_ratio"), window, 2, 8), 2);

  // Values outside 0 to 1 are allowed in the field and are held to that range when read.
  flt[0].landing_lights_brightness_ratio[3] = 1.7f;
  flt[0].landing_lights_brightness_ratio[4] = -0.2f;
  float l[2] = {};
  zvpmGetDatavf(find("sim/flightmodel2/lights/landing_lights_brightness_ratio"), l, 3, 2);
  EXPECT_FLOAT_EQ(l[0], 1.0f);
  EXPECT_FLOAT_EQ(l[1], 0.0f);
}

TEST_F(datarefs_parts, cockpit_values_are_computed_from_the_state_they_name)
{
  // Each engine has a bit of its own, so engines 1 and 7 give 2 + 128 = 130.
  warn.items[warn_engine_fire + 1] = warn.items[warn_engine_fire + 7] = 1;
  EXPECT_EQ(read_int("sim/cockpit2/annunciators/engine_fire"), 130);
  warn.items[19] = warn.items[20] = 1;
  EXPECT_EQ(read_int("sim/cockpit2/annunciators/inverter"), 3);

  otto.altitude_mode = 6;
  EXPECT_EQ(read_int("sim/cockpit2/autopilot/altitude_hold_status"), 2);
  otto.altitude_mode = 4;
  EXPECT_EQ(read_int("sim/cockpit2/autopilot/vvi_status"), 2);

  // Frequencies are in hundredths of a megahertz. Localizers use the odd tenths from 108 to below
  // 112, so 110.30 has a vertical display while 110.20, 108.05 and 112.00 do not. The glideslope
  // flag also depends on the kind of station: 4 raises it, 6 does not.
  const struct {
    int freq, kind, vertical, flag;
  } radios[] = {{11030, 4, 1, 1}, {11030, 6, 1, 0}, {11020, 4, 0, 0}, {10805, 4, 0, 0}, {11200, 4, 0, 0}};
  for (const auto& c : radios) {
    navi.nav_freq[0] = c.freq;
    navi.nav_type[0] = c.kind;
    EXPECT_EQ(read_int("sim/cockpit2/radios/indicators/nav1_display_vertical"), c.vertical) << c.freq;
    EXPECT_EQ(read_int("sim/cockpit2/radios/indicators/nav1_flag_glideslope"), c.flag) << c.freq;
  }
  navi.hsi_selector[0] = 3;  // no receiver
  EXPECT_EQ(read_int("sim/cockpit2/radios/indicators/hsi_display_vertical_pilot"), 0);
  EXPECT_EQ(read_int("sim/cockpit2/radios/indicators/hsi_display_horizontal_pilot"), 0);

  // Both temperature scales meet at -40, since -40 * 1.8 + 32 = -40.
  flt[0].temperature_ambient_c = -40.0f;
  EXPECT_FLOAT_EQ(read_float("sim/cockpit2/temperature/outside_air_temp_degf"), -40.0f);
  // The indicator takes the opposite sign to beta, and the ground speed is set along with it in
  // both cases.
  flt[0].beta = 10.0f;
  flt[0].groundspeed = 0.5f;
  EXPECT_FLOAT_EQ(read_float("sim/cockpit2/gauges/indicators/sideslip_degrees"), -15.0f);
  flt[0].beta = 40.0f;
  flt[0].groundspeed = 10.0f;
  EXPECT_FLOAT_EQ(read_float("sim/cockpit2/gauges/indicators/sideslip_degrees"), -90.0f);

  veh_gear_class& g = veh[0].gear[0];
  g.gear_x = 1.0f, g.gear_y = -1.0f, g.gear_z = 2.0f, g.leg_len = 1.5f, g.stat_def = 0.1f, g.dep_rat = 1.0f;
  float y = 0.0f;
  zvpmGetDatavf(find("sim/flightmodel/parts/tire_y_no_deflection"), &y, 0, 1);
  // The tyre hangs below the gear's mount by the leg length and the static deflection: -1 - 1.5 -
  // 0.1 = -2.6.
  EXPECT_NEAR(y, -1.0f - 1.5f - 0.1f, 1e-6f);

  // Entries 19 onwards feed the array from its start. An address is packed with its first number
  // in the top byte, text that does not parse gives -1, and an entry not in use gives 0.
  inet.in_use[19] = 1;
  std::strcpy(inet.snd_ip_str[19], "10.0.0.2");
  inet.in_use[20] = 1;
  std::strcpy(inet.snd_ip_str[20], "not an address");
  int ip[3] = {};
  zvpmGetDatavi(find("sim/network/dataout/external_visual_ip"), ip, 0, 3);
  EXPECT_EQ(static_cast<unsigned>(ip[0]), 0x0A000002u);
  EXPECT_EQ(ip[1], -1);
  EXPECT_EQ(ip[2], 0);
}

TEST_F(datarefs_parts, autopilot_status_and_brightness_combine_the_switch_with_the_failures)
{
  otto.autopilot_mode = 1;  // flight director only
  EXPECT_EQ(read_int("sim/cockpit2/autopilot/autopilot_on"), 1);
  EXPECT_EQ(read_int("sim/cockpit2/autopilot/servos_on"), 0);
  // Failing item 110 takes the autopilot reading to 0 with the mode still at 1, yet the
  // autothrottle reading below is unaffected.
  flt[0].fail.state[110] = 6;
  EXPECT_EQ(read_int("sim/cockpit2/autopilot/autopilot_on"), 0);
  otto.autothrottle_enabled = 1;
  EXPECT_EQ(read_int("sim/cockpit2/autopilot/autothrottle_on"), 1);

  // The automatic form divides the knob, held to 1, by this attenuation: 0.5 / 0.25 = 2, and 1.7
  // becomes 1 / 0.25 = 4. The manual form leaves the attenuation out and reads the very low 0.005
  // as 0.
  skyc.light_attenuation = 0.25f;
  const struct {
    float knob, automatic, manual;
  } hud[] = {{0.5f, 2.0f, 0.5f}, {0.005f, 0.02f, 0.0f}, {1.7f, 4.0f, 1.0f}};
  for (const auto& c : hud) {
    navi.HUD_brightness_ratio = c.knob;
    EXPECT_FLOAT_EQ(read_float("sim/cockpit2/electrical/HUD_brightness_ratio"), c.automatic) << c.knob;
    EXPECT_FLOAT_EQ(read_float("sim/cockpit2/electrical/HUD_brightness_ratio_manual"), c.manual) << c.knob;
  }
  float p[4] = {};
  zvpmGetDatavf(find("sim/cockpit2/electrical/panel_brightness_ratio"), p, 0, 4);
  EXPECT_FLOAT_EQ(p[3], 1.0f);
  flt[0].fail.state[130] = 6;  // floodlight
  zvpmGetDatavf(find("sim/cockpit2/electrical/panel_brightness_ratio_auto"), p, 0, 4);
  EXPECT_FLOAT_EQ(p[0], 0.0f);
  float ins[5];
  // There are 16 instrument entries, so two remain from offset 14.
  EXPECT_EQ(zvpmGetDatavf(find("sim/cockpit2/electrical/instrument_brightness_ratio"), ins, 14, 5), 2);
  EXPECT_FLOAT_EQ(ins[0], 4.0f);  // the automatic form over the attenuation
}

TEST_F(datarefs_parts, panel_instruments_beyond_the_records_held_read_zero_and_take_no_write)
{
  // Just two records exist, so the third value written is dropped and must not make the vector
  // grow.
  veh[0].panl.resize(2);
  const zvpm_dataref size = find("sim/aircraft/panel/acf_ins_size");
  float v[3] = {1.5f, 2.5f, 3.5f};
  zvpmSetDatavf(size, v, 0, 3);
  EXPECT_FLOAT_EQ(veh[0].panl[1].ins_size, 2.5f);
  EXPECT_EQ(veh[0].panl.size(), 2u);
  float back[3] = {-1.0f, -1.0f, -1.0f};
  // The count returned is still 3. The missing record is filled with 0, which the starting -1
  // makes visible.
  EXPECT_EQ(zvpmGetDatavf(size, back, 0, 3), 3);
  EXPECT_FLOAT_EQ(back[2], 0.0f);
}
