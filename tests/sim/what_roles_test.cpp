/*
 * Checks two decisions made from global state: whether this machine computes the user aircraft's
 * flight, and whether it records flight data now. Both depend on the update type of slot 0. For
 * recording, a network-driven aircraft follows the master's flag, and otherwise window, modal box,
 * speed and replay each can stop it.
 */
#include "xtim_fixture.h"

namespace {

using what_roles = xtim_test;

TEST_F(what_roles, OnlyANetworkDrivenUserAircraftIsNotFlownHere)
{
  for (int source : {0, 1, 2, 3, 5}) {
    flt[0].update_type = source;
    EXPECT_EQ(what.this_machine_runs_fm(), 1) << source;
  }
  flt[0].update_type = flt_kind_network;
  EXPECT_EQ(what.this_machine_runs_fm(), 0);
  flt[1].update_type = flt_kind_network;  // other slots do not matter
  flt[0].update_type = 1;
  EXPECT_EQ(what.this_machine_runs_fm(), 1);
  // The fixture resets slot 0 only, so slot 1 is put back here.
  flt[1] = flt_class{};
}

TEST_F(what_roles, RecordingRulesInOrder)
{
  struct role_case {
    const char* name;
    int source, master_flag, win, modal;
    float speed;
    int replay, expected;
  };
  const role_case cases[] = {
      {"live", 1, 0, 0, 0, 1.0f, 0, 1},
      {"window up", 1, 0, 3, 0, 1.0f, 0, 0},
      {"modal box", 1, 0, 0, 1, 1.0f, 0, 0},
      {"paused", 1, 0, 0, 0, 0.0f, 0, 0},
      {"slow motion still records", 1, 0, 0, 0, 0.25f, 0, 1},
      {"replay", 1, 0, 0, 0, 1.0f, 929, 0},
      {"follower, master records", 4, 1, 0, 0, 1.0f, 0, 1},
      {"follower, master does not", 4, 0, 0, 0, 1.0f, 0, 0},
      // The master decides even while this machine is paused, shows a
      // window or plays a replay.
      {"follower paused in a window", 4, 1, 3, 1, 0.0f, 929, 1},
  };
  // Each case sets all six inputs, so nothing carries over from the one before.
  for (const role_case& c : cases) {
    flt[0].update_type = c.source;
    what.recording_flag = c.master_flag;
    wins.cur_win = c.win;
    wins.modal = c.modal;
    xtim.sim_speed = c.speed;
    mnw.replay_state = c.replay;
    EXPECT_EQ(what.aircraft_recording_data_now(), c.expected) << c.name;
  }
}

}  // namespace
