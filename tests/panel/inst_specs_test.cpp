// The instrument spec files: the shipped files as the loader reads
// them, where a file is looked for, and how its lines are read.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "panel/inst_specs.h"
#include "shell/shell_globals.h"
#include "support/temp_dir.h"
#include "utl/xmap.h"
#include "veh/veh.h"

namespace {

// The spec tables hold paths without this prefix; the loader adds it when it falls back from the
// aircraft's own copy.
constexpr const char* shared = "Resources/bitmaps/";
constexpr const char* turn_file = "cockpit/standard six/turn slip/turn.txt";
constexpr const char* fuel_file = "cockpit/fuel/fuel_linear_GA.txt";

// A test's own install folder, with the user aircraft at acf below it.
class SpecFiles : public ::testing::Test {
 protected:
  void SetUp() override
  {
    // The vehicle list may still be empty when this test runs alone, and veh[0] is written below.
    if (veh.empty()) veh.resize(1);
    app_path = dir.str();
    // The folder part of this path, Aircraft/Test/, is where the loader looks for the aircraft's
    // own copies.
    veh[0].acf_path_rel = "Aircraft/Test/Test.acf";
  }
  // Reads the per-type file at path as type's file with pairs pairs.
  static void read(int type, const std::string& path, int pairs)
  {
    // A new scanner for each read, so no text or position is left over from the file before.
    xmap_class s;
    init_cus_specs(&s, type, path, pairs);
  }
  temp_dir dir;
};

std::size_t at(int entry, int line, int lines_per_entry) { return static_cast<std::size_t>(entry * lines_per_entry + line); }

}  // namespace

TEST(SpecTables, SizesAndList)
{
  EXPECT_EQ(cus_dat_1.size(), 912u);
  EXPECT_EQ(cus_dat12.size(), 912u);
  // 46 is 23 tapes of two lines, and 247 is 19 digit window entries of 13 lines. The tic arrays
  // hold one value per entry.
  EXPECT_EQ(t_bot_tape.size(), 46u);
  EXPECT_EQ(s_lft_scroll.size(), 247u);
  EXPECT_EQ(sma_tic_scroll.size(), 19u);
  EXPECT_EQ(big_tic_scroll.size(), 19u);
  // Indexed by pair count, so 6 is the highest count it has room for.
  int by_pairs[7] = {};
  std::set<std::string> paths, types;
  for (const auto& f : type_spec_files) {
    ++by_pairs[f.pair_count];
    paths.insert(f.path);
    types.insert(ins_enum[static_cast<std::size_t>(f.type)]);
  }
  EXPECT_EQ(by_pairs[1], 56);
  EXPECT_EQ(by_pairs[2], 119);
  EXPECT_EQ(by_pairs[4], 11);
  EXPECT_EQ(by_pairs[6], 6);
  // 56 + 119 + 11 + 6 is 192 as well, so each type has one file of its own.
  EXPECT_EQ(types.size(), 192u);
  for (const auto& t : tape_spec_files) paths.insert(t.path);
  for (const auto& d : digit_window_files) paths.insert(d.path);
  // The 192 type files plus 23 tapes and 19 digit windows make 234. Two entries sharing a path
  // would lower the number.
  EXPECT_EQ(paths.size(), 234u);
}

