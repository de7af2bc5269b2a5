// The test-script runner against scripts written to a temporary folder:
// which lines run in which frame, and what each keyword does.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cmnd/cmnd.h"
#include "shell/shell_globals.h"
#include "sim/test_bscript.h"
#include "sim/xtim.h"
#include "support/temp_dir.h"
#include "support/zvpm_manager.h"
#include "systems/otto.h"
#include "veh/veh_slots.h"
#include "views/zoom.h"
#include "fm/flt.h"
#include "veh/veh.h"

namespace {

// Each test writes a script, steps frames at times it chooses and reads back the log or the
// globals the script changed. The script, its timer and the log are global objects, so SetUp and
// TearDown put them back around every test.
class bscript_test : public ::testing::Test {
 protected:
  void SetUp() override
  {
    xer.open(dir_.str() + "Log.txt", std::ios::out | std::ios::trunc);
    // Lies before the first frame's time, so no wait left by an earlier test holds the script
    // back.
    bscript_next_time = -1.0f;
    bscript_frames = 0;
    xtim.real_elapsed_time = 0.0f;
    xtim.smoothed_frame_period = 0.05f;
  }
  void TearDown() override
  {
    // Both streams close before dir_ is destroyed along with the fixture. The pointers are cleared
    // so that none of this script's lines remain for the next test.
    xer.close();
    bscript.close();
    bscript.begin = bscript.cur = bscript.end = nullptr;
  }

  void open_script(const std::string& text)
  {
    // May be called again within a test to replace the script. A failed ASSERT leaves only this
    // helper; the test itself goes on.
    ASSERT_NE(bscript.retry(dir_.write("script.txt", text).string()), nullptr);
  }

  // One frame at the given time, as main runs it.
  void frame(float now)
  {
    xtim.real_elapsed_time = now;
    // The runner is called only while lines remain, so a finished script costs no further frames
    // and the frame count stops too.
    if (bscript_has_lines()) test_bscript();
  }

  std::string log()
  {
    // Text still in the stream's buffer would be missing from the file, so it is flushed before
    // reading. The result is everything logged since the file was last opened.
    xer.flush();
    std::ifstream in(dir_.str() + "Log.txt");
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }

  temp_dir dir_;
};

TEST_F(bscript_test, TimerCountsEveryFrameOfAWait)
{
  open_script("TIMER_START\nWAIT 2.5\nTIMER_STOP warm\n");
  frame(0.0f);  // starts the timer and the wait
  // Frames at 0.5, 1.0, 1.5 and 2.0 stay inside the wait, and the one at 2.5 ends it. That makes
  // 5, as the frame that started the timer is not counted.
  for (float t = 0.5f; t < 2.5f; t += 0.5f) frame(t);
  EXPECT_EQ(log(), "");
  frame(2.5f);
  EXPECT_EQ(log(), "TIMER: warm 5\n");
  // Stopping the timer also puts the count back to zero.
  EXPECT_EQ(bscript_frames, 0);
  EXPECT_FALSE(bscript_has_lines());
}

TEST_F(bscript_test, ZeroAndNegativeWaitsStillEndTheStep)
{
  for (const char* wait : {"WAIT 0\n", "WAIT -3\n", "NEXT_FRAME\n"}) {
    SCOPED_TRACE(wait);
    open_script(std::string(wait) + "TIMER_STOP a\n");
    // These scripts have no TIMER_START, so the count is zeroed by hand.
    bscript_frames = 0;
    // Both frames have the same time. The first stops at the wait although no time has to pass,
    // and the second goes on, which gives the count of 2.
    frame(10.0f);
    EXPECT_EQ(log().find("TIMER: a"), std::string::npos);
    frame(10.0f);
    EXPECT_NE(log().find("TIMER: a 2\n"), std::string::npos);
    // Reopening empties the log, so the next wait is judged by its own lines only.
    xer.close();
    xer.open(dir_.str() + "Log.txt", std::ios::out | std::ios::trunc);
  }
}

TEST_F(bscript_test, CommentsUnknownNamesAndLineFormsAllRunInOneFrame)
{
  // Lines that are not commands, and names that are not found, neither stop the script nor use up
  // a frame. Line feed, carriage return and both together end a line, a tab may come before a
  // keyword, and only the first word after TIMER_STOP is logged.
  open_script(
      "\n  \t# a comment line\n"
      "wait 5\n"                   // lower case: a comment
      "WAITING 5\n"                // a longer word: a comment
      "WAIT\n"                     // no blank after it: a comment
      "CMND sim/no/such/command\n"
      "DREF sim/no/such/dataref 3\n"
      "TIMER_START trailing words\r\n"
      "\tTIMER_STOP one and a remark\r"
      "TIMER_STOP two");  // no final line break
  frame(0.0f);
  EXPECT_EQ(log(), "TIMER: one 0\nTIMER: two 0\n");
  EXPECT_FALSE(bscript_has_lines());
}

TEST_F(bscript_test, NextFrameAtTheVeryEndMatches)
{
  open_script("TIMER_STOP x\nNEXT_FRAME");
  frame(1.0f);
  // The next time equals this frame's time, which shows the keyword was recognised without a line
  // break after it.
  EXPECT_FLOAT_EQ(bscript_next_time, 1.0f);
  EXPECT_FALSE(bscript_has_lines());
}

TEST_F(bscript_test, CmndRunsPressHoldAndReleaseInOneFrame)
{
  std::vector<std::string> calls;
  const int32_t cmd = cmnd.add_cmd("test/bscript/stroke", "Test stroke.");
  // The actions hold references to locals of this test, so they must not run after it returns.
  cmnd.set_actions(cmd, {[&] { calls.push_back("press " + std::to_string(cmnd.held_count[cmd])); },
                         [&] { calls.push_back("hold " + std::to_string(cmnd.hold_step)); },
                         [&] { calls.push_back("release " + std::to_string(cmnd.held_count[cmd])); }});
  // A leftover hold time, to show that the command starts from zero.
  cmnd.hold_seconds = 7.0f;
  open_script("CMND test/bscript/stroke\nCMND test/bscript/stroke\n");
  frame(0.0f);
  // The hold step is the smoothed frame period from SetUp. Each stroke is complete before the next
  // line runs, so the held count is back at 0 in between.
  const std::string hold = "hold " + std::to_string(0.05f);
  EXPECT_EQ(calls, (std::vector<std::string>{"press 1", hold, "release 0", "press 1", hold, "release 0"}));
  EXPECT_EQ(cmnd.hold_seconds, 0.0f);
}

TEST_F(bscript_test, LookPlacesTheCameraAndItsTarget)
{
  zoom.view_type = 5;
  // The five numbers are x, y, z, heading and pitch. Position goes to the camera and its target,
  // the angles to the camera and the head.
  open_script("LOOK 1.5 -200 3e2 90 -10.25\n");
  frame(0.0f);
  EXPECT_DOUBLE_EQ(zoom.cam_x, 1.5);
  EXPECT_DOUBLE_EQ(zoom.spot_y, -200.0);
  // No exponent form: "3e2" reads its characters as digits.
  EXPECT_DOUBLE_EQ(zoom.cam_z, zoom.spot_z);
  EXPECT_DOUBLE_EQ(zoom.cam_psi, 90.0);
  EXPECT_DOUBLE_EQ(zoom.head_psi_now, 90.0);
  EXPECT_DOUBLE_EQ(zoom.cam_the, -10.25);
  EXPECT_DOUBLE_EQ(zoom.head_the_now, -10.25);
  EXPECT_EQ(zoom.view_type, 5);
}

// Storage behind the test references. The callbacks are plain functions and ignore their first
// argument, so the values have to be globals.
int int_value = 0;
int get_int(void*) { return int_value; }
void set_int(void*, int v) { int_value = v; }
float float_values[4] = {};
int get_floats(void*, float* out, int offset, int count)
{
  // offset + count must stay within the four elements.
  for (int i = 0; i < count; ++i) out[i] = float_values[offset + i];
  return count;
}
void set_floats(void*, float* in, int offset, int count)
{
  for (int i = 0; i < count; ++i) float_values[offset + i] = in[i];
}

TEST_F(bscript_test, DrefWritesByTheReferenceType)
{
  // Declared first so that it is destroyed last, after the references registered below.
  const zvpm_manager_loaded manager;
  ASSERT_TRUE(manager.loaded());
  scoped_dataref i(zvpmRegisterDataAccessor("test/bscript/int", zvpm_type_int, 1, get_int, set_int, nullptr,
                                            nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                            nullptr, nullptr, nullptr, nullptr));
  scoped_dataref f(zvpmRegisterDataAccessor("test/bscript/floats", zvpm_type_float_array, 1, nullptr, nullptr,
                                            nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, get_floats,
                                            set_floats, nullptr, nullptr, nullptr, nullptr));
  const struct {
    const char* line;
    int int_expected;
    float element_2;
  } cases[] = {
      {"DREF test/bscript/int 2.9\n", 2, 0.0f},
      {"DREF test/bscript/int -2.9\n", -2, 0.0f},
      {"DREF test/bscript/floats[2] 4.5\n", 0, 4.5f},
      {"DREF test/bscript/floats 9\n", 0, 0.0f},  // no element named: not written
  };
  // Both stores are zeroed for each case, so a write to the wrong reference or element shows.
  // Integers drop the fraction toward zero: 2.9 gives 2 and -2.9 gives -2.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    int_value = 0;
    for (float& v : float_values) v = 0.0f;
    open_script(c.line);
    frame(0.0f);
    EXPECT_EQ(int_value, c.int_expected);
    EXPECT_EQ(float_values[2], c.element_2);
    for (int k : {0, 1, 3}) EXPECT_EQ(float_values[k], 0.0f);
  }
}

// The simulator's own references: what a script sets lands where the
// flight model, the systems and the autopilot read it.
TEST_F(bscript_test, DrefLinesSetTheUserAircraft)
{
  veh_make_slots();
  {
    // The inner block ends the manager before the aircraft slots are cleared.
    const zvpm_manager_loaded manager;
    ASSERT_TRUE(manager.loaded());
    open_script(
        "DREF sim/flightmodel/engine/ENGN_thro[1] 0.75\n"
        "DREF sim/cockpit2/controls/flap_ratio 0.5\n"
        "DREF sim/cockpit2/controls/parking_brake_ratio 1\n"
        "DREF sim/cockpit2/autopilot/heading_dial_deg_mag_pilot 450\n");
    frame(0.0f);
    EXPECT_FLOAT_EQ(flt[0].engn[1].thro, 0.75f);
    EXPECT_FLOAT_EQ(flt[0].engn[0].thro, 0.0f);
    EXPECT_FLOAT_EQ(flt[0].flaprqst, 0.5f);
    EXPECT_FLOAT_EQ(flt[0].parkbrake, 1.0f);
    // The dial wraps at a full circle: 450 - 360 = 90.
    EXPECT_FLOAT_EQ(otto.heading_mag, 90.0f);
  }
  flt.clear();
  veh.clear();
}

}  // namespace
