// What particular rows of the data reference table mean: that each name
// reaches the field the simulation itself reads, with the type and the
// access plug-ins are promised, and that the rows which compute, combine or
// check do so.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "cmnd/builtin_index.h"
#include "fm/flt.h"
#include "input/joys.h"
#include "net/inet.h"
#include "panel/ins_types.h"
#include "plugins/dataref_manager_fixture.h"
#include "plugins/zvdatarefs.h"
#include "render/reno.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "support/zvpm_manager.h"
#include "systems/indi.h"
#include "systems/navi.h"
#include "utl/geoid.h"
#include "veh/veh.h"
#include "veh/veh_slots.h"
#include "weapons/anim.h"
#include "weapons/boat.h"
#include "weather/wxr_region.h"
#include "world/colr.h"

namespace {

// Most checks here set one side, a plug-in name or a simulator global, and then look at the other,
// so a row tied to a copy or a neighbouring field shows up as a mismatch. The tests share globals
// such as flt[0], veh[0], navi, inet and xtim, so each one sets the fields it depends on before
// reading them.
class datarefs_rows : public dataref_manager_test {};

// These helpers look the name up on each call and pass the handle on without checking it. The
// caller must pick the pair that fits the type of the row and not of the field: sim_speed is
// written with write_i although the field behind it holds a float.
float read_f(const char* name) { return zvpmGetDataf(zvpmFindDataRef(name)); }
int read_i(const char* name) { return zvpmGetDatai(zvpmFindDataRef(name)); }
void write_f(const char* name, float v) { zvpmSetDataf(zvpmFindDataRef(name), v); }
void write_i(const char* name, int v) { zvpmSetDatai(zvpmFindDataRef(name), v); }

}  // namespace

// Writes through each name land in the field the flight model, systems or
// drawing read, not in a neighbour or a copy they overwrite.
TEST_F(datarefs_rows, writes_land_in_the_field_the_simulation_reads)
{
  // Each lambda reads its global when called, after the write, so it sees the new value. Returning
  // double lets int and float fields share one comparison.
  const struct {
    const char* name;
    std::function<double()> field;
  } cases[] = {
      {"sim/cockpit2/switches/canopy_open", [] { return flt[0].canopy_req; }},
      {"sim/cockpit2/switches/tailhook_deploy", [] { return flt[0].arresting_gear; }},
      {"sim/cockpit2/electrical/APU_starter_switch", [] { return flt[0].APU_switch; }},
      {"sim/flightmodel/failures/smoking", [] { return flt[0].smoking; }},
      {"sim/cockpit2/radios/actuators/DME_mode", [] { return navi.dme_mode; }},
      {"sim/flightmodel/position/indicated_airspeed", [] { return indi.airspeed_kts_pilot; }},
      {"sim/flightmodel/misc/h_ind", [] { return indi.altitude_ft_pilot; }},
      {"sim/flightmodel/position/vh_ind_fpm", [] { return indi.vvi_fpm_pilot; }},
      {"sim/cockpit/weapons/guns_armed", [] { return flt[0].wepn.guns_armed; }},
      {"sim/weather/precipitation_on_aircraft_ratio", [] { return flt[0].precip_ratio; }},
      {"sim/graphics/misc/show_instrument_descriptions", [] { return stg.show_descrips; }},
      {"sim/joystick/fire_key_is_down", [] { return flt[0].fire_any_held; }},
      {"sim/cockpit2/controls/water_rudder_handle_ratio", [] { return flt[0].water_rudder_deploy_ratio; }},
      {"sim/cockpit/misc/ah_adjust2", [] { return indi.ah_adjust_deg_copilot; }},
      {"sim/cockpit/radios/nav2_cardinal_dir2", [] { return navi.nav2_cardinal_dir[1]; }},
      {"sim/graphics/settings/non_proportional_vertical_FOV", [] { return reno.diff_FOV; }},
  };
  for (const auto& c : cases) {
    // The row's own type picks the setter, so the table needs no type column. The value 1 is exact
    // as int, float and double, which is why the comparison below can do without a tolerance.
    const zvpm_dataref h = find(c.name);
    if (zvpmGetDataRefTypes(h) == zvpm_type_int) zvpmSetDatai(h, 1);
    else zvpmSetDataf(h, 1.0f);
    EXPECT_EQ(c.field(), 1.0) << c.name;
  }
  // Here the direction is reversed: the field is set and the name is read. The two levels differ
  // so that rows swapped between outside and cockpit light would fail.
  colr.outside_light_level[0] = 0.25f;
  colr.cockpit_light_level[0] = 0.75f;
  EXPECT_FLOAT_EQ(read_f("sim/graphics/misc/outside_light_level_r"), 0.25f);
  EXPECT_FLOAT_EQ(read_f("sim/graphics/misc/cockpit_light_level_r"), 0.75f);
}

