// The custom data references as plug-ins reach them: the six tables
// registered with their dispatchers, and reads and writes that translate,
// fan out and follow the aircraft they name.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "cmnd/plane_focus.h"
#include "fm/flt.h"
#include "net/inet.h"
#include "obj/obj_datarefs.h"
#include "plugins/dataref_manager_fixture.h"
#include "plugins/zvdatarefs.h"
#include "plugins/zvdatarefs_custom.h"
#include "render/reno.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "support/zvpm_manager.h"
#include "systems/navi.h"
#include "systems/otto.h"
#include "ui/wins.h"
#include "utl/geoid.h"
#include "veh/aifl_one_class.h"
#include "veh/veh.h"
#include "veh/veh_slots.h"
#include "views/zoom.h"

namespace {

// Drives the custom data references through the plug-in manager's public calls and compares the
// outcome with the fields the simulator keeps. A typical test finds a reference by name, writes or
// reads it, then looks at the aircraft slots in flt and veh or at shared globals such as otto,
// navi, zoom and wins. The fixture makes fresh slots and a new manager before each test and clears
// flt and veh afterwards, so a test that changes a global outside those two sets up the values it
// relies on. The registration test stands apart: it uses no fixture and records the registration
// calls instead.
class datarefs_custom : public dataref_manager_test {};

}  // namespace

TEST_F(datarefs_custom, every_custom_row_is_found_with_its_type_and_offered_for_writing)
{
  std::set<int> selectors;
  // The lookup failure is not fatal, so the lambda returns early on null and the remaining rows
  // still get checked. Inserting the selector into the shared set fails when an earlier row, of
  // this table or another, already used it.
  auto check = [&](const char* name, int selector, int type) {
    SCOPED_TRACE(name);
    const zvpm_dataref h = find(name);
    if (!h) return;
    EXPECT_EQ(zvpmGetDataRefTypes(h), type);
    EXPECT_EQ(zvpmCanWriteDataRef(h), 1);
    EXPECT_TRUE(selectors.insert(selector).second);
  };
  // Each table ends with a row whose name is null, which is what stops these loops.
  for (const CustomItem* i = gCustomIntItems; i->name; ++i) check(i->name, i->selector, zvpm_type_int);
  for (const CustomItem* i = gCustomFloatItems; i->name; ++i) check(i->name, i->selector, zvpm_type_float);
  // Double rows must offer the float type as well, so a plug-in may use either accessor on them.
  for (const CustomItem* i = gCustomDoubleItems; i->name; ++i)
    check(i->name, i->selector, zvpm_type_float | zvpm_type_double);
  for (const CustomArrayItem* i = gCustomFloatArrayItems; i->name; ++i)
    check(i->name, i->selector, zvpm_type_float_array);
  for (const CustomArrayItem* i = gCustomIntArrayItems; i->name; ++i)
    check(i->name, i->selector, zvpm_type_int_array);
  for (const CustomArrayItem* i = gCustomByteArrayItems; i->name; ++i) check(i->name, i->selector, zvpm_type_data);
  // One numbering over the six tables: 770 selectors, 1 to 770.
  ASSERT_EQ(selectors.size(), 770u);
  // With 770 distinct whole numbers already established, a lowest of 1 and a highest of 770 leave
  // no room for a gap.
  EXPECT_EQ(*selectors.begin(), 1);
  EXPECT_EQ(*selectors.rbegin(), 770);
}

TEST_F(datarefs_custom, a_failure_mode_written_fails_its_item_and_the_autopilot_sees_it)
{
  // The autothrottle must be on first, since the test follows bit 0 of the autopilot state and the
  // airspeed mode code as the servo fails and recovers.
  otto.autothrottle_enabled = 1;
  const zvpm_dataref servo = find("sim/operation/failures/rel_servo_thro");
  const zvpm_dataref state = find("sim/cockpit/autopilot/autopilot_state");
  const zvpm_dataref speed_mode = find("sim/cockpit/autopilot/airspeed_mode");
  EXPECT_EQ(zvpmGetDatai(state) & 1, 1);
  EXPECT_EQ(zvpmGetDatai(speed_mode), 10);
  // Mode 6 is the one that counts as broken here. The write lands in item 116, and both autopilot
  // readings change at once without any simulation step in between.
  zvpmSetDatai(servo, 6);
  EXPECT_EQ(flt[0].fail.state[116], 6);
  EXPECT_TRUE(flt[0].broken(0, 116, 0));
  EXPECT_EQ(zvpmGetDatai(state) & 1, 0);
  EXPECT_NE(zvpmGetDatai(speed_mode), 10);
  // Writing 0 repairs the item, and bit 0 returns because the autothrottle switch itself was left
  // on throughout.
  zvpmSetDatai(servo, 0);
  EXPECT_EQ(zvpmGetDatai(state) & 1, 1);

  // Two names over one item, the last row's item, and modes kept to 0..6.
  zvpmSetDatai(find("sim/operation/failures/rel_ice_surf_boot"), 6);
  EXPECT_EQ(zvpmGetDatai(find("sim/operation/failures/rel_ice_surf_heat")), 6);
  // A mode above the range is held to 6 and one below it to 0, so 9 and -3 are stored as valid
  // modes rather than refused.
  zvpmSetDatai(find("sim/operation/failures/rel_gen_avio"), 9);
  EXPECT_EQ(flt[0].fail.state[493], 6);
  zvpmSetDatai(find("sim/operation/failures/rel_vasi"), -3);
  EXPECT_EQ(flt[0].fail.state[0], 0);

  const zvpm_dataref all = find("sim/operation/failures/failures");
  int modes[3] = {6, 1, 2};
  // Offset 495 with three values fills items 495, 496 and 497, the last of the 498.
  zvpmSetDatavi(all, modes, 495, 3);
  EXPECT_EQ(flt[0].fail.state[497], 2);
  int back[10] = {};
  // Reading ten from 490 is cut to the eight items 490 to 497, and the count returned says so.
  // Element 5 of the buffer is item 495, written as 6 above.
  EXPECT_EQ(zvpmGetDatavi(all, back, 490, 10), 8);  // 498 modes
  EXPECT_EQ(back[5], 6);
}

