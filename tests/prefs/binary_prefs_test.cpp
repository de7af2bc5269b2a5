/*
 * Checks the binary preference file, a 5-byte header followed by a state block, 973 bytes in all.
 * pref.IO_sta writes it from the global settings when its second argument is 1 and loads it back
 * when that is 0. The tests pin field offsets, byte order, which files are refused, and what a
 * failed write leaves behind. state_bytes gives a snapshot of the settings, so comparing two of
 * them shows whether a load changed anything.
 */
#include <cmath>
#include <limits>

#include "apt/apt_tables.h"
#include "placement/reset_flt.h"
#include "prefs/goodway.h"
#include "sta_fixture.h"
#include "systems/navi.h"
#include "systems/otto.h"

namespace {

const std::string binary_file = prefs_path + "Zarvex Binary.prf";

class BinaryPrefs : public sta_test {};

TEST_F(BinaryPrefs, WritesTheHeaderAndStateBlockAt973Bytes)
{
  stg.num_acf = 3;
  otto.heading_mag = 271.5f;
  geoid.radius = 6378145.0;
  ASSERT_EQ(pref.IO_sta(pref_binary, 1, "ignored"), 1);
  const std::vector<unsigned char> b = bytes_of(binary_file);
  ASSERT_EQ(b.size(), 973u);
  // The first byte names the byte order, 'i' for little-endian, and the version follows as a
  // 32-bit number at offset 1.
  EXPECT_EQ(b[0], 'i');
  EXPECT_EQ(le32_at(b, 1), 3);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&b[5])), "KSEA");
  // The airport field takes 500 bytes, from 5 to 504, and its last byte is zero when the name is
  // short.
  EXPECT_EQ(b[5 + 499], 0);
  double radius = 0;
  // Offset 517 is not aligned for a double, so the bytes are copied out and not read through a
  // cast pointer.
  std::memcpy(&radius, &b[517], 8);
  EXPECT_EQ(radius, 6378145.0);
  float heading = 0;
  std::memcpy(&heading, &b[761], 4);
  EXPECT_EQ(heading, 271.5f);
  // The marker 12345 sits at 965 and the aircraft count at 969. The count's four bytes end the
  // file at 973.
  EXPECT_EQ(le32_at(b, 965), 12345);
  EXPECT_EQ(le32_at(b, 969), 3);
  // The data goes to a temporary name first, which must be gone after a successful save.
  EXPECT_FALSE(std::filesystem::exists(full(binary_file + ".tmp")));
}

TEST_F(BinaryPrefs, ReadsBackWhatWasWrittenInEitherByteOrder)
{
  stg.num_acf = 5;
  xtim.zulu_time_sec = 4321.5f;
  navi.nav_freq[2] = 11130;
  otto.altitude_mode = 6;
  sta_carried.vnav_armed = 1;  // a value no owner keeps travels too
  ASSERT_EQ(pref.IO_sta(pref_binary, 1, ""), 1);
  const std::string written = state_bytes();
  const std::vector<unsigned char> little = bytes_of(binary_file);

  // The same settings are loaded once as written and once with the fields swapped to big-endian.
  for (bool big : {false, true}) {
    SCOPED_TRACE(big ? "a" : "i");
    put_bytes(binary_file, big ? to_big_endian(little, 0) : little);
    // Every setting compared below is spoiled first, so a load that did nothing could not pass.
    stg.num_acf = 1;
    xtim.zulu_time_sec = 0;
    navi.nav_freq[2] = 0;
    otto.altitude_mode = 0;
    sta_carried = sta_block{};
    stls.start_apt = "LFPG";
    ASSERT_EQ(pref.IO_sta(pref_binary, 0, ""), 1);
    EXPECT_EQ(state_bytes(), written);
    EXPECT_EQ(stg.num_acf, 5);
    EXPECT_EQ(navi.nav_freq[2], 11130);
  }
}

