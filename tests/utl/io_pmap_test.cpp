/*
 * Checks the property store that turns typed fields into sorted "P key value" lines and back. A
 * design passes its fields through one io routine; in write mode they land in the props map, which
 * write_to_disk prints, and in read mode read_from_disk fills the map first and the same calls
 * then pick the values out. Further tests pin the edges: conversion of odd text, buffer limits,
 * escapes, prefixes, where the reader stops, memory use and locale. The bare map functions at the
 * end share the idea but not the number format.
 */
#include "utl/io_pmap.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstring>
#include <limits>
#include <sstream>
#include <string>

#include "support/comma_locale.h"
#include "utl/memory_scanner.h"
#include "utl/stl_printf.h"
#include "veh/safe_string.h"

namespace {

// Every value form a design holds, transferred by one routine in either
// direction, as the aircraft's own property code does it.
struct design {
  // Each float stands for one case of the number format: a whole value gets one decimal (3 is
  // "3.0"), others get nine, and infinity is "inf".
  float whole = 0, fraction = 0, half = 0, negative = 0, huge = 0, tiny = 0, infinite = 0;
  int count = 0;
  unsigned char byte = 0;
  char tailnum[8] = "";
  std::string notes;
  float wing_span[3] = {};
  safe_string label;
  // Stays empty in the sample. Empty text produces no line, as the expected output shows.
  std::string empty_text;

