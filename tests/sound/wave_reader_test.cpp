// The wave reader refuses every malformed file with its reason and keeps
// the samples of good ones; the slot table's rules.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "sound/soun.h"

namespace {

// Lowest byte first, as RIFF stores its numbers: le(1000, 4) gives the bytes E8 03 00 00.
std::string le(std::uint32_t v, int bytes)
{
  std::string s;
  for (int i = 0; i < bytes; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
  return s;
}

// A size above 16 adds that many zero bytes after the fields, so 18 adds two. A smaller size would
// not shorten the body, which is why the 14-byte case is built by hand.
std::string fmt_chunk(int format, int channels, int bits, std::uint32_t size = 16, int rate = 22050)
{
  return "fmt " + le(size, 4) + le(format, 2) + le(channels, 2) + le(rate, 4) + le(rate * channels * bits / 8, 4) +
         le(channels * bits / 8, 2) + le(bits, 2) + std::string(size > 16 ? size - 16 : 0, '\0');
}

// The RIFF length counts the four letters of WAVE as well as the body, but not its own eight-byte
// header.
std::string riff(const std::string& body) { return "RIFF" + le(static_cast<std::uint32_t>(body.size() + 4), 4) + "WAVE" + body; }

std::vector<unsigned char> bytes(const std::string& s) { return {s.begin(), s.end()}; }

// Two 16-bit mono samples, enough for a valid data chunk, so a case that uses it fails for another
// reason.
const std::string samples = "data" + le(4, 4) + std::string(4, '\1');

TEST(WaveReader, MalformedFilesAreRefusedWithTheirReason)
{
  // The huge lengths test the bounds check against wrapping: a fmt body starts at byte 20, and 20
  // + 0xFFFFFFF0 in 32 bits comes to 4, which would look as if it fitted. A data chunk longer than
  // the file is refused, not cut short.
  const struct {
    const char* what;
    std::string file;
    const char* why;
  } cases[] = {
      {"too short", "RIF", "This is not a RIFF file."},
      {"no RIFF", "RIFX" + le(4, 4) + "WAVE", "This is not a RIFF file."},
      {"no WAVE", "RIFF" + le(4, 4) + "AVI ", "This is not a WAVE file."},
      {"no fmt", riff(samples), "WAVE file has no fmt chunk."},
      {"fmt shorter than 16", riff("fmt " + le(14, 4) + std::string(14, '\1') + samples), "WAVE file has no fmt chunk."},
      {"fmt past the end", riff("fmt " + le(0xFFFFFFF0u, 4) + samples), "WAVE file has no fmt chunk."},
      {"no data", riff(fmt_chunk(1, 1, 16)), "WAVE file has no data chunk."},
      {"not PCM", riff(fmt_chunk(2, 1, 16) + samples), "The sound file is not a PCM file!"},
      {"24-bit", riff(fmt_chunk(1, 1, 24) + samples), "The sound file is not a PCM file!"},
      {"no channels", riff(fmt_chunk(1, 0, 16) + samples), "The sound file is not a PCM file!"},
      {"empty data", riff(fmt_chunk(1, 1, 16) + "data" + le(0, 4)), "The sound-file data chunk has no data."},
      {"data past the end", riff(fmt_chunk(1, 1, 16) + "data" + le(1000, 4) + std::string(6, '\2')),
       "The sound-file data chunk has no data."},
      {"data length of 4 GB", riff(fmt_chunk(1, 1, 16) + "data" + le(0xFFFFFFFFu, 4) + std::string(6, '\2')),
       "The sound-file data chunk has no data."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A new buffer for each case, so samples found in it afterwards could only come from the
    // refused file.
    soun_buffer b;
    std::string why;
    EXPECT_FALSE(soun_read_wave(bytes(c.file), b, why));
    EXPECT_EQ(why, c.why);
    EXPECT_TRUE(b.pcm.empty());
  }
}

TEST(WaveReader, ReadsLongFormatsOddChunksAndStereo)
{
  // An 18-byte fmt, a LIST chunk of odd size holding the word "data", then
  // the real samples.
  const std::string list = "LIST" + le(9, 4) + "INFOdata!" + std::string(1, '\0');
  // The LIST size of 9 leaves out its padding byte. A reader that did not skip that byte would
  // look for the next chunk one byte early and miss the real data.
  const std::string file = riff(fmt_chunk(1, 2, 16, 18, 44100) + list + "data" + le(8, 4) + "abcdefgh");
  soun_buffer b;
  std::string why;
  ASSERT_TRUE(soun_read_wave(bytes(file), b, why)) << why;
  EXPECT_EQ(b.channels, 2);
  EXPECT_EQ(b.bits, 16);
  EXPECT_EQ(b.sample_rate, 44100);
  EXPECT_EQ(std::string(b.pcm.begin(), b.pcm.end()), "abcdefgh");
}

TEST(WaveReader, DurationFollowsRateChannelsAndSampleSize)
{
  // Seconds are bytes / (rate * channels * bits / 8): 44100 / (22050 * 2 * 2) = 0.5 for the second
  // case.
  const struct {
    int rate, channels, bits;
    std::size_t bytes;
    float seconds;
  } cases[] = {{22050, 1, 16, 44100, 1.0f}, {22050, 2, 16, 44100, 0.5f}, {8000, 1, 8, 4000, 0.5f}, {8000, 2, 8, 4000, 0.25f}};
  for (const auto& c : cases) {
    // The fields are filled by position, with channels before rate, unlike the order in the table.
    soun_buffer b{"", c.channels, c.rate, c.bits, std::vector<std::uint8_t>(c.bytes)};
    EXPECT_FLOAT_EQ(soun_duration(b), c.seconds) << c.rate << " " << c.channels << " " << c.bits;
  }
}

TEST(SoundSlots, LoopsGroupsAndCockpitOnlySlots)
{
  // Many of these slots sit on either side of a change: 15 loops and 16 does not, 88 plays once
  // and 89 loops, 103 is a warning and 104 weather. A group of -1 means the slot belongs to no
  // slider.
  const struct {
    int slot, loops, group;
    bool inside_only;
  } cases[] = {
      {0, 1, soun_vol_engines, false},   {15, 1, soun_vol_engines, false}, {16, 0, soun_vol_engines, false},
      {32, 1, soun_vol_props, false},    {48, 1, soun_vol_engines, false}, {53, 1, soun_vol_fan, true},
      {55, 0, soun_vol_engines, false},  {56, 1, soun_vol_engines, false}, {58, 0, soun_vol_contact, false},
      {64, 1, soun_vol_contact, false},  {67, 0, soun_vol_warnings, true}, {88, 0, soun_vol_warnings, true},
      {89, 1, soun_vol_warnings, true},  {98, 1, soun_vol_warnings, true}, {103, 0, soun_vol_warnings, true},
      {104, 1, soun_vol_weather, false}, {108, 0, soun_vol_weather, false}, {111, 0, -1, false},
      {121, 0, -1, false},               {122, 0, soun_vol_fan, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.slot);
    EXPECT_EQ(soun_slot_loops(c.slot), c.loops);
    EXPECT_EQ(soun_slot_group(c.slot), c.group);
    EXPECT_EQ(soun_slot_inside_only(c.slot), c.inside_only);
  }
}

TEST(SoundSlots, SlotsOutOfRangeAreIgnored)
{
  // With sound switched on, the zeros below come from the slot number and not from the switch.
  soun.sound_on = 1;
  // One below the first slot, one past the highest, 122, and one far beyond.
  for (int slot : {-1, 123, 1000}) {
    EXPECT_EQ(soun.SOUND_set(slot, 1.0f, 1.0f), 0);
    EXPECT_EQ(soun.SOUND_in_prog(slot), 0);
    EXPECT_EQ(soun.SOUND_fill_buffer(slot, "alert/", "stall.wav"), 0);
    soun.SOUND_stop_one(slot);
  }
}

}  // namespace