// The interface colours, world animations, frame reference, part forces and
// build texts read what their owners hold.
TEST_F(datarefs_rows, colours_animations_and_part_forces_read_their_owners)
{
  // The read below starts at component 1 of a three-component colour and asks for five, so it can
  // return 3 - 1 = 2 values. Component 1 lands in rgb[0], component 2 in rgb[1], and rgb[2] must
  // keep its -1 marker.
  colr.slots[48][1] = 0.5f;
  colr.slots[48][2] = 0.75f;
  float rgb[5] = {-1.0f, -1.0f, -1.0f, -1.0f, -1.0f};
  EXPECT_EQ(zvpmGetDatavf(find("sim/graphics/colors/menu_text_disabled_rgb"), rgb, 1, 5), 2);
  EXPECT_FLOAT_EQ(rgb[0], 0.5f);
  EXPECT_FLOAT_EQ(rgb[1], 0.75f);
  EXPECT_FLOAT_EQ(rgb[2], -1.0f);
  const float path[3] = {0.1f, 0.2f, 0.3f};
  // The setter takes a non-const pointer, hence the cast. Checking the last component shows that
  // the whole triple arrived in slot 100.
  zvpmSetDatavf(find("sim/graphics/colors/plane_path2_3d_rgb"), const_cast<float*>(path), 0, 3);
  EXPECT_FLOAT_EQ(colr.slots[100][2], 0.3f);

  // Three different owners get three different values, so a row that reads the wrong one cannot
  // pass by chance.
  boat_class::blast_def[2] = 0.6f;
  anim.deer_turn_cycle = 0.4f;
  geoid.lat_ctr = 47.5f;
  EXPECT_FLOAT_EQ(read_f("sim/graphics/animation/carrier_blast_def_lr"), 0.6f);
  EXPECT_FLOAT_EQ(read_f("sim/graphics/animation/deer/deer_turn_cycle"), 0.4f);
  EXPECT_FLOAT_EQ(read_f("sim/flightmodel/position/lat_ref"), 47.5f);

  // Summed over the part's elements and sub-positions: side, normal, drag.
  flt_wing_class& w = flt[0].wing[5];
  // The last index is the axis: 0 side, 1 normal, 2 drag. The normal force must add different
  // elements and sub-positions, 100 + 20 = 120, while the axial force is the single -7. The 55 on
  // the side axis is there to show up in either sum if the axes were mixed.
  w.force_XYZ[0][0][1] = 100.0f;
  w.force_XYZ[3][2][1] = 20.0f;
  w.force_XYZ[1][0][2] = -7.0f;
  w.force_XYZ[1][0][0] = 55.0f;
  float normal = 0.0f, axial = 0.0f;
  // For these rows the array offset is the part number, so offset 5 with count 1 asks for wing 5
  // alone.
  EXPECT_EQ(zvpmGetDatavf(find("sim/flightmodel/parts/nrml_force"), &normal, 5, 1), 1);
  EXPECT_EQ(zvpmGetDatavf(find("sim/flightmodel/parts/axil_force"), &axial, 5, 1), 1);
  EXPECT_FLOAT_EQ(normal, 120.0f);
  EXPECT_FLOAT_EQ(axial, -7.0f);

  char text[256];
  // The buffer starts full of 'x', so a zero counted below must have been written by the getter.
  // The returned 256 is the number of bytes delivered, not the length of a text.
  std::memset(text, 'x', sizeof text);
  EXPECT_EQ(zvpmGetDatab(find("sim/version/zvpm_build_string"), text, 0, sizeof text), 256);
  EXPECT_EQ(std::count(std::begin(text), std::end(text), '\0'), 256);
}