// The files the build writes into the install folder are all found and
// accepted, and hold tapes, windows and gauges that draw.
TEST(SpecTables, ShippedFilesLoad)
{
  // This test doesn't use the fixture, because it reads the real install folder, so it sets up the
  // vehicle and app_path itself.
  if (veh.empty()) veh.resize(1);
  app_path = std::string(ZV_INSTALL_DIR) + "/";
  veh[0].acf_path_rel = "Aircraft/General Aviation/Pipit 4/Pipit 4.acf";
  std::vector<std::string> all;
  for (const auto& t : tape_spec_files) all.push_back(t.path);
  for (const auto& d : digit_window_files) all.push_back(d.path);
  for (const auto& f : type_spec_files) all.push_back(f.path);
  xmap_class s;
  for (const auto& p : all) {
    // open_ins_file changes its path argument from the table's path to the one it opened, so it
    // gets a copy and p stays usable for the comparison.
    std::string path = p;
    // The return value is the version number from the file's second line.
    EXPECT_EQ(open_ins_file(&s, &path), 870) << p;
    EXPECT_EQ(path, shared + p);
  }

  init_tapes_specs();
  for (int e = 0; e < tape_spec_count; ++e)
    for (int l = 0; l < tape_spec_files[static_cast<std::size_t>(e)].lines; ++l) {
      // Just the lines an entry really has are checked. The unused slots of a one-line tape
      // needn't hold a bottom below a top.
      const auto i = at(e, l, tape_spec_lines);
      EXPECT_LT(t_bot_tape[i], t_top_tape[i]) << e;
      EXPECT_LT(v_bot_tape[i], v_top_tape[i]) << e;
    }
  // Tape 6 is the altimeter, and its two lines land in slots 12 and 13.
  EXPECT_FLOAT_EQ(v_bot_tape[12], 950.0f);  // the altimeter's hectopascal window
  EXPECT_FLOAT_EQ(v_top_tape[13], 31.2f);   // and its inch window
  EXPECT_NE(misc1_tape[12], 0.0f);
  EXPECT_NE(misc1_tape[13], 0.0f);
  for (int e = 0; e < digit_window_count; ++e)
    for (int l = 0; l < digit_window_files[static_cast<std::size_t>(e)].window_lines; ++l) {
      const auto i = at(e, l, digit_window_lines);
      EXPECT_LT(s_lft_scroll[i], s_rgt_scroll[i]) << e << " " << l;
      EXPECT_LT(t_bot_scroll[i], t_top_scroll[i]) << e << " " << l;
    }
  // These entries are the glass tapes, whose files carry four more values after the window lines.
  for (int e = 11; e <= 14; ++e) {
    EXPECT_GT(sma_tic_scroll[static_cast<std::size_t>(e)], 0.0f);
    EXPECT_GT(big_tic_scroll[static_cast<std::size_t>(e)], 0);
    EXPECT_GT(num_mod_scroll[static_cast<std::size_t>(e)], 0);
    EXPECT_GT(scale_scroll[static_cast<std::size_t>(e)], 0.0f);
  }
  // The turn coordinator's ball arc and needle limits.
  EXPECT_FLOAT_EQ(cus_dat_1[inst_ins_turn], 140.0f);
  EXPECT_FLOAT_EQ(cus_dat_2[inst_ins_turn], -22.0f);
  EXPECT_LT(cus_dat_3[inst_ins_turn], cus_dat_4[inst_ins_turn]);
  // Round gauges have range arcs to draw; levers and travels span something.
  for (int t : {inst_asi_adap_GA_nodig, inst_eng_rnd_ENG, inst_eng_rnd_MP, inst_eng_rnd_N1, inst_eng_rnd_EGT,
                inst_eng_rnd_oilT_oilP, inst_eng_rnd_helo, inst_vvi_adap, inst_IOS_asi})
    EXPECT_GT(cus_dat_3[static_cast<std::size_t>(t)], 0.0f) << ins_enum[static_cast<std::size_t>(t)];
  // For these types the first pair is the two ends of a travel, lower end first.
  for (int t : {inst_han_thrott_lin, inst_han_collective, inst_han_flap_act_GA, inst_flap_ind_lin})
    EXPECT_LT(cus_dat_1[static_cast<std::size_t>(t)], cus_dat_2[static_cast<std::size_t>(t)]) << t;
  EXPECT_GT(cus_dat_7[inst_ins_HSI_1_GA], 0.0f);  // pixels per dot
  EXPECT_LT(cus_dat_1[inst_console_wpn], cus_dat_3[inst_console_wpn]);
}