TEST_F(datarefs_custom, the_view_type_speaks_the_plug_in_codes_both_ways)
{
  const zvpm_dataref type = find("sim/graphics/view/view_type");
  const zvpm_dataref external = find("sim/graphics/view/view_is_external");
  // Setting the field directly tests the reading side alone: the chase view must come out as 1017,
  // and the external flag must follow from it without being set.
  zoom.view_type = view_chase;
  EXPECT_EQ(zvpmGetDatai(type), 1017);
  EXPECT_EQ(zvpmGetDatai(external), 1);
  zvpmSetDatai(type, 1004);  // a view set directly
  EXPECT_EQ(zoom.view_type, view_left_45);
  EXPECT_EQ(zvpmGetDatai(external), 0);
  // An unknown code has to leave the current view in place, so the previous 45 degree view is
  // still expected.
  zvpmSetDatai(type, 1001);  // no such code
  EXPECT_EQ(zoom.view_type, view_left_45);
  zoom.view_type = view_3d_cockpit_mouse_look;
  EXPECT_EQ(zvpmGetDatai(type), 1026);
}

TEST_F(datarefs_custom, codes_are_translated_and_kept_to_their_ranges)
{
  // Each row writes one code and gives the code expected back. Some values are held to a range (40
  // passes become 16), some are mapped (5 reads as 9), and 0x181 loses bit 8, leaving 0x81.
  const struct {
    const char* name;
    int written, read;
  } cases[] = {
      {"sim/graphics/view/dome_number_of_passes", 0, 1},
      {"sim/graphics/view/dome_number_of_passes", 40, 16},
      {"sim/operation/prefs/replay_mode", 5, 5},
      {"sim/operation/prefs/replay_mode", 11, 5},  // no replay command: refused
      {"sim/operation/prefs/replay_mode", 0, 0},
      {"sim/weather/cloud_type[1]", 1, 1},
      {"sim/weather/cloud_type[1]", 9, 9},
      {"sim/cockpit/switches/HSI_selector", 3, 2},
      {"sim/cockpit/pressure/bleed_air_on", 5, 1},
      {"sim/cockpit2/radios/actuators/audio_nav_selection", 5, 9},
      {"sim/cockpit2/radios/actuators/audio_nav_selection", 2, 2},
      {"sim/cockpit/warnings/annunciators/engine_fire", 0x181, 0x81},
  };
  // The rows run in order over the same state, and the refused replay code 11 reads 5 because the
  // row before it wrote 5. Reordering the rows would break that expectation.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const zvpm_dataref h = find(c.name);
    zvpmSetDatai(h, c.written);
    EXPECT_EQ(zvpmGetDatai(h), c.read) << c.written;
  }
  // What the codes stand for where the simulator keeps them.
  zvpmSetDatai(find("sim/operation/prefs/replay_mode"), 5);
  EXPECT_EQ(mnw.replay_state, 927);
  zvpmSetDatai(find("sim/weather/cloud_type[1]"), 1);
  EXPECT_FLOAT_EQ(flt[0].wxr.cloud_type[1], 2.0f);
  // Code 1 is held as 2.0, yet a held 2.6 reads as code 2, so reading does not simply cut off the
  // fraction.
  flt[0].wxr.cloud_type[2] = 2.6f;
  EXPECT_EQ(zvpmGetDatai(find("sim/weather/cloud_type[2]")), 2);
  // Three numbers meet here: 3 is written, 4 is stored, and 2 is read, under this name and also
  // under the pilot's source name.
  zvpmSetDatai(find("sim/cockpit/switches/HSI_selector"), 3);
  EXPECT_EQ(navi.hsi_selector[0], 4);
  EXPECT_EQ(zvpmGetDatai(find("sim/cockpit2/radios/actuators/HSI_source_select_pilot")), 2);
  // The single code 7 turns on element 5 of the selection array, while its neighbour, element 4,
  // stays off.
  zvpmSetDatai(find("sim/cockpit/switches/audio_panel_out"), 7);
  EXPECT_EQ(navi.audio_selection[4], 0);
  EXPECT_EQ(navi.audio_selection[5], 1);
  // One write fans out over the engines, so the last of the eight is the one checked. The older
  // cockpit name then reads the same setting.
  zvpmSetDatai(find("sim/cockpit2/ice/ice_auto_ignite_on"), 1);
  EXPECT_EQ(flt[0].engn[7].auto_ignite_on, 1);
  EXPECT_EQ(zvpmGetDatai(find("sim/cockpit/switches/anti_ice_auto_ignite")), 1);
}