TEST_F(BinaryPrefs, AnIdentifierFillingAll500BytesReadsWhole)
{
  ASSERT_EQ(pref.IO_sta(pref_binary, 1, ""), 1);
  std::vector<unsigned char> b = bytes_of(binary_file);
  // Fills bytes 5 to 504 and leaves no terminating zero, so the reader has to stop at the end of
  // the field by itself.
  std::fill(b.begin() + 5, b.begin() + 505, 'Q');
  put_bytes(binary_file, b);
  ASSERT_EQ(pref.IO_sta(pref_binary, 0, ""), 1);
  EXPECT_EQ(stls.start_apt, std::string(500, 'Q'));
}

// Every file that is refused leaves every setting as it was.
TEST_F(BinaryPrefs, ShortOrCorruptFilesAreRefusedAndChangeNothing)
{
  stg.num_acf = 2;
  ASSERT_EQ(pref.IO_sta(pref_binary, 1, ""), 1);
  const std::vector<unsigned char> good = bytes_of(binary_file);
  // Copies the good file and changes a single field, so each case is refused for one reason only.
  auto with_i32 = [&](std::size_t at, std::int32_t v) {
    std::vector<unsigned char> b = good;
    std::memcpy(&b[at], &v, 4);
    return b;
  };
  auto with_radius = [&](double v) {
    std::vector<unsigned char> b = good;
    std::memcpy(&b[517], &v, 8);
    return b;
  };
  struct bad_case {
    const char* why;
    std::vector<unsigned char> bytes;
  };
  // The cuts end inside the header, the block and the final count. The other cases break one value
  // each: the order byte, the version, the aircraft count, the planet or the radius. The counts 0
  // and 21 lie just outside what is accepted.
  const std::vector<bad_case> cases = {
      {"empty", {}},
      {"header only", {good.begin(), good.begin() + 5}},
      {"cut inside the block", {good.begin(), good.begin() + 900}},
      {"cut inside a field", {good.begin(), good.end() - 2}},
      {"first byte", [&] { auto b = good; b[0] = 'x'; return b; }()},
      {"version 4", with_i32(1, 4)},
      {"no aircraft", with_i32(969, 0)},
      {"21 aircraft", with_i32(969, 21)},
      {"negative aircraft", with_i32(969, -3)},
      {"planet 7", with_i32(513, 7)},
      {"zero radius", with_radius(0.0)},
      {"negative radius", with_radius(-1.0)},
      {"radius not a number", with_radius(std::numeric_limits<double>::quiet_NaN())},
      {"infinite radius", with_radius(std::numeric_limits<double>::infinity())},
  };
  // A distinct current state that a wrongly applied file would disturb.
  stg.num_acf = 7;
  stls.start_apt = "EGLL";
  xtim.zulu_time_sec = 99.0f;
  const std::string before = state_bytes();
  for (const bad_case& c : cases) {
    SCOPED_TRACE(c.why);
    put_bytes(binary_file, c.bytes);
    EXPECT_EQ(pref.IO_sta(pref_binary, 0, ""), 0);
    // Comparing the whole snapshot catches a load that sets some fields before it meets the bad
    // one.
    EXPECT_EQ(state_bytes(), before);
  }
  // A file that does not exist is refused in the same way.
  std::filesystem::remove(full(binary_file));
  EXPECT_EQ(pref.IO_sta(pref_binary, 0, ""), 0);
  EXPECT_EQ(state_bytes(), before);
}

TEST_F(BinaryPrefs, AWrongMarkerIsAccepted)
{
  ASSERT_EQ(pref.IO_sta(pref_binary, 1, ""), 1);
  std::vector<unsigned char> b = bytes_of(binary_file);
  // Changes the low byte of 12345 (0x3039) to give 0x307f. The load must still succeed, so the
  // marker is written but not required.
  b[965] = 0x7f;
  put_bytes(binary_file, b);
  EXPECT_EQ(pref.IO_sta(pref_binary, 0, ""), 1);
}

