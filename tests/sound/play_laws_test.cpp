// How a request becomes pitch and gain on an OpenAL source (OpenAL's null
// output device, set up for this test process only), when a slot starts,
// retunes and stops, the views' Doppler and fade, the rotating slots, and
// the binding's own failures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "fm/flt.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "sound/al_wrapper.h"
#include "sound/soun.h"
#include "support/alert_catcher.h"
#include "support/captured_log.h"
#include "support/temp_dir.h"
#include "veh/veh.h"
#include "views/zoom.h"

namespace {

// One slot of each behaviour: the engine and wind loop, the fan and stall horn loop but sound only
// inside, and the gear plays once.
constexpr int slot_engine_1 = 0, slot_fan = 53, slot_gear = 55, slot_stall = 98, slot_wind = 104;

class play_laws : public ::testing::Test {
 protected:
  void SetUp() override
  {
    // The settings and the variable naming them must be in place before SOUND_init opens the
    // device.
    dir.write("alsoft.conf", "[general]\ndrivers=null\n");
    setenv("ALSOFT_CONF", (dir.path() / "alsoft.conf").c_str(), 1);
    app_path = std::string(ZV_INSTALL_DIR) + "/";
    flt.assign(1, flt_class{});
    veh.assign(1, veh_class{});
    // This points into the veh vector, so resizing veh after this line would leave the link
    // dangling.
    flt[0].veh_link = &veh[0];
    // Zero would mean paused, and then no sound starts.
    xtim.sim_speed = 1.0f;
    xtim.real_elapsed_time = 100.0f;
    zoom.view_type = 0;
    ASSERT_EQ(soun.SOUND_init(), 1);
    soun.has_sound = soun.sound_on = 1;
    const struct {
      int slot;
      const char* folder;
      const char* file;
    } files[] = {{slot_engine_1, "engine/", "ENGINE_RECIPROCATING_inn.wav"}, {slot_fan, "systems/", "avionics.wav"},
                 {slot_gear, "systems/", "gear.wav"}, {slot_stall, "alert/", "stall.wav"}, {slot_wind, "weather/", "wind.wav"}};
    for (const auto& f : files) ASSERT_EQ(soun.SOUND_fill_buffer(f.slot, f.folder, f.file), 1) << f.file;
  }
  void TearDown() override { soun.SOUND_done(); }

  static float gain(int slot)
  {
    // A gain is never negative, so -1 shows that the query wrote nothing.
    float g = -1.0f;
    al.alGetSourcef(soun.source_ids[static_cast<std::size_t>(slot)], AL_GAIN, &g);
    return g;
  }
  static float pitch(int slot)
  {
    float p = -1.0f;
    al.alGetSourcef(soun.source_ids[static_cast<std::size_t>(slot)], AL_PITCH, &p);
    return p;
  }