TEST_F(datarefs_custom, autopilot_modes_read_as_bits_and_codes)
{
  const zvpm_dataref state = find("sim/cockpit/autopilot/autopilot_state");
  // Altitude mode 5 and heading mode 1 together must give the bits 2, 8 and 64, that is 74. The
  // whole word is compared, so a stray bit fails the test.
  otto.altitude_mode = 5;
  otto.heading_mode = 1;
  EXPECT_EQ(zvpmGetDatai(state), 2 | 8 | 64);
  EXPECT_EQ(zvpmGetDatai(find("sim/cockpit/autopilot/altitude_mode")), 19);
  EXPECT_EQ(zvpmGetDatai(find("sim/cockpit/autopilot/heading_mode")), 11);
  // Altitude mode 8 shows in two places: its own code, 24, and bit 11 of the state word.
  otto.altitude_mode = 8;
  EXPECT_EQ(zvpmGetDatai(find("sim/cockpit/autopilot/mode_gls")), 24);
  EXPECT_EQ(zvpmGetDatai(state) & (1 << 11), 1 << 11);
  // The mode codes are read-only: a write changes nothing.
  zvpmSetDatai(find("sim/cockpit/autopilot/heading_mode"), 12);
  EXPECT_EQ(otto.heading_mode, 1);
}

TEST_F(datarefs_custom, bearings_pressures_and_engine_means_convert_on_the_way)
{
  // The variation is added to a true bearing on the way in and taken off on the way out: 90 +
  // (-10) is stored as 80, and 80 - (-10) reads 90 again.
  magv.value = -10.0f;
  const zvpm_dataref obs = find("sim/cockpit/radios/nav1_obs_degt");
  zvpmSetDataf(obs, 90.0f);
  EXPECT_FLOAT_EQ(navi.obs_course[0][0], 80.0f);
  EXPECT_FLOAT_EQ(zvpmGetDataf(obs), 90.0f);
  // The weather rows: each written value reads back; the reported
  // visibility is no weather of this table and reads 0 whatever is written.
  struct weather_row {
    const char* name;
    float value;
    float* field;
    float stored;
  } rows[] = {{"sim/weather/barometer_sealevel_inhg", 29.92f, &flt[0].wxr.barometer_sealevel_pa, 101325.0f},
              {"sim/weather/barometer_current_inhg", 25.0f, &flt[0].pressure_pa, 84663.27f},
              {"sim/weather/wind_direction_degt[1]", 270.0f, &flt[0].wxr.wind_direction_degt[1], 260.0f},
              {"sim/weather/visibility_reported_m", 2400.0f, nullptr, 0.0f}};
  for (const weather_row& r : rows) {
    const zvpm_dataref ref = find(r.name);
    zvpmSetDataf(ref, r.value);
    // The stored value gets a tolerance of one unit because the pressures are large floats, while
    // the value read back must agree to a thousandth.
    if (r.field != nullptr) EXPECT_NEAR(*r.field, r.stored, 1.0f) << r.name;
    EXPECT_NEAR(zvpmGetDataf(ref), r.field != nullptr ? r.value : 0.0f, 1e-3f) << r.name;
  }

  // Two engines but four propellers show which count is used. Throttles 0, 0.1, 0.2 and 0.3
  // average 0.15 over four, where two would give 0.05.
  veh[0].acf_num_engn = 2;
  veh[0].acf_num_prop = 4;
  for (int e = 0; e < 8; ++e) flt[0].engn[e].thro = 0.1f * static_cast<float>(e);
  EXPECT_NEAR(zvpmGetDataf(find("sim/cockpit2/engine/actuators/throttle_ratio_all")), 0.15f, 1e-6f);
  // The mixture write covers the same four entries, so index 3 changes and index 4 does not.
  zvpmSetDataf(find("sim/cockpit2/engine/actuators/mixture_ratio_all"), 0.7f);
  EXPECT_FLOAT_EQ(flt[0].engn[3].mixt, 0.7f);
  EXPECT_FLOAT_EQ(flt[0].engn[4].mixt, 0.0f);

  // Unlike the throttle mean, this write stops at the engine count of two. It also switches the
  // throttle override on.
  const zvpm_dataref over = find("sim/flightmodel/engine/ENGN_thro_override");
  zvpmSetDataf(over, 0.5f);
  EXPECT_EQ(inet.override_throttles, 1);
  EXPECT_FLOAT_EQ(flt[0].engn[1].thro_use, 0.5f);
  EXPECT_FLOAT_EQ(flt[0].engn[2].thro_use, 0.0f);  // a propeller beyond the engines
  // A negative value releases the override and is not stored as a throttle, so the last 0.5 stays
  // in the engine.
  zvpmSetDataf(over, -2.0f);
  EXPECT_EQ(inet.override_throttles, 0);
  EXPECT_FLOAT_EQ(flt[0].engn[1].thro_use, 0.5f);

  // Writing a velocity also sets the hold-off time to one second past the running time, 20 + 1 =
  // 21.
  xtim.total_running_time = 20.0f;
  zvpmSetDataf(find("sim/flightmodel/position/local_vx"), 0.3f);
  EXPECT_FLOAT_EQ(flt[0].local_vx, 0.3f);
  EXPECT_FLOAT_EQ(plg.vel_hold_off_time, 21.0f);
}

