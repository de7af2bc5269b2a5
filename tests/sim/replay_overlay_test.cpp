// The replay controls drawn for real and operated with the pointer: the
// shuttle and its cursor, scrubbing and the "JOGS" message, the markers'
// labels, the mode buttons and the movie button.
#include "sim/replay_overlay.h"

#include <GL/gl.h>

#include <bit>
#include <string>
#include <vector>

#include "../support/gl_2d_fixture.h"
#include "cmnd/builtin_actions.h"
#include "cmnd/cmnd.h"
#include "cmnd/replay_commands.h"
#include "net/inet.h"
#include "ogl/ogl_font.h"
#include "ogl/ogl_text_measure.h"
#include "shell/shell_globals.h"
#include "sim/snap.h"
#include "sim/xtim.h"
#include "utl/le_bytes.h"

namespace {

// The controls centred at (200, 120) with a shuttle from 50 to 350.
constexpr float cx = 200.0f, base = 120.0f, half = 150.0f;
constexpr float L = cx - half, R = cx + half;
constexpr int overlay_col = 56;
constexpr int plate_col = 12;

struct jog {
  int connection;
  std::size_t length;
  float fraction;
};
std::vector<jog> jogs;

class ReplayOverlay : public gl_2d_test {
 protected:
  void SetUp() override
  {
    open(400, 200);
    if (!gl) return;
    app_path = std::string(ZV_INSTALL_DIR) + "/";
    TT_reset_font(tt_both);
    colr.col_assign(overlay_col, 1, 0, 0);
    colr.col_assign(plate_col, 0, 0, 1);  // the plates stay out of the red channel
    CMND_register_press_operation();
    mnw = mnw_record{};
    mnw.replay_state = cmnd_rep_pause;
    xtim = xtim_class{};
    snap[0].items.clear();
    snap[0].marks.clear();
    inet.in_use.fill(0);
    jogs.clear();
    inet.send_tap = [](const char* label, const void* payload, std::size_t length, int connection) {
      if (std::string(label) != "JOGS") return;
      const float f = length == 4 ? std::bit_cast<float>(UTL_get_le32(static_cast<const unsigned char*>(payload)))
                                  : -1.0f;
      jogs.push_back({connection, length, f});
    };
  }
  void TearDown() override
  {
    inet.send_tap = nullptr;
    inet.in_use.fill(0);
    snap[0].items.clear();
    snap[0].marks.clear();
    mnw = mnw_record{};
    app_path.clear();
    gl_2d_test::TearDown();
  }

