// What the pilot hears, recorded: silence with the engines off, an engine
// note that rises with the engine's speed, the group sliders, the stall
// horn when the aircraft stalls and silence again when the pause comes.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "fm/flt.h"
#include "mix_recording.h"
#include "placement/veh_load_sounds.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "sound/al_wrapper.h"
#include "sound/soun.h"
#include "support/alert_catcher.h"
#include "veh/veh.h"
#include "views/zoom.h"

namespace {

constexpr float snd_rpm = 2000.0f;
constexpr float rpm_to_rad = 3.14159265f / 30.0f;
constexpr double phase_sec = 0.5;
constexpr double settle_sec = 0.2;
constexpr std::size_t window = 4096;

struct phase {
  const char* name;
  float engine_speed;  // times the sound's reference speed
  int stalled;
  float engine_slider;
  float sim_speed;
};

// Engines off, the engine at its reference speed and at twice it, quieter
// through the engines slider, stalled with the engine stopped, paused.
constexpr phase phases[] = {
    {"engines off", 0.0f, 0, 1.0f, 1.0f}, {"engine at its note", 1.0f, 0, 1.0f, 1.0f},
    {"engine faster", 2.0f, 0, 1.0f, 1.0f}, {"engines slider low", 2.0f, 0, 0.2f, 1.0f},
    {"stall", 0.0f, 1, 1.0f, 1.0f},        {"paused", 0.0f, 1, 1.0f, 0.0f},
};
constexpr int phase_count = sizeof(phases) / sizeof(phases[0]);

class heard_mix : public ::testing::Test {
 protected:
  void SetUp() override
  {
    app_path = std::string(ZV_INSTALL_DIR) + "/";
    flt.assign(1, flt_class{});
    veh.assign(1, veh_class{});
    veh_class& v = veh[0];
    v.acf_path_rel = "Aircraft/Test/test.acf";
    v.acf_num_engn = 1;
    v.engn[0].type = 0;  // a piston engine
    v.acf_snd_rpm_eng = snd_rpm;
    v.acf_snd_kias = 100.0f;
    v.acf_warn_stall = 1;
    flt[0].veh_link = &v;
    zoom.view_type = 0;
    // A pilot with a preference file: no first-start fly-in takes the
    // camera 40 km away, where the aircraft is out of hearing.
    mnw.prefs_found = 1;
    rec.started();
    ASSERT_EQ(soun.SOUND_init(), 1) << "no OpenAL wave writer";
    soun.has_sound = soun.sound_on = 1;
    fill_acf_sound_slots(v);
    ASSERT_TRUE(alerts.alerts().empty());
    // The avionics fan runs in any cockpit; its slider keeps it out of
    // this recording.
    soun.volume_rat[soun_vol_fan] = 0.01f;
  }

  void TearDown() override { close(); }

  // Closing the device finishes the recording.
  void close()
  {
    if (soun.has_sound == 0) return;
    soun.SOUND_done();
    ALCcontext* c = al.alcGetCurrentContext();
    ALCdevice* d = al.alcGetContextsDevice(c);
    al.alcMakeContextCurrent(nullptr);
    al.alcDestroyContext(c);
    al.alcCloseDevice(d);
  }

  void fly(const phase& p)
  {
    flt_class& f = flt[0];
    f.engn[0].tacrad = p.engine_speed * snd_rpm * rpm_to_rad;
    f.engn[0].running = p.engine_speed > 0.0f ? 1.0f : 0.0f;
    f.stallwarning = p.stalled;
    soun.volume_rat[soun_vol_engines] = p.engine_slider;
    xtim.sim_speed = p.sim_speed;
    const double end = rec.now() + phase_sec;
    while (rec.now() < end) {
      zoom.update_per_frame();
      f.stall_and_gear_voice_and_horns();
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }

  mix_recording rec;
  alert_catcher alerts;
};

TEST_F(heard_mix, EngineNoteStallHornSlidersAndPause)
{
  std::vector<double> starts;
  for (const phase& p : phases) {
    starts.push_back(rec.now());
    fly(p);
  }
  close();
  const std::vector<float> mix = rec.samples();
  std::vector<std::vector<float>> heard;
  for (int i = 0; i < phase_count; ++i) {
    const auto from = static_cast<std::size_t>((starts[static_cast<std::size_t>(i)] + settle_sec) * mix_rate);
    ASSERT_LE(from + window, mix.size()) << phases[i].name;
    heard.emplace_back(mix.begin() + static_cast<long>(from), mix.begin() + static_cast<long>(from + window));
  }
  EXPECT_LT(mix_peak(heard[0]), 0.003f) << "engines off";
  const float note = mix_dominant_hz(heard[1]), faster = mix_dominant_hz(heard[2]);
  EXPECT_GT(mix_rms(heard[1]), 0.01f);
  EXPECT_GT(faster, 1.4f * note) << note << " Hz, then " << faster << " Hz";
  EXPECT_LT(mix_rms(heard[3]), 0.4f * mix_rms(heard[2])) << "engines slider";
  EXPECT_GT(mix_rms(heard[4]), 0.01f) << "stall";
  EXPECT_NEAR(mix_dominant_hz(heard[4]), 420.0f, 25.0f) << "stall horn";
  EXPECT_LT(mix_peak(heard[5]), 0.003f) << "paused";
}

}  // namespace