TEST_F(datarefs_custom, a_position_written_moves_the_aircraft_and_one_that_is_no_number_is_refused)
{
  // This places the reference point on the equator of a round earth, where a local height of 100
  // straight up is also an elevation of 100 metres.
  geoid.radius = 6378145.0;
  geoid.cos_lat = 1.0;
  geoid.sin_lat = 0.0;
  const zvpm_dataref y = find("sim/flightmodel/position/local_y");
  const zvpm_dataref el = find("sim/flightmodel/position/elevation");
  zvpmSetDatad(y, 100.0);
  EXPECT_DOUBLE_EQ(flt[0].local_y, 100.0);
  EXPECT_NEAR(flt[0].ele_mtr, 100.0f, 0.01f);
  EXPECT_NEAR(zvpmGetDatad(el), 100.0, 0.01);
  zvpmSetDatad(el, 5000.0);  // latitude, longitude and elevation are read-only
  EXPECT_DOUBLE_EQ(flt[0].local_y, 100.0);

  // The plane number in the name is the slot index, so plane5 moves slot 5 and not the user's
  // aircraft.
  const zvpm_dataref z5 = find("sim/multiplayer/position/plane5_z");
  zvpmSetDatad(z5, 250.0);
  // Taken after the good write, so the comparison below also catches a refused write that still
  // recomputed the latitude.
  const float lat_before = flt[5].lat_deg;
  zvpmSetDatad(z5, NAN);
  zvpmSetDataf(z5, INFINITY);
  // The largest float is about 3.4e38, so this double would turn into infinity if it were narrowed
  // to a float.
  zvpmSetDatad(z5, 1.0e39);  // finite, but no single-precision number
  EXPECT_DOUBLE_EQ(flt[5].local_z, 250.0);
  EXPECT_FLOAT_EQ(flt[5].lat_deg, lat_before);
  EXPECT_TRUE(std::isfinite(zvpmGetDatad(find("sim/multiplayer/position/plane5_lat"))));
}

TEST_F(datarefs_custom, piece_tables_and_element_arrays_span_the_wing_elements)
{
  const zvpm_dataref ail = find("sim/aircraft/parts/acf_ail1");
  int one[1] = {1};
  // Pieces are numbered ten to a surface, so 34 is surface 3, element 4.
  zvpmSetDatavi(ail, one, 10 * 3 + 4, 1);
  EXPECT_EQ(veh[0].wing[3].ailn1[4], 1);
  int back[12] = {};
  // The table is 56 surfaces of ten. From 554 six pieces remain, and the other six asked for are
  // not delivered.
  EXPECT_EQ(zvpmGetDatavi(ail, back, 554, 12), 6);  // 560 pieces
  float inc[2] = {1.5f, 2.5f};
  // Five values are asked for but the buffer holds two. The write is cut at piece 560, so it takes
  // two values, for 558 and 559, and the second is surface 55, element 9.
  zvpmSetDatavf(find("sim/aircraft/parts/acf_anginc"), inc, 558, 5);
  EXPECT_FLOAT_EQ(veh[0].wing[55].incidence[9], 2.5f);
  float ring[10] = {};
  // Each of the eight propellers has ten stations, so offset 75 is propeller 7, station 5, and
  // five of the 80 values are left.
  veh[0].prop[7].ringarea[5] = 3.0f;
  EXPECT_EQ(zvpmGetDatavf(find("sim/aircraft/prop/acf_ringarea"), ring, 75, 10), 5);
  EXPECT_FLOAT_EQ(ring[0], 3.0f);
}

TEST_F(datarefs_custom, weapon_slots_read_empty_carried_or_in_flight)
{
  wpn_class& w = veh[0].wpn[2];
  // A slot that exists and flies freely reads 2 while carried and 1 once fired. A slot with no
  // weapon reads 0.
  w.exists = 1;
  w.free_flyer = 1;
  int state[4] = {};
  const zvpm_dataref mode = find("sim/weapons/action_mode");
  ASSERT_EQ(zvpmGetDatavi(mode, state, 0, 4), 4);
  EXPECT_EQ(state[0], 2);
  EXPECT_EQ(state[2], 0);
  w.fired = 1;
  zvpmGetDatavi(mode, state, 0, 4);
  EXPECT_EQ(state[2], 1);
  // The write tries to turn the fired weapon back into an empty slot, so the flag still being set
  // shows that it was ignored.
  state[2] = 0;
  zvpmSetDatavi(mode, state, 0, 4);  // read-only
  EXPECT_EQ(w.fired, 1);
}

