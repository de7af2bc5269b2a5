// The user-aircraft pass as a whole: its once-per-frame guard, the gear
// and splash sounds, what unpowered avionics silence, and the mistrim.
#include "support/test_ground.h"
#include "fm/fm_sound_slots.h"
#include "support/alert_catcher.h"
#include "userpass_rig.h"

namespace {

using userpass_frame = userpass_rig;

TEST_F(userpass_frame, second_call_in_one_frame_is_fatal)
{
  alert_catcher catcher;
  frame();
  // The direct call leaves the frame count as it was, unlike frame(), so the guard sees the same
  // frame again. The catcher turns the fatal alert into an exception.
  EXPECT_THROW(f().update_pos_thread_p_0(), alert_catcher::fatal);
  ASSERT_EQ(catcher.alerts().size(), 1u);
  EXPECT_EQ(catcher.alerts()[0].lines[0], "Called vis effects twice in one frame!");
  EXPECT_EQ(catcher.alerts()[0].kind, t_crash);
}

TEST_F(userpass_frame, gear_sound_plays_once_at_the_start_of_a_movement_after_the_first_second)
{
  v().gear[0].gear_type = 2;
  xtim.total_flight_time = 0.5f;
  v().gear[0].dep_rat = 0.1f;
  frame();
  EXPECT_EQ(sets(snd_gear), 0) << "no gear sound in the first second of flight";

  xtim.total_flight_time = 3.0f;
  v().gear[0].dep_rat = 0.1f;
  // The ratio is the same as in the frame before, so the gear counts as standing still and the
  // next change is a new movement.
  frame();  // at rest
  // Three changes in a row are one movement, so the sound is set at 0.2 and not again at 0.3 or
  // 0.4.
  for (float r : {0.2f, 0.3f, 0.4f}) {
    v().gear[0].dep_rat = r;
    frame();
  }
  EXPECT_EQ(sets(snd_gear), 1);
}

TEST_F(userpass_frame, water_splash_follows_groundspeed_and_waits_between_plays)
{
  test_ground_set_surface(yter_water);
  yter.ret_ter_y_full(0.0, 0.0, 0.0, yter_checker_acf);
  f().onground_any = 1;
  f().groundspeed = 10.0f;
  xtim.total_running_time = 2.0f;
  frame();
  EXPECT_EQ(sets(snd_splash), 1);
  EXPECT_FLOAT_EQ(soun.slot_pitch[snd_splash], 0.5f);
  EXPECT_FLOAT_EQ(soun.slot_gain[snd_splash], 0.2f);
  // The last play was at 2.0 s: 1.4 s later is still too soon, 1.6 s later is long enough.
  xtim.total_running_time = 3.4f;
  frame();
  EXPECT_EQ(sets(snd_splash), 1);
  xtim.total_running_time = 3.6f;
  frame();
  EXPECT_EQ(sets(snd_splash), 2);
}

TEST_F(userpass_frame, unpowered_avionics_silence_the_cockpit)
{
  v().acf_warn_stall = 1;
  f().stallwarning = 1;
  frame();
  // These must hold before power is lost, or the silence checked below would prove nothing.
  ASSERT_EQ(soun.SOUND_in_prog(snd_stall_horn), 1);
  ASSERT_EQ(warn.per_frame_runs, 1);

  f().fail.state[493] = fail_state_failed;  // "avionics overhead"
  // A lit marker, a running callout and speech lasting until 20 s are set up so that the loss of
  // power has something to end.
  navi.marker_lit[1] = 1;
  soun.SOUND_set(snd_sink_rate, 1.0f, 1.0f);
  xtim.network_time_sec = 10.0f;
  soun.speech_busy_until = 20.0f;
  const int horn_sets = sets(snd_stall_horn);
  frame();
  EXPECT_EQ(soun.SOUND_in_prog(snd_stall_horn), 0);
  EXPECT_EQ(soun.SOUND_in_prog(snd_sink_rate), 0);
  EXPECT_EQ(navi.marker_lit[1], 0);
  // Speech is ended by pulling its busy time back to the present network time, 10 s.
  EXPECT_FLOAT_EQ(soun.speech_busy_until, 10.0f);
  // An unchanged count shows that the horn was not set and then stopped again within the frame.
  EXPECT_EQ(sets(snd_stall_horn), horn_sets) << "no alert runs";
  EXPECT_EQ(warn.per_frame_runs, 1);
}

TEST_F(userpass_frame, mistrim_needs_engaged_servos_for_more_than_ten_seconds)
{
  v().acf_otto_ah_source_type = 11;  // the electric gyro
  otto.autopilot_mode = 2;
  otto.flight_director_pitch = 5.0f;
  // The director asks for 5 degrees and the gyro shows 2, so the error of 3 is beyond the 2
  // degrees allowed.
  indi.attitude[2][1] = 2.0f;  // electric pilot pitch: 3 degrees off
  xtim.frame_period = 1.0f;
  // Ten frames of 1 s reach exactly ten seconds, which is not yet more than ten; the eleventh
  // frame sets the flag.
  for (int s = 0; s < 10; ++s) frame();
  EXPECT_EQ(otto.mistrim, 0);
  frame();
  EXPECT_EQ(otto.mistrim, 1);
  // Holding the servos off clears the flag in the very next frame, though the pitch error is still
  // there.
  otto.servos_held_off = 1;
  frame();
  EXPECT_EQ(otto.mistrim, 0);
  otto.servos_held_off = 0;
  // The error is now 5 - 4 = 1 degree.
  indi.attitude[2][1] = 4.0f;  // within 2 degrees: the timer starts again
  frame();
  EXPECT_FLOAT_EQ(user_pass.mistrim_dur, 0.0f);
  EXPECT_EQ(otto.mistrim, 0);
}

}  // namespace
