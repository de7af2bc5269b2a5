// Panel records: which records each drawing pass takes, and when two
// records count as equal (with the first difference in the log).
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>

#include "panel/panel_records.h"
#include "support/captured_log.h"
#include "veh/veh.h"

namespace {

// Checks which panel records a drawing pass takes, how single values are compared and when whole
// records are equal. The equality tests copy a record, change the copy and compare the two,
// expecting both the answer and the exact log text: the name of the differing field, or nothing at
// all. Records start from of_type with just the type set, because the type decides which fields
// take part.
veh_panl_class of_type(int type)
{
  veh_panl_class r;
  r.ins_type = type;
  return r;
}

struct equality_case {
  const char* what;
  int type;
  std::function<void(veh_panl_class&)> change;  // applied to the second record
  const char* failed;                           // the logged field, or null when equal
};

}  // namespace

TEST(PanelRecords, PassesTakeTheirRecords)
{
  // There is no fixture here, so the list may be empty or still hold an aircraft from an earlier
  // test; either will do.
  if (veh.empty()) veh.resize(1);
  veh[0].panl.assign(30, veh_panl_class());
  veh[0].panel_inst_3d = 12;
  // Runs one past both ends: -1 and 30 name no record, and every pass must refuse them.
  for (int i = -1; i <= 30; ++i) {
    // Of 30 records the last nine, 21 to 29, are reserved. The 2-D pass takes its own 0 to 11 and
    // the first three reserved ones; 24 to 29 go to none of the passes tried here.
    const bool panel_2d = (i >= 0 && i <= 11) || (i >= 21 && i <= 23);
    const bool panel_3d = i >= 12 && i <= 20;
    EXPECT_EQ(use_this_ins(i, 0), panel_2d) << i;
    EXPECT_EQ(use_this_ins(i, 1), panel_3d) << i;
    EXPECT_EQ(use_this_ins(i, 7), panel_3d) << i;
  }
}

TEST(PanelRecords, ReservedTypesInTheirOrder)
{
  // The order counts as well as the set, since use_this_ins picks reserved records by their place
  // from the end.
  EXPECT_EQ(panel_reserved_types, (std::array<int, 9>{590, 589, 591, 839, 840, 841, 842, 843, 844}));
}

TEST(PanelRecords, CheckPropTolerances)
{
  // The limit lies between the two samples: a difference of 0.000005 is equal and 0.00002 is not.
  // The double version below behaves alike.
  EXPECT_TRUE(__check_prop(1.0f, 1.000005f));
  EXPECT_FALSE(__check_prop(1.0f, 1.00002f));
  EXPECT_TRUE(__check_prop(1.0, 1.000009));
  EXPECT_FALSE(__check_prop(1.0, 1.00002));
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // NaN is not equal even to itself, so a record with NaN in a compared field differs from its own
  // copy.
  EXPECT_FALSE(__check_prop(nan, nan));
  EXPECT_FALSE(__check_prop(static_cast<double>(nan), 0.0));
  EXPECT_TRUE(__check_prop("abc", "abc"));
  EXPECT_FALSE(__check_prop("abc", "abd"));
}