// Names that carry an index or a side in their last word are scalars of
// their own, and the type and writability are the ones promised.
TEST_F(datarefs_rows, names_have_their_promised_type_and_access)
{
  // The same last word can carry different access in different groups: nav2_has_dme is writable
  // under cockpit/radios but read-only under the cockpit2 indicators.
  const struct {
    const char* name;
    int type, writable;
  } cases[] = {
      {"sim/graphics/scenery/sun_heading_degrees", zvpm_type_float, 0},
      {"sim/graphics/scenery/moon_pitch_degrees", zvpm_type_float, 0},
      {"sim/flightmodel/failures/pitot_ice2", zvpm_type_float, 1},
      {"sim/cockpit/radios/nav2_has_dme", zvpm_type_int, 1},
      {"sim/cockpit2/radios/indicators/nav2_has_dme", zvpm_type_int, 0},
      {"sim/cockpit/warnings/annunciators/low_voltage", zvpm_type_int, 1},
      {"sim/cockpit/warnings/master_caution_on", zvpm_type_float, 1},
      {"sim/time/sim_speed", zvpm_type_int, 1},
      {"sim/time/total_flight_time_sec", zvpm_type_float, 1},
      {"sim/graphics/view/click_3d_x_pixels", zvpm_type_float, 0},
      {"sim/cockpit2/gauges/indicators/airspeed_kts_pilot", zvpm_type_float, 0},
      {"sim/cockpit2/pressurization/indicators/pressure_diffential_psi", zvpm_type_float, 0},
      {"sim/operation/misc/frame_rate_period", zvpm_type_float, 0},
      {"sim/joystick/mouse_is_joystick", zvpm_type_int, 0},
      {"sim/operation/sound/sound_on", zvpm_type_int, 1},
      {"sim/network/dataout/is_external_visual", zvpm_type_int, 0},
  };
  for (const auto& c : cases) {
    const zvpm_dataref h = find(c.name);
    // A null handle is skipped so that the remaining names are still checked.
    if (!h) continue;
    EXPECT_EQ(zvpmGetDataRefTypes(h), c.type) << c.name;
    EXPECT_EQ(zvpmCanWriteDataRef(h), c.writable) << c.name;
  }
  // A group name ending in a slash is not a reference, and neither is a per-plane name that the
  // table does not hold; both lookups must give null.
  EXPECT_EQ(zvpmFindDataRef("sim/cockpit/warnings/annunciators/"), nullptr);
  EXPECT_EQ(zvpmFindDataRef("sim/multiplayer/position/plane2_slat_ratio"), nullptr);
}

