/*
 * Checks the binary reader from its layout tables up to whole files. The layout tests compare
 * field tables and block plans with fixed sizes and offsets. The others build files in memory,
 * read them into a mirror and compare fields across versions and byte orders, including the path
 * through the scanner. The failure tests require a refused file to return 0 and leave a log
 * message.
 */
#include <gtest/gtest.h>

#include "utl/xmap.h"
#include "utl/file_header.h"
#include "v9_fixture.h"
#include "veh/veh.h"
#include "veh/veh_v9/veh_v9_file_plan.h"

namespace {

// Adds up the field widths of a table. A missing or wrongly sized field changes the sum, and would
// shift the fields after it when a record is read.
std::uint32_t table_bytes(std::span<const v9_field> t)
{
  std::uint32_t n = 0;
  for (const v9_field& f : t) n += f.bytes();
  return n;
}

TEST(V9Layout, RecordSizesAndCountsAreThoseOfTheFormat)
{
  EXPECT_EQ(table_bytes(v9_block_fields), 157144u);
  EXPECT_EQ(table_bytes(v9_engn_prop_fields), 160u);
  EXPECT_EQ(table_bytes(v9_wing_fields), 2228u);
  EXPECT_EQ(table_bytes(v9_part_fields), 12004u);
  EXPECT_EQ(table_bytes(v9_gear_fields), 108u);
  EXPECT_EQ(table_bytes(v9_door_fields), 452u);
  EXPECT_EQ(table_bytes(v9_att_fields), 72u);
  EXPECT_EQ(table_bytes(v9_slid_fields), 160u);
  EXPECT_EQ(table_bytes(v9_panl_fields), 1424u);

  const auto v = v9_mirror();
  ASSERT_EQ(v9_test_file(941, false).read(*v), 1);
  EXPECT_EQ(v->engn_prop.size(), 8u);
  EXPECT_EQ(v->wing.size(), 56u);
  EXPECT_EQ(v->part.size(), 95u);
  EXPECT_EQ(v->gear.size(), 10u);
  EXPECT_EQ(v->wpna.size(), 24u);
  EXPECT_EQ(v->door.size(), 20u);
  EXPECT_EQ(v->sbrk.size(), 4u);
  EXPECT_EQ(v->obja.size(), 24u);
  EXPECT_EQ(v->slid.size(), 24u);
  EXPECT_EQ(v->wpn.size(), 25u);
  EXPECT_EQ(v->obj.size(), 24u);
}

// First file byte of each record block, as the format places them.
TEST(V9Layout, BlocksStartAtTheFileOffsetsOfEachVersion)
{
  struct row {
    int version;
    std::vector<std::size_t> starts;  // in plan order
    std::size_t end;
  };
  // Version 900 has no sliders, 901 puts them after the panel records, and from 902 they come
  // before. Version 1001 drops two blocks, so it has eight starts.
  const std::vector<row> rows = {
      {900, {157149, 158429, 283197, 1423577, 1424657, 1426385, 1435425, 1437233, 1438961}, 1853345},
      {901, {157149, 158429, 283197, 1423577, 1424657, 1426385, 1435425, 1437233, 1438961, 1853345}, 1857185},
      {902, {157149, 158429, 283197, 1423577, 1424657, 1426385, 1435425, 1437233, 1438961, 1442801},
       1442801 + 800 * 1424},
      {941, {157149, 158429, 283197, 1423577, 1424657, 1426385, 1435425, 1437233, 1438961, 1442801},
       1442801 + 7 * 1424},
      {1001, {157149, 158429, 283197, 1423577, 1424657, 1433697, 1435505, 1439345}, 1439345 + 7 * 1424},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.version);
    // The 7 counts only from version 920 on: 900 and 901 still end after 291 panel records and 902
    // after 800.
    const std::vector<v9_file_block> plan = v9_file_plan(r.version, 7);
    ASSERT_EQ(plan.size(), r.starts.size());
    std::size_t at = 5 + 157144;
    for (std::size_t i = 0; i < plan.size(); ++i) {
      EXPECT_EQ(at, r.starts[i]) << "block " << i;
      // Advancing by the plan's own counts and sizes makes one wrong entry show in the blocks
      // after it. For example, 8 engine records of 160 bytes lead from 157149 to 158429.
      at += static_cast<std::size_t>(plan[i].count) * plan[i].record_bytes;
    }
    // The plan's byte total includes the leading block of 157144 bytes but not the five-byte
    // header.
    EXPECT_EQ(5 + v9_plan_bytes(plan), r.end);
  }
}

