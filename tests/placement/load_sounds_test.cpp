// The sound slots a load of the user's aircraft fills, and the wave files
// the sound layer accepts for them.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "load_fixture.h"
#include "placement/veh_load_sounds.h"
#include "shell/shared_constants.h"
#include "shell/shell_globals.h"
#include "sound/soun.h"

namespace {

// Checks which wave file ends up in which numbered sound slot, and what happens when a file cannot
// be used. Slots 0 to 47 come in banks of eight, one entry per engine or propeller: engine inside
// and outside, starter inside and outside, propeller inside and outside. The tests first write a
// marker path into the global soun buffers, then load, so a slot that still shows the marker was
// not touched. Later tests build small wave files in memory and put them in the fixture's folders
// to try the search order and each refusal.
const std::string unfilled = "unfilled";

// Must run before the load under test, because the buffers are global and could still hold paths
// from an earlier test.
void mark_all_slots()
{
  for (soun_buffer& b : soun.buffers) b = soun_buffer{unfilled, 0, 0, 0, {}};
}

std::string engine_file(const std::string& name) { return sound_path + "engine/" + name; }

// The aircraft is cleared, read and then built, in that order. Engine number i, counted from 0,
// owns slots i, 8 + i, 16 + i and 24 + i, so the third engine's outside sound is in slot 10.
TEST(LoadSounds, DefaultAirlinerFillsItsEngineAndFixedSlots)
{
  load_fixture fx;
  mark_all_slots();
  veh_class& v = veh[0];
  v.veh_clear(0);
  v.acf_path_rel = acf_path_def;
  ASSERT_EQ(v.IO_veh(0), 1);
  // Counted after the file is read and before the build, so the nine records checked at the end
  // are those the build adds behind the file's own.
  const std::size_t panel_records = v.panl.size();
  ASSERT_EQ(v.build_flight_properties(8), 1);

  const auto path = [](int slot) { return soun.buffers[static_cast<std::size_t>(slot)].path; };
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(path(i), engine_file("ENGINE_HI_BYPASS_JET_inn.wav"));
    EXPECT_EQ(path(8 + i), engine_file("ENGINE_HI_BYPASS_JET_out.wav"));
    EXPECT_EQ(path(16 + i), engine_file("STARTER_JET_inn.wav"));
    EXPECT_EQ(path(24 + i), engine_file("STARTER_JET_out.wav"));
  }
  // No engines 5 to 8 and no propellers: those slots keep what they held.
  for (int i = 4; i < 8; ++i)
    for (int base : {0, 8, 16, 24}) EXPECT_EQ(path(base + i), unfilled);
  for (int s = 32; s < 48; ++s) EXPECT_EQ(path(s), unfilled);
  EXPECT_EQ(path(48), engine_file("afterburner_inn.wav"));
  EXPECT_EQ(path(53), sound_path + "systems/avionics.wav");
  EXPECT_EQ(path(98), sound_path + "alert/stall.wav");
  EXPECT_EQ(path(104), sound_path + "weather/wind.wav");
  EXPECT_EQ(path(122), sound_path + "systems/click.wav");
  for (int s = 48; s <= 110; ++s) EXPECT_NE(path(s), unfilled) << s;
  for (int s = 111; s <= 121; ++s) EXPECT_EQ(path(s), unfilled) << s;
  // Slots 108 to 110 hold one of two thunder sets, and either is accepted. What matters is that
  // they are not mixed: thunder1 in slot 108 requires thunder3 in slot 110, otherwise slot 110
  // must hold thunder6.
  const bool first_set = path(108) == sound_path + "weather/thunder1.wav";
  EXPECT_EQ(path(110), sound_path + (first_set ? "weather/thunder3.wav" : "weather/thunder6.wav"));
  const soun_buffer& stall = soun.buffers[98];
  EXPECT_EQ(stall.channels, 1);
  EXPECT_EQ(stall.sample_rate, 22050);
  EXPECT_EQ(stall.bits, 16);
  EXPECT_GT(stall.pcm.size(), 20000u);
  EXPECT_TRUE(fx.alerts.alerts().empty());

  // The user's panel ends with the reserved head-up and instructor records.
  ASSERT_EQ(v.panl.size(), panel_records + 9);
  const int types[] = {590, 589, 591, 839, 840, 841, 842, 843, 844};
  for (int k = 0; k < 9; ++k) EXPECT_EQ(v.panl[panel_records + k].ins_type, types[k]);
}