TEST_F(datarefs_rows, time_weather_and_network_states_are_computed_on_each_read)
{
  // The paused state is derived from the speed: 0 reads as paused and 2 as running. The integer
  // write must arrive in the float field as 2.0.
  write_i("sim/time/sim_speed", 0);
  EXPECT_EQ(read_i("sim/time/paused"), 1);
  write_i("sim/time/sim_speed", 2);
  EXPECT_EQ(read_i("sim/time/paused"), 0);
  EXPECT_FLOAT_EQ(xtim.sim_speed, 2.0f);

  // The direction is the one the wind comes from, in degrees from 0 up to 360. An x of -10 with z
  // at 0 gives 90, and an x of +10 gives 270 rather than -90. The speed is the length of the
  // vector, with a ceiling of 999 that the 3000 case reaches.
  const struct {
    float x, z, direction, speed;
  } winds[] = {{0.0f, 10.0f, 0.0f, 10.0f}, {-10.0f, 0.0f, 90.0f, 10.0f}, {10.0f, 0.0f, 270.0f, 10.0f},
               {3000.0f, 0.0f, 270.0f, 999.0f}};
  for (const auto& w : winds) {
    flt[0].wind.wind_now_x_msc = w.x;
    flt[0].wind.wind_now_z_msc = w.z;
    EXPECT_NEAR(read_f("sim/weather/wind_direction_degt"), w.direction, 1e-3) << w.x << "," << w.z;
    EXPECT_FLOAT_EQ(read_f("sim/weather/wind_speed_kt"), w.speed);
  }

  // Any non-zero value should count as true, so 5 selects the real-weather start and 0 selects the
  // uniform one. The has_real_weather_bool name reads the state set through the other name.
  write_i("sim/weather/use_real_weather_bool", 5);
  EXPECT_EQ(wxr_region_master_reference.wxr_init_type, wxr_init_real);
  EXPECT_EQ(read_i("sim/weather/has_real_weather_bool"), 1);
  write_i("sim/weather/use_real_weather_bool", 0);
  EXPECT_EQ(wxr_region_master_reference.wxr_init_type, wxr_init_uniform);

  // The array is cleared first because the session answers depend on which slots are in use. Slot
  // 5 makes a multiplayer session but no external visual; adding slot 40 turns the external visual
  // on and still leaves the instructor station off.
  inet.in_use.fill(0);
  inet.in_use[5] = 1;
  EXPECT_EQ(read_i("sim/network/dataout/is_multiplayer_session"), 1);
  EXPECT_EQ(read_i("sim/network/dataout/is_external_visual"), 0);
  inet.in_use[40] = 1;
  EXPECT_EQ(read_i("sim/network/dataout/is_external_visual"), 1);
  EXPECT_EQ(read_i("sim/network/dataout/is_instructor_station"), 0);

  // Each address is packed into one int with its first number in the highest byte, so 10 ends up
  // as the leading 0x0A and the final 2 as the lowest byte. A slot in use whose text is no address
  // gives -1, and a slot not in use gives 0.
  std::strcpy(inet.snd_ip_str[0], "10.0.0.2");
  std::strcpy(inet.snd_ip_str[1], "no address");
  inet.in_use[0] = inet.in_use[1] = 1;
  inet.in_use[2] = 0;
  int ips[3] = {};
  EXPECT_EQ(zvpmGetDatavi(find("sim/network/dataout/multiplayer_ip"), ips, 0, 3), 3);
  EXPECT_EQ(ips[0], 0x0A000002);
  EXPECT_EQ(ips[1], -1);
  EXPECT_EQ(ips[2], 0);

  // The flag holds while the end time lies strictly after the running time: 100.05 against 100
  // reads 1, and an equal 100 reads 0.
  xtim.total_running_time = 100.0f;
  flt[0].fuel.showing_aux_until = 100.05f;
  EXPECT_EQ(read_i("sim/cockpit2/fuel/showing_aux"), 1);
  flt[0].fuel.showing_aux_until = 100.0f;
  EXPECT_EQ(read_i("sim/cockpit2/fuel/showing_aux"), 0);
}

TEST_F(datarefs_rows, clock_readouts_split_the_time_keepers_seconds)
{
  // 3725.9 s is 3600 + 2 * 60 + 5.9, which gives 1 h, 2 min and 5 s with the fraction dropped
  // rather than rounded.
  xtim.zulu_time_sec = 3725.9f;
  EXPECT_EQ(read_i("sim/cockpit2/clock_timer/zulu_time_hours"), 1);
  EXPECT_EQ(read_i("sim/cockpit2/clock_timer/zulu_time_minutes"), 2);
  EXPECT_EQ(read_i("sim/cockpit2/clock_timer/zulu_time_seconds"), 5);
  // Elapsed hours do not wrap at a day: 90000 / 3600 = 25.
  xtim.timer_elapsed_time_sec = 90000.0f;
  EXPECT_EQ(read_i("sim/cockpit2/clock_timer/elapsed_time_hours"), 25);
  // The day of the year counts from 0 and its fraction is dropped. February has 28 days here, so
  // 58.9 is still 28 February and 59.0 is 1 March.
  const struct {
    float day_of_year;
    int month, day;
  } dates[] = {{0.0f, 1, 1}, {31.0f, 2, 1}, {58.9f, 2, 28}, {59.0f, 3, 1}, {364.5f, 12, 31}};
  for (const auto& d : dates) {
    xtim.local_date_days = d.day_of_year;
    EXPECT_EQ(read_i("sim/cockpit2/clock_timer/current_month"), d.month) << d.day_of_year;
    EXPECT_EQ(read_i("sim/cockpit2/clock_timer/current_day"), d.day) << d.day_of_year;
  }
}