TEST_F(SpecFiles, AircraftCopyTakesThePlaceOfTheSharedOneWhateverItsLetterCase)
{
  // The shared file exists too, with other numbers, so reading 5 to 8 proves that the aircraft's
  // copy comes first. That copy also shows that the letter A and version 750 are accepted in the
  // header.
  dir.write(shared + std::string(turn_file), "I\n870\nshared\n1 2\n3 4\n");
  dir.write("Aircraft/Test/Cockpit/Standard Six/turn slip/TURN.txt", "A\n750\nown\n5 6\n7 8\n");
  read(inst_ins_turn, turn_file, 2);
  EXPECT_EQ(cus_dat_1[inst_ins_turn], 5.0f);
  EXPECT_EQ(cus_dat_4[inst_ins_turn], 8.0f);

  xmap_class s;
  std::string path = turn_file;
  EXPECT_EQ(open_ins_file(&s, &path), 750);
  // The path comes back in the spelling that was asked for, not in the letter case found on disk.
  EXPECT_EQ(path, std::string("Aircraft/Test/") + turn_file);
}

TEST_F(SpecFiles, RefusedAircraftCopyFallsBackToTheSharedFile)
{
  dir.write(shared + std::string(turn_file), "I\n870\nshared\n1 2\n3 4\n");
  // In turn: a version that isn't accepted, a wrong first letter, an empty file, and a file that
  // ends before its version. Each one must send the loader on to the shared copy.
  for (const char* refused : {"I\n860\nown\n5 6\n7 8\n", "X\n870\nown\n5 6\n7 8\n", "", "I\n"}) {
    dir.write(std::string("Aircraft/Test/") + turn_file, refused);
    // Zeroed each round, or the 1 from the round before would hide a load that read nothing.
    cus_dat_1[inst_ins_turn] = 0;
    read(inst_ins_turn, turn_file, 2);
    EXPECT_EQ(cus_dat_1[inst_ins_turn], 1.0f) << refused;
  }
}

TEST_F(SpecFiles, AircraftWithoutFolderLooksInTheInstallFolderFirst)
{
  // With no folder in the aircraft path there is nothing to put before the spec path, so the
  // aircraft's own copy is looked for directly below the install folder, and the path comes back
  // unchanged.
  veh[0].acf_path_rel = "Test.acf";
  dir.write(fuel_file, "I\n870\nroot\n9 10\n");
  dir.write(shared + std::string(fuel_file), "I\n870\nshared\n1 2\n");
  xmap_class s;
  std::string path = fuel_file;
  EXPECT_EQ(open_ins_file(&s, &path), 870);
  EXPECT_EQ(path, fuel_file);
  // open_ins_file leaves the scanner just past the description line, so the next number read is
  // the first data value.
  EXPECT_EQ(s.TXT_flt_scan(), 9.0f);
}

TEST_F(SpecFiles, LinesAndNumbersAsTheScannerReadsThem)
{
  // Each pair takes one line. Text after its two numbers is skipped, and a missing number reads as
  // 0 instead of being taken from the next line. A minus sign counts even behind the digits, so
  // 12- is -12. A letter adds its character code less that of '0': in 1e5 the e is 101 - 48 = 53,
  // giving (1 * 10 + 53) * 10 + 5 = 635, and x alone is 120 - 48 = 72.
  const struct {
    const char* what;
    const char* text;
    int pairs;
    float expected[4];
  } cases[] = {
      {"comment after the version", "I\n870 the layout of a gauge\nd\n1 2\n3 4\n", 2, {1, 2, 3, 4}},
      {"byte-order mark", "\xEF\xBB\xBFI\n870\nd\n1 2\n3 4\n", 2, {1, 2, 3, 4}},
      {"no description: the first data line is lost", "I\n870\n1 2\n3 4\n", 1, {3, 4, 0, 0}},
      {"extra lines of a one-pair type", "I\n870\nd\n1 2\n3 4\n5 6\n", 1, {1, 2, 0, 0}},
      {"blank lines and comments after the numbers", "I\n\n870\n\nd\n\n1 2 pivot\n\n \n3 4 # arc\n", 2, {1, 2, 3, 4}},
      {"a short line", "I\n870\nd\n1\n3 4\n", 2, {1, 0, 3, 4}},
      {"short file", "I\n870\nd\n1 2\n", 2, {1, 2, 0, 0}},
      {"signs and points", "I\n870\nd\n-12.5 12-\n+.5 1.25\n", 2, {-12.5f, -12, 0.5f, 1.25f}},
      {"letters count as digits", "I\n870\nd\n1e5 x\n", 1, {635, 72, 0, 0}},
      {"tabs and CR LF", "I\r\n870\r\nd\r\n\t1\t2\r\n3 4\r\n", 2, {1, 2, 3, 4}},
  };
  for (const auto& c : cases) {
    dir.write(shared + std::string(turn_file), c.text);
    // A one-pair read leaves the third and fourth arrays alone, so without this they would still
    // hold the numbers of an earlier case.
    for (auto* a : {&cus_dat_1, &cus_dat_2, &cus_dat_3, &cus_dat_4}) (*a)[inst_ins_turn] = 0;
    read(inst_ins_turn, turn_file, c.pairs);
    EXPECT_FLOAT_EQ(cus_dat_1[inst_ins_turn], c.expected[0]) << c.what;
    EXPECT_FLOAT_EQ(cus_dat_2[inst_ins_turn], c.expected[1]) << c.what;
    EXPECT_FLOAT_EQ(cus_dat_3[inst_ins_turn], c.expected[2]) << c.what;
    EXPECT_FLOAT_EQ(cus_dat_4[inst_ins_turn], c.expected[3]) << c.what;
  }
}