  // A record from lo to hi seconds.
  static void record(float lo, float hi)
  {
    for (float t : {lo, hi}) {
      shot_struct s;
      s.flts[0] = t;
      snap[0].append(s);
    }
  }
  void frame()
  {
    glClear(GL_COLOR_BUFFER_BIT);
    show_replay_modes(cx, base, half);
    glFinish();
    mnw.mouse_went_down = 0;
  }
  void pointer(float x, float y, bool down, bool clicked = false)
  {
    mnw.mouse_x = x;
    mnw.mouse_y = y;
    mnw.mouse_is_down = down ? 1 : 0;
    mnw.mouse_went_down = clicked ? 1 : 0;
  }
  int red(int x, int y) const { return gl->pixel(x, y)[0]; }
};

TEST(ReplayTimeLabel, MinutesThenRoundedSecondsWithoutCarry)
{
  const struct {
    float t;
    const char* text;
  } cases[] = {{125.678f, "2:05.68"}, {59.996f, "0:60.00"}, {0.0f, "0:00.00"}, {600.0f, "10:00.00"}};
  for (const auto& c : cases) EXPECT_EQ(replay_time_label(c.t), c.text) << c.t;
}

TEST_F(ReplayOverlay, PlayingForAMovieDrawsNothingAndTakesNoClick)
{
  if (!gl) return;
  mnw.replay_state = cmnd_rep_play_movie;
  const int pauses = cmnd.held_count[cmnd_rep_pause];
  pointer(cx, base, true, true);
  frame();
  const auto px = gl->read_pixels(0, 0, 400, 200);
  int inked = 0;
  for (std::size_t i = 0; i < px.size(); i += 4) inked += px[i] | px[i + 1] | px[i + 2];
  EXPECT_EQ(inked, 0);
  EXPECT_EQ(cmnd.held_count[cmnd_rep_pause], pauses);
  EXPECT_EQ(mnw.replay_state, cmnd_rep_play_movie);
}

TEST_F(ReplayOverlay, TheModeInForceIsDrawnFullAndTheOthersDimmed)
{
  if (!gl) return;
  frame();
  // The pause button's left bar, and the left edge of the play triangle.
  EXPECT_EQ(red(195, 120), 255);
  EXPECT_NEAR(red(236, 120), 128, 2);
  mnw.replay_state = cmnd_rep_play_rfwd;
  frame();
  EXPECT_NEAR(red(195, 120), 128, 2);
  EXPECT_EQ(red(236, 120), 255);
}

TEST_F(ReplayOverlay, TheCursorStandsAtTheShownTimeOrMidwayOnASingleInstant)
{
  if (!gl) return;
  record(10.0f, 30.0f);
  xtim.total_running_time = 15.0f;  // a quarter in: 125
  frame();
  // Above the shuttle's outline only the cursor's sides are inked.
  EXPECT_EQ(red(123, 102), 255);
  EXPECT_EQ(red(126, 102), 255);
  EXPECT_EQ(red(124, 102), 0);
  EXPECT_EQ(red(200, 102), 0);

  snap[0].items.clear();
  record(20.0f, 20.0f);
  frame();
  EXPECT_EQ(red(198, 102), 255);
  EXPECT_EQ(red(201, 102), 255);
}

TEST_F(ReplayOverlay, ScrubbingFollowsThePointerAndStopsAtTheEnds)
{
  if (!gl) return;
  record(10.0f, 30.0f);
  const struct {
    float x, y;
    bool down;
    float time;
  } cases[] = {
      {L + 75.0f, base - 20.0f, true, 15.0f},  // a quarter along
      {R - 30.0f, base - 37.0f, true, 28.0f},  // the band's edges count
      {0.0f, base - 13.0f, true, 10.0f},       // beyond the left end
      {399.0f, base - 25.0f, true, 30.0f},     // beyond the right end
      {L, base - 38.0f, true, 30.0f},          // below the band: no change
      {L, base - 20.0f, false, 30.0f},         // not held: no change
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
    pointer(c.x, c.y, c.down);
    frame();
    EXPECT_FLOAT_EQ(xtim.total_running_time, c.time);
  }
  EXPECT_TRUE(jogs.empty());  // not an instructor console
}

TEST_F(ReplayOverlay, AnInstructorConsoleSendsTheShuttlePosition)
{
  if (!gl) return;
  record(10.0f, 30.0f);
  inet.in_use[45] = 1;
  pointer(L + 225.0f, base - 20.0f, true);
  frame();
  std::vector<int> expected;
  for (int c = 19; c <= 38; ++c) expected.push_back(c);
  for (int c = 42; c <= 61; ++c) expected.push_back(c);
  std::vector<int> got;
  for (const jog& j : jogs) {
    got.push_back(j.connection);
    EXPECT_EQ(j.length, 4u);
    EXPECT_FLOAT_EQ(j.fraction, 0.75f);
  }
  EXPECT_EQ(got, expected);

  // A single instant: its time, and the middle of the span.
  snap[0].items.clear();
  record(20.0f, 20.0f);
  jogs.clear();
  frame();
  EXPECT_FLOAT_EQ(xtim.total_running_time, 20.0f);
  ASSERT_FALSE(jogs.empty());
  EXPECT_FLOAT_EQ(jogs.front().fraction, 0.5f);
}

TEST_F(ReplayOverlay, MarkerLabelsStackWhenCloseAndHoldingOneKeepsItsTime)
{
  if (!gl) return;
  record(0.0f, 300.0f);  // one second per unit
  snap[0].marks = {{150.0f, "A"}, {152.0f, "B"}, {154.0f, "C"}, {280.0f, "D"}};
  const float top = base - 43.0f;
  const struct {
    float x, y, time;
  } holds[] = {
      {200.0f, top + 3.0f, 150.0f},         // first row
      {202.0f, top - 12.0f + 3.0f, 152.0f},  // a row lower
      {204.0f, top - 24.0f + 3.0f, 154.0f},  // and lower again
      {330.0f, top + 3.0f, 280.0f},          // apart from the others: the first row again
  };
  for (const auto& h : holds) {
    SCOPED_TRACE(h.time);
    xtim.total_running_time = 0.0f;
    pointer(h.x, h.y, true);
    frame();
    EXPECT_FLOAT_EQ(xtim.total_running_time, h.time);
    frame();  // still held: still there
    EXPECT_FLOAT_EQ(xtim.total_running_time, h.time);
  }
}

TEST_F(ReplayOverlay, ALabelAtTheLeftEndStartsThereWithItsConnector)
{
  if (!gl) return;
  record(0.0f, 300.0f);
  const std::string text = "TAKEOFF";
  snap[0].marks = {{0.0f, text}};
  frame();
  const int width = static_cast<int>(OGL_measure_string(text));
  const int p = static_cast<int>(L) + (width - width / 2);  // moved right by as much as the label stuck out
  const int between = static_cast<int>(base) - 30;          // between the label and the shuttle
  EXPECT_EQ(red(p, between), 255);
  EXPECT_EQ(red(static_cast<int>(L), between), 0);
  EXPECT_EQ(red(static_cast<int>(L) - 2, static_cast<int>(base) - 43), 255);  // the label's outline
}

TEST_F(ReplayOverlay, AClickPressesItsModeOnceAndTheMovieButtonPlaysForTheMovie)
{
  if (!gl) return;
  const struct {
    float dx;
    int32_t cmd;
  } cases[] = {{-84, cmnd_rep_begin},     {-64, cmnd_rep_play_frev}, {-41, cmnd_rep_play_rrev},
               {-23, cmnd_rep_play_srev}, {0, cmnd_rep_pause},       {23, cmnd_rep_play_sfwd},
               {41, cmnd_rep_play_rfwd},  {64, cmnd_rep_play_ffwd},  {84, cmnd_rep_end}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cmd);
    const int presses = cmnd.held_count[c.cmd];
    mnw.replay_state = cmnd_rep_pause;
    pointer(cx + c.dx, base + 10.0f, true, true);  // the edge counts
    frame();
    EXPECT_EQ(mnw.replay_state, c.cmd);
    frame();  // held, not clicked again
    EXPECT_EQ(cmnd.held_count[c.cmd], presses + 1);
  }

  mnw.replay_state = cmnd_rep_pause;
  pointer(cx + 94.5f, base, true, true);  // just beyond the last button
  frame();
  EXPECT_EQ(mnw.replay_state, cmnd_rep_pause);
  pointer(cx + 94.0f, base - 10.0f, true, true);
  frame();
  EXPECT_EQ(mnw.replay_state, cmnd_rep_end);

  pointer(cx - 85.0f, base - 47.0f, true, true);
  frame();
  EXPECT_EQ(mnw.replay_state, cmnd_rep_play_movie);
}

}  // namespace