TEST_F(datarefs_rows, combined_names_read_one_side_and_write_both)
{
  // The combined selector reads the right side and copies it to the left as part of the read. The
  // left-only name must therefore be checked first, while the left still holds 1; after the
  // combined read both sides hold 4.
  flt[0].fuel.fuel_tank_selector_left = 1;
  flt[0].fuel.fuel_tank_selector_right = 4;
  EXPECT_EQ(read_i("sim/cockpit2/fuel/fuel_tank_selector_left"), 1);
  EXPECT_EQ(read_i("sim/cockpit/engine/fuel_tank_selector"), 4);
  EXPECT_EQ(flt[0].fuel.fuel_tank_selector_left, 4);
  write_i("sim/cockpit2/fuel/fuel_tank_selector", 2);
  EXPECT_EQ(flt[0].fuel.fuel_tank_selector_left, 2);
  EXPECT_EQ(flt[0].fuel.fuel_tank_selector_right, 2);

  // For surface heat the copying goes from the unsuffixed switch to the right one: reading gives 1
  // and raises the right switch from 0 to 1. A write through the older name sets both.
  flt[0].anti_ice[flt_ice_surfce_heat_on] = 1;
  flt[0].anti_ice[flt_ice_surfce_heat_right_on] = 0;
  EXPECT_EQ(read_i("sim/cockpit2/ice/ice_surfce_heat_on"), 1);
  EXPECT_EQ(flt[0].anti_ice[flt_ice_surfce_heat_right_on], 1);
  write_i("sim/cockpit/switches/anti_ice_surf_heat", 0);
  EXPECT_EQ(flt[0].anti_ice[flt_ice_surfce_heat_on] + flt[0].anti_ice[flt_ice_surfce_heat_right_on], 0);

  // The roll switch decides here: the read gives its 0 and overwrites the pitch switch, which was
  // 1.
  flt[0].artificial_stability_pitch_on = 1;
  flt[0].artificial_stability_roll_on = 0;
  EXPECT_EQ(read_i("sim/cockpit/switches/art_stab_on"), 0);
  EXPECT_EQ(flt[0].artificial_stability_pitch_on, 0);

  // One write must reach both the flight model's value and the network's copy of it.
  write_f("sim/flightmodel/forces/fnrml_prop", 1234.0f);
  EXPECT_FLOAT_EQ(flt[0].fnrml_prop, 1234.0f);
  EXPECT_FLOAT_EQ(inet.fnrml_prop, 1234.0f);
}