TEST(PanelRecords, EqualityComparesWhatTheTypeUses)
{
  // Copying at most panl_name_len - 1 characters leaves the last byte as it was in the fresh
  // record.
  const auto text = [](char (&field)[panl_name_len], const char* s) { std::strncpy(field, s, panl_name_len - 1); };
  // Several changes appear under two types to show that the type decides. A click radius is
  // ignored for an LED but compared for a handle, and a bus is ignored for a group but compared
  // for a standard instrument.
  const equality_case cases[] = {
      {"empty records, other names", -1, [](veh_panl_class& r) { std::strcpy(r.name, "x"); }, nullptr},
      {"type", inst_gen_LED, [](veh_panl_class& r) { r.ins_type = inst_gen_rolling; }, "ins_type"},
      {"LED click radius", inst_gen_LED, [](veh_panl_class& r) { r.click_rad = 3; }, nullptr},
      {"handle click radius", inst_gen_handle, [](veh_panl_class& r) { r.click_rad = 3; }, "click_rad"},
      {"standard image", inst_asi_adap_GA_nodig, [&](veh_panl_class& r) { text(r.pngfile, "b.png"); }, nullptr},
      {"generic image", inst_gen_needle, [&](veh_panl_class& r) { text(r.pngfile, "b.png"); }, "pngfile"},
      {"group bus", inst_ins_group, [](veh_panl_class& r) { r.bus_src = 4; }, nullptr},
      {"group place", inst_ins_group, [](veh_panl_class& r) { r.ins_x = 40; }, nullptr},
      {"group edit flags", inst_ins_group, [](veh_panl_class& r) { r.edit_flags = 1; }, "edit_flags"},
      {"standard bus", inst_ins_turn, [](veh_panl_class& r) { r.bus_src = 4; }, "bus_src"},
      {"place within tolerance", inst_ins_turn, [](veh_panl_class& r) { r.ins_x = 1.000005f; }, nullptr},
      {"place beyond tolerance", inst_ins_turn, [](veh_panl_class& r) { r.ins_x = 1.00002f; }, "ins_x"},
      {"place NaN", inst_ins_turn, [](veh_panl_class& r) { r.ins_x = std::nanf(""); }, "ins_x"},
      {"tooltip", inst_ins_turn, [](veh_panl_class& r) { r.tooltip = "turn"; }, "tooltip"},
      {"copilot side", inst_ins_turn, [](veh_panl_class& r) { r.ins_specs = 2; }, "ins_specs"},
      {"lighting", inst_ins_turn, [](veh_panl_class& r) { r.lighting_mode = 1; }, "lighting_mode"},
      {"name", inst_gen_LED, [](veh_panl_class& r) { std::strcpy(r.name, "x"); }, "name"},
      {"unused condition index", inst_gen_LED, [](veh_panl_class& r) { r.dref_lo_idx = 4; }, nullptr},
      {"unused condition value", inst_gen_LED, [](veh_panl_class& r) { r.check_hi = 4; }, nullptr},
      {"condition reference", inst_gen_LED, [&](veh_panl_class& r) { text(r.dataref_eq, "sim/x"); }, "dataref_eq"},
      {"standard condition", inst_ins_turn, [&](veh_panl_class& r) { text(r.dataref_eq, "sim/x"); }, nullptr},
      {"trigger data reference", inst_gen_trigger, [&](veh_panl_class& r) { text(r.dataref_use, "sim/x"); }, nullptr},
      {"trigger command", inst_gen_trigger, [&](veh_panl_class& r) { text(r.cmdstring, "sim/x"); }, "cmdstring"},
      {"LED data reference", inst_gen_LED, [&](veh_panl_class& r) { text(r.dataref_use, "sim/x"); }, "dataref_use"},
      {"LED command", inst_gen_LED, [&](veh_panl_class& r) { text(r.cmdstring, "sim/x"); }, nullptr},
      {"clip", inst_gen_tape, [](veh_panl_class& r) { r.clip = 1; }, "clip"},
      {"parent and box", inst_gen_tape, [](veh_panl_class& r) { r.parent = 3, r.box_r = 9, r.light_rheo = 2; }, nullptr},
      {"key frame count", inst_gen_tape, [](veh_panl_class& r) { r.kf_count = 3; }, "kf_count"},
      {"map layers", inst_gen_map_tcas, [](veh_panl_class& r) { r.map_layer = 2; }, "map_layer"},
      {"vnav map layers", inst_gen_map_vnav, [](veh_panl_class& r) { r.map_layer = 2; }, nullptr},
      {"oneway rheostat wrap", inst_gen_rheostat_oneway, [](veh_panl_class& r) { r.wrap_rheo = 1; }, "wrap_rheo"},
      {"pie red", inst_gen_pie, [](veh_panl_class& r) { r.hi_red_val = 1; }, "hi_red_val"},
      {"pointer", inst_gen_pointer, [](veh_panl_class& r) { r.is_vertical = 1; }, "is_vertical"},
      {"rotary steps", inst_gen_rotary, [](veh_panl_class& r) { r.rhe_step2 = 2; }, "rhe_step2"},
  };
  for (const auto& c : cases) {
    // A new log for each case keeps one case's text out of the next comparison.
    captured_log log;
    veh_panl_class a = of_type(c.type);
    // The two tolerance cases need this base: 1.000005 and 1.00002 are close to 1, not to a
    // default position.
    a.ins_x = 1.0f;
    veh_panl_class b = a;
    c.change(b);
    EXPECT_EQ(a == b, c.failed == nullptr) << c.what;
    EXPECT_EQ(log.text(), c.failed ? std::string("Failed: ") + c.failed + "\n" : std::string()) << c.what;
  }
}

TEST(PanelRecords, ConditionIndexAndValueCountOnlyWhereTheFirstRecordHasTheCondition)
{
  captured_log log;
  veh_panl_class a = of_type(inst_gen_LED);
  std::strcpy(a.dataref_hi, "sim/x");
  veh_panl_class b = a;
  b.dref_lo_idx = 2;  // no low condition in a: not compared
  b.check_hi = 5;
  // Both fields differ, yet the log names check_hi alone. That shows the low index was skipped,
  // not merely found later.
  EXPECT_FALSE(a == b);
  EXPECT_EQ(log.text(), "Failed: check_hi\n");
}

TEST(PanelRecords, KeyFramesCompareUpToTheCountWithoutTheLastShaping)
{
  veh_panl_class a = of_type(inst_gen_needle);
  // Two points make one stretch, shaped by kf_power[0]. kf_power[1] would shape a stretch after
  // the last point and kf_input[2] lies past the count, so changing either keeps the records
  // equal.
  a.kf_count = 2;
  a.kf_input[1] = 10;
  a.kf_output[1] = 90;
  const struct {
    std::function<void(veh_panl_class&)> change;
    const char* failed;
  } cases[] = {{[](veh_panl_class& r) { r.kf_power[1] = 2; }, nullptr},
               {[](veh_panl_class& r) { r.kf_input[2] = 2; }, nullptr},
               {[](veh_panl_class& r) { r.kf_power[0] = 2; }, "kf_power[k]"},
               {[](veh_panl_class& r) { r.kf_output[1] = 2; }, "kf_output[k]"},
               {[](veh_panl_class& r) { r.kf_input[0] = 2; }, "kf_input[k]"}};
  for (const auto& c : cases) {
    captured_log log;
    veh_panl_class b = a;
    c.change(b);
    EXPECT_EQ(a == b, c.failed == nullptr);
    // The log holds the compared expression as text, so the index appears as the letter k and not
    // as a number.
    EXPECT_EQ(log.text(), c.failed ? std::string("Failed: ") + c.failed + "\n" : std::string());
  }
}

TEST(PanelRecords, KeyFrameCountOutOfRangeStaysInsideTheRecord)
{
  veh_panl_class a = of_type(inst_gen_needle);
  // A count this large must not carry the comparison past the end of the key frame arrays. b is a
  // plain copy, so the records are equal as long as only their own contents are compared.
  a.kf_count = 1000;
  veh_panl_class b = a;
  EXPECT_TRUE(a == b);
}