TEST_F(datarefs_custom, airfoil_name_lists_pack_the_names_of_every_wing_element)
{
  veh[0].wing[0].afl_file_R0 = "NACA1";
  // One character longer than the 40 a name may take, to show the cut.
  veh[0].wing[2].afl_file_R0 = std::string(41, 'x');
  veh[0].wing[3].afl_file_R0 = "B";
  const zvpm_dataref list = find("sim/aircraft/parts/acf_Rafl0");
  char bytes[60];
  // The filler makes a byte the reader skipped visible, as it could not be mistaken for a
  // terminator.
  std::memset(bytes, '#', sizeof bytes);
  const int n = zvpmGetDatab(list, bytes, 0, sizeof bytes);
  EXPECT_EQ(n, 60);
  // Seven bytes hold the first name, its terminator and the lone terminator of surface 1, which
  // was given no name. The explicit length keeps the embedded zeros in the comparison.
  EXPECT_EQ(std::string(bytes, 7), std::string("NACA1\0\0", 7));
  EXPECT_EQ(std::string(bytes + 7, 40), std::string(40, 'x'));
  // The name cut to 40 characters fills bytes 7 to 46 and has no terminator, so the next name
  // starts right at 47.
  EXPECT_EQ(bytes[47], 'B');
  EXPECT_EQ(bytes[48], '\0');
  // The writer keeps the design's names.
  zvpmSetDatab(list, const_cast<char*>("Z"), 0, 2);
  EXPECT_EQ(veh[0].wing[0].afl_file_R0, "NACA1");
}

TEST_F(datarefs_custom, aircraft_drawn_are_read_through_the_binding_and_custom_items_stay_on_the_user)
{
  const zvpm_dataref yoke = find("sim/cockpit2/controls/yoke_pitch_ratio");
  const zvpm_dataref rel = find("sim/operation/failures/rel_vasi");
  flt[0].yoke_pitch_ratio = 0.25f;
  flt[3].yoke_pitch_ratio = -0.5f;
  // A failure on the aircraft being drawn, which the custom item must not show while that aircraft
  // is bound.
  flt[3].fail.state[0] = 6;
  obj_set_current_airplane(3);
  EXPECT_FLOAT_EQ(zvpmGetDataf(yoke), -0.5f);
  EXPECT_EQ(zvpmGetDatai(rel), 0);
  // The binding is released before the last read, which has to return to the user's aircraft in
  // slot 0.
  obj_reset_current_airplane();
  EXPECT_FLOAT_EQ(zvpmGetDataf(yoke), 0.25f);
}

namespace {

// What the test keeps of one registration call. The reference is the pointer handed to the
// readers, which for custom rows carries the selector.
struct registration {
  std::string name;
  int type, writable;
  void* ref;
};
// The recorder is a plain function and can capture nothing, so it finds its list here. The pointer
// must be set for as long as registration runs, because it is used without a check.
std::vector<registration>* recorded = nullptr;

// Stands in for the manager's registration entry, so its parameters have to match that function
// pointer's type. The accessors are ignored and left unnamed.
zvpm_dataref record_registration(const char* name, int type, int writable, zvpm_get_int_f, zvpm_set_int_f,
                                 zvpm_get_float_f, zvpm_set_float_f, zvpm_get_double_f, zvpm_set_double_f,
                                 zvpm_get_int_array_f, zvpm_set_int_array_f, zvpm_get_float_array_f,
                                 zvpm_set_float_array_f, zvpm_get_bytes_f, zvpm_set_bytes_f, void* read_ref, void*)
{
  recorded->push_back({name, type, writable, read_ref});
  // The handle is just the running count, which starts at 1 and so is never null. It points at
  // nothing and must not be dereferenced.
  return reinterpret_cast<zvpm_dataref>(recorded->size());
}

}  // namespace