TEST_F(SpecFiles, SixPairsFillAllTwelveArraysAndNoMore)
{
  const std::string hsi = "cockpit/standard six/HSIs/HSI_1_BC.txt";
  dir.write(shared + hsi, "I\n870\nd\n1 2\n3 4\n5 6\n7 8\n9 10\n11 12\n13 14\n");
  read(inst_ins_HSI_1_BC, hsi, 9);
  // In the order the file fills them: pair n goes to arrays 2n - 1 and 2n, so array k + 1 must
  // hold the number k + 1.
  const ins_type_floats* arrays[] = {&cus_dat_1, &cus_dat_2, &cus_dat_3, &cus_dat_4,  &cus_dat_5, &cus_dat_6,
                                     &cus_dat_7, &cus_dat_8, &cus_dat_9, &cus_dat10, &cus_dat11, &cus_dat12};
  for (int k = 0; k < 12; ++k) EXPECT_EQ((*arrays[k])[inst_ins_HSI_1_BC], static_cast<float>(k + 1)) << k;
  // Zeroed so that a read that did take place would show up as a 1.
  cus_dat_1[inst_ins_HSI_1_BC] = 0;
  read(inst_ins_HSI_1_BC, hsi, 0);  // no pairs: nothing read
  EXPECT_EQ(cus_dat_1[inst_ins_HSI_1_BC], 0.0f);
}

// An install without any spec file: the cleared and the
// glass-tape values become 0, the rest keep what an earlier load left.
TEST_F(SpecFiles, MissingFilesLeaveZerosOrTheLastLoad)
{
  // Values other than 0 go in first, so that a cleared slot can be told from one left alone.
  cus_dat_1[inst_ins_turn] = 5;
  cus_dat_8[inst_ins_HSI_1_BC] = 5;
  cus_dat_9[inst_ins_HSI_1_BC] = 7;
  t_bot_tape[0] = 4;
  misc1_tape[12] = 4;
  s_lft_scroll[0] = 3;
  sma_tic_scroll[11] = 9;
  big_tic_scroll[12] = 9;
  init_tapes_specs();
  EXPECT_EQ(cus_dat_1[inst_ins_turn], 0.0f);
  EXPECT_EQ(cus_dat_8[inst_ins_HSI_1_BC], 0.0f);
  // The clearing reaches cus_dat_8 but not cus_dat_9, which still has its 7. Window edges are kept
  // in the same way, while the four closing values of a glass tape go to 0.
  EXPECT_EQ(cus_dat_9[inst_ins_HSI_1_BC], 7.0f);
  EXPECT_EQ(t_bot_tape[0], 0.0f);
  EXPECT_EQ(misc1_tape[12], 0.0f);
  EXPECT_EQ(s_lft_scroll[0], 3.0f);
  EXPECT_EQ(sma_tic_scroll[11], 0.0f);
  EXPECT_EQ(big_tic_scroll[12], 0);
}

