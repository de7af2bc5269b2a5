// The failure list: the label of every kind of entry, the file labels, the
// electrical subset and what a design can suffer.
#include <string>

#include "fail_rig.h"
#include "failures/fail_catalogue.h"
#include "support/alert_catcher.h"
#include "veh/veh_part_enums.h"

namespace {

using fail_catalogue = fail_rig;

// Some labels depend on the design: entry 101 is the tire of gear 1 and takes its side from the
// position set here, while 92 belongs to gear 2, which keeps its defaults and gets the general
// name.
TEST_F(fail_catalogue, LabelsOfEachKindOfEntry)
{
  V().gear[0].steerdeg_lospeed = 30.0f;
  V().gear[0].gear_z = -3.0f;
  V().gear[1].gear_x = 2.0f;
  const struct {
    int index;
    const char* label;
  } rows[] = {
      {0, "VASI/PAPI lights"},
      {-4, "VASI/PAPI lights"},
      {39, "pilot airspeed indicator"},
      {90, "nosewheel actuator (cannot be over-ridden)"},
      {101, "right main gear tire"},
      {92, "landing gear actuator (cannot be over-ridden)"},
      {162, "ice: wing heat left"},
      {230, "left magneto #1"},
      {269, "engine fail #8"},
      {453, "afterburner #8"},
      {454, "LEFT WING 1"},
      {465, "VERT STAB 2"},
      {475, "MISC WING 10"},
      {476, "ENG PYLN 1a"},
      {491, "ENG PYLN 8b"},
      {497, "rel_bus3_plugin"},
  };
  // A negative index gives the first entry's label, where an index past the end is fatal.
  for (const auto& r : rows) EXPECT_EQ(fail_class::grab_label_ui(r.index), r.label) << r.index;
}

TEST_F(fail_catalogue, FileLabelsAndTheElectricalSubset)
{
  EXPECT_EQ(fail_class::grab_label_io(8),
            "fueled_with_wrong_gas!|(aircraft_was_fueled_with_Jet-A_into_a_prop_or_vice-versa)");
  // Set against the window's label for the same entry, this shows a slash and a space each turned
  // into an underscore.
  EXPECT_EQ(fail_class::grab_label_io(0), "VASI_PAPI_lights");
  EXPECT_EQ(fail_class::grab_label_io(124), "lites__nav");
  int electrical = 0;
  // The sum is a count only while fail_is_esys returns exactly 0 or 1.
  for (int i = 0; i < fail_count; ++i) electrical += fail_class::fail_is_esys(i);
  EXPECT_EQ(electrical, 73);
  EXPECT_EQ(fail_class::fail_is_esys(286), 1);
  EXPECT_EQ(fail_class::fail_is_esys(285), 0);
  EXPECT_EQ(fail_class::fail_is_esys(493), 1);
}

TEST_F(fail_catalogue, AnIndexPastTheListEndsTheProgram)
{
  alert_catcher catcher;
  // fail_count is the first index outside the list, so this is the nearest one that must fail.
  EXPECT_THROW(fail_class::grab_label_ui(fail_count), alert_catcher::fatal);
  ASSERT_EQ(catcher.alerts().size(), 1u);
  EXPECT_EQ(catcher.alerts()[0].lines[0], "Unknown failure type!");
}

TEST_F(fail_catalogue, WhatADesignCanSuffer)
{
  V().acf_num_buses = 2;
  // Two engines leave 262 (engine fail #1) possible and 264 (engine fail #3) not. The engine type
  // also rules out 230, the left magneto of engine 1.
  V().acf_num_engn = 2;
  V().engn[0].type = V().engn[1].type = TRB_FRE;
  V().acf_tank_rat[0] = 1.0f;
  V().gear[0].gear_type = 2;  // a single wheel
  V().gear[1].gear_type = 1;  // skids
  const struct {
    int index, can;
  } fixed_gear[] = {
      {6, 1},   {9, 1},   {10, 0},  {31, 1},  {32, 0},  {36, 0},  {55, 0},  {88, 0},  {90, 0},  {97, 0},
      {100, 1}, {101, 0}, {106, 1}, {230, 0}, {245, 0}, {254, 1}, {255, 1}, {256, 0}, {262, 1}, {264, 0},
      {278, 1}, {285, 1}, {454, 1}, {497, 1},
  };
  for (const auto& r : fixed_gear) EXPECT_EQ(V().can_break(r.index), r.can) << r.index;

  V().acf_gear_retract = 1;
  // The same design is asked again, so the entries that turn from 0 to 1 do so through retraction
  // and this inverter. One inverter allows 36 but not 37.
  V().acf_num_inverters = 1;
  EXPECT_EQ(V().can_break(88), 1);
  EXPECT_EQ(V().can_break(90), 1);
  EXPECT_EQ(V().can_break(91), 0);  // skids have no actuator
  EXPECT_EQ(V().can_break(97), 1);
  EXPECT_EQ(V().can_break(36), 1);
  EXPECT_EQ(V().can_break(37), 0);
}

}  // namespace
