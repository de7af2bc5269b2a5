// Speech shows as text: the world overlay draws the spoken text until its
// display time, which the speech entry points set and end.
#include <gtest/gtest.h>

#include "prefs/stls.h"
#include "sim/xtim.h"
#include "sound/soun.h"

namespace {

TEST(SpeechText, SpokenTextShowsForItsLengthAndStopsAtOnce)
{
  xtim.network_time_sec = 100.0f;
  // With no voice to speak it, the text is printed, one line per call.
  testing::internal::CaptureStdout();
  EXPECT_EQ(soun.SPEECH_speakstring("STALL!", 1), 1);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "STALL!\n");
  EXPECT_EQ(stls.spoken_text, "STALL!");
  EXPECT_FLOAT_EQ(stls.spoken_until, 100.0f + 6.0f + 6 * 0.125f);
  soun.SPEECH_speakstring("LANDING GEAR!", 0);  // stored, the time kept
  EXPECT_EQ(stls.spoken_text, "LANDING GEAR!");
  EXPECT_FLOAT_EQ(stls.spoken_until, 106.75f);
  xtim.network_time_sec = 101.0f;
  soun.SPEECH_stopstring();
  EXPECT_FLOAT_EQ(stls.spoken_until, 101.0f);
  soun.SPEECH_speak_atc_string("N123 cleared to land", 0);
  EXPECT_FLOAT_EQ(stls.atc_until, 101.0f + 6.0f + 20 * 0.125f);
}

}  // namespace