TEST_F(BinaryPrefs, NothingIsWrittenWhileSavingIsOff)
{
  ASSERT_EQ(pref.IO_sta(pref_binary, 1, ""), 1);
  const std::vector<unsigned char> old = bytes_of(binary_file);
  // A different count would show up in the bytes if the file were rewritten.
  stg.num_acf = 9;
  stg.save_preferences = 0;
  EXPECT_EQ(pref.IO_sta(pref_binary, 1, ""), 0);
  EXPECT_EQ(bytes_of(binary_file), old);
}

TEST_F(BinaryPrefs, AFailedWriteKeepsTheOldFile)
{
  ASSERT_EQ(pref.IO_sta(pref_binary, 1, ""), 1);
  const std::vector<unsigned char> old = bytes_of(binary_file);
  // The temporary name is taken by a folder, so the new file cannot be made.
  std::filesystem::create_directories(full(binary_file + ".tmp"));
  stg.num_acf = 9;
  EXPECT_EQ(pref.IO_sta(pref_binary, 1, ""), 0);
  EXPECT_EQ(bytes_of(binary_file), old);
}

// A disk that fills up after the file was opened: the write is reported as
// failed, the old file stays and no temporary file is left.
TEST_F(BinaryPrefs, AWriteThatFailsPartWayIsReported)
{
  // Linux offers this device, which opens normally but fails each write as if the disk were full.
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  ASSERT_EQ(pref.IO_sta(pref_binary, 1, ""), 1);
  const std::vector<unsigned char> old = bytes_of(binary_file);
  // Opening the temporary name follows the link, so the open succeeds and the failure comes only
  // while writing.
  std::filesystem::create_symlink("/dev/full", full(binary_file + ".tmp"));
  stg.num_acf = 9;
  EXPECT_EQ(pref.IO_sta(pref_binary, 1, ""), 0);
  EXPECT_EQ(bytes_of(binary_file), old);
  // is_symlink looks at the link itself; exists would follow it to the device.
  EXPECT_FALSE(std::filesystem::is_symlink(full(binary_file + ".tmp")));
  ASSERT_FALSE(alerts.alerts().empty());
  EXPECT_EQ(alerts.alerts().back().kind, t_warn);
}

// The airport flown from is where the next start goes; the start position
// and the reverse flag go to the next placement.
TEST_F(BinaryPrefs, TheCurrentAirportAndStartChoiceComeBackAsTheNextStart)
{
  // The airport table is a global, so it is put back at the end along with the current index.
  const std::vector<vec_apt_struct> saved = vec_apt;
  vec_apt.assign(2, vec_apt_struct{});
  std::memcpy(vec_apt[0].icao, "KSEA", 4);
  std::memcpy(vec_apt[1].icao, "KBOS", 4);
  // Index 1 selects KBOS, so the file must name the current airport and not the earlier start
  // airport.
  stg.current_apt = 1;
  reset_flt.rwy = 2;
  reset_flt.backwards = 1;
  ASSERT_EQ(pref.IO_sta(pref_binary, 1, ""), 1);
  const std::vector<unsigned char> b = bytes_of(binary_file);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&b[5])), "KBOS");
  EXPECT_EQ(le32_at(b, 505), 2);
  EXPECT_EQ(le32_at(b, 509), 1);

  // Cleared so that the values expected below can only come from the file.
  reset_flt.rwy = reset_flt.backwards = 0;
  ASSERT_EQ(pref.IO_sta(pref_binary, 0, ""), 1);
  EXPECT_EQ(stls.start_apt, "KBOS");
  EXPECT_EQ(reset_flt.rwy, 2);
  EXPECT_EQ(reset_flt.backwards, 1);
  vec_apt = saved;
  stg.current_apt = 0;
}

}  // namespace