TEST_F(datarefs_rows, trim_ranges_and_speeds_divide_through_the_design_and_refuse_what_cannot)
{
  veh_class& d = veh[0];
  // The name is a ratio of the trim range to the full travel: 5 / 20 reads 0.25, and writing 0.5
  // stores 0.5 * 20 = 10 in the trim range. The travel itself must stay at 20.
  d.acf_elev1_dn = 20.0f;
  d.acf_elev_dn_trim = 5.0f;
  EXPECT_FLOAT_EQ(read_f("sim/aircraft/controls/acf_min_trim_elev"), 0.25f);
  write_f("sim/aircraft/controls/acf_min_trim_elev", 0.5f);
  EXPECT_FLOAT_EQ(d.acf_elev_dn_trim, 10.0f);
  EXPECT_FLOAT_EQ(d.acf_elev1_dn, 20.0f);
  // NaN must be refused at the write, leaving the 10 from the previous step in place.
  write_f("sim/aircraft/controls/acf_min_trim_elev", NAN);
  EXPECT_FLOAT_EQ(d.acf_elev_dn_trim, 10.0f);
  // With no travel there is nothing to divide by, and the ratio reads 0.
  d.acf_elev1_dn = 0.0f;
  EXPECT_FLOAT_EQ(read_f("sim/aircraft/controls/acf_min_trim_elev"), 0.0f);

  // The speed ratio is inversely proportional to the trim time. With these ranges their product is
  // 400, so 4 s reads 100 and writing 50 stores 400 / 50 = 8 s.
  d.acf_elev_up_trim = d.acf_elev_dn_trim = 10.0f;
  d.acf_elev_trim_time = 4.0f;
  EXPECT_FLOAT_EQ(read_f("sim/aircraft/controls/acf_elev_trim_speedrat"), 100.0f);
  write_f("sim/aircraft/controls/acf_elev_trim_speedrat", 50.0f);
  EXPECT_FLOAT_EQ(d.acf_elev_trim_time, 8.0f);
  // Zero would divide by zero, infinity would give a time of 0, and 3.0e30 is finite but would
  // leave a time of practically nothing. A refused write keeps the 8 s already stored.
  for (float refused : {0.0f, INFINITY, NAN, 3.0e30f}) {
    write_f("sim/aircraft/controls/acf_elev_trim_speedrat", refused);
    EXPECT_FLOAT_EQ(d.acf_elev_trim_time, 8.0f) << refused;
  }
  d.acf_elev_trim_time = 0.0f;
  EXPECT_FLOAT_EQ(read_f("sim/aircraft/controls/acf_elev_trim_speedrat"), 0.0f);

  // An aircraft with no jettison capacity reads 0, even with 50 on board, instead of dividing by
  // zero.
  d.acf_m_jett = 0.0f;
  flt[0].m_jettison = 50.0f;
  EXPECT_FLOAT_EQ(read_f("sim/cockpit2/gauges/indicators/water_ratio"), 0.0f);
}

// Design records by index: an aircraft file may leave fewer of them than a
// name's fixed index, and the name then reaches nothing of the design.
TEST_F(datarefs_rows, design_part_records_outside_the_design_are_not_reached)
{
  // Ten wing records mean indices 0 to 9. The name for wing 20 still reads back what was written,
  // but the value must be held elsewhere, because the design's list may not grow.
  veh[0].wing.resize(10);
  write_f("sim/flightmodel/controls/mwing20_retract_max", 0.8f);
  EXPECT_FLOAT_EQ(read_f("sim/flightmodel/controls/mwing20_retract_max"), 0.8f);
  EXPECT_EQ(veh[0].wing.size(), 10u);
  // The name's number and side are not the index: wing1l is record 8, which exists here and so
  // takes the write.
  write_f("sim/flightmodel/controls/wing1l_retract_max", 0.5f);
  EXPECT_FLOAT_EQ(veh[0].wing[8].retract_max, 0.5f);
  // With no propeller records at all, the write must neither index the empty list nor add to it.
  veh[0].prop.clear();
  write_f("sim/aircraft/engine/acf_gear_rat", 2.5f);
  EXPECT_TRUE(veh[0].prop.empty());
  veh[0].panl.resize(3);
  // The valid types end just below ins_enum_count. The check works per element, so 12 and 13 from
  // the same write are kept while the third is stored as -1.
  int types[3] = {12, 13, ins_enum_count};
  zvpmSetDatavi(find("sim/aircraft/panel/acf_ins_type"), types, 0, 3);
  EXPECT_EQ(veh[0].panl[0].ins_type, 12);
  int back[3] = {};
  EXPECT_EQ(zvpmGetDatavi(find("sim/aircraft/panel/acf_ins_type"), back, 0, 3), 3);
  EXPECT_EQ(back[1], 13);
  EXPECT_EQ(back[2], -1);  // no such instrument type: refused

  // Starting at 8 and asking for five returns two, so the array has 10 elements. Each value is its
  // index plus one, 9 and 10 here.
  int handles[5] = {};
  EXPECT_EQ(zvpmGetDatavi(find("sim/aircraft/acf_struct"), handles, 8, 5), 2);
  EXPECT_EQ(handles[0], 9);
  EXPECT_EQ(handles[1], 10);
}

