// The generated voices as the programs read them, and a clearance heard
// for real: recorded through OpenAL's wave-file writer, its samples play in
// the order of its words, with the tower's radio noise under them and
// nothing after, while the text window shows the same words.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "atc/atc_audio.h"
#include "atc/atc_controller.h"
#include "atc/atc_globals.h"
#include "atc/atc_radio.h"
#include "atc/atc_text_window.h"
#include "atc/atc_txon.h"
#include "atc/atc_voice.h"
#include "atc_test_aircraft.h"
#include "atc_test_voice.h"
#include "prefs/stls.h"
#include "sim/xtim.h"
#include "sound/al_wrapper.h"
#include "sound/mix_recording.h"
#include "sound/soun.h"
#include "utl/debug_log.h"

namespace {

const std::string voices_dir = std::string(ZV_INSTALL_DIR) + "/Resources/default scenery/default apt dat/atc/voices/";

TEST(atc_voices, every_wave_alias_of_every_voice_plays)
{
  const char* voices[] = {"controller_1", "controller_2", "pilot_1", "pilot_2"};
  for (const char* name : voices) {
    const std::string path = voices_dir + name + "/voice.txt";
    ATCVoice v;
    ASSERT_TRUE(test_voice_load(v, path)) << path;
    EXPECT_EQ(v.textAliases.size() + 7, v.waveAliases.size()) << name;  // clicks and noises have no text
    EXPECT_EQ(v.waveAliases.count("clrLdg"), 1u) << name;
    for (const auto& [call, alias] : v.waveAliases) {
      std::stringstream words(alias->text);
      for (std::string w; words >> w;) {
        if (w[0] == '.') continue;  // a call, expanded further
        // One voice is read whole; the others share its list of files.
        const std::string file = voices_dir + name + "/" + w;
        if (name == voices[0]) {
          EXPECT_GT(mix_wave_file(file).size(), 500u) << name << " " << call << ": " << w;
        } else {
          EXPECT_TRUE(std::filesystem::exists(file)) << file;
        }
      }
    }
  }
  // The three intonations of a digit differ, and so do two voices.
  const auto a = mix_wave_file(voices_dir + "controller_1/5beg.wav");
  const auto b = mix_wave_file(voices_dir + "controller_1/5end.wav");
  const auto c = mix_wave_file(voices_dir + "pilot_1/5beg.wav");
  EXPECT_NE(a, b);
  EXPECT_NE(a, c);
}

// A taxi clearance with an empty route (a call drops its last value when
// it is empty) is said in words, not shown as the raw call.
TEST(atc_voices, a_taxi_clearance_with_no_route_is_said_in_words)
{
  for (const char* name : {"controller_1", "controller_2"}) {
    ATCVoice v;
    ASSERT_TRUE(test_voice_load(v, voices_dir + name + "/voice.txt")) << name;
    for (const std::string call : {".taxiGate(Gate A6|)", ".taxiRwy(34R|)"}) {
      std::string text = call, wave = call;
      EXPECT_TRUE(ATC_expand_function(text, v.textAliases, *v.textBuiltins)) << name << " " << text;
      EXPECT_EQ(text.find(".taxi"), std::string::npos) << name << " " << text;
      EXPECT_TRUE(ATC_expand_function(wave, v.waveAliases, *v.waveBuiltins)) << name << " " << wave;
    }
  }
}

// Power of the samples at one frequency (Goertzel).
double power_at(const std::vector<float>& s, double hz)
{
  const double w = 2.0 * 3.141592653589793 * hz / mix_rate, c = 2.0 * std::cos(w);
  double a = 0, b = 0;
  for (float x : s) {
    const double n = x + c * a - b;
    b = a, a = n;
  }
  return (a * a + b * b - c * a * b) / static_cast<double>(s.size());
}

TEST(atc_voices, speech_is_heard_through_the_narrow_radio_band)
{
  const auto s = mix_wave_file(voices_dir + "controller_1/cleared_to_land.wav");
  ASSERT_GT(s.size(), 2000u);
  double in_band = 0, low = 0, high = 0;
  for (double hz = 500; hz <= 2500; hz += 100) in_band += power_at(s, hz);
  for (double hz = 40; hz <= 120; hz += 20) low += power_at(s, hz);
  for (double hz = 6000; hz <= 8000; hz += 400) high += power_at(s, hz);
  // Per probe, the voice band carries far more than the deep or the high end.
  EXPECT_GT(in_band / 21.0, 20.0 * low / 5.0);
  EXPECT_GT(in_band / 21.0, 20.0 * high / 6.0);
}

class atc_speech_recording : public ::testing::Test {
 protected:
  void SetUp() override
  {
    zarvex_log_start();
    rec.started();
    ASSERT_EQ(soun.SOUND_init(), 1) << "no OpenAL wave writer";
    soun.has_sound = soun.sound_on = 1;
    xtim = xtim_class{};
    gLineVec.clear();
    user.callsign = "N12";
    user.tx_freq = 11830;
    user.ops = atc_ops_props;
    gP0Aircraft = &user;
    tower.SetRole(atc_ControllerRole_Twr);
    tower.Frequencies() = {11830};
    ASSERT_TRUE(test_voice_load(tower.Voice(), voices_dir + "controller_1/voice.txt"));
    ASSERT_TRUE(test_voice_load(user.voice, voices_dir + "pilot_1/voice.txt"));
    ASSERT_EQ(player.Initialize(), 1);
    gAudio = &player;
  }
  void TearDown() override
  {
    close();
    gAudio = nullptr;
    gP0Aircraft = nullptr;
    gLineVec.clear();
    zarvex_log_stop();
  }
  void close()
  {
    if (soun.has_sound == 0) return;
    player.Shutdown();
    soun.SOUND_done();
    ALCcontext* c = al.alcGetCurrentContext();
    ALCdevice* d = al.alcGetContextsDevice(c);
    al.alcMakeContextCurrent(nullptr);
    al.alcDestroyContext(c);
    al.alcCloseDevice(d);
    soun.has_sound = 0;
  }
  mix_recording rec;
  ATCAudio player;
  test_aircraft user;
  ATCController tower{0};
  ATCRadio radio;
};

TEST_F(atc_speech_recording, a_clearance_is_heard_in_order_over_radio_noise)
{
  ATCTxon clr(&tower, &user);
  clr.ClearedLand("34L");
  xtim.network_time_sec = 50.0f;
  const double start = rec.now();
  float heard = 0.0f;
  ASSERT_TRUE(radio.Transmit(&tower, clr, &heard));
  const std::string text = "N12, Runway 34L cleared to land.";
  ASSERT_EQ(gLineVec.size(), 1u);
  EXPECT_EQ(gLineVec[0].first, text);
  EXPECT_FLOAT_EQ(stls.atc_until, 50.0f + 6.0f + 0.125f * static_cast<float>(text.size()));

  const char* order[] = {"mic_open.wav", "letter_n.wav", "1mid.wav", "2end.wav", "runway.wav",
                         "3beg.wav", "4end.wav", "word_left.wav", "cleared_to_land.wav", "mic_close.wav"};
  std::vector<std::vector<float>> samples;
  double total = 0.0;
  for (const char* f : order) {
    samples.push_back(mix_wave_file(voices_dir + "controller_1/" + f));
    total += static_cast<double>(samples.back().size()) / mix_rate;
  }
  EXPECT_NEAR(heard, total, 0.01);
  ASSERT_GT(heard, 1.0f);
  while (rec.now() < start + heard + 1.5) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  close();
  const std::vector<float> mix = rec.samples();

  // The first word fixes where playing began; every later one follows it
  // back to back.
  // The click opens with a sharp edge: search round the first loud sample.
  // The writer's clock may fall behind the wall clock on a busy machine,
  // so the search starts at the beginning of the recording, which is
  // silent until the transmission.
  long onset = 0;
  while (onset < static_cast<long>(mix.size()) && std::abs(mix[static_cast<std::size_t>(onset)]) < 0.02f) ++onset;
  long best_at = 0;
  double best = -1.0;
  for (long at = onset - 300; at < onset + 300; ++at) {
    const double m = mix_match(mix, at + static_cast<long>(samples[0].size()), samples[1]);
    if (m > best) best = m, best_at = at;
  }
  long at = best_at;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    EXPECT_GT(mix_match(mix, at, samples[i]), 0.6) << order[i];
    at += static_cast<long>(samples[i].size());
  }
  // The tower's noise lies under the speech, and ends with it.
  const std::vector<float> bg = mix_wave_file(voices_dir + "controller_1/bg_ground.wav");
  ASSERT_FALSE(bg.empty());
  const double q = std::ceil(static_cast<double>(at - best_at) / static_cast<double>(bg.size()));
  const long bg_start = static_cast<long>(static_cast<double>(bg.size()) * q) - (at - best_at);
  std::vector<float> under;
  for (long i = 0; i < at - best_at; ++i) under.push_back(bg[static_cast<std::size_t>((bg_start + i) % static_cast<long>(bg.size()))]);
  EXPECT_GT(mix_match(mix, best_at, under), 0.1);
  ASSERT_GT(static_cast<long>(mix.size()), at + mix_rate / 3) << "the recording ends too early";
  std::vector<float> after(mix.begin() + at + mix_rate / 20, mix.begin() + at + mix_rate / 3);
  EXPECT_LT(mix_rms(after), 0.005f);
}

TEST_F(atc_speech_recording, the_readback_names_callsign_runway_and_frequency)
{
  ATCTxon clr(&tower, &user);
  clr.ClearedLand("34L");
  clr.ContactController("Seattle", 2, 12190);
  ATCTxon rb = clr.MakeAcfResponse(&user);
  ASSERT_TRUE(radio.Transmit(&tower, rb, nullptr));
  EXPECT_EQ(gLineVec.back().first, "Runway 34L cleared to land, contact Ground on 121.90, N12.");
  std::string samples;
  for (const std::string& l : gVecDebugLog)
    if (l.rfind("D/ATC: ", 0) == 0) samples += l.substr(7) + " | ";
  EXPECT_EQ(samples,
            "runway.wav 3beg.wav 4end.wav word_left.wav cleared_to_land.wav | "
            "contact.wav word_gnd.wav on.wav 1beg.wav 2mid.wav 1mid.wav word_point.wav 9end.wav | ");
  // No failed expansion on the way.
  for (const std::string& l : gVecDebugLog) EXPECT_NE(l.rfind("E/", 0), 0u) << l;
}

}  // namespace
