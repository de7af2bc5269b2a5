/*
 * Checks how IO_wpn() writes weapon files and reads them back, down to single byte offsets. Most
 * tests write the small bomb from file_bomb(), then compare the raw bytes or read the file into a
 * fresh wpn_class, sometimes after altering the bytes with slurp() and spit(). The file holds
 * other units than memory does, so values come back converted, and some are derived or replaced
 * according to the weapon's kind. File lookups depend on the global app_path, which the fixture
 * points at a temporary folder.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "shell/shell_globals.h"
#include "sim/file_gone.h"
#include "support/temp_dir.h"
#include "utl/le_bytes.h"
#include "veh/veh.h"
#include "veh/veh_slots.h"
#include "weapons/wpn.h"
#include "weapons/wpn_file_layout.h"

namespace {

// A small design in file units: a bomb of 500 lb with one fin pair.
wpn_class file_bomb()
{
  wpn_class w;
  w.type = wpn_agb_free_fall;
  w.total_weapon_mass_max = 500.0f;
  w.fuel_warhead_mass_max = 190.0f;
  w.added_mass = 40.0f;
  w.cgY = 0.0f;
  w.cgZ = 3.0f;
  w.mis_thrust[1] = 1000.0f;
  w.mis_duration[1] = 2.0f;
  w.bul_area = 10.0f;
  w.fin_long_arm[0] = 7.0f;
  w.fin_semilen[0] = 1.0f;
  w.fin_dihed[0][1] = 90.0f;
  std::strcpy(w.fin_afl_name[0], "fin.afl");
  std::strcpy(w.obj_name, "bomb.obj");
  // The attachment point has the same z as the centre of gravity and lies 0.5 ft off it in y, so
  // after reading z_wpn_att() is 0 and y_wpn_att() is 0.5 * 0.3048 = 0.1524 m.
  w.body.part_y = 0.5f;
  w.body.part_z = 3.0f;
  w.body.geo_xyz[2][3][2] = 1.0f;
  // A single odd value away from the start of the array shows up a wrong offset or row length when
  // the raw bytes are checked.
  w.body.locked[1][2] = 7;
  w.body.s_dim = 20;
  return w;
}

// A file that cannot be opened gives an empty vector, so a failed write shows up as a wrong size
// in the caller.
std::vector<unsigned char> slurp(const std::string& path)
{
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Truncating matters where a test replaces an existing file: no bytes of a longer old one may
// remain, as the length decides whether a file is accepted.
void spit(const std::string& path, const std::vector<unsigned char>& bytes)
{
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Gives each test its own install folder by redirecting app_path, and puts the old value back
// afterwards so that tests outside this fixture are not affected. path() builds full names inside
// that folder.
class WeaponFile : public ::testing::Test {
 protected:
  void SetUp() override
  {
    saved_ = app_path;
    app_path = dir_.str();
    veh_make_slots();
  }
  void TearDown() override { app_path = saved_; }
  std::string path(const std::string& name) const { return (dir_.path() / name).string(); }

  temp_dir dir_;
  std::string saved_;
};

}  // namespace

TEST_F(WeaponFile, TheFileIsTheHeaderAndTheImageFieldByField)
{
  wpn_class w = file_bomb();
  ASSERT_EQ(w.IO_wpn(1, 0, 0, path("b.wpn"), 1), 1);
  const std::vector<unsigned char> bytes = slurp(path("b.wpn"));
  // One byte for the byte order, four for the version and 13056 for the image make 13061, so the
  // image starts at byte 5.
  ASSERT_EQ(bytes.size(), 13061u);
  EXPECT_EQ(bytes[0], 'i');
  EXPECT_EQ(UTL_get_le32(&bytes[1]), 800u);
  const unsigned char* image = &bytes[5];
  EXPECT_EQ(UTL_get_le32(image + 0), static_cast<std::uint32_t>(wpn_agb_free_fall));
  float mass = 0.0f;
  // The number is put together from its bytes and then copied into a float, so the check depends
  // neither on the machine's byte order nor on alignment.
  const std::uint32_t bits = UTL_get_le32(image + 60);
  std::memcpy(&mass, &bits, 4);
  EXPECT_EQ(mass, 500.0f);
  EXPECT_STREQ(reinterpret_cast<const char*>(image + 224), "fin.afl");
  EXPECT_STREQ(reinterpret_cast<const char*>(image + 12748), "bomb.obj");
  EXPECT_EQ(image[656 + 11644 + 1 * 18 + 2], 7) << "the body's locked flags at their offset";
  // The last text starts at 12748 and takes 40 bytes, which leaves 268 bytes from 12788 to the end
  // of the image.
  for (int i = 12788; i < 13056; ++i) ASSERT_EQ(image[i], 0) << "the object handle and the unused tail are zeros";
}

// The file dialog names files relative to the install folder, as the reads
// take them: a save goes there too, not into the working folder.
TEST_F(WeaponFile, AnInstallRelativePathIsWrittenInTheInstallFolder)
{
  std::filesystem::create_directories(dir_.path() / "Weapons");
  wpn_class w = file_bomb();
  ASSERT_EQ(w.IO_wpn(1, 0, 0, "Weapons/b.wpn", 1), 1);
  EXPECT_EQ(slurp(path("Weapons/b.wpn")).size(), 13061u);
  wpn_class r;
  EXPECT_EQ(r.IO_wpn(0, 0, 0, "Weapons/b.wpn", 1), 1);
  EXPECT_EQ(r.type, wpn_agb_free_fall);
}

TEST_F(WeaponFile, ReadingConvertsToMetresKilogramsAndNewtons)
{
  wpn_class w = file_bomb();
  ASSERT_EQ(w.IO_wpn(1, 0, 0, path("b.wpn"), 1), 1);
  wpn_class r;
  ASSERT_EQ(r.IO_wpn(0, 0, 0, path("b.wpn"), 1), 1);
  EXPECT_EQ(r.exists, 1);
  EXPECT_EQ(r.file_ok, 1);
  EXPECT_EQ(r.free_flyer, 1);
  EXPECT_NEAR(r.total_weapon_mass_max, 226.796f, 1e-3f);
  // Reading also sets the running amounts: the current mass starts at the maximum, and the motor's
  // time left at its duration.
  EXPECT_NEAR(r.total_weapon_mass_now, 226.796f, 1e-3f);
  // The factor is 0.4535925 kg times 9.79828 m/s2, about 4.44443 N per pound, so 1000 becomes
  // 4444.43. The usual 4448.2 would fall outside the tolerance.
  EXPECT_NEAR(r.mis_thrust[1], 4444.4265f, 1e-2f);
  EXPECT_NEAR(r.mis_time_left[1], 2.0f, 1e-6f);
  // The file gives square inches: 10 * 0.0254 * 0.0254 = 0.0064516 square metres.
  EXPECT_NEAR(r.bul_area, 0.0064516f, 1e-7f);
  EXPECT_NEAR(r.cgZ, 0.9144f, 1e-5f);
  EXPECT_NEAR(r.z_wpn_att(), 0.0f, 1e-5f) << "the lug at the centre of gravity";
  EXPECT_NEAR(r.y_wpn_att(), 0.1524f, 1e-5f);
  // A fin arm is measured from the centre of gravity once read: 2.1336 - 0.9144 = 1.2192 m.
  EXPECT_NEAR(r.fin_long_arm[0], 7.0f * 0.3048f - 0.9144f, 1e-5f);
  EXPECT_STREQ(r.fin_afl_name[0], "fin.afl");
}

TEST_F(WeaponFile, KindFixUpsOfLasersAndGuns)
{
  wpn_class laser;
  laser.type = wpn_laser;
  // The file says 40 rounds, so the single round expected below must come from the reader's rule
  // for lasers and not from the data.
  laser.bul_rounds_max = 40.0f;
  ASSERT_EQ(laser.IO_wpn(1, 0, 0, path("l.wpn"), 1), 1);
  wpn_class gun;
  gun.type = wpn_gun;
  gun.total_weapon_mass_max = 1.0f;
  gun.cgZ = 9.0f;
  gun.body.part_z = 2.0f;
  ASSERT_EQ(gun.IO_wpn(1, 0, 0, path("g.wpn"), 1), 1);
  wpn_class r;
  ASSERT_EQ(r.IO_wpn(0, 0, 0, path("l.wpn"), 1), 1);
  EXPECT_EQ(r.bul_rounds, 1) << "a laser always has one round";
  EXPECT_EQ(r.free_flyer, 0);
  // Reading into the object that held the laser also shows that a second read replaces the values
  // of the first.
  ASSERT_EQ(r.IO_wpn(0, 0, 0, path("g.wpn"), 1), 1);
  // The gun file leaves this mass at its default and gives 1 lb as the total, so 0.4535925 kg has
  // to come from the total.
  EXPECT_NEAR(r.fuel_warhead_mass_max, 0.4535925f, 1e-6f) << "the whole round leaves the muzzle";
  EXPECT_NEAR(r.cgZ, 2.0f * 0.3048f, 1e-6f) << "a gun's centre of gravity is its attachment point";
  EXPECT_EQ(r.z_wpn_att(), 0.0f);
  EXPECT_EQ(r.Jxx_unitmass, 0.0f);
}

TEST_F(WeaponFile, TheOtherByteOrderReadsTheSameNumbersAndNames)
{
  wpn_class w = file_bomb();
  ASSERT_EQ(w.IO_wpn(1, 0, 0, path("b.wpn"), 1), 1);
  std::vector<unsigned char> bytes = slurp(path("b.wpn"));
  // The same file as a high-byte-first machine writes it: numbers reversed
  // word by word, bytes and texts as they are.
  bytes[0] = 'a';
  // The version is a number too, so it is reversed with the rest: 800 is stored as 20 03 00 00 in
  // hex and becomes 00 00 03 20.
  std::swap(bytes[1], bytes[4]);
  std::swap(bytes[2], bytes[3]);
  for (const wpn_file_field& f : wpn_file_fields) {
    // The reader's own field table tells numbers from bytes and texts. Swapping a text would
    // scramble the names compared at the end.
    if (f.kind != wpn_field_kind::i32 && f.kind != wpn_field_kind::f32) continue;
    for (std::uint32_t i = 0; i < f.count; ++i) {
      unsigned char* p = &bytes[5 + f.offset + 4 * i];
      std::swap(p[0], p[3]);
      std::swap(p[1], p[2]);
    }
  }
  spit(path("be.wpn"), bytes);
  wpn_class a, b;
  ASSERT_EQ(a.IO_wpn(0, 0, 0, path("b.wpn"), 1), 1);
  ASSERT_EQ(b.IO_wpn(0, 0, 0, path("be.wpn"), 1), 1);
  // Exact equality is right here, since both reads start from the same bits and go through the
  // same conversion.
  EXPECT_EQ(b.total_weapon_mass_max, a.total_weapon_mass_max);
  EXPECT_EQ(b.fin_dihed[0][1], a.fin_dihed[0][1]);
  EXPECT_EQ(b.body.s_dim, a.body.s_dim);
  EXPECT_STREQ(b.fin_afl_name[0], "fin.afl");
  EXPECT_STREQ(b.obj_name, "bomb.obj");
}

TEST_F(WeaponFile, BadFilesAreRefusedAndNotTriedAgain)
{
  wpn_class w = file_bomb();
  ASSERT_EQ(w.IO_wpn(1, 0, 0, path("b.wpn"), 1), 1);
  std::vector<unsigned char> bytes = slurp(path("b.wpn"));
  // One missing byte at the end is enough for a refusal; extra bytes are accepted, as the random
  // images below show.
  std::vector<unsigned char> short_file(bytes.begin(), bytes.end() - 1);
  spit(path("short.wpn"), short_file);
  std::vector<unsigned char> old = bytes;
  UTL_put_le32(&old[1], 1);
  spit(path("old.wpn"), old);
  spit(path("junk.wpn"), {'x', 'y'});
  // The four cases are a short image, a wrong version, a file shorter than its header and a name
  // that was not written at all.
  for (const char* name : {"short.wpn", "old.wpn", "junk.wpn", "none.wpn"}) {
    SCOPED_TRACE(name);
    wpn_class r;
    // Set beforehand so that the check below proves a failed read clears the flag.
    r.exists = 1;
    EXPECT_EQ(r.IO_wpn(0, 0, 0, path(name), 1), 0);
    EXPECT_EQ(r.exists, 0);
    EXPECT_EQ(r.file_ok, 0);
    EXPECT_EQ(file_gone(path(name), gone_is_weapon), 1);
  }
  // A listed name is skipped even once the file has become good.
  spit(path("old.wpn"), bytes);
  wpn_class r;
  EXPECT_EQ(r.IO_wpn(0, 0, 0, path("old.wpn"), 1), 0);
}

TEST_F(WeaponFile, TextsAreForceTerminated)
{
  wpn_class w = file_bomb();
  ASSERT_EQ(w.IO_wpn(1, 0, 0, path("b.wpn"), 1), 1);
  std::vector<unsigned char> bytes = slurp(path("b.wpn"));
  // The 160 bytes are four names of 40 with no zero among them, so each must be cut to 39
  // characters and an end mark.
  std::memset(&bytes[5 + 224], 'A', 160);
  std::memset(&bytes[5 + 12748], 'B', 40);
  spit(path("t.wpn"), bytes);
  wpn_class r;
  ASSERT_EQ(r.IO_wpn(0, 0, 0, path("t.wpn"), 1), 1);
  for (const auto& name : r.fin_afl_name) EXPECT_EQ(std::strlen(name), 39u);
  EXPECT_EQ(std::strlen(r.obj_name), 39u);
}

TEST_F(WeaponFile, TheAircraftsOwnWeaponsFolderComesFirst)
{
  std::filesystem::create_directories(dir_.path() / "Aircraft/F/Weapons");
  std::filesystem::create_directories(dir_.path() / "Weapons");
  wpn_class own = file_bomb();
  // The different masses tell which copy was read: 100 lb becomes 45.36 kg, while the shared bomb
  // would give 226.8 kg.
  own.total_weapon_mass_max = 100.0f;
  wpn_class shared = file_bomb();
  ASSERT_EQ(own.IO_wpn(1, 0, 0, path("Aircraft/F/Weapons/b.wpn"), 1), 1);
  ASSERT_EQ(shared.IO_wpn(1, 0, 0, path("Weapons/b.wpn"), 1), 1);
  ASSERT_EQ(shared.IO_wpn(1, 0, 0, path("Weapons/s.wpn"), 1), 1);
  veh[2].acf_path_rel = "Aircraft/F/F.acf";
  wpn_class r;
  // The second argument picks the aircraft whose folder is searched. The last one is 0 for a bare
  // name to look up, where the other tests pass 1 with a path.
  ASSERT_EQ(r.IO_wpn(0, 2, 0, "b.wpn", 0), 1);
  EXPECT_NEAR(r.total_weapon_mass_max, 45.35925f, 1e-4f);
  ASSERT_EQ(r.IO_wpn(0, 2, 0, "s.wpn", 0), 1) << "then the install's folder";
  EXPECT_EQ(r.file_path, "Weapons/s.wpn");
  EXPECT_EQ(r.IO_wpn(0, 2, 0, "../../Weapons/b.wpn", 0), 0) << "a name may not climb out of the folders";
}

// Any bytes after a valid header: the reader never reads past the file and
// never crashes, whatever the numbers say.
TEST_F(WeaponFile, RandomImagesReadSafely)
{
  // The fixed seed gives the same bytes on each run, so a failure can be repeated.
  std::mt19937 gen(7);
  for (int round = 0; round < 20; ++round) {
    // The sizes run through 13061, 13062 and 13063, so up to two trailing bytes are covered as
    // well.
    std::vector<unsigned char> bytes(13061 + round % 3);
    for (auto& b : bytes) b = static_cast<unsigned char>(gen());
    bytes[0] = round % 2 ? 'a' : 'i';
    UTL_put_le32(&bytes[1], 800);
    // In these rounds the version has to be reversed like the other numbers, or the file would be
    // refused at the header and the image not tested.
    if (bytes[0] == 'a') {
      std::swap(bytes[1], bytes[4]);
      std::swap(bytes[2], bytes[3]);
    }
    const std::string p = path("r" + std::to_string(round) + ".wpn");
    spit(p, bytes);
    wpn_class r;
    EXPECT_EQ(r.IO_wpn(0, 0, 0, p, 1), 1);
    EXPECT_LT(std::strlen(r.obj_name), 40u);
  }
}

TEST_F(WeaponFile, TheUsersAircraftReportsItsWeaponsDerivedValues)
{
  const std::filesystem::path dump = dir_.path() / "Cycle Dump.txt";
  cyc.open(dump, std::ios::trunc);
  wpn_class bomb;
  ASSERT_EQ(bomb.IO_wpn(0, 0, 0, std::string(ZV_INSTALL_DIR) + "/Weapons/bomb.wpn", 1), 1);
  wpn_class gun;
  ASSERT_EQ(gun.IO_wpn(0, 0, 0, std::string(ZV_INSTALL_DIR) + "/Weapons/gun.wpn", 1), 1);
  wpn_class other;
  // The second argument is 1 here and 0 for the other two, so the missile belongs to another
  // aircraft and must leave no report.
  ASSERT_EQ(other.IO_wpn(0, 1, 0, std::string(ZV_INSTALL_DIR) + "/Weapons/missile.wpn", 1), 1);
  // Closing writes out what is still buffered; reading the file before that could miss part of the
  // report.
  cyc.close();
  std::ifstream in(dump);
  const std::string text{std::istreambuf_iterator<char>(in), {}};
  EXPECT_NE(text.find("Weapon " + std::string(ZV_INSTALL_DIR) + "/Weapons/bomb.wpn:\n"), std::string::npos);
  EXPECT_NE(text.find("The wetted area                 is "), std::string::npos);
  EXPECT_NE(text.find(" meters from the CG OF THE WEAPON.\n"), std::string::npos);
  EXPECT_NE(text.find("The radius of gyration in yaw   is "), std::string::npos);
  EXPECT_EQ(text.find("gun.wpn"), std::string::npos) << "no report for a gun";
  EXPECT_EQ(text.find("missile.wpn"), std::string::npos) << "only the user's aircraft reports";
  // The report opens with one other character, followed by a rule of at least 100 bytes of 0xA5.
  EXPECT_EQ(text.find(std::string(100, static_cast<char>(0xA5))), 1u);
}