TEST(datarefs_registration, custom_tables_come_first_in_their_order_then_the_accessor_rows_then_the_object_values)
{
  const zvpm_globals_guard guard;
  std::vector<registration> calls;
  recorded = &calls;
  zvpmRegisterDataAccessor = record_registration;
  const int taken = ZVDataRefs_Register();
  // The list is local to this test, so the global must not keep pointing at it.
  recorded = nullptr;

  // The expected calls are rebuilt from the same tables in the order registration must follow. The
  // order of these loops is therefore part of what is tested.
  std::vector<registration> expected;
  auto custom = [&](const char* name, int selector, int type) {
    expected.push_back({name, type, 1, dr_refcon(selector)});
  };
  for (const CustomItem* i = gCustomIntItems; i->name; ++i) custom(i->name, i->selector, zvpm_type_int);
  for (const CustomItem* i = gCustomFloatItems; i->name; ++i) custom(i->name, i->selector, zvpm_type_float);
  for (const CustomItem* i = gCustomDoubleItems; i->name; ++i)
    custom(i->name, i->selector, zvpm_type_float | zvpm_type_double);
  for (const CustomArrayItem* i = gCustomFloatArrayItems; i->name; ++i)
    custom(i->name, i->selector, zvpm_type_float_array);
  for (const CustomArrayItem* i = gCustomIntArrayItems; i->name; ++i)
    custom(i->name, i->selector, zvpm_type_int_array);
  for (const CustomArrayItem* i = gCustomByteArrayItems; i->name; ++i) custom(i->name, i->selector, zvpm_type_data);
  // Accessor rows have functions of their own and need no selector, hence the null reference, and
  // each brings its own writable flag.
  for (const FunctionItem* i = gFunctionItems; i->name; ++i)
    expected.push_back({i->name, i->type, i->writable, nullptr});

  // The object animation and light values close the registration.
  ASSERT_GT(calls.size(), expected.size());
  // These rows are copied from the recorded calls, so the comparison below cannot fail on them.
  // Their checks are the name prefix here and the uniqueness and total that follow.
  for (std::size_t k = expected.size(); k < calls.size(); ++k) {
    EXPECT_EQ(calls[k].name.rfind("sim/graphics/animation/", 0), 0u) << calls[k].name;
    expected.push_back(calls[k]);
  }
  // Every data reference of the simulator, each under its own name.
  std::set<std::string> names;
  // A set drops repeats, so equal sizes mean that no name was registered twice.
  for (const registration& r : calls) names.insert(r.name);
  EXPECT_EQ(names.size(), calls.size());
  EXPECT_EQ(calls.size(), 3786u);

  // Fatal on purpose, as the loop below indexes both lists by the same number.
  ASSERT_EQ(calls.size(), expected.size());
  EXPECT_EQ(taken, static_cast<int>(expected.size()));
  for (std::size_t k = 0; k < calls.size(); ++k) {
    SCOPED_TRACE(expected[k].name);
    EXPECT_EQ(calls[k].name, expected[k].name);
    EXPECT_EQ(calls[k].type, expected[k].type);
    EXPECT_EQ(calls[k].writable, expected[k].writable);
    EXPECT_EQ(calls[k].ref, expected[k].ref);
  }
}

TEST_F(datarefs_custom, airfoil_arrays_read_the_airfoils_the_design_loaded)
{
  // The slots will hold plain pointers to these two locals, so the pointers have to be cleared
  // before the test returns.
  aifl_one_class root, tip;
  root.clB = 0.25f;
  tip.t_rat = 0.12f;
  tip.cl[aifl_row_zero] = 0.4f;
  veh[0].wing[2].afl_R0 = &root;
  veh[0].wing[2].afl_T1 = &tip;
  float v[2] = {-1.0f, -1.0f};
  // Four airfoils belong to each surface, so offset 8 is the first of surface 2, the root set
  // above, and offset 9 is a place left null.
  EXPECT_EQ(zvpmGetDatavf(find("sim/airfoils/afl_clB"), v, 2 * 4, 2), 2);
  EXPECT_FLOAT_EQ(v[0], 0.25f);
  EXPECT_FLOAT_EQ(v[1], 0.0f);  // no airfoil loaded there
  // The tip is the fourth airfoil of surface 2, number 11 overall, and each airfoil takes
  // aifl_rows values in the flat array.
  const int cl = (2 * 4 + 3) * aifl_rows + aifl_row_zero;
  EXPECT_EQ(zvpmGetDatavf(find("sim/airfoils/afl_cl"), v, cl, 1), 1);
  EXPECT_FLOAT_EQ(v[0], 0.4f);
  v[0] = 9.0f;
  zvpmSetDatavf(find("sim/airfoils/afl_cl"), v, cl, 1);  // shared airfoils take no writes
  EXPECT_FLOAT_EQ(tip.cl[aifl_row_zero], 0.4f);
  float big[8];
  EXPECT_EQ(zvpmGetDatavf(find("sim/airfoils/afl_cm"), big, 161500, 8), 4);  // 161504 values
  veh[0].wing[2].afl_R0 = veh[0].wing[2].afl_T1 = nullptr;
}