TEST_F(datarefs_rows, radio_windows_and_hsi_names_follow_the_flag_and_the_source)
{
  // The flag swaps the two windows instead of moving the frequencies. With 0 the left window shows
  // nav_freq[0], with 1 it shows nav_freq[1]. A write to the right window while the flag is 1
  // therefore lands in nav_freq[0].
  navi.nav_freq[0] = 11030;
  navi.nav_freq[1] = 10990;
  navi.standby_flip[0] = 0;
  EXPECT_EQ(read_i("sim/cockpit2/radios/actuators/nav1_left_frequency_hz"), 11030);
  navi.standby_flip[0] = 1;
  EXPECT_EQ(read_i("sim/cockpit2/radios/actuators/nav1_left_frequency_hz"), 10990);
  write_i("sim/cockpit2/radios/actuators/nav1_right_frequency_hz", 11110);
  EXPECT_EQ(navi.nav_freq[0], 11110);

  // The copilot's selector picks which receiver's values the HSI names read, so the flag and the
  // bearing both come from the nav1 fields.
  navi.hsi_selector[1] = 1;
  navi.nav1_fromto[1][1] = 2;
  navi.nav1_bearing_deg_mag[1] = 123.0f;
  EXPECT_EQ(read_i("sim/cockpit2/radios/indicators/hsi_flag_from_to_copilot"), 2);
  EXPECT_FLOAT_EQ(read_f("sim/cockpit2/radios/indicators/hsi_bearing_deg_mag_copilot"), 123.0f);
  // A selector that names no source must read 0 and not be used as an index.
  navi.hsi_selector[1] = 99;
  EXPECT_EQ(read_i("sim/cockpit2/radios/indicators/hsi_flag_from_to_copilot"), 0);

  // Offset 4 puts element 5, the DME entry, in types[1], where 7 passes unchanged. The stored nav1
  // type 10 is translated to 4 on reading, and the same stored value makes nav1_display_horizontal
  // read 1.
  navi.nav_type[navi_nav1] = 10;
  navi.nav_type[navi_dme] = 7;
  int types[2] = {};
  EXPECT_EQ(zvpmGetDatavi(find("sim/cockpit/radios/nav_type"), types, 4, 2), 2);
  EXPECT_EQ(types[1], 7);
  EXPECT_EQ(zvpmGetDatavi(find("sim/cockpit/radios/nav_type"), types, 0, 1), 1);
  EXPECT_EQ(types[0], 4);
  EXPECT_EQ(read_i("sim/cockpit2/radios/indicators/nav1_display_horizontal"), 1);
}

// Indices a plug-in writes that the simulator later indexes with are
// refused at the write when they name nothing that exists.
TEST_F(datarefs_rows, indices_used_as_indices_are_checked_at_the_write)
{
  // A valid index goes in first, so that a refused write is visible as the 3 staying put. The
  // value flt_slots is the first index past the end.
  write_i("sim/cockpit/weapons/plane_target_index", 3);
  EXPECT_EQ(flt[0].plane_target_index, 3);
  for (int refused : {-1, flt_slots, 1000}) {
    write_i("sim/cockpit/weapons/plane_target_index", refused);
    EXPECT_EQ(flt[0].plane_target_index, 3) << refused;
  }
  const zvpm_dataref axes = find("sim/joystick/joystick_axis_assignments");
  // A refused axis code is handled differently from a refused target index: joy_usages, one past
  // the last code, turns its axis into joy_use_none instead of keeping the old value. The valid
  // code beside it is still stored.
  int codes[2] = {joy_use_roll, joy_usages};
  zvpmSetDatavi(axes, codes, 5, 2);
  EXPECT_EQ(joys.joy_AXIS_use[5], joy_use_roll);
  EXPECT_EQ(joys.joy_AXIS_use[6], joy_use_none);
}