// A tape or glass-tape file whose header is refused reads as a missing one,
// not from wherever the header check stopped.
TEST_F(SpecFiles, RefusedTapeHeadersReadAsMissingFiles)
{
  // Tape 1 starts at slot 2. If the refused version were ignored, t_top_tape[2] would become 496
  // instead of 0.
  dir.write(shared + std::string(tape_spec_files[1].path), "I\n860\n16 496 40 200\n");
  // The letter Z is refused. Read on regardless, this file would set scale_scroll[12] to 8 and the
  // left edge of window 1 to 1, so the 0 and the 9 expected below rule that out.
  dir.write(shared + std::string(digit_window_files[12].path), "Z\n870\nd\n0 1 0 2\n1 2 0 2\n2 3 0 2\n3 4 0 2\n5\n6\n7\n8\n");
  t_top_tape[2] = 9;
  scale_scroll[12] = 9;
  s_lft_scroll[at(12, 1, digit_window_lines)] = 9;
  init_tapes_specs();
  EXPECT_EQ(t_top_tape[2], 0.0f);
  EXPECT_EQ(scale_scroll[12], 0.0f);
  EXPECT_EQ(s_lft_scroll[at(12, 1, digit_window_lines)], 9.0f);
}

TEST_F(SpecFiles, GlassTapesLoseAWindowLineInTheOldVersion)
{
  const std::string file = shared + std::string(digit_window_files[11].path);  // five windows in 870
  // Four window lines, as version 750 has them. The same text serves both versions, so the fifth
  // line is the one difference in the data.
  const std::string windows = "0 1 0 2\n1 2 0 2\n2 3 0 2\n3 4 0 2\n";
  const std::string tape = "100\n500\n1000\n0.4\n";
  const auto e = at(11, 0, digit_window_lines);

  // The version decides how many window lines are read before the tape values. Reading five here
  // would take the 100 for a window and move each following value up by one.
  dir.write(file, "I\n750\nd\n" + windows + tape);
  init_tapes_specs();
  EXPECT_EQ(s_lft_scroll[e + 3], 3.0f);
  // Slot e + 4 is the fifth window, which a 750 file doesn't have.
  EXPECT_EQ(s_lft_scroll[e + 4], 0.0f);
  EXPECT_FLOAT_EQ(sma_tic_scroll[11], 100.0f);
  EXPECT_EQ(big_tic_scroll[11], 500);
  EXPECT_EQ(num_mod_scroll[11], 1000);
  EXPECT_FLOAT_EQ(scale_scroll[11], 0.4f);

  dir.write(file, "I\n870\nd\n" + windows + "4 5 0 2\n" + tape);
  init_tapes_specs();
  EXPECT_EQ(s_lft_scroll[e + 4], 4.0f);
  EXPECT_EQ(s_rgt_scroll[e + 4], 5.0f);
  // The tape values are the same as before although they now start one line further down.
  EXPECT_FLOAT_EQ(sma_tic_scroll[11], 100.0f);
  EXPECT_EQ(num_mod_scroll[11], 1000);
}

TEST_F(SpecFiles, TheAltimeterTapeHasTwoLinesOfFive)
{
  // The numbers are bottom and top on the texture, bottom and top of the value range, and the
  // misc1 value. Text after the fifth, such as hPa, is ignored, and the sign of -30 is kept.
  dir.write(shared + std::string(tape_spec_files[6].path), "I\n870\nd\n8 488 940 1060 30 hPa\n8 488 27.8 31.2 -30\n");
  init_tapes_specs();
  EXPECT_EQ(t_top_tape[12], 488.0f);
  EXPECT_EQ(misc1_tape[12], 30.0f);
  EXPECT_FLOAT_EQ(v_bot_tape[13], 27.8f);
  EXPECT_EQ(misc1_tape[13], -30.0f);
}
