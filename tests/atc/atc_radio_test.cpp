// The radio channel: when a frequency is free, which transmissions go on
// the air, and the text and samples a transmission becomes through its
// speaker's voice.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "atc/atc_audio.h"
#include "atc/atc_controller.h"
#include "atc/atc_globals.h"
#include "atc/atc_pilot_radio.h"
#include "atc/atc_radio.h"
#include "atc/atc_radio_channel.h"
#include "atc/atc_text_window.h"
#include "atc/atc_txon.h"
#include "atc_test_aircraft.h"
#include "atc_test_voice.h"
#include "prefs/stls.h"
#include "sim/xtim.h"
#include "utl/debug_log.h"

namespace {

// Enough of a voice for a landing clearance and its readback.
constexpr const char* voice_lines = R"(ALIAS_TEXT .clrLdg(%r) = runway .rwy(%r) cleared to land
ALIAS_WAVE .clrLdg(%r) = runway.wav .rwy(%r) cleared_to_land.wav
ALIAS_TEXT .contact(%n, %r, %f) = contact .atcRole(%r) on .freq(%f)
ALIAS_WAVE .contact(%n, %r, %f) = contact.wav .atcRole(%r) .freq(%f)
ALIAS_TEXT .altimeter(%a) = %a altimeter
ALIAS_WAVE .altimeter(%a) = .altim(%a) altimeter.wav
ALIAS_TEXT .twr() = Tower
ALIAS_WAVE .twr() = tower.wav
ALIAS_WAVE .micOpen() = open.wav
ALIAS_WAVE .micClose() = close.wav
ALIAS_WAVE .bgWave() = bg.wav
)";

std::string spelled_digits_and_letters()
{
  std::string s;
  for (int d = 0; d < 10; ++d)
    for (const char* i : {"beg", "mid", "end"}) {
      const std::string c = std::to_string(d) + i;
      s += "ALIAS_TEXT ." + c + "() = " + std::to_string(d) + "\nALIAS_WAVE ." + c + "() = " + c + ".wav\n";
    }
  for (char l = 'a'; l <= 'z'; ++l)
    s += std::string("ALIAS_TEXT .") + l + "() = " + l + "\nALIAS_WAVE ." + l + "() = " + l + ".wav\n";
  s += "ALIAS_WAVE .point() = point.wav\nALIAS_WAVE .left() = left.wav\n";
  return s;
}

class atc_radio : public ::testing::Test {
 protected:
  void SetUp() override
  {
    zarvex_log_start();
    gLineVec.clear();
    stls.atc_until = 0.0f;
    xtim = xtim_class{};
    user.callsign = "N12";
    user.tx_freq = 11830;
    gP0Aircraft = &user;
    tower.SetRole(atc_ControllerRole_Twr);
    tower.Frequencies() = {11830};
    test_voice_fill(tower.Voice(), voice_lines + spelled_digits_and_letters());
    test_voice_fill(user.voice, voice_lines + spelled_digits_and_letters());
  }
  void TearDown() override
  {
    gP0Aircraft = nullptr;
    gAudio = nullptr;
    gLineVec.clear();
    zarvex_log_stop();
  }
  ATCTxon landing()
  {
    ATCTxon t(&tower, &user);
    t.ClearedLand("34L");
    t.ContactController("Seattle", 3, 11830);
    return t;
  }
  // The sample lists the radio logged for its phrases, in order.
  static std::vector<std::string> logged(const char* prefix)
  {
    std::vector<std::string> out;
    for (const std::string& l : gVecDebugLog)
      if (l.rfind(prefix, 0) == 0) out.push_back(l.substr(std::string(prefix).size()));
    return out;
  }
  test_aircraft user;
  ATCController tower{0};
  ATCRadio radio;
};

TEST_F(atc_radio, a_clearance_and_its_readback_read_as_one_line_each)
{
  ATCTxon clr = landing();
  float t = -1.0f;
  ASSERT_TRUE(radio.Transmit(&tower, clr, &t));
  EXPECT_EQ(t, 0.0f);  // no player: nothing was heard
  ASSERT_EQ(gLineVec.size(), 1u);
  EXPECT_EQ(gLineVec[0].first, "N12, Runway 34L cleared to land, contact Tower on 118.30.");
  EXPECT_EQ(gLineVec[0].second, 'E');
  EXPECT_GT(stls.atc_until, 6.0f);

  ATCTxon rb = clr.MakeAcfResponse(&user);
  ASSERT_TRUE(radio.Transmit(&tower, rb, &t));
  // The readback names the runway, the frequency and, last, the callsign.
  EXPECT_EQ(gLineVec[1].first, "Runway 34L cleared to land, contact Tower on 118.30, N12.");
  EXPECT_EQ(gLineVec[1].second, 'F');
  // Each phrase's samples once per transmission, vocabulary calls expanded.
  const auto samples = logged("D/ATC: ");
  ASSERT_EQ(samples.size(), 4u);
  EXPECT_EQ(samples[0], "runway.wav 3beg.wav 4end.wav left.wav cleared_to_land.wav");
  EXPECT_EQ(samples[1], "contact.wav tower.wav 1beg.wav 1mid.wav 8mid.wav point.wav 3end.wav");
  EXPECT_EQ(samples[2], samples[0]);
}