TEST_F(datarefs_custom, the_panel_position_follows_the_window_the_scroll_and_the_default)
{
  // The panel is 1024 high in a window of 768, which leaves a scroll range of 1024 - 768 = 256 at
  // a scale of 1.
  wins.draw_dx = 1024;
  wins.draw_dy = 768;
  wins.ui_scale_computed = wins.ui_scale = 1.0f;
  wins.x_center_off = 0.0f;
  const int a = zoom.return_cockpit_array_2d();
  mnw.cockpit_dx[a] = mnw.cockpit_dx[0] = 1024;
  mnw.cockpit_dy[a] = mnw.cockpit_dy[0] = 1024;  // 256 pixels below the window
  const zvpm_dataref def = find("sim/graphics/misc/default_scroll_pos");
  // The default is held to the scroll range: 100 passes, 400 becomes 256 and -5 becomes 0.
  for (const auto& [scrolldef, read] : {std::pair{100.0f, 100.0f}, {400.0f, 256.0f}, {-5.0f, 0.0f}}) {
    veh[0].acf_scrolldef_y = scrolldef;
    EXPECT_FLOAT_EQ(zvpmGetDataf(def), read) << scrolldef;
  }
  const zvpm_dataref cur = find("sim/graphics/misc/current_scroll_pos");
  zvpmSetDataf(cur, 50.0f);
  // The pan runs opposite to the scroll position, so 256 - 50 gives 206, and reading turns it back
  // into 50.
  EXPECT_FLOAT_EQ(zoom.pan_y, 206.0f);
  EXPECT_FLOAT_EQ(zvpmGetDataf(cur), 50.0f);
  zvpmSetDataf(find("sim/graphics/misc/current_scroll_pos_x"), 30.0f);
  EXPECT_FLOAT_EQ(zvpmGetDataf(find("sim/graphics/view/panel_total_pnl_l")), 30.0f);
  EXPECT_FLOAT_EQ(zvpmGetDataf(find("sim/graphics/view/panel_visible_win_r")), 1024.0f);
  zvpmSetDataf(find("sim/graphics/view/panel_total_pnl_b"), 5.0f);  // the edges are read-only
  EXPECT_FLOAT_EQ(zoom.pan_y, 206.0f);
}

TEST_F(datarefs_custom, the_livery_path_names_the_listed_folder_of_the_livery_in_use)
{
  veh[0].acf_path_rel = "Aircraft/Sample/plane.acf";
  veh[0].livery_file_names = {"Blue", "red"};
  const zvpm_dataref path = find("sim/aircraft/view/acf_livery_path");
  char text[64] = {};
  // The livery index counts from 1, and 0 means no livery, which gives an empty path.
  veh[0].acf_livery_index = 0;
  EXPECT_EQ(zvpmGetDatab(path, text, 0, sizeof text), 0);
  veh[0].acf_livery_index = 3;  // more than the folders listed
  EXPECT_EQ(zvpmGetDatab(path, text, 0, sizeof text), 0);
  veh[0].acf_livery_index = 2;
  // The file name is dropped from the aircraft path: 16 characters of folder, 9 of "liveries/" and
  // 4 of "red/" make 29, with no terminator counted.
  ASSERT_EQ(zvpmGetDatab(path, text, 0, sizeof text), 29);
  EXPECT_EQ(std::string(text, 29), "Aircraft/Sample/liveries/red/");
  char part[10];
  std::memset(part, '#', sizeof part);
  // Offset 5 skips "Aircr", and the ten bytes that follow are delivered without a terminator.
  EXPECT_EQ(zvpmGetDatab(path, part, 5, 10), 10);
  EXPECT_EQ(std::string(part, 10), "aft/Sample");
}

TEST_F(datarefs_custom, engine_arrays_convert_through_the_design_limits_and_the_propulsion_setters)
{
  veh[0].acf_max_EGT = 800.0f;
  const zvpm_dataref egt = find("sim/flightmodel/engine/ENGN_EGT");
  // Plug-ins see the temperature as a share of the design limit, so 0.5 of 800 is stored as 400.
  float half = 0.5f;
  zvpmSetDatavf(egt, &half, 2, 1);
  EXPECT_FLOAT_EQ(flt[0].engn[2].EGT_c, 400.0f);
  float back = 0.0f;
  EXPECT_EQ(zvpmGetDatavf(egt, &back, 2, 1), 1);
  EXPECT_FLOAT_EQ(back, 0.5f);
  // A limit of 0 must not be divided by. The buffer still holds 0.5 from the read above, so the 0
  // has to come from this one.
  veh[0].acf_max_ITT = 0.0f;  // no limit in the design: no ratio
  flt[0].engn[0].ITT_c = 600.0f;
  zvpmGetDatavf(find("sim/flightmodel/engine/ENGN_ITT"), &back, 0, 1);
  EXPECT_FLOAT_EQ(back, 0.0f);

  // This array has one element per aircraft in use, not per engine. Element 1 reaches aircraft 1,
  // including its second engine, and element 2 reaches aircraft 2.
  stg.num_acf = 4;
  for (int s = 0; s < 4; ++s) veh[s].acf_num_engn = 2;
  const zvpm_dataref thro = find("sim/multiplayer/controls/engine_throttle_request");
  float req[2] = {0.25f, 1.5f};
  zvpmSetDatavf(thro, req, 1, 2);
  EXPECT_FLOAT_EQ(flt[1].engn[1].thro, 0.25f);
  EXPECT_FLOAT_EQ(flt[2].engn[0].thro, 1.0f);  // the setter holds it to 0..1
  EXPECT_FLOAT_EQ(flt[3].engn[0].thro, 0.0f);
  float all[20];
  EXPECT_EQ(zvpmGetDatavf(thro, all, 0, 20), 4);
  zvpmSetDatavf(thro, req, 4, 1);  // past the aircraft in use
  EXPECT_FLOAT_EQ(flt[4].engn[0].thro, 0.0f);
}

