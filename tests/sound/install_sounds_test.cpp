// The sounds made at build time are where the aircraft loader asks for
// them, every one a wave file the reader takes.
#include <gtest/gtest.h>

#include <string>

#include "placement/veh_load_sounds.h"
#include "shell/shared_constants.h"
#include "shell/shell_globals.h"
#include "sound/soun.h"
#include "support/alert_catcher.h"
#include "veh/veh.h"

namespace {

TEST(InstallSounds, EveryKindAndFixedSlotHasItsFile)
{
  app_path = std::string(ZV_INSTALL_DIR) + "/";
  alert_catcher alerts;
  soun = soun_class{};
  // Eight engines of eight kinds with propellers of eight kinds.
  veh_class v;
  v.acf_path_rel = "Aircraft/None/none.acf";
  v.acf_num_engn = v.acf_num_prop = 8;
  const int engines[] = {0, 2, 3, 4, 5, 6, 7, 8};
  for (int e = 0; e < 8; ++e) {
    v.engn[static_cast<std::size_t>(e)].type = engines[e];
    v.prop[static_cast<std::size_t>(e)].prop_type = e;
  }
  fill_acf_sound_slots(v);
  EXPECT_TRUE(alerts.alerts().empty()) << alerts.alerts().front().lines[1];
  for (int s = 0; s < soun_slot_count; ++s) {
    const bool by_path = s >= soun_first_own_slot && s <= soun_last_own_slot;
    const bool no_starter = (s >= 16 && s < 32) && (s % 8 == 2 || s % 8 == 5 || s % 8 == 6);  // electric, rockets
    if (by_path || no_starter) continue;
    EXPECT_FALSE(soun.buffers[static_cast<std::size_t>(s)].pcm.empty()) << s;
  }
}

TEST(InstallSounds, CalloutsAreSpokenWords)
{
  app_path = std::string(ZV_INSTALL_DIR) + "/";
  alert_catcher alerts;
  // Spoken by espeak-ng: longer than any of the beeps they replace.
  for (const char* file : {"1000ft.wav", "500ft.wav", "mini.wav", "pull.wav", "sink.wav", "glideslope.wav", "tcas.wav",
                           "wshr.wav", "altitude_alert.wav"}) {
    SCOPED_TRACE(file);
    ASSERT_EQ(soun.SOUND_fill_buffer(93, "alert/", file), 1);
    EXPECT_GT(soun_duration(soun.buffers[93]), 0.35f);
    EXPECT_LT(soun_duration(soun.buffers[93]), 4.0f);
  }
  EXPECT_TRUE(alerts.alerts().empty());
}

}  // namespace