TEST_F(atc_radio, texts_by_kind_and_first_character)
{
  // A controller to traffic the user cannot be, with no callsign: only the
  // phrases, the first upper-cased, a final full stop.
  test_aircraft other;
  ATCTxon t(&tower, &other);
  t.IssueAltimeter(2992);
  ASSERT_TRUE(radio.Transmit(nullptr, t, nullptr));
  EXPECT_EQ(gLineVec.back().first, "2992 altimeter.");  // a digit stays as it is
  EXPECT_EQ(gLineVec.back().second, 'D');
  // Its readback has no callsign, so it ends without a full stop.
  ATCTxon rb = t.MakeAcfResponse(&other);
  test_voice_fill(other.voice, voice_lines);
  ASSERT_TRUE(radio.Transmit(nullptr, rb, nullptr));
  EXPECT_EQ(gLineVec.back().first, "2992 altimeter");
  EXPECT_EQ(gLineVec.back().second, 'J');
}

TEST_F(atc_radio, the_text_history_keeps_the_newest_lines)
{
  for (std::size_t i = 0; i < atc_radio_history + 10; ++i) AppendRadioText("line " + std::to_string(i), 'J');
  ASSERT_EQ(gLineVec.size(), atc_radio_history);
  EXPECT_EQ(gLineVec.front().first, "line 10");
  EXPECT_EQ(gLineVec.back().first, "line " + std::to_string(atc_radio_history + 9));
}

TEST_F(atc_radio, refusals_change_nothing)
{
  ATCTxon clr = landing();
  float t = 7.0f;
  tower.Frequencies() = {12800};
  EXPECT_FALSE(radio.Transmit(&tower, clr, &t));
  EXPECT_TRUE(radio.IsFreqOpen(12800, 100.0f));  // the user does not transmit there
  tower.Frequencies() = {11830};
  ATCVoice empty;
  clr.mVoice = &empty;
  EXPECT_FALSE(radio.Transmit(&tower, clr, &t));
  clr.mVoice = nullptr;
  EXPECT_FALSE(radio.Transmit(nullptr, clr, &t));
  EXPECT_EQ(t, 7.0f);
  EXPECT_TRUE(gLineVec.empty());
  EXPECT_TRUE(logged("D/ATC: ").empty());
}

TEST_F(atc_radio, a_call_the_voice_cannot_say_is_logged_and_left_in)
{
  ATCTxon t(&tower, &user);
  t.GateHold();
  t.ClearedLand("34L");
  ASSERT_TRUE(radio.Transmit(&tower, t, nullptr));
  EXPECT_EQ(gLineVec.back().first, "N12, .gateHold(), runway 34L cleared to land.");
  const auto text_fail = logged("E/ATC: Text function failed expansion: ");
  const auto wave_fail = logged("E/ATC: Wave function failed expansion: ");
  EXPECT_EQ(text_fail, std::vector<std::string>{".gateHold()"});
  EXPECT_EQ(wave_fail, std::vector<std::string>{".gateHold()"});
}

TEST_F(atc_radio, the_user_frequency_needs_its_silence)
{
  ATCAudio player;  // no sound device: nothing plays, the silence clock runs
  gAudio = &player;
  xtim.total_running_time = 10.0f;
  player.UpdateSilenceDuration();
  xtim.total_running_time = 11.5f;
  EXPECT_TRUE(radio.IsFreqOpen(11830, 1.0f));
  EXPECT_FALSE(radio.IsFreqOpen(11830, 2.0f));
  EXPECT_TRUE(radio.IsFreqOpen(12800, 2.0f));
  // Transmit asks for no silence at all.
  ATCTxon clr = landing();
  EXPECT_TRUE(radio.Transmit(&tower, clr, nullptr));
}

}  // namespace

// The controllers' channel once ATC has started: their transmissions and
// the pilots' readbacks go through gRadio and are shown; with no radio it
// sends nothing and keeps every frequency free.
TEST_F(atc_radio, the_controllers_channel_goes_through_the_radio)
{
  ATCRadioChannel& channel = ATCSpeechRadioChannel();
  float t = -1.0f;
  gRadio = nullptr;
  EXPECT_FALSE(channel.Transmit(&tower, landing(), &t));
  EXPECT_TRUE(channel.IsFreqOpen(11830, 60.0f));
  EXPECT_TRUE(gLineVec.empty());

  gRadio = &radio;
  ASSERT_TRUE(channel.Transmit(&tower, landing(), &t));
  ASSERT_EQ(gLineVec.size(), 1u);
  EXPECT_EQ(gLineVec[0].first, "N12, Runway 34L cleared to land, contact Tower on 118.30.");
  const std::unique_ptr<ATCPilotReadback> rb = ATCChannelPilotRadio().MakeAcfResponse(landing(), user);
  ATCRadioChannel* saved = gATCRadioChannel;
  gATCRadioChannel = &channel;
  EXPECT_TRUE(ATCChannelPilotRadio().TransmitReadback(*rb, user, &tower));
  gATCRadioChannel = saved;
  gRadio = nullptr;
  ASSERT_EQ(gLineVec.size(), 2u);
  EXPECT_EQ(gLineVec[1].first, "Runway 34L cleared to land, contact Tower on 118.30, N12.");
}
