// The speech player on OpenAL's null output device (set up for this test
// process only): what it queues on its two sources, the background copies
// and where they start, the silence clock, and the wave reader.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "atc/atc_audio.h"
#include "atc/atc_controller.h"
#include "atc/atc_globals.h"
#include "atc/atc_radio.h"
#include "atc/atc_txon.h"
#include "atc_test_aircraft.h"
#include "atc_test_voice.h"
#include "sim/xtim.h"
#include "sound/al_wrapper.h"
#include "sound/soun.h"
#include "support/captured_log.h"
#include "support/temp_dir.h"
#include "utl/debug_log.h"

namespace {

// Plays small generated waves through ATCAudio and reads the result back from OpenAL and the debug
// log. The fixture writes the waves into a temporary folder, opens the sound system on the null
// device and initializes one player; tests that need an idle player make their own. Buffer counts
// and offsets show what was queued on the speech and background sources, and the logged errors
// show which files were tried and in what order. The last test puts ATCRadio in front of the
// player through the shared gAudio pointer, so a whole transmission is followed from its phrases
// to its samples.
constexpr int rate = 8000;

// Appends the low n bytes of v, lowest first, as RIFF fields are stored. The shift is done before
// the mask, so 8000 in four bytes becomes 40 1f 00 00 in hex.
void put(std::string& s, std::uint32_t v, int n)
{
  for (int i = 0; i < n; ++i) s += static_cast<char>(v >> (8 * i) & 0xff);
}

// A PCM wave of the given shape; its samples are a quiet ramp.
std::string wave_bytes(double seconds, int channels = 1, int bits = 16, int tag = 1)
{
  const std::uint32_t frames = static_cast<std::uint32_t>(seconds * rate);
  // Bytes in one frame, all channels together: 3 for 24-bit mono, 2 for 8-bit stereo.
  const std::uint32_t block = static_cast<std::uint32_t>(channels * bits / 8);
  std::string data;
  for (std::uint32_t i = 0; i < frames * block; ++i) data += static_cast<char>(i % 7);
  std::string s = "RIFF";
  // The RIFF size leaves out its own first 8 bytes. What remains before the samples is 4 for the
  // WAVE tag, 24 for the format chunk and 8 for the data header, 36 in all.
  put(s, 36 + static_cast<std::uint32_t>(data.size()), 4);
  s += "WAVEfmt ";
  put(s, 16, 4);
  put(s, static_cast<std::uint32_t>(tag), 2);
  put(s, static_cast<std::uint32_t>(channels), 2);
  put(s, rate, 4);
  // The bytes per second, which land at offset 28 of the file. The background test overwrites them
  // there.
  put(s, rate * block, 4);
  put(s, block, 2);
  put(s, static_cast<std::uint32_t>(bits), 2);
  s += "data";
  put(s, static_cast<std::uint32_t>(data.size()), 4);
  return s + data;
}

class atc_audio : public ::testing::Test {
 protected:
  void SetUp() override
  {
    zarvex_log_start();
    dir.write("alsoft.conf", "[general]\ndrivers=null\n");
    // OpenAL reads this variable when it starts up, so it has to be set before SOUND_init or a
    // real output device could be opened.
    setenv("ALSOFT_CONF", (dir.path() / "alsoft.conf").c_str(), 1);
    ASSERT_EQ(soun.SOUND_init(), 1);
    soun.has_sound = soun.sound_on = 1;
    xtim = xtim_class{};
    // The player uses this path to find the folder of the waves, so they are written beside it.
    voice = (dir.path() / "voice.txt").string();
    dir.write("half.wav", wave_bytes(0.5));
    dir.write("quarter.wav", wave_bytes(0.25));
    dir.write("long.wav", wave_bytes(2.5));
    dir.write("short.wav", wave_bytes(0.4));
    dir.write("bg.wav", wave_bytes(1.0));
    ASSERT_EQ(player.Initialize(), 1);
  }
  void TearDown() override
  {
    // The player lets go of its sources while the sound system is still open. A test may already
    // have shut it down; a second Shutdown just returns 0.
    player.Shutdown();
    soun.SOUND_done();
    soun.has_sound = 0;
    zarvex_log_stop();
  }
  static int queued(unsigned source)
  {
    // OpenAL leaves the value alone when a query fails, so -1 would show up as a wrong count. The
    // count includes buffers already played but not yet taken off the queue.
    ALint n = -1;
    al.alGetSourcei(source, AL_BUFFERS_QUEUED, &n);
    return n;
  }
  static float offset_s(unsigned source)
  {
    // The offset counts frames from the start of the whole queue, so dividing by rate gives
    // seconds only for waves made at that rate.
    ALint frame = -1;
    al.alGetSourcei(source, AL_SAMPLE_OFFSET, &frame);
    return static_cast<float>(frame) / rate;
  }
  static std::vector<std::string> errors()
  {
    // Returns the error lines in the order they were logged, without their 7-character prefix. The
    // log keeps growing during a test, so a test that wants only the later errors clears it first.
    std::vector<std::string> out;
    for (const std::string& l : gVecDebugLog)
      if (l.rfind("E/ATC: ", 0) == 0) out.push_back(l.substr(7));
    return out;
  }
  temp_dir dir;
  std::string voice;
  ATCAudio player;
};

TEST_F(atc_audio, samples_queue_back_to_back_and_missing_ones_are_logged)
{
  // The -1 shows that a command with nothing to play is refused without writing the duration.
  float d = -1.0f;
  EXPECT_EQ(player.PlayCommand("", "", voice, &d), 0);
  EXPECT_EQ(player.PlayCommand("   ", "", voice, &d), 0);
  EXPECT_EQ(d, -1.0f);

  // Extra blanks between names are skipped. The missing file adds no time and does not stop the
  // one after it: 0.5 + 0.25 = 0.75 s.
  ASSERT_EQ(player.PlayCommand(" half.wav  gone.wav quarter.wav ", "", voice, &d), 1);
  EXPECT_FLOAT_EQ(d, 0.75f);
  EXPECT_EQ(queued(player.speechSource), 2);
  EXPECT_EQ(queued(player.backgroundSource), 0);  // no background named
  EXPECT_EQ(errors(), std::vector<std::string>{"Tried playing a wave file that doesn't exist: 'gone.wav'"});
  EXPECT_EQ(player.IsPlaying(nullptr), 1);

  // While it plays, the next command queues behind it, with no background.
  ASSERT_EQ(player.PlayCommand("quarter.wav quarter.wav", "bg.wav", voice, &d), 1);
  // The duration covers the new command alone, 0.25 + 0.25, not the speech still waiting ahead of
  // it.
  EXPECT_FLOAT_EQ(d, 0.5f);
  EXPECT_EQ(queued(player.speechSource), 4);
  EXPECT_EQ(queued(player.backgroundSource), 0);
}

TEST_F(atc_audio, the_background_covers_the_speech_and_ends_with_it)
{
  // Copies of the 1 s background are added until they cover the speech, and the surplus is skipped
  // at the start so that both end together. For 2.5 s of speech that is 3 copies starting 3 - 2.5
  // = 0.5 s in; for 0.4 s it is 1 copy starting 0.6 s in.
  const struct {
    const char* speech;
    int copies;
    float start_s;
  } rows[] = {{"long.wav", 3, 0.5f}, {"short.wav", 1, 0.6f}};
  for (const auto& r : rows) {
    // Each row needs a fresh player, because a command that queues behind running speech gets no
    // background.
    ATCAudio p;
    ASSERT_EQ(p.Initialize(), 1);
    float d = 0.0f;
    ASSERT_EQ(p.PlayCommand(r.speech, "bg.wav", voice, &d), 1);
    EXPECT_EQ(queued(p.backgroundSource), r.copies) << r.speech;
    // The device may have played a few milliseconds since.
    EXPECT_NEAR(offset_s(p.backgroundSource), r.start_s, 0.1f) << r.speech;
  }
  // A background whose format claims no bytes per second could never
  // cover the speech: it is dropped rather than queued for ever.
  std::string still = wave_bytes(1.0);
  still.replace(28, 4, std::string(4, '\0'));
  dir.write("still.wav", still);
  float d = 0.0f;
  {
    ATCAudio p;
    ASSERT_EQ(p.Initialize(), 1);
    ASSERT_EQ(p.PlayCommand("short.wav", "still.wav", voice, &d), 1);
    EXPECT_EQ(queued(p.backgroundSource), 0);
  }
  // A missing background is logged but does not hold back the speech, which keeps its full 0.4 s.
  ASSERT_EQ(player.PlayCommand("short.wav", "nobg.wav", voice, &d), 1);
  EXPECT_EQ(errors(), std::vector<std::string>{"Tried playing a background wave file that doesn't exist: 'nobg.wav'"});
  EXPECT_FLOAT_EQ(d, 0.4f);
}

TEST_F(atc_audio, silence_clock)
{
  xtim.total_running_time = 20.0f;
  // Nothing is playing, so this marks 20 as the start of the silence, and at 23 the silence is 3 s
  // long.
  player.UpdateSilenceDuration();
  xtim.total_running_time = 23.0f;
  float s = -1.0f;
  EXPECT_EQ(player.IsPlaying(&s), 0);
  EXPECT_FLOAT_EQ(s, 3.0f);
  // A refused command leaves the clock; a played one stops it at once.
  EXPECT_EQ(player.PlayCommand(" ", "", voice, nullptr), 0);
  EXPECT_FLOAT_EQ(player.silenceStart, 20.0f);
  ASSERT_EQ(player.PlayCommand("half.wav", "", voice, nullptr), 1);
  EXPECT_EQ(player.IsPlaying(&s), 1);
  EXPECT_EQ(s, 0.0f);
  // An update during speech must not start the clock: silenceStart stays 0 although the running
  // time is 23.
  player.UpdateSilenceDuration();
  EXPECT_EQ(player.silenceStart, 0.0f);
}

TEST_F(atc_audio, without_a_device_it_plays_nothing)
{
  ATCAudio off;
  // Initialize fails without sound, and every later call on that player returns 0 and leaves the
  // duration alone. The fixture's own player was initialized before this, so it still has
  // something to shut down, once.
  soun.has_sound = 0;
  EXPECT_EQ(off.Initialize(), 0);
  float d = -1.0f;
  EXPECT_EQ(off.PlayCommand("half.wav", "", voice, &d), 0);
  EXPECT_EQ(d, -1.0f);
  EXPECT_EQ(off.IsPlaying(nullptr), 0);
  EXPECT_EQ(off.Shutdown(), 0);
  EXPECT_EQ(player.Shutdown(), 1);
  EXPECT_EQ(player.Shutdown(), 0);
}

TEST_F(atc_audio, wave_files_as_read)
{
  // The real data tag is spoiled and a new one put in the last four bytes, where no size field can
  // follow it.
  std::string last4 = wave_bytes(0.1);
  last4.replace(last4.find("data"), 4, "dxta");
  last4 += "data";
  std::string zero = wave_bytes(0.1);
  // Cut right after the data tag, then given a size of 0 and two stray bytes, so the chunk is
  // found but holds no samples.
  zero.resize(zero.find("data") + 4);
  put(zero, 0, 4);
  zero += "xx";
  // The bits and channels are those of the OpenAL buffer, not of the file: 24-bit samples come out
  // as 16-bit. For malformed files they are not checked.
  const struct {
    const char* name;
    std::string bytes;
    int result, bits, channels;
  } rows[] = {
      {"mono16.wav", wave_bytes(0.1), 1, 16, 1},
      {"stereo8.wav", wave_bytes(0.1, 2, 8), 1, 8, 2},
      {"mono24.wav", wave_bytes(0.1, 1, 24), 1, 16, 1},
      {"float.wav", wave_bytes(0.1, 1, 32, 3), atc_wav_malformed, 0, 0},
      {"text.wav", "hello there, no header here", atc_wav_malformed, 0, 0},
      {"riffonly.wav", "RIFF....AVIXfmt ", atc_wav_malformed, 0, 0},
      {"lastfour.wav", last4, atc_wav_malformed, 0, 0},
      {"zero.wav", zero, atc_wav_malformed, 0, 0},
  };
  captured_log log;
  for (const auto& r : rows) {
    dir.write(r.name, r.bytes);
    unsigned bytes = 0, per_sec = 0, frames = 0, buffer = 0;
    ASSERT_EQ(ATCAudio::LoadWavFile(r.name, voice, &bytes, &per_sec, &frames, &buffer), r.result) << r.name;
    if (r.result != 1) continue;
    ALint bits = 0, channels = 0;
    al.alGetBufferi(buffer, AL_BITS, &bits);
    al.alGetBufferi(buffer, AL_CHANNELS, &channels);
    EXPECT_EQ(bits, r.bits) << r.name;
    EXPECT_EQ(channels, r.channels) << r.name;
    EXPECT_EQ(frames, 800u) << r.name;
    // The byte rate is still the file's own, even where the samples were converted. The fifth
    // letter of the name picks out mono24.wav, which gives 8000 * 3 = 24000; stereo8.wav gives
    // 8000 * 2 * 1 = 16000.
    EXPECT_EQ(per_sec, static_cast<unsigned>(rate * r.channels * (r.name[4] == '2' ? 3 : r.bits / 8))) << r.name;
    // A loaded buffer belongs to the caller, who has to delete it.
    al.alDeleteBuffers(1, &buffer);
  }
  const std::string text = log.text();
  EXPECT_NE(text.find("The sound file is not a PCM file! It must be! float.wav"), std::string::npos) << text;
  EXPECT_NE(text.find("This is not a RIFF file. text.wav"), std::string::npos);
  EXPECT_NE(text.find("This is not a WAVE file. riffonly.wav"), std::string::npos);
  EXPECT_NE(text.find("WAVE file has no data chunk. lastfour.wav"), std::string::npos);
  EXPECT_NE(text.find("The sound-file data chunk has no data. zero.wav"), std::string::npos);
  // Samples lie beside the voice file; a path ending in '/' names its
  // parent, and a path without a folder finds nothing.
  const std::string folder = dir.path().string();
  // These look for mono16.wav, which the loop above has written into the folder. The sub folder is
  // never created; with the closing slash its parent is searched, without a slash after voice.txt
  // it is sub itself.
  const struct {
    std::string voice_path;
    int result;
  } paths[] = {{folder + "/voice.txt", 1}, {folder + "/sub/", 1}, {folder + "/sub/voice.txt", 0}, {"voice.txt", 0}};
  for (const auto& p : paths) {
    unsigned buffer = 0;
    EXPECT_EQ(ATCAudio::LoadWavFile("mono16.wav", p.voice_path, nullptr, nullptr, nullptr, &buffer), p.result)
        << p.voice_path;
    if (buffer != 0) al.alDeleteBuffers(1, &buffer);
  }
  // A malformed file is skipped and the rest of the transmission plays.
  float d = 0.0f;
  EXPECT_EQ(player.PlayCommand("text.wav half.wav", "", voice, &d), 1);
  EXPECT_FLOAT_EQ(d, 0.5f);
}

// What the radio hands the player, read back from the names it reports
// missing: clicks around the speech, callsign first, and a background only
// under others' transmissions.
TEST_F(atc_audio, a_transmission_sounds_in_its_order)
{
  test_aircraft user;
  user.callsign = "N1";
  user.tx_freq = 11830;
  user.ops = atc_ops_props;
  gP0Aircraft = &user;
  ATCController tower{0};
  tower.SetRole(atc_ControllerRole_Twr);
  tower.Frequencies() = {11830};
  // A digit has a different sample by its place: runway 34 is .3beg then .4end, and the callsign
  // N1 closes with .1end. Only the two microphone clicks name waves that exist, so every other
  // sample leaves an error line in the order it was tried.
  const std::string lines = R"(ALIAS_TEXT .clrTO(%r) = runway %r cleared for takeoff
ALIAS_WAVE .clrTO(%r) = runway.wav .rwy(%r) cleared.wav
ALIAS_TEXT .n() = N
ALIAS_WAVE .n() = november.wav
ALIAS_TEXT .1end() = 1
ALIAS_WAVE .1end() = one.wav
ALIAS_TEXT .3beg() = 3
ALIAS_WAVE .3beg() = three.wav
ALIAS_TEXT .4end() = 4
ALIAS_WAVE .4end() = four.wav
ALIAS_WAVE .micOpen() = half.wav
ALIAS_WAVE .micClose() = quarter.wav
ALIAS_WAVE .bgWave() = tower_bg.wav
ALIAS_WAVE .bgProp() = prop_bg.wav
)";
  test_voice_fill(tower.Voice(), lines, voice);
  test_voice_fill(user.voice, lines, voice);
  ATCAudio* before = gAudio;
  // The radio plays through this shared pointer, so the fixture's player has to stand in for it
  // before Transmit.
  gAudio = &player;
  ATCRadio radio;
  ATCTxon clr(&tower, &user);
  clr.ClearedTakeoff("34");
  float t = 0.0f;
  ASSERT_TRUE(radio.Transmit(&tower, clr, &t));
  EXPECT_FLOAT_EQ(t, 0.75f);  // the two clicks; the words are missing
  EXPECT_EQ(queued(player.speechSource), 2);
  // The background comes last because it is tried after the speech. It is the tower's own;
  // prop_bg.wav is not asked for although the user flies a prop.
  const std::vector<std::string> want = {
      "Tried playing a wave file that doesn't exist: 'november.wav'",
      "Tried playing a wave file that doesn't exist: 'one.wav'",
      "Tried playing a wave file that doesn't exist: 'runway.wav'",
      "Tried playing a wave file that doesn't exist: 'three.wav'",
      "Tried playing a wave file that doesn't exist: 'four.wav'",
      "Tried playing a wave file that doesn't exist: 'cleared.wav'",
      "Tried playing a background wave file that doesn't exist: 'tower_bg.wav'",
  };
  EXPECT_EQ(errors(), want);

  // The user's readback, once the clearance has ended: no background.
  gVecDebugLog.clear();
  // Restarting the player drops the clearance still queued on it, so the readback starts on a
  // silent channel.
  player.Shutdown();
  ASSERT_EQ(player.Initialize(), 1);
  ATCTxon rb = clr.MakeAcfResponse(&user);
  ASSERT_TRUE(radio.Transmit(&tower, rb, &t));
  // The readback turns the order round: the instruction first and the callsign at the end.
  const std::vector<std::string> rb_want = {
      "Tried playing a wave file that doesn't exist: 'runway.wav'",
      "Tried playing a wave file that doesn't exist: 'three.wav'",
      "Tried playing a wave file that doesn't exist: 'four.wav'",
      "Tried playing a wave file that doesn't exist: 'cleared.wav'",
      "Tried playing a wave file that doesn't exist: 'november.wav'",
      "Tried playing a wave file that doesn't exist: 'one.wav'",
  };
  EXPECT_EQ(errors(), rb_want);
  // Both shared pointers lead to objects that end with this test, so neither may keep its value.
  gAudio = before;
  gP0Aircraft = nullptr;
}

}  // namespace