// Recognisable values at known places of every block, written in the byte
// order under test.
void fill(v9_test_file& f)
{
  using b = v9_at_block;
  f.text(f.blk(0x3f4), "N12345");            // tail number
  f.text(f.blk(0x714), "notes kept in order");  // notes
  f.f32(f.blk(0x82c), 61.5f);                 // minimum control speed
  f.i32(f.blk(0x274c), 2);                    // engines
  // Descriptions take 40 bytes each, and 94 is the last of 95 parts. Many values here sit in the
  // last record of their block, where a wrong count or record size shows.
  f.text(f.blk(0x21d44 + 40 * 94), "tail cone");  // description of part 94
  f.u8(f.blk(0x25938 + 94), 1);               // part 94 invisible
  f.f32(f.rec(b::engn, 1) + 60, 310.0f);      // engine mass
  f.text(f.rec(b::wing, 3) + 12, "naca2412.afl");
  f.text(f.rec(b::wing, 3) + 132, "naca0012.afl");
  f.u8(f.rec(b::wing, 3) + 280, 1);           // reversed control
  f.u8(f.rec(b::part, 94) + 12003, 7);        // last locked byte of the last part
  f.f32(f.rec(b::gear, 9) + 48, -4.25f);
  f.f32(f.rec(b::door, 19) + 404, 90.0f);
  f.f32(f.rec(b::sbrk, 3) + 440, 0.5f);
  if (f.has(b::wpna)) f.text(f.rec(b::wpna, 23), "bomb.obj");
  if (f.has(b::obja)) f.i32(f.rec(b::obja, 0) + 44, 3);
  if (f.has(b::slid)) f.text(f.rec(b::slid, 23) + 8, "sim/custom/slider");
  f.i32(f.rec(b::panl, 2) + 1024, 42);
  // A size other than 0 keeps the record from losing its type in the conversion of generic
  // instruments.
  f.f32(f.rec(b::panl, 2) + 1028, 1.0f);
  // The two bytes differ, so a missed swap would read 0x3412.
  f.i16(f.rec(b::panl, 2) + 1042, 0x1234);
  f.text(f.rec(b::panl, 2) + 1184, "yaw damper");
}

// The parameter is the file version.
class V9ByteOrder : public ::testing::TestWithParam<int> {};

