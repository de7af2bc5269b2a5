// The warning items: the master latches, the aircraft's own sound on an
// item's rising edge, the electrical failure that darkens them all, and
// the edges of the item table.
#include <gtest/gtest.h>

#include <string>

#include "failures/failure_states.h"
#include "fm/flt.h"
#include "sim/xtim.h"
#include "sound/soun.h"
#include "veh/veh.h"
#include "windows/warn.h"

namespace {

// Runs the warning update one simulated frame at a time on a single-engined aircraft, then checks
// the item table, the master latches and the last sound file loaded. Switching the pitot heat off
// is the usual trigger: it lights one item, which a test ties to the master caution, the master
// warning or a sound. State carries over from frame to frame, so the number and order of frame
// calls matter.
constexpr int pitot_heat_off = 13;  // lit while the pitot heat is off
constexpr int n1_lo = 93, n1_hi = 101, gear_unsafe = 177, transonic = 14;

class warn_frame : public ::testing::Test {
 protected:
  void SetUp() override
  {
    flt.assign(1, flt_class{});
    veh.assign(1, veh_class{});
    // Taken after veh is filled, since a later assign could move the element and leave this
    // pointer dangling.
    flt[0].veh_link = &veh[0];
    veh[0].acf_path_rel = "Aircraft/Foo/foo.acf";
    veh[0].acf_num_engn = 1;
    warn = warn_class{};
    // The masters start armed at 1; a test clears one by writing 0.
    warn.master_caution_on = warn.master_warning_on = warn.master_accept_on = 1;
    xtim.frame_period = 0.05f;
    xtim.total_running_time = 10.0f;
    pitot(false);
  }
  void frame()
  {
    xtim.total_running_time += xtim.frame_period;
    warn.warn_per_frame();
  }
  static void pitot(bool heat_on) { flt[0].anti_ice[flt_ice_pitot_heat_on_pilot] = heat_on ? 1 : 0; }
};

TEST_F(warn_frame, CautionItemLatchesTheMasterUntilCleared)
{
  veh[0].acf_ann_triggers_caution[pitot_heat_off] = 1;
  frame();
  EXPECT_EQ(warn.items[pitot_heat_off], 1);
  EXPECT_EQ(warn.items[warn_master_caution], 0);  // shows from the next frame
  frame();
  EXPECT_EQ(warn.items[warn_master_caution], 1);
  EXPECT_EQ(warn.items[warn_master_accept], 1);
  EXPECT_EQ(warn.items[warn_master_warning], 0);
  EXPECT_EQ(warn.annunciator[0], 1);

  warn.master_caution_on = 0;  // the pilot clears it
  // The item is still lit during these frames, so they show that a steady item does not set the
  // cleared master again.
  frame();
  frame();
  EXPECT_EQ(warn.items[warn_master_caution], 0);
  EXPECT_EQ(warn.master_caution_on, 0);

  pitot(true);
  for (int k = 0; k < 3; ++k) frame();
  EXPECT_EQ(warn.master_caution_on, 1);  // re-armed two frame periods after
  pitot(false);
  // One frame lights the item and the next shows it on the master, as at the start of the test.
  frame();
  frame();
  EXPECT_EQ(warn.items[warn_master_caution], 1);
}

TEST_F(warn_frame, CustomSoundPlaysOnTheRisingEdgeOnly)
{
  veh[0].acf_ann_wav_file[pitot_heat_off].str() = "bell.wav";
  soun.last_loaded_file.clear();
  frame();
  EXPECT_EQ(soun.last_loaded_file, "Aircraft/Foo/sounds/custom/bell.wav");
  soun.last_loaded_file.clear();
  frame();
  EXPECT_EQ(soun.last_loaded_file, "");
  // A frame with the heat on puts the item out, which gives the later frame a new rising edge.
  pitot(true);
  frame();
  pitot(false);
  frame();
  EXPECT_EQ(soun.last_loaded_file, "Aircraft/Foo/sounds/custom/bell.wav");
}

TEST_F(warn_frame, ElectricalOverheadDarkensEveryItem)
{
  veh[0].acf_ann_triggers_warning[pitot_heat_off] = 1;
  frame();
  // Read while the warning item is lit, to show that the failure frame leaves the timeout as it
  // was.
  const float timeout = warn.master_warning_timeout;
  flt[0].fail.state[492] = fail_state_failed;
  frame();
  for (int i = 0; i < warn_items; ++i) EXPECT_EQ(warn.items[i], 0) << i;
  EXPECT_EQ(warn.master_warning_timeout, timeout);
}

TEST_F(warn_frame, EdgesOfTheItemTable)
{
  // Each row tests several limits at once: N1 is low at 61.9 but not at 62.0, Mach 0.95 and 1.05
  // are transonic but 0.94 and 1.06 are not, and the gear is unsafe at 0.01 and 0.99 but not at 0
  // or 1.
  const struct {
    float n1, mach, gear;
    int lo, hi, sonic, unsafe;
  } cases[] = {{62.0f, 0.95f, 0.01f, 0, 0, 1, 1},
               {61.9f, 1.05f, 0.99f, 1, 0, 1, 1},
               {90.1f, 0.94f, 0.0f, 0, 1, 0, 0},
               {70.0f, 1.06f, 1.0f, 0, 0, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.n1);
    flt[0].engn[0].N1 = c.n1;
    flt[0].machno = c.mach;
    veh[0].gear[0].dep_rat = c.gear;
    frame();
    EXPECT_EQ(warn.items[n1_lo], c.lo);
    EXPECT_EQ(warn.items[n1_hi], c.hi);
    EXPECT_EQ(warn.items[transonic], c.sonic);
    EXPECT_EQ(warn.transonic, c.sonic);
    EXPECT_EQ(warn.items[gear_unsafe], c.unsafe);
    EXPECT_EQ(warn.items[n1_lo + 1], 0);  // no second engine
  }
  EXPECT_EQ(warn.items[182], 1);  // no inverter works when there is none
}

TEST(WarnLabels, LabelsAndCustomSoundPaths)
{
  EXPECT_EQ(warn.grab_warn_ui(21), "fuel press lo");
  EXPECT_EQ(warn.grab_warn_ui(22), "");
  EXPECT_EQ(warn.grab_warn_ui(165), "");
  EXPECT_EQ(warn.grab_warn_ui(183), "");
  EXPECT_EQ(warn_class::custom_sound_path("Aircraft/Foo/foo.acf", "bell.wav"), "Aircraft/Foo/sounds/custom/bell.wav");
  EXPECT_EQ(warn_class::custom_sound_path("foo.acf", "bell.wav"), "sounds/custom/bell.wav");
  // The last path component goes even when a slash follows it, so Foo is dropped here.
  EXPECT_EQ(warn_class::custom_sound_path("Aircraft/Foo/", "bell.wav"), "Aircraft/sounds/custom/bell.wav");
}

}  // namespace
