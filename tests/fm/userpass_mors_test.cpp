// Morse identifier tones of the received navigation stations.
#include <cstring>
#include <vector>

#include "fm/fm_sound_slots.h"
#include "userpass_rig.h"

namespace {

class userpass_morse : public userpass_rig {
 protected:
  void SetUp() override
  {
    userpass_rig::SetUp();
    v().acf_beacon_EQ = 1;
    // Tone starts are absolute network times, so the first tone of a test that composes at once
    // starts at 10.0.
    xtim.network_time_sec = 10.0f;
  }
  // The place indexes the audio selection and the identifier alike; the type comes by pointer
  // because NAV and ADF types sit in separate arrays.
  static void receive(int place, int* type, const char* id)
  {
    navi.audio_selection[place] = 1;
    *type = 6;
    // strncpy fills the rest with zeros, so a shorter identifier leaves nothing of a longer one
    // before it.
    std::strncpy(navi.navaid_id[place], id, navi_id_chars);
  }
  // Starts (relative to the first) and codes of the composed entries.
  static std::vector<float> starts()
  {
    std::vector<float> s;
    for (int n = 0; n < mors.tone_count; ++n) s.push_back(mors.tone_start[n] - mors.tone_start[0]);
    return s;
  }
  // Two pointers in braces pick the vector's range constructor, since they cannot be read as a
  // list of ints.
  static std::vector<int> codes() { return {mors.tone_code, mors.tone_code + mors.tone_count}; }
};

TEST_F(userpass_morse, international_code_of_letters)
{
  const struct {
    char c;
    const char* code;
  } rows[] = {{'A', ".-"}, {'E', "."}, {'K', "-.-"}, {'Q', "--.-"}, {'S', "..."}, {'T', "-"}, {'Z', "--.."},
              {'a', ""},   {'1', ""},  {'\0', ""}};
  // Characters outside A to Z give an empty string, the terminating zero included.
  for (const auto& r : rows) EXPECT_STREQ(mors_class::morse_of(r.c), r.code) << r.c;
}

TEST_F(userpass_morse, identifier_timing)
{
  receive(0, &navi.nav_type[0], "SEA");
  mors.mors_per_frame();
  // A dot takes 0.3 s, a dash 0.6 s and a gap 0.6 s. S has dots at 0, 0.3 and 0.6 and its gap at
  // 0.9, so E starts at 1.5.
  const std::vector<float> expect_starts = {0.0f, 0.3f, 0.6f, 0.9f, 1.5f, 1.8f, 2.4f, 2.7f, 3.3f, 3.9f};
  // Code 1 is a dot, 2 a dash and 0 a gap. Four characters are composed, so the unused fourth
  // place adds the last 0.
  const std::vector<int> expect_codes = {1, 1, 1, 0, 1, 0, 1, 2, 0, 0};
  ASSERT_EQ(mors.tone_count, 10);
  EXPECT_EQ(mors.last_tone, 9);
  for (std::size_t n = 0; n < expect_starts.size(); ++n) EXPECT_NEAR(starts()[n], expect_starts[n], 1e-5f) << n;
  EXPECT_EQ(codes(), expect_codes);

  // The tones play as their start times pass.
  xtim.network_time_sec = 10.0f + 0.65f;
  // One call catches up with all starts that have passed, here the dots at 0, 0.3 and 0.6.
  mors.mors_per_frame();
  EXPECT_EQ(sets(snd_morse_dot), 3);
  xtim.network_time_sec = 10.0f + 3.0f;
  mors.mors_per_frame();
  // The counts run on: the dots at 1.5 and 2.4 make five, and the dash at 2.7 is the first.
  EXPECT_EQ(sets(snd_morse_dot), 5);
  EXPECT_EQ(sets(snd_morse_dash), 1);

  // The next identifier starts 3 s after the start of the final gap.
  xtim.network_time_sec = 10.0f + 3.9f + 2.99f;
  mors.mors_per_frame();
  EXPECT_NEAR(mors.tone_start[0], 10.0f, 1e-5f);
  xtim.network_time_sec = 10.0f + 3.9f + 3.01f;
  mors.mors_per_frame();
  // The new identifier starts at the time of the call that composes it, not at the exact end of
  // the 3 s.
  EXPECT_NEAR(mors.tone_start[0], 16.91f, 1e-4f);
}

TEST_F(userpass_morse, digits_and_lower_case_give_only_their_gap)
{
  receive(0, &navi.nav_type[0], "KS1T");
  mors.mors_per_frame();
  // K gives 2 1 2 0, S gives 1 1 1 0, the digit a lone 0 and T gives 2 0. All four places are
  // used, so no further gap follows.
  EXPECT_EQ(codes(), (std::vector<int>{2, 1, 2, 0, 1, 1, 1, 0, 0, 2, 0}));
  receive(0, &navi.nav_type[0], "ks");
  // By now the first identifier and its 3 s pause are long over, so this call composes afresh.
  xtim.network_time_sec = 100.0f;
  mors.mors_per_frame();
  EXPECT_EQ(codes(), (std::vector<int>{0, 0, 0, 0}));
}

TEST_F(userpass_morse, the_last_selected_receiver_wins)
{
  receive(0, &navi.nav_type[0], "E");
  receive(2, &navi.adf_type[0], "T");
  mors.mors_per_frame();
  // T's dash and gap are followed by one gap for each of the three empty places.
  EXPECT_EQ(codes(), (std::vector<int>{2, 0, 0, 0, 0}));
}

TEST_F(userpass_morse, dme_audio_keys_the_paired_dme_with_the_higher_tones)
{
  receive(0, &navi.nav_type[0], "E");
  std::strncpy(navi.paired_dme_id[0], "T", navi_id_chars);
  navi.audio_dme_enabled = 1;
  mors.mors_per_frame();
  EXPECT_EQ(codes(), (std::vector<int>{mors_dme_dash, 0, 0, 0, 0}));
  xtim.network_time_sec = 11.0f;
  mors.mors_per_frame();
  EXPECT_EQ(sets(snd_middle_dash), 1);
  EXPECT_EQ(sets(snd_morse_dash) + sets(snd_morse_dot), 0);
}

TEST_F(userpass_morse, without_beacon_equipment_nothing_new_starts)
{
  v().acf_beacon_EQ = 0;
  receive(0, &navi.nav_type[0], "E");
  mors.mors_per_frame();
  EXPECT_EQ(mors.tone_count, 0);
}

}  // namespace
