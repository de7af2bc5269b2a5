/*
 * Checks a file object that reads or writes typed fields through the same calls, with the
 * direction fixed when the file is opened. Files go through the install folder of the fixture, so
 * the tests can compare exact bytes, feed handmade files and reopen what was written. Opening
 * gives 1 on success and 0 on refusal, and a read that finds no data stores zero.
 */
#include "utl/io_file.h"

#include <gtest/gtest.h>

#include <string>

#include "files/file_ops_output.h"
#include "files/install_folder_fixture.h"

namespace {

using io_file_test = install_folder_test;

// One routine for both directions, as the format's users write it.
void transfer_text(io_file& f, int& a, int& b, float& c)
{
  f.TXT_int_io(&a);
  f.TXT_int_io(&b);
  f.TXT_flt_io(&c);
}

// The writer puts 3 in the header; a reader given this list takes version 3 and refuses 4.
const int version_3[] = {3, 0};

TEST_F(io_file_test, text_fields_write_and_read_back_through_one_routine)
{
  io_file out;
  ASSERT_EQ(out.xmap_io_open(1, "Output/pair.txt", ouf_type_text, version_3), 1);
  int a = 3, b = -12;
  float c = 0.25f;
  transfer_text(out, a, b, c);
  out.xmap_io_close();
  // Each field is followed by a blank, the last one too, and floats get six decimals. 0.25 is
  // exact in binary, so it can be compared with EQ below.
  EXPECT_EQ(slurp("Output/pair.txt"), "I\n3 version\n3 -12 0.250000 ");

  io_file in;
  ASSERT_EQ(in.xmap_io_open(0, "Output/pair.txt", ouf_type_text, version_3), 1);
  int ra = 0, rb = 0;
  float rc = 0;
  transfer_text(in, ra, rb, rc);
  EXPECT_EQ(ra, 3);
  EXPECT_EQ(rb, -12);
  EXPECT_EQ(rc, 0.25f);
  // Past the end the scanners give zeros and never read beyond the data.
  transfer_text(in, ra, rb, rc);
  EXPECT_EQ(ra, 0);
  EXPECT_EQ(rc, 0.0f);
  in.xmap_io_close();
}

TEST_F(io_file_test, reading_accepts_only_listed_versions_and_existing_files)
{
  put("v4.txt", "I\n4 version\n1 ");
  put("v3.txt", "I\n3 version\n1 ");
  io_file f;
  EXPECT_EQ(f.xmap_io_open(0, "v4.txt", ouf_type_text, version_3), 0);
  EXPECT_EQ(f.xmap_io_open(0, "missing.txt", ouf_type_text, version_3), 0);
  // The same object opens normally after two refusals.
  EXPECT_EQ(f.xmap_io_open(0, "v3.txt", ouf_type_text, version_3), 1);
  f.xmap_io_close();
}

TEST_F(io_file_test, binary_fields_are_low_byte_first_and_honour_the_swapped_header)
{
  io_file out;
  ASSERT_EQ(out.xmap_io_open(1, "b.dat", ouf_type_binary, version_3), 1);
  int v = 0x01020304, w = -2;
  out.BIN_int_io(&v);
  out.BIN_int_io(&w);
  out.xmap_io_close();
  // The explicit length of 13 (1 + 4 + 4 + 4) keeps the NUL bytes, which would otherwise end the
  // string.
  EXPECT_EQ(slurp("b.dat"), std::string("i\x03\0\0\0\x04\x03\x02\x01\xFE\xFF\xFF\xFF", 13));

  io_file in;
  ASSERT_EQ(in.xmap_io_open(0, "b.dat", ouf_type_binary, version_3), 1);
  int rv = 0, rw = 0;
  in.BIN_int_io(&rv);
  in.BIN_int_io(&rw);
  EXPECT_EQ(rv, 0x01020304);
  EXPECT_EQ(rw, -2);

  // A leading 'a' means high byte first, so 00 00 01 00 is 256; read the other way it would be
  // 65536.
  put("a.dat", std::string("a\0\0\0\x03\0\0\x01\0", 9));
  ASSERT_EQ(in.xmap_io_open(0, "a.dat", ouf_type_binary, version_3), 1);
  in.BIN_int_io(&rv);
  EXPECT_EQ(rv, 256);
}

TEST_F(io_file_test, binary_field_cut_short_reads_zero_without_passing_the_end)
{
  put("cut.dat", std::string("i\x03\0\0\0\x07\0\0\0\x09\x09", 11));
  io_file in;
  ASSERT_EQ(in.xmap_io_open(0, "cut.dat", ouf_type_binary, version_3), 1);
  int v = -1;
  in.BIN_int_io(&v);
  EXPECT_EQ(v, 7);
  // Set to -1 again so that a stored zero differs from a field left untouched.
  v = -1;
  in.BIN_int_io(&v);  // two bytes left
  EXPECT_EQ(v, 0);
  // The two odd bytes are used up, not left for the next read.
  EXPECT_TRUE(in.xmap.at_end());
  v = -1;
  in.BIN_int_io(&v);  // nothing left
  EXPECT_EQ(v, 0);
}

TEST_F(io_file_test, an_unknown_mode_opens_nothing_and_reads_zeros)
{
  put("v3.txt", "I\n3 version\n5 ");
  io_file f;
  // The file exists and its version is listed, so only the mode can be the reason for the refusal.
  EXPECT_EQ(f.xmap_io_open(2, "v3.txt", ouf_type_text, version_3), 0);
  int i = 9, b = 9;
  float x = 9;
  f.TXT_int_io(&i);
  f.TXT_flt_io(&x);
  f.BIN_int_io(&b);
  EXPECT_EQ(i, 0);
  EXPECT_EQ(x, 0.0f);
  EXPECT_EQ(b, 0);
  // Closing after a failed open must do no harm.
  f.xmap_io_close();
}

}  // namespace