TEST_F(datarefs_custom, wing_element_blocks_flatten_surface_element_and_position)
{
  flt[0].wing[55].alpha_el[9][3] = 7.5f;
  flt[0].wing[2].force_XYZ[1][0][2] = -40.0f;
  float v = 0.0f;
  // With 40 values to a surface, 55 * 40 + 9 * 4 + 3 = 2239 is the last of the 2240.
  EXPECT_EQ(zvpmGetDatavf(find("sim/flightmodel/parts/alpha_el"), &v, 2239, 1), 1);
  EXPECT_FLOAT_EQ(v, 7.5f);
  // Forces take 30 values to a surface, three for each of ten elements, so this is index 65.
  EXPECT_EQ(zvpmGetDatavf(find("sim/flightmodel/parts/force_XYZ"), &v, 2 * 30 + 1 * 3 + 2, 1), 1);
  EXPECT_FLOAT_EQ(v, -40.0f);
  float block[10];
  EXPECT_EQ(zvpmGetDatavf(find("sim/flightmodel/parts/force_XYZ"), block, 1675, 10), 5);  // 1680 values
  v = 3.0f;
  zvpmSetDatavf(find("sim/flightmodel/parts/alpha_el"), &v, 2239, 1);  // read-only
  EXPECT_FLOAT_EQ(flt[0].wing[55].alpha_el[9][3], 7.5f);
  // This name is found but delivers no values, whatever the size asked for.
  EXPECT_EQ(zvpmGetDatavf(find("sim/flightmodel/parts/del_dir"), block, 0, 10), 0);
}

TEST_F(datarefs_custom, idle_speed_sets_the_mixture_of_non_piston_engines_and_the_key_starts_an_engine)
{
  veh[0].engn[0].type = 0;  // carburetted piston
  veh[0].engn[1].type = 2;  // free turbine
  flt[0].engn[0].mixt = flt[0].engn[1].mixt = 0.7f;
  int idle[2] = {0, 0};
  zvpmSetDatavi(find("sim/cockpit/engine/idle_speed"), idle, 0, 2);
  // The piston engine ignores the idle setting and keeps its 0.7, while for the turbine 0 means a
  // mixture of 0.5 and 1 means full.
  EXPECT_FLOAT_EQ(flt[0].engn[0].mixt, 0.7f);
  EXPECT_FLOAT_EQ(flt[0].engn[1].mixt, 0.5f);
  idle[1] = 1;
  zvpmSetDatavi(find("sim/cockpit2/engine/actuators/idle_speed"), idle, 0, 2);
  EXPECT_FLOAT_EQ(flt[0].engn[1].mixt, 1.0f);
  int back[9];
  EXPECT_EQ(zvpmGetDatavi(find("sim/cockpit/engine/idle_speed"), back, 0, 9), 8);
  EXPECT_EQ(back[1], 1);
  // A start beyond the eight engines gives a count of 0 and not an error.
  EXPECT_EQ(zvpmGetDatavi(find("sim/cockpit/engine/idle_speed"), back, 9, 1), 0);

  const zvpm_dataref key = find("sim/cockpit2/engine/actuators/ignition_key");
  int both[1] = {3};
  zvpmSetDatavi(key, both, 2, 1);
  EXPECT_EQ(flt[0].engn[2].ignition_on, 3);

  // The code 7 is stored as source 4, which the other switch name reports as 2.
  zvpmSetDatai(find("sim/cockpit2/radios/actuators/DME_slave_source"), 7);
  EXPECT_EQ(navi.dme_source, 4);
  EXPECT_EQ(zvpmGetDatai(find("sim/cockpit/switches/DME_distance_or_time")), 2);
}

TEST_F(datarefs_custom, the_autopilot_state_write_presses_under_the_user_focus_and_gives_it_back)
{
  const zvpm_dataref state = find("sim/cockpit/autopilot/autopilot_state");
  // The focus starts on another aircraft, so the end of the test can tell whether each write put
  // it back.
  set_plane_focus(3);
  otto.heading_mode = 0;
  otto.hnav_armed = 1;
  zvpmSetDatai(state, 512);  // no override: nothing
  EXPECT_EQ(otto.heading_mode, 0);
  // Bit 9, the 512 written here, takes effect once the heading override is on. It sets heading
  // mode 2 and disarms hnav.
  inet.override_nav_heading = 1;
  zvpmSetDatai(state, 512);
  EXPECT_EQ(otto.heading_mode, 2);
  EXPECT_EQ(otto.hnav_armed, 0);
  zvpmSetDatai(state, 8192 | (1 << 20));  // bits with no effect
  EXPECT_EQ(get_plane_focus(), 3);
  // The focus is a global that the fixture does not restore itself, so it goes back to the user's
  // aircraft here.
  set_plane_focus(0);
}