  temp_dir dir;
  alert_catcher alerts;
};

TEST_F(play_laws, GainFollowsTheGroupSliderTheViewAndTheFade)
{
  // The gain is half of volume * slider * fade: the distance case gives 0.8 * 1 * 0.5 * 0.5 = 0.2.
  // The last case would reach 500 without its limit.
  const struct {
    const char* what;
    int slot;
    float volume, slider, fade;
    int view;
    float gain;
  } cases[] = {
      {"half of the request", slot_wind, 1.0f, 1.0f, 1.0f, 0, 0.5f},
      {"the weather slider", slot_wind, 1.0f, 0.4f, 1.0f, 0, 0.2f},
      {"the distance fade", slot_wind, 0.8f, 1.0f, 0.5f, 23, 0.2f},
      {"an alert in the cockpit", slot_stall, 1.0f, 0.5f, 1.0f, 0, 0.25f},
      {"loud requests are held to 100", slot_wind, 1000.0f, 1.0f, 1.0f, 0, 100.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Every case must start its slot afresh, because a loop already playing ignores changes that
    // are too small.
    soun.SOUND_stop_all();
    soun.volume_rat[soun_slot_group(c.slot)] = c.slider;
    soun.volume_factor = c.fade;
    zoom.view_type = c.view;
    EXPECT_EQ(soun.SOUND_set(c.slot, 1.0f, c.volume), 1);
    EXPECT_FLOAT_EQ(gain(c.slot), c.gain);
    EXPECT_EQ(soun.SOUND_in_prog(c.slot), 1);
  }
  // Outside, the cockpit's alerts and fan fall silent.
  zoom.view_type = 23;
  // The wind case above still sounds in this same view, so it is the slot that decides the
  // refusal.
  EXPECT_EQ(soun.SOUND_set(slot_stall, 1.0f, 1.0f), 0);
  EXPECT_EQ(soun.SOUND_in_prog(slot_stall), 0);
  EXPECT_EQ(soun.SOUND_set(slot_fan, 1.0f, 1.0f), 0);
}

TEST_F(play_laws, LoopsRetuneOnlyOnAudibleChangesAndOneShotsRunTheirLength)
{
  EXPECT_EQ(soun.SOUND_set(slot_wind, 1.0f, 1.0f), 1);
  // A result of 0 here means nothing was passed on, while the loop itself plays on at its old
  // pitch.
  EXPECT_EQ(soun.SOUND_set(slot_wind, 1.005f, 1.0f), 0);  // too small a change to pass on
  EXPECT_EQ(soun.SOUND_set(slot_wind, 1.5f, 1.0f), 1);
  EXPECT_FLOAT_EQ(pitch(slot_wind), 1.5f);
  EXPECT_EQ(soun.SOUND_set(slot_wind, 1.5f, 0.01f), 0);  // below audibility: stopped
  EXPECT_EQ(soun.SOUND_in_prog(slot_wind), 0);

  // The gear sound is a one-shot of its file's length.
  const float length = soun.duration[slot_gear];
  // A file of no length would make the half-way check below meaningless.
  ASSERT_GT(length, 0.1f);
  EXPECT_EQ(soun.SOUND_set(slot_gear, 1.0f, 1.0f), 1);
  // The end of a one-shot is judged by this clock, so the test moves it by hand instead of
  // waiting: half a length in it still plays, at one and a half it is over.
  xtim.real_elapsed_time += length * 0.5f;
  EXPECT_EQ(soun.SOUND_in_prog(slot_gear), 1);
  xtim.real_elapsed_time += length;
  EXPECT_EQ(soun.SOUND_in_prog(slot_gear), 0);

  // While paused nothing starts.
  xtim.sim_speed = 0.0f;
  EXPECT_EQ(soun.SOUND_set(slot_gear, 1.0f, 1.0f), 0);
  EXPECT_EQ(soun.SOUND_in_prog(slot_gear), 0);
}

TEST_F(play_laws, EnginePitchFollowsItsSpeedAndTheDopplerOfTheCamera)
{
  veh_class& v = veh[0];
  v.acf_num_engn = 1;
  v.engn[0].type = 0;
  v.acf_snd_rpm_eng = 2000.0f;
  // 2000 rpm in radians per second, the same as the reference speed above, so the pitch is 1
  // before jitter.
  flt[0].engn[0].tacrad = 2000.0f * 3.14159265f / 30.0f;
  flt[0].speed_sound_ms = 340.0f;
  xtim.frame_period = 0.02f;
  soun.SOUND_maintain();
  const float jitter = soun.pitch_jitter[slot_engine_1];
  // The jitter may move the pitch by up to 0.25 either way, and the tolerance just covers that.
  EXPECT_NEAR(pitch(slot_engine_1), 1.0f, 0.26f);
  EXPECT_GE(jitter, 0.75f);
  EXPECT_LE(jitter, 1.25f);

  // The chase camera rushing in faster than sound: the note nearly doubles.
  zoom.view_type = 23;
  zoom.cam_x = 100.0f;
  // This call only gives the next one a camera position to measure the movement from.
  soun.SOUND_maintain();
  zoom.cam_x = 90.0f;
  soun.SOUND_maintain();
  // Moving 10 in a 0.02 s frame is 500 per second against a sound speed of 340. The ratio is held
  // to 0.999, giving 1 + 0.999 coming in and 1 - 0.999 going out.
  EXPECT_FLOAT_EQ(soun.pitch_factor, 1.999f);
  EXPECT_NEAR(soun.volume_factor, 0.91f * 0.91f, 1e-4f);
  zoom.cam_x = 100.0f;
  soun.SOUND_maintain();
  EXPECT_NEAR(soun.pitch_factor, 0.001f, 1e-6f);
  EXPECT_EQ(soun.SOUND_in_prog(slot_engine_1), 0);  // the inside note stops outside
}

TEST_F(play_laws, FilesByPathRotateAndAreReadOnce)
{
  captured_log log;
  std::filesystem::create_directories(dir.path() / "Aircraft/Foo/sounds/custom");
  const std::string rel = "Aircraft/Foo/sounds/custom/ding.wav";
  std::filesystem::copy_file(app_path + "Resources/sounds/systems/click.wav", dir.path() / rel);
  // This comes after the copy, which still needs the install folder as its source. SetUp puts the
  // path back for the next test.
  app_path = dir.str();
  soun.soun_load_n_play(rel, 1.0f, 1.0f);
  EXPECT_EQ(soun.buffers[112].path, rel);
  EXPECT_EQ(soun.SOUND_in_prog(112), 1);
  std::filesystem::remove(dir.path() / rel);  // kept from the first read
  // The rotating slots are 111 to 121 and the first call took 112. These eleven take 113 to 121,
  // then 111, then 112 again, all without the file on disk.
  for (int k = 0; k < 11; ++k) soun.soun_load_n_play(rel, 1.0f, 1.0f);
  EXPECT_EQ(soun.buffers[111].path, rel);
  EXPECT_EQ(soun.SOUND_in_prog(112), 1);  // the twelfth call came back to 112
  // An absent file is passed over without an alert.
  soun.soun_load_n_play("Aircraft/Foo/absent.wav", 1.0f, 1.0f);
  EXPECT_TRUE(alerts.alerts().empty());
  // Nothing outside the install folder is read.
  for (const char* outside : {"/etc/passwd", "../../etc/passwd", "Aircraft/../../x.wav"}) {
    soun.soun_load_n_play(outside, 1.0f, 1.0f);
    EXPECT_NE(log.text().find(std::string("Refused to play a sound outside the install folder: ") + outside),
              std::string::npos);
  }
  EXPECT_TRUE(alerts.alerts().empty());
}

TEST(OpenALBinding, MissingLibraryIsLoggedAndTheSecondNameIsTried)
{
  captured_log log;
  const char* const none[] = {"libnot_openal_at_all.so", nullptr};
  // The result is 0 when all names are bound, 1 when no library opens and 2 when a library lacks a
  // name. The list of libraries ends at the null.
  EXPECT_EQ(init_AL_from(none), 1);
  EXPECT_NE(log.text().find("OpenAL appears not to be installed - I could not find it at any path on disk."),
            std::string::npos);
  const char* const second[] = {"libnot_openal_at_all.so", "libopenal.so.1", nullptr};
  EXPECT_EQ(init_AL_from(second), 0);
  EXPECT_NE(al.alcOpenDevice, nullptr);
  EXPECT_NE(al.alcCaptureSamples, nullptr);
  // A library without OpenAL's names stops at the first; the rest stay unbound.
  al = al_table{};
  const char* const wrong[] = {"libm.so.6", nullptr};
  EXPECT_EQ(init_AL_from(wrong), 2);
  EXPECT_NE(log.text().find("I could not locate the OpenAL symbol alEnable"), std::string::npos);
  EXPECT_EQ(al.alDisable, nullptr);
}

}  // namespace