// A null means the kind has no such sound: electric and rocket engines have no starter, and kinds
// beyond the known ones have nothing. EXPECT_STREQ matches a null only with another null, so an
// empty name would fail.
TEST(LoadSounds, BaseNamesByKind)
{
  const struct {
    int type;
    const char* engine;
    const char* starter;
  } engines[] = {{0, "ENGINE_RECIPROCATING", "STARTER_RECIP"}, {1, "ENGINE_RECIPROCATING", "STARTER_RECIP"},
                 {2, "ENGINE_TURBOPROP", "STARTER_TURBOPROP"},  {3, "ENGINE_ELECTRIC", nullptr},
                 {4, "ENGINE_LO_BYPASS_JET", "STARTER_JET"},    {5, "ENGINE_HI_BYPASS_JET", "STARTER_JET"},
                 {6, "ENGINE_ROCKET", nullptr},                 {7, "ENGINE_ROCKET", nullptr},
                 {8, "ENGINE_TURBOPROP", "STARTER_TURBOPROP"},  {9, nullptr, nullptr}};
  for (const auto& e : engines) {
    SCOPED_TRACE(e.type);
    EXPECT_STREQ(engine_sound_base(e.type), e.engine);
    EXPECT_STREQ(starter_sound_base(e.type), e.starter);
  }
  const char* props[] = {"PROPELLER_OF_AIRPLANE", "PROPELLER_OF_AIRPLANE", "PROPELLER_OF_AIRPLANE",
                         "PROPELLER_OF_GYRO",     "PROPELLER_OF_AIRPLANE", "PROPELLER_OF_AIRPLANE",
                         "PROPELLER_OF_LIFTFAN",  "PROPELLER_OF_HELO",     nullptr};
  for (int k = 0; k < 9; ++k) EXPECT_STREQ(prop_sound_base(k), props[k]) << k;
}

// With one engine and one propeller, just the first slot of each of the six banks may change; the
// neighbour at base + 1 must still hold the marker.
TEST(LoadSounds, PistonSingleFillsOnlyItsOwnEngineSlots)
{
  load_fixture fx;
  mark_all_slots();
  veh_class& v = veh[0];
  v.veh_clear(0);
  v.acf_path_rel = pipit_path;
  ASSERT_EQ(v.IO_veh(0), 1);
  fill_acf_sound_slots(v);
  for (int base : {0, 8, 16, 24, 32, 40}) {
    EXPECT_NE(soun.buffers[static_cast<std::size_t>(base)].path, unfilled) << base;
    EXPECT_EQ(soun.buffers[static_cast<std::size_t>(base + 1)].path, unfilled) << base;
  }
  EXPECT_EQ(soun.buffers[32].path, engine_file("PROPELLER_OF_AIRPLANE_inn.wav"));
  EXPECT_EQ(soun.buffers[16].path, engine_file("STARTER_RECIP_inn.wav"));
}

