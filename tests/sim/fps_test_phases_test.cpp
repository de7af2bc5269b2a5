// The frame-rate test driven frame by frame with a clock the test sets.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "shell/shell_globals.h"
#include "sim/fps_test.h"
#include "sim/xtim.h"
#include "support/comma_locale.h"
#include "support/temp_dir.h"
#include "utl/cmdline.h"
#include "views/zoom.h"

namespace {

class fps_test_run : public ::testing::Test {
 protected:
  void SetUp() override
  {
    xer.open(dir_.str() + "Log.txt", std::ios::out | std::ios::trunc);
    fps_test_reset();
    g_fps_test = 1;
    g_has_fps_test_movie = 0.0f;
    g_pic_interval = 0.0f;
    app_done = 0;
    xtim = xtim_class();
    zoom = zoom_class();
    cmdline.clear();
  }
  void TearDown() override
  {
    xer.close();
    cmdline.clear();
    app_done = 0;
  }

  void options(std::vector<const char*> args)
  {
    args.insert(args.begin(), "Zarvex");
    cmdline.init_unix(static_cast<int>(args.size()), args.data());
  }

  // n frames, the clock advancing by dt before each.
  void frames(int n, float dt)
  {
    for (int i = 0; i < n; ++i) {
      xtim.real_elapsed_time += dt;
      test_fps();
    }
  }

  std::string log()
  {
    xer.flush();
    std::ifstream in(dir_.str() + "Log.txt");
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }

  temp_dir dir_;
};

TEST(FpsResultLine, HasNoBlanksBetweenFieldsAndIgnoresTheLocale)
{
  const temp_dir dir;
  if (!use_comma_locale(dir)) GTEST_SKIP() << "no comma locale";
  EXPECT_EQ(fps_result_line(2, 30.25f, 121), "FRAMERATE TEST phase 2:time=30.25frames=121fps=4\n");
  EXPECT_EQ(fps_result_line(1, 30.1f, 100), "FRAMERATE TEST phase 1:time=30.1frames=100fps=3.32226\n");
}

TEST_F(fps_test_run, ThreePhasesThenANormalEnd)
{
  // A slow start-up puts the clock far past 30 s during the warm-up; no
  // phase may end before it has begun.
  xtim.real_elapsed_time = 100.0f;
  frames(30, 1.0f);
  EXPECT_EQ(log(), "");
  frames(1, 1.0f);  // frame 31 starts phase 1 at t = 131
  frames(30, 1.0f);
  EXPECT_EQ(log(), "");
  frames(1, 0.5f);  // t = 161.5: 30.5 s
  EXPECT_EQ(log(), "FRAMERATE TEST phase 1:time=30.5frames=31fps=1.01639\n");
  EXPECT_EQ(xtim.sim_speed, 1.0f);

  frames(31, 1.0f);
  EXPECT_NE(log().find("FRAMERATE TEST phase 2:time=31frames=31fps=1\n"), std::string::npos);
  EXPECT_EQ(xtim.sim_speed, 0.0f);
  EXPECT_EQ(app_done, 0);

  frames(15, 2.0f);
  EXPECT_EQ(app_done, 0);
  frames(1, 2.0f);
  EXPECT_NE(log().find("FRAMERATE TEST phase 3:time=32frames=16fps=0.5\n"), std::string::npos);
  EXPECT_EQ(app_done, 1);
}

TEST_F(fps_test_run, HundredsDigitPicksTheVariant)
{
  const struct {
    int test;
    double view_x, view_y, view_z;
    float zulu;
  } cases[] = {
      {10, 0.0, 0.0, 0.0, 1000.0f},
      // The still spot starts ahead of the aircraft, which sits at the origin.
      {100, -6000.0, 3000.0, -6000.0, 1000.0f},
      {1200, 10.0, 20.0, 30.0, 1000.0f + 43200.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.test);
    fps_test_reset();
    g_fps_test = c.test;
    zoom = zoom_class();
    zoom.spot_x = 10.0;
    zoom.spot_y = 20.0;
    zoom.spot_z = 30.0;
    zoom.cam_x = c.test == 10 ? 0.0 : 10.0;
    zoom.cam_y = c.test == 10 ? 0.0 : 20.0;
    zoom.cam_z = c.test == 10 ? 0.0 : 30.0;
    xtim.zulu_time_sec = 1000.0f;
    frames(31, 0.1f);
    EXPECT_DOUBLE_EQ(zoom.cam_x, c.view_x);
    EXPECT_DOUBLE_EQ(zoom.cam_y, c.view_y);
    EXPECT_DOUBLE_EQ(zoom.cam_z, c.view_z);
    EXPECT_FLOAT_EQ(xtim.zulu_time_sec, c.zulu);
  }
}

TEST_F(fps_test_run, ReplayIsMeasuredFromItsTenthFrameToItsEnd)
{
  g_has_fps_test_movie = 20.0f;
  frames(9, 1.0f);
  frames(1, 1.0f);  // frame 10 at t = 10
  xtim.total_running_time = 19.0f;
  frames(40, 1.0f);  // no phases in replay mode
  EXPECT_EQ(log(), "");
  xtim.total_running_time = 20.0f;
  frames(1, 1.0f);  // frame 51 at t = 51
  EXPECT_EQ(log(), "FRAMERATE TEST phase 1:time=41frames=41fps=1\n");
  EXPECT_EQ(app_done, 1);
}

using fps_test_death = fps_test_run;

TEST_F(fps_test_death, RequiredRateEndsTheProcessAfterPhaseOne)
{
  const struct {
    const char* option;
    int status;
  } cases[] = {
      {"--require_fps=2", 0},  // measured exactly 2: passes
      {"--require_fps=2.01", 1},
      {"--require_fps=fast", 0},  // not a number: 0
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.option);
    EXPECT_EXIT(
        {
          options({"--fps_test=1", c.option});
          frames(31, 0.5f);
          if (xtim.sim_speed != 0.0f) std::_Exit(3);  // measured paused
          frames(61, 0.5f);                           // 30.5 s, 61 frames
          std::_Exit(4);
        },
        ::testing::ExitedWithCode(c.status), "");
  }
  // The failure states both rates.
  EXPECT_EXIT(
      {
        options({"--fps_test=1", "--require_fps=50"});
        frames(92, 0.5f);
      },
      ::testing::ExitedWithCode(1), "");
  EXPECT_NE(log().find("FRAMERATE TEST FAILED: required fps=50 measured fps=2\n"), std::string::npos) << log();
}

}  // namespace