TEST_P(V9ByteOrder, FilesOfBothOrdersGiveTheSameMirror)
{
  const int version = GetParam();
  v9_test_file little(version, false), big(version, true);
  fill(little);
  fill(big);
  const auto a = v9_mirror(), b = v9_mirror();
  ASSERT_EQ(little.read(*a), 1);
  ASSERT_EQ(big.read(*b), 1);

  for (const veh_class_v9* v : {a.get(), b.get()}) {
    EXPECT_EQ(v->blk.text(0x3f4, 40), "N12345");
    EXPECT_EQ(v->blk.text(0x714, 240), "notes kept in order");
    EXPECT_EQ(v->blk.f32(0x82c), 61.5f);
    EXPECT_EQ(v->blk.text(0x21d44 + 40 * 94, 40), "tail cone");
    EXPECT_EQ(v->blk.u8(0x25938 + 94), 1);
    EXPECT_EQ(v->engn_prop[1].f32(60), 310.0f);
    EXPECT_EQ(v->wing[3].text(12, 40), "naca2412.afl");
    EXPECT_EQ(v->wing[3].text(132, 40), "naca0012.afl");
    EXPECT_EQ(v->wing[3].u8(280), 1);
    EXPECT_EQ(v->part[94].u8(12003), 7);
    EXPECT_EQ(v->gear[9].f32(48), -4.25f);
    EXPECT_EQ(v->door[19].f32(404), 90.0f);
    EXPECT_EQ(v->sbrk[3].f32(440), 0.5f);
    // The mirror keeps its 24 records even when the version has no such block in the file; they
    // then read as empty.
    EXPECT_EQ(v->wpna[23].text(0, 40), little.has(v9_at_block::wpna) ? "bomb.obj" : "");
    EXPECT_EQ(v->obja[0].i32(44), little.has(v9_at_block::obja) ? 3 : 0);
    EXPECT_EQ(v->slid[23].text(8, 148), little.has(v9_at_block::slid) ? "sim/custom/slider" : "");
    EXPECT_EQ(v->panl[2].i16(1042), 0x1234);
    EXPECT_EQ(v->panl[2].text(1184, 20), "yaw damper");
    // The type written into the record does not count in version 900, which takes it from arrays
    // in the leading block.
    if (version >= 902) {
      EXPECT_EQ(v->panl[2].i32(1024), 42);
    }
  }
  // Compares whole records, so fields not named above are covered too. Only values whose bytes are
  // not all alike can reveal a missed swap.
  EXPECT_EQ(std::memcmp(a->blk.raw(), b->blk.raw(), v9_block_bytes), 0);
  for (std::size_t i = 0; i < a->panl.size(); ++i)
    ASSERT_EQ(std::memcmp(a->panl[i].raw(), b->panl[i].raw(), v9_panl_bytes), 0) << "panel record " << i;
  for (std::size_t i = 0; i < a->wing.size(); ++i)
    ASSERT_EQ(std::memcmp(a->wing[i].raw(), b->wing[i].raw(), v9_wing_bytes), 0) << "wing " << i;
}

INSTANTIATE_TEST_SUITE_P(Versions, V9ByteOrder,
                         ::testing::ValuesIn(std::vector<int>{900, 901, 902, 920, 941, 1000, 1001}));

TEST(V9Read, PanelRecordCountsFollowTheVersion)
{
  const auto v = v9_mirror();
  ASSERT_EQ(v9_test_file(902, false).read(*v), 1);
  EXPECT_EQ(v->panl.size(), 800u);
  // The file holds 0 in this field, as the fixture writes a count only from 920 on, so the reader
  // has to supply the 800.
  EXPECT_EQ(v->blk.i32(0x25d80), 800);
  EXPECT_EQ(v->blk.i32(0x25d84), 400);

  // Version 900: 291 records from the file, the rest defaults; the types
  // come from the block's arrays, not from the records.
  v9_test_file old(900, false);
  // The 5 is a decoy: the 17 from the block's array must win. Index 290 is the last record the
  // file holds.
  old.i32(old.rec(v9_at_block::panl, 290) + 1024, 5);
  old.i32(old.blk(0x148c + 4 * 290), 17);
  old.f32(old.blk(0x193c + 4 * 290), 2.0f);
  old.f32(old.blk(0x1dec + 4 * 290), 100.0f);
  old.f32(old.blk(0x229c + 4 * 290), 200.0f);
  ASSERT_EQ(old.read(*v), 1);
  ASSERT_EQ(v->panl.size(), 800u);
  EXPECT_EQ(v->panl[290].i32(1024), 17);
  EXPECT_EQ(v->panl[290].f32(1028), 2.0f);
  EXPECT_EQ(v->panl[290].f32(1032), 100.0f);
  EXPECT_EQ(v->panl[290].f32(1036), 200.0f);
  EXPECT_EQ(v->panl[291].i32(1024), -1);
  // A zeroed record would give 0 here, so the 3 shows that the tail is filled with defaults.
  EXPECT_EQ(v->panl[799].i32(920), 3);

  // The same mirror is read into again and has to shrink from 800 records to 3.
  v9_test_file newer(920, false, 3);
  newer.append("PROP\tinst/2/comment\tthird\n");
  std::size_t used = 0;
  ASSERT_EQ(newer.read(*v, &used), 1);
  EXPECT_EQ(v->panl.size(), 3u);
  EXPECT_EQ(v->panl[2].comment, "third");
  // The count used covers the property text as well as the blocks, without the header.
  EXPECT_EQ(used, newer.body_size());
}

