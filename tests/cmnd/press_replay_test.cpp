// The replay commands: the replay mode, the movie recorder's toggle, the
// relays to the other machines, and the markers.
#include "cmnd/replay_commands.h"
#include "press_fixture.h"
#include "sim/qtim.h"

namespace {

// Drives the replay and marker commands and checks three effects: the mode in mnw.replay_state,
// the presses of the recorder toggle, and the messages collected in sent. SetUp registers the
// handlers after the base set-up and notes the toggle's held count, so later checks measure only
// presses made by the test. The recording flag is global and is cleared on both sides of each
// test.
class PressReplay : public press_test {
 protected:
  void SetUp() override
  {
    press_test::SetUp();
    CMND_register_press_operation();
    qtim.movie_recording = 0;
    record_presses = cmnd.held_count[cmnd_record_toggle];
  }
  void TearDown() override
  {
    qtim.movie_recording = 0;
    press_test::TearDown();
  }
  // A difference from the count taken in SetUp, since the counter itself need not start at zero.
  int record_toggle_presses() const { return cmnd.held_count[cmnd_record_toggle] - record_presses; }

  int record_presses = 0;
};

// The mode is stored as the command number itself. The toggle is the exception: from 0 it enters
// the pause, and from a running or paused mode it returns to 0.
TEST_F(PressReplay, ModesFollowThePressedCommand)
{
  const struct {
    int before;
    int32_t cmd;
    int after;
  } cases[] = {
      {0, cmnd_replay_toggle, cmnd_rep_pause},
      {cmnd_rep_play_ffwd, cmnd_replay_toggle, 0},
      {cmnd_rep_pause, cmnd_replay_toggle, 0},
      {0, cmnd_rep_begin, cmnd_rep_begin},
      {cmnd_rep_play_rrev, cmnd_rep_end, cmnd_rep_end},
      {cmnd_rep_pause, cmnd_rep_play_sfwd, cmnd_rep_play_sfwd},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.before << " by " << c.cmd);
    mnw.replay_state = c.before;
    press(c.cmd);
    EXPECT_EQ(mnw.replay_state, c.after);
  }
  EXPECT_EQ(record_toggle_presses(), 0);
}

TEST_F(PressReplay, EachCommandIsRelayedUnderItsLabelToVisualsAndMasters)
{
  // Indexed by distance from cmnd_replay_toggle, so the order must match the command numbers. A
  // command inserted in that run needs a label at the same position.
  const char* labels[] = {"R_TO", "R_BE", "R_FR", "R_RR", "R_SR", "R_PA", "R_SF", "R_RF", "R_FF", "R_EN", "R_QT"};
  std::vector<int> expected = range(19, 38);
  for (int c : range(42, 61)) expected.push_back(c);
  for (int32_t cmd = cmnd_replay_toggle; cmd <= cmnd_rep_play_movie; ++cmd) {
    const std::string label = labels[cmd - cmnd_replay_toggle];
    SCOPED_TRACE(label);
    // Cleared for each command, so the size check also catches a message sent under another label.
    sent.clear();
    press(cmd);
    EXPECT_EQ(connections_of(label), expected);
    EXPECT_EQ(sent.size(), expected.size());
    EXPECT_TRUE(sent.front().payload.empty());
  }
}

TEST_F(PressReplay, PlayingForAMovieStartsTheRecorderOnceAndThePauseStopsIt)
{
  press(cmnd_rep_play_movie);
  EXPECT_EQ(record_toggle_presses(), 1);
  EXPECT_EQ(mnw.replay_state, cmnd_rep_play_movie);
  EXPECT_TRUE(told_after(cmnd_record_toggle));
  press(cmnd_rep_play_movie);  // already playing for the movie
  EXPECT_EQ(record_toggle_presses(), 1);

  // The pause stops a recording that runs, and only from the movie mode.
  press(cmnd_rep_pause);
  // The flag movie_recording is still 0 here, so the pause changes the mode without touching the
  // recorder.
  EXPECT_EQ(record_toggle_presses(), 1);
  mnw.replay_state = cmnd_rep_play_movie;
  qtim.movie_recording = 1;
  press(cmnd_rep_play_movie);  // a recording that already runs is not toggled again
  press(cmnd_rep_pause);
  EXPECT_EQ(record_toggle_presses(), 2);
  EXPECT_EQ(mnw.replay_state, cmnd_rep_pause);
}

TEST_F(PressReplay, AMarkerIsStampedOnTheFocusedRecorderAndSentToTheVisuals)
{
  set_plane_focus(2);
  xtim.total_running_time = 12.5f;
  press("sim/operation/create_snap_marker");
  // Stops the test if no marker was added, because the next lines read element 0.
  ASSERT_EQ(snap[2].marks.size(), 1u);
  EXPECT_EQ(snap[2].marks[0].time, 12.5f);
  EXPECT_EQ(snap[2].marks[0].text, "MARKER");
  EXPECT_TRUE(snap[0].marks.empty());
  // The marker's range ends one lower than the first range used for the replay labels.
  EXPECT_EQ(connections_of("MARK"), range(19, 37));
  EXPECT_EQ(sent.front().payload, "MARKER");
}

}  // namespace