  void io(io_pmap_class& pm)
  {
    // Pushes and pops must pair up, or later keys would be filed under the wrong prefix; written()
    // checks this after each run.
    pm.push_prefix("acf");
    pm.io_flt(whole, "_Vmca_kts");
    pm.io_flt(fraction, "_frac");
    pm.io_flt(half, "_half");
    pm.io_flt(negative, "_neg");
    pm.io_flt(huge, "_huge");
    pm.io_flt(tiny, "_tiny");
    pm.io_flt(infinite, "_inf");
    pm.io_int(count, "_count");
    pm.io_byt(byte, "_byte");
    pm.io_cst(tailnum, sizeof tailnum, "_tailnum");
    pm.io_stl(notes, "_notes");
    pm.io_stl(empty_text, "_empty");
    for (int i = 0; i < 3; ++i) {
      // The prefixes join with a slash, so the first turn files its value under
      // "acf/_wing/0/_span".
      pm.push_prefix(stl_printf("_wing/%d", i));
      pm.io_flt(wing_span[i], "_span");
      pm.pop_prefix();
    }
    pm.io_obj(label, "_label");
    pm.pop_prefix();
  }
};

design sample()
{
  design d;
  d.whole = 3;
  d.fraction = 0.1f;
  d.half = 2.5f;
  d.negative = -1234.5625f;
  d.huge = 3.0e38f;
  d.tiny = 0.000123f;
  d.infinite = std::numeric_limits<float>::infinity();
  d.count = -42;
  d.byte = 200;
  std::strcpy(d.tailnum, "N844ZV");
  // A newline, a carriage return, a double blank and a trailing blank: the first two need escapes,
  // the blanks must survive as they are.
  d.notes = "two\nlines\rand  blanks ";
  d.wing_span[0] = 10;
  d.wing_span[1] = 12.25f;
  d.wing_span[2] = -0.5f;
  d.label = safe_string("Left tank");
  return d;
}

// Takes a copy because io binds its fields by reference for both directions.
std::string written(design d)
{
  io_pmap_class pm(IO_write);
  d.io(pm);
  EXPECT_TRUE(pm.saved_prefixes.empty());
  EXPECT_EQ(pm.prefix, "");
  std::ostringstream out;
  pm.write_to_disk(out);
  return out.str();
}

// Fields with no line in the text keep what d brought in, which lets a test pass its own defaults.
design read_back(const std::string& text, design d = design())
{
  // The end word is added here, so callers give property lines alone.
  memory_scanner m(text + "PROPERTIES_END\n");
  io_pmap_class pm(IO_read);
  EXPECT_EQ(pm.read_from_disk(m.x, "PROPERTIES_END"), 1);
  EXPECT_TRUE(m.x.at_end());
  d.io(pm);
  return d;
}

// Sorted by byte, which puts "_V" ahead of the lower-case names. 0.1f shows as 0.100000001 because
// nine decimals reach the float's own error.
const char* const sample_lines =
    "P acf/_Vmca_kts 3.0\n"
    "P acf/_byte 200\n"
    "P acf/_count -42\n"
    "P acf/_frac 0.100000001\n"
    "P acf/_half 2.500000000\n"
    "P acf/_huge 300000000549775575777803994281145270272.0\n"
    "P acf/_inf inf\n"
    "P acf/_label Left tank\n"
    "P acf/_neg -1234.562500000\n"
    "P acf/_notes two\\nlines\\rand  blanks \n"
    "P acf/_tailnum N844ZV\n"
    "P acf/_tiny 0.000123000\n"
    "P acf/_wing/0/_span 10.0\n"
    "P acf/_wing/1/_span 12.250000000\n"
    "P acf/_wing/2/_span -0.500000000\n";

TEST(io_pmap, writes_every_value_form_as_property_lines_in_key_order)
{
  EXPECT_EQ(written(sample()), sample_lines);
}

TEST(io_pmap, every_value_form_reads_back_as_written)
{
  const design in = sample();
  const design out = read_back(written(in));
  EXPECT_EQ(out.whole, in.whole);
  EXPECT_EQ(out.fraction, in.fraction);
  EXPECT_EQ(out.half, in.half);
  EXPECT_EQ(out.negative, in.negative);
  EXPECT_EQ(out.huge, in.huge);
  // Exact only because 0.000123 fits in nine decimals. The format counts decimals, not significant
  // digits, so a sample such as 0.0000123456789 would come back changed.
  EXPECT_EQ(out.tiny, in.tiny);
  EXPECT_EQ(out.infinite, in.infinite);
  EXPECT_EQ(out.count, in.count);
  EXPECT_EQ(out.byte, in.byte);
  EXPECT_STREQ(out.tailnum, in.tailnum);
  EXPECT_EQ(out.notes, in.notes);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(out.wing_span[i], in.wing_span[i]) << i;
  EXPECT_EQ(out.label.str(), in.label.str());
}

TEST(io_pmap, a_nan_is_written_with_nine_decimals_and_reads_back_as_nan)
{
  io_pmap_class w(IO_write);
  float v = std::numeric_limits<float>::quiet_NaN();
  w.io_flt(v, "k");
  // How a NaN prints depends on the C library, so the expected text comes from the same format
  // instead of a literal.
  EXPECT_EQ(w.props["k"], stl_printf("%.9f", static_cast<double>(v)));
  io_pmap_class r(IO_read);
  r.props = w.props;
  float back = 0;
  EXPECT_TRUE(r.io_flt(back, "k"));
  EXPECT_TRUE(std::isnan(back));
}

TEST(io_pmap, missing_and_empty_properties_leave_fields_as_they_were)
{
  design defaults = sample();
  // The text below has no "_empty" line, so this default must last through the read.
  defaults.empty_text = "kept";
  // Only one line: everything else must keep the reader's defaults.
  const design out = read_back("P acf/_count 7\n", defaults);
  EXPECT_EQ(out.count, 7);
  EXPECT_EQ(out.half, defaults.half);
  EXPECT_STREQ(out.tailnum, defaults.tailnum);
  EXPECT_EQ(out.notes, defaults.notes);
  EXPECT_EQ(out.empty_text, "kept");

  io_pmap_class r(IO_read);
  float f = 1.5f;
  int i = 9;
  unsigned char b = 9;
  char c[4] = "abc";
  std::string s = "s";
  // A missing key returns false and leaves the variable alone, which the values checked below
  // confirm.
  EXPECT_FALSE(r.io_flt(f, "none"));
  EXPECT_FALSE(r.io_int(i, "none"));
  EXPECT_FALSE(r.io_byt(b, "none"));
  EXPECT_FALSE(r.io_cst(c, sizeof c, "none"));
  EXPECT_FALSE(r.io_stl(s, "none"));
  EXPECT_EQ(f, 1.5f);
  EXPECT_EQ(i, 9);
  EXPECT_EQ(b, 9);
  EXPECT_STREQ(c, "abc");
  EXPECT_EQ(s, "s");
}

TEST(io_pmap, text_values_are_converted_like_atof_and_atoi)
{
  // Text in, and what each numeric reader makes of it. Conversion stops at the first character
  // that does not fit: "2.5abc" is 2.5 or 2, and "1e3" is 1000 as float but 1 as int. The byte
  // keeps the low eight bits, so 300 gives 300 - 256 = 44 and -1 gives 255.
  const struct {
    const char* text;
    float f;
    int i;
    unsigned char b;
  } cases[] = {
      {"300", 300, 300, 44},   {"-1", -1, -1, 255},   {"3.0", 3, 3, 3},     {"2.5abc", 2.5f, 2, 2},
      {"abc", 0, 0, 0},        {"", 0, 0, 0},         {" 12", 12, 12, 12}, {"1e3", 1000, 1, 1},
      {"-0.25", -0.25f, 0, 0}, {"+7", 7, 7, 7},
  };
  for (const auto& c : cases) {
    io_pmap_class r(IO_read);
    r.props["v"] = c.text;
    // Starting values no row expects, so a zero in the result was really stored.
    float f = -9;
    int i = -9;
    unsigned char b = 9;
    // True even for empty text or text without a number: the key exists, and the value is then
    // zero.
    EXPECT_TRUE(r.io_flt(f, "v"));
    EXPECT_TRUE(r.io_int(i, "v"));
    EXPECT_TRUE(r.io_byt(b, "v"));
    EXPECT_EQ(f, c.f) << c.text;
    EXPECT_EQ(i, c.i) << c.text;
    EXPECT_EQ(b, c.b) << c.text;
  }
}

TEST(io_pmap, fixed_text_buffers_are_cut_and_always_ended)
{
  io_pmap_class r(IO_read);
  r.props["k"] = "ABCDEFGHIJ";
  char buf[10];
  std::memset(buf, 'x', sizeof buf);
  // Told of 8 bytes, it stores seven characters and the NUL. The buffer really has 10, so the 'x'
  // at index 8 shows that nothing went past the given size.
  EXPECT_TRUE(r.io_cst(buf, 8, "k"));
  EXPECT_STREQ(buf, "ABCDEFG");
  EXPECT_EQ(buf[8], 'x');

  // A buffer with no NUL in its size is written up to its size only.
  io_pmap_class w(IO_write);
  // No terminator, so the writer must stop at the size it is given and not search for a NUL.
  char full[4] = {'W', 'X', 'Y', 'Z'};
  w.io_cst(full, sizeof full, "k");
  EXPECT_EQ(w.props["k"], "WXYZ");
}

TEST(io_pmap, escapes_have_no_escape_for_the_backslash)
{
  io_pmap_class w(IO_write);
  std::string path = "C:\\new", two = "two\nlines";
  w.io_stl(path, "path");
  w.io_stl(two, "k");
  std::ostringstream out;
  w.write_to_disk(out);
  // A real newline and a backslash followed by n look the same once written, so the reader cannot
  // tell them apart.
  EXPECT_EQ(out.str(), "P k two\\nlines\nP path C:\\new\n");

  // No end word follows here; the end of the data closes the section as well.
  memory_scanner m(out.str());
  io_pmap_class r(IO_read);
  EXPECT_EQ(r.read_from_disk(m.x, "PROPERTIES_END"), 1);
  EXPECT_EQ(r.props["k"], "two\nlines");
  // The backslash and n came back as one newline, so such a path does not survive a round trip.
  EXPECT_EQ(r.props["path"], "C:\new");
}

TEST(io_pmap, keys_are_in_byte_order)
{
  io_pmap_class w(IO_write);
  std::string v = "1";
  // The keys are chosen to sit on either side of the underscore: 'Z' (0x5A) sorts before '_'
  // (0x5F), which sorts before 'a' (0x61). That also puts "_Vs_kts" ahead of "_Vso_kts".
  for (const char* k : {"acf/_a", "acf/\xC3\xA9", "acf/_Vso_kts", "acf/Z", "acf/_Vs_kts", "acf/z"}) w.io_obj(v, k);
  std::ostringstream out;
  w.write_to_disk(out);
  EXPECT_EQ(out.str(),
            "P acf/Z 1\nP acf/_Vs_kts 1\nP acf/_Vso_kts 1\nP acf/_a 1\nP acf/z 1\nP acf/\xC3\xA9 1\n");
}

TEST(io_pmap, prefixes_stack_and_formats_take_arguments)
{
  io_pmap_class w(IO_write);
  float span = 11;
  w.push_prefix("acf");
  w.push_prefix("_wing/2");
  w.io_flt(span, "_span");
  w.pop_prefix();
  EXPECT_EQ(w.prefix, "acf/");
  int n = 4;
  // A long name shows that formatted keys are not cut to a short buffer.
  const std::string long_name(300, 'n');
  w.io_int(n, "%s/%d,%d", long_name.c_str(), 1, 2);
  w.pop_prefix();
  EXPECT_EQ(w.prefix, "");
  // The stack is already empty, so a spare pop must not fail or invent a prefix.
  w.pop_prefix();  // unmatched: nothing changes
  EXPECT_EQ(w.prefix, "");
  EXPECT_EQ(w.props.count("acf/_wing/2/_span"), 1u);
  EXPECT_EQ(w.props["acf/" + long_name + "/1,2"], "4");
}

TEST(io_pmap, read_from_disk_stops_at_the_end_word_or_a_foreign_line)
{
  // The result is 1 when the section ends with the end word or the data runs out after a property,
  // and 0 when a line is neither. The word must match whole: "PROPERTIES_ENDX" does not count. A
  // lone "P" is foreign, while "P " already stores an entry with an empty key. The texts holding a
  // NUL need their length spelled out.
  const struct {
    std::string text;
    int result;
    // What the scanner has left. A foreign line stays for the caller, without its leading blanks;
    // after the end word, the remainder of its line and any blank space that follows are skipped.
    std::string rest;
    size_t props;
  } cases[] = {
      {"P a 1\nP b  two words  \nPROPERTIES_END\nrest", 1, "rest", 2},
      {"P a 1\r\nPROPERTIES_END  trailing\r\n\r\n  rest", 1, "rest", 1},
      {"P a 1\n  PANEL_2D_BEGIN\nP b 2\n", 0, "PANEL_2D_BEGIN\nP b 2\n", 1},
      {"P a 1\nP\nP b 2\n", 0, "P\nP b 2\n", 1},
      {"P a 1\nPROPERTIES_ENDX\n", 0, "PROPERTIES_ENDX\n", 1},
      {"P a 1\n   ", 1, "", 1},
      {"   ", 0, "", 0},
      {"P a 1\n", 1, "", 1},
      {"", 1, "", 0},
      {"PROPERTIES_END", 1, "", 0},
      {"PROPERTIES_EN", 0, "PROPERTIES_EN", 0},
      {"P", 0, "P", 0},
      {"P ", 1, "", 1},
      {"P k", 1, "", 1},
      {"P k ", 1, "", 1},
      {"P k v", 1, "", 1},
      {std::string("P k\0v\nP j 1\n", 12), 0, "v\nP j 1\n", 1},
      {std::string("P k \0v\n", 7), 0, "v\n", 1},
      {"P a 1\nP a 2\n", 1, "", 1},
  };
  for (const auto& c : cases) {
    memory_scanner m(c.text);
    io_pmap_class r(IO_read);
    EXPECT_EQ(r.read_from_disk(m.x, "PROPERTIES_END"), c.result) << c.text;
    EXPECT_EQ(m.rest(), c.rest) << c.text;
    EXPECT_EQ(r.props.size(), c.props) << c.text;
  }
}

TEST(io_pmap, read_from_disk_makes_room_only_for_what_it_stores)
{
  // Blank lines, inside the section or after it, must not each buy an
  // entry: a hostile file of them would ask for gigabytes.
  const std::string blank_lines(1 << 20, '\n');
  // Over a million blank lines, once inside the section and once after its end. The second row
  // also shows that a property beyond the end word is not taken.
  const struct {
    std::string text;
    size_t props;
  } cases[] = {
      {"P a 1\n" + blank_lines + "P b 2\nPROPERTIES_END\n", 2},
      {"P a 1\nPROPERTIES_END\n" + blank_lines + "P b 2\n", 1},
  };
  for (const auto& c : cases) {
    memory_scanner m(c.text);
    io_pmap_class r(IO_read);
    EXPECT_EQ(r.read_from_disk(m.x, "PROPERTIES_END"), 1);
    // Looks at capacity, since size would be right even if room had been reserved for each line.
    EXPECT_LE(r.props.capacity(), 16u) << c.props;
    EXPECT_EQ(r.props.size(), c.props);
  }
}

TEST(io_pmap, read_from_disk_keeps_value_blanks_and_the_later_duplicate)
{
  // Blanks after the key are skipped, but those that end the value belong to it. A tab separates
  // as well as a blank does.
  memory_scanner m("P a 1\nP b  two words  \nP a 2\nP k \nP\tt\tx\n");
  io_pmap_class r(IO_read);
  EXPECT_EQ(r.read_from_disk(m.x, "PROPERTIES_END"), 1);
  EXPECT_EQ(r.props["a"], "2");
  EXPECT_EQ(r.props["b"], "two words  ");
  EXPECT_EQ(r.props["k"], "");
  EXPECT_EQ(r.props["t"], "x");
}

TEST(io_pmap, numbers_are_c_locale_text_under_a_comma_locale)
{
  temp_dir dir;
  if (!use_comma_locale(dir)) GTEST_SKIP() << "no locale with a decimal comma can be had here";
  io_pmap_class w(IO_write);
  float f = 2.5f, whole = 3;
  w.io_flt(f, "f");
  w.io_flt(whole, "w");
  io_pmap_map bare;
  io_pmap_flt(bare, 1, f, "f");
  // In this locale the C library reads a number only up to the comma it expects, so a plain strtod
  // would turn "2.500000000" into 2.
  std::setlocale(LC_ALL, "de_DE.UTF-8");
  io_pmap_class r(IO_read);
  r.props = w.props;
  float back = 0;
  r.io_flt(back, "f");
  float bare_back = 0;
  io_pmap_flt(bare, 0, bare_back, "f");
  // The locale belongs to the whole process, so it is put back before the checks and the tests
  // that follow.
  std::setlocale(LC_ALL, "C");
  EXPECT_EQ(w.props["f"], "2.500000000");
  EXPECT_EQ(w.props["w"], "3.0");
  EXPECT_EQ(back, 2.5f);
  EXPECT_EQ(bare["f"], "2.500000");
  EXPECT_EQ(bare_back, 2.5f);
}

TEST(io_pmap, bare_map_functions_use_six_decimals_and_store_in_any_write_mode)
{
  io_pmap_map map;
  float f = 0.1f, d = 2;
  int i = -3;
  std::string s = "text";
  // Unlike io_flt of the class, these give six decimals to whole numbers too: 2 becomes
  // "2.000000", not "2.0". A store returns true.
  EXPECT_TRUE(io_pmap_flt(map, 1, f, "f/%d", 1));
  EXPECT_TRUE(io_pmap_dob(map, 1, d, "d"));
  EXPECT_TRUE(io_pmap_int(map, 1, i, "i"));
  EXPECT_TRUE(io_pmap_stl(map, 1, s, "s"));
  // Mode 2 stores just as mode 1 does; the reads below use 0.
  EXPECT_TRUE(io_pmap_any(map, 2, s, "any"));
  EXPECT_EQ(map["f/1"], "0.100000");
  EXPECT_EQ(map["d"], "2.000000");
  EXPECT_EQ(map["i"], "-3");
  EXPECT_EQ(map["any"], "text");

  float rf = 9, rd = 9, missing = 9;
  int ri = 9;
  std::string rs;
  EXPECT_TRUE(io_pmap_flt(map, 0, rf, "f/1"));
  EXPECT_TRUE(io_pmap_dob(map, 0, rd, "d"));
  EXPECT_TRUE(io_pmap_int(map, 0, ri, "i"));
  EXPECT_TRUE(io_pmap_stl(map, 0, rs, "s"));
  EXPECT_FALSE(io_pmap_flt(map, 0, missing, "nope"));
  // Six decimals are enough for this value: "0.100000" parses back to the same float as 0.1f.
  EXPECT_EQ(rf, 0.1f);
  EXPECT_EQ(rd, 2.0f);
  EXPECT_EQ(ri, -3);
  EXPECT_EQ(rs, "text");
  EXPECT_EQ(missing, 9);
}

TEST(stl_printf, texts_of_any_length)
{
  EXPECT_EQ(stl_printf("%d", 12345), "12345");
  EXPECT_EQ(stl_printf("%s", "123456789"), "123456789");
  EXPECT_EQ(stl_printf("%s", "1234567890"), "1234567890");
  // The result is 5002 characters long and must come back whole, so a fixed buffer cannot serve
  // every length.
  const std::string big(5000, 'q');
  EXPECT_EQ(stl_printf("<%s>", big.c_str()), "<" + big + ">");
  EXPECT_EQ(stl_printf("%s", ""), "");
}

}  // namespace