TEST(V9Read, ReadsThroughTheScannerPastTheHeader)
{
  temp_dir dir;
  for (const bool big : {false, true}) {
    v9_test_file f(1000, big, 1);
    f.text(f.blk(0x3f4), "G-ABCD");
    f.append("PROP\tcockpit/lights/spotlight_ref_1\tsim/custom/spot\nnot a property line");
    xmap_class scanner(f.save(dir, big ? "a.acf" : "i.acf").string());
    // Has to come before the read, which needs the version found here. The byte order is not
    // passed on, so the read depends on the scanner for it.
    const int version = scanner.check_file(ouf_type_binary, veh_versions_9);
    ASSERT_EQ(version, 1000);
    const auto v = v9_mirror();
    ASSERT_EQ(v->read_v9_veh(scanner, version), 1);
    EXPECT_EQ(v->blk.text(0x3f4, 40), "G-ABCD");
    EXPECT_EQ(v->spotlight_ref[1], "sim/custom/spot");
    // The scanner is left at the first line that is no property, so the remaining text is still
    // there for the caller.
    EXPECT_EQ(std::string(scanner.cur, scanner.end), "not a property line");
  }
}

TEST(V9Read, ShortOrCorruptFilesAreRefusedAndLogged)
{
  struct row {
    const char* what;
    int version;
    int panels;
    std::size_t cut;  // bytes taken off the end
    std::int32_t count_in_file;
  };
  // With no panel records a 1001 file has 1439345 bytes, and the cut leaves the header and half of
  // the leading block. The huge count would need about 3.06e12 bytes, more than 32 bits can hold,
  // so the size check must not wrap.
  const row rows[] = {
      {"one byte short of the panel records", 941, 3, 1, 3},
      {"one byte short of the sliders of 901", 901, 0, 1, 0},
      {"one byte short of 900", 900, 0, 1, 0},
      {"the block cut in half", 1001, 0, 1439345 - 5 - 157144 / 2, 0},
      {"a negative panel count", 1000, 0, 0, -1},
      {"more panel records than the file holds", 1000, 2, 0, 3},
      {"a huge panel count", 920, 0, 0, 0x7fffffff},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    // Made anew for each row, so a message from an earlier row cannot satisfy the check.
    captured_log log;
    const auto v = v9_mirror();
    // The mirror is filled from a good file first, so that the checks at the end can show a
    // refused read leaves its contents alone.
    v9_test_file good(1000, false, 1);
    good.text(good.blk(0x3f4), "KEPT");
    ASSERT_EQ(good.read(*v), 1);

    v9_test_file f(r.version, false, r.panels);
    // Overrides the count the fixture wrote, letting the stated number differ from the records
    // present.
    if (r.version >= 920) f.i32(f.blk(0x25d80), r.count_in_file);
    f.truncate(r.cut);
    EXPECT_EQ(f.read(*v), 0);
    EXPECT_NE(log.text().find("Binary aircraft file"), std::string::npos);
    EXPECT_EQ(v->blk.text(0x3f4, 40), "KEPT");
    EXPECT_EQ(v->panl.size(), 1u);
  }
}

TEST(V9Read, AnUnlistedVersionIsRefused)
{
  captured_log log;
  v9_test_file f(941, false);
  const auto v = v9_mirror();
  // Calls the reader directly because the fixture's read passes the file's own version. The bytes
  // are a complete 941 file, which leaves the number 950 as the reason for the refusal.
  EXPECT_EQ(v->read_v9_veh(f.body(), f.body_size(), false, 950), 0);
  EXPECT_NE(log.text().find("version 950"), std::string::npos);
}

}  // namespace