// Lowest byte first, as wave files store numbers: le(40, 4) gives the bytes 40, 0, 0, 0.
std::string le(std::uint32_t v, int bytes)
{
  std::string s;
  for (int i = 0; i < bytes; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
  return s;
}

// The chunk body is 16 bytes (2 + 2 + 4 + 4 + 2 + 2). The byte rate and block size are fixed for
// 16-bit mono, 22050 x 2 = 44100, whatever channels and bits are passed; the refusal cases need
// just the format or the bits to differ.
std::string fmt_chunk(int format, int channels, int bits)
{
  return "fmt " + le(16, 4) + le(format, 2) + le(channels, 2) + le(22050, 4) + le(44100, 4) + le(2, 2) +
         le(bits, 2);
}

// A small good wave file.
std::string tiny_wave() { return "RIFF" + le(40, 4) + "WAVE" + fmt_chunk(1, 1, 16) + "data" + le(4, 4) + "abcd"; }

TEST(SoundFillBuffer, AircraftOwnFileComesFirst)
{
  load_fixture fx;
  // The RIFF size of 40 in tiny_wave counts what follows it: 4 for "WAVE", 24 for the fmt chunk
  // and 12 for the data chunk with its 4 bytes.
  const std::string wav = tiny_wave();
  // The aircraft's file by its own name, then by the slot's stem, then the
  // stem without its side, then the simulator's.
  fx.add_file("Aircraft/Own/sounds/engine/own engn2_inn.wav", wav);
  fx.add_file("Aircraft/Own/sounds/engine/engn2_inn.wav", wav);
  fx.add_file("Aircraft/Own/sounds/engine/engn3.wav", wav);
  fx.add_file("Aircraft/Own/sounds/alert/stall.wav", wav);
  soun.user_acf_folder = "Aircraft/Own/";
  soun.user_acf_name = "own";
  // Slot 1 is the second engine inside, so its stem is engn2_inn. Both that file and the one with
  // the aircraft's name in front exist, and the named one wins.
  soun.SOUND_fill_buffer(1, "engine/", "ENGINE_RECIPROCATING_inn.wav");
  soun.SOUND_fill_buffer(10, "engine/", "ENGINE_RECIPROCATING_out.wav");
  // Slot 9 is the second engine outside. The aircraft has engn2_inn.wav but neither engn2_out.wav
  // nor engn2.wav, so the simulator's file is used; the other side's sound never stands in.
  soun.SOUND_fill_buffer(9, "engine/", "ENGINE_RECIPROCATING_out.wav");
  soun.SOUND_fill_buffer(98, "alert/", "stall.wav");
  EXPECT_EQ(soun.buffers[1].path, "Aircraft/Own/sounds/engine/own engn2_inn.wav");
  EXPECT_EQ(soun.buffers[10].path, "Aircraft/Own/sounds/engine/engn3.wav");
  EXPECT_EQ(soun.buffers[9].path, engine_file("ENGINE_RECIPROCATING_out.wav"));
  EXPECT_EQ(soun.buffers[98].path, "Aircraft/Own/sounds/alert/stall.wav");
  // The rotating slots take the whole path and never the aircraft's files.
  EXPECT_EQ(soun.SOUND_fill_buffer(115, "alert/", "stall.wav"), 0);
  EXPECT_EQ(soun.SOUND_fill_buffer(115, "", "Aircraft/Own/sounds/alert/stall.wav"), 1);
  EXPECT_TRUE(fx.alerts.alerts().empty());
  // soun outlives the test, and a folder left set here would make later tests look for this
  // aircraft's files.
  soun.user_acf_folder.clear();
  soun.user_acf_name.clear();
}

TEST(SoundFillBuffer, UnreadableFilesAlertAndKeepTheSlot)
{
  load_fixture fx;
  // A valid data chunk, so that each case using it fails for its header alone. In huge.wav the fmt
  // chunk claims 0xFFFFFFF0 bytes from offset 20; added in 32 bits that wraps round to 4, so the
  // size has to be checked against the file without overflowing.
  const std::string data = "data" + le(4, 4) + std::string(4, '\1');
  const struct {
    std::string file;
    std::string contents;
    std::string alert;
  } cases[] = {
      {"short.wav", "RIF", "This is not a RIFF file."},
      {"riff.wav", "RIFX" + le(4, 4) + "WAVE", "This is not a RIFF file."},
      {"wave.wav", "RIFF" + le(4, 4) + "AVI ", "This is not a WAVE file."},
      {"nofmt.wav", "RIFF" + le(16, 4) + "WAVE" + data, "WAVE file has no fmt chunk."},
      {"nodata.wav", "RIFF" + le(28, 4) + "WAVE" + fmt_chunk(1, 1, 16), "WAVE file has no data chunk."},
      {"adpcm.wav", "RIFF" + le(40, 4) + "WAVE" + fmt_chunk(2, 1, 16) + data, "The sound file is not a PCM file!"},
      {"bits.wav", "RIFF" + le(40, 4) + "WAVE" + fmt_chunk(1, 1, 24) + data, "The sound file is not a PCM file!"},
      {"huge.wav", "RIFF" + le(40, 4) + "WAVE" + "fmt " + le(0xFFFFFFF0u, 4) + data, "WAVE file has no fmt chunk."},
  };
  // Marked once and not again between cases: a single refusal that altered the slot would fail
  // that case and those after it.
  soun.buffers[60] = soun_buffer{unfilled, 0, 0, 0, {}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    fx.add_file(sound_path + "test/" + c.file, c.contents);
    const std::size_t before = fx.alerts.alerts().size();
    soun.SOUND_fill_buffer(60, "test/", c.file);
    // Exactly one alert per bad file. ASSERT stops here if there is none, before back() is called
    // on what could be an empty list.
    ASSERT_EQ(fx.alerts.alerts().size(), before + 1);
    EXPECT_EQ(fx.alerts.alerts().back().lines[0], c.alert);
    EXPECT_EQ(fx.alerts.alerts().back().lines[1], sound_path + "test/" + c.file);
    EXPECT_EQ(soun.buffers[60].path, unfilled);
  }
  soun.SOUND_fill_buffer(60, "test/", "absent.wav");
  EXPECT_EQ(fx.alerts.alerts().back().lines[0], "Cannot open a certain sound file!");
  // A folder by a sound's name is no more readable than a missing file.
  std::filesystem::create_directories(app_path + sound_path + "test/folder.wav");
  soun.SOUND_fill_buffer(60, "test/", "folder.wav");
  EXPECT_EQ(fx.alerts.alerts().back().lines[0], "Cannot open a certain sound file!");
  EXPECT_EQ(soun.buffers[60].path, unfilled);

  // A data chunk cut short is refused rather than played in part.
  fx.add_file(sound_path + "test/cut.wav",
              "RIFF" + le(60, 4) + "WAVE" + fmt_chunk(1, 1, 16) + "data" + le(1000, 4) + std::string(6, '\2'));
  // The chunk claims 1000 bytes and the file holds 6.
  soun.SOUND_fill_buffer(60, "test/", "cut.wav");
  EXPECT_EQ(fx.alerts.alerts().back().lines[0], "The sound-file data chunk has no data.");
  EXPECT_EQ(soun.buffers[60].path, unfilled);
}

}  // namespace
