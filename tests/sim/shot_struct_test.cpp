/*
 * Pins the byte layout of a stored snapshot by setting fields, mostly the last of their array, and
 * looking for them at fixed offsets. A second test feeds in bytes that hold no terminator.
 */
#include "sim/shot_struct.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(ShotStruct, StoredFieldsSitAtTheirOffsetsLittleEndian)
{
  shot_struct s;
  s.lead[0] = 1.0f;          // 0x3f800000
  s.flts[0] = 2.0f;          // 0x40000000
  s.dobs[0] = 1.0;           // 0x3ff0000000000000
  s.ints[3] = -2;
  s.byts[459] = 0xab;
  s.fail[15] = 0x01020304u;
  s.shos[92] = 0xbeef;
  std::strcpy(s.wpn_name[23], "gun");
  std::strcpy(s.acf_path, "Aircraft/a.acf");
  shot_buffer b{};
  shot_to_bytes(s, b.data());
  EXPECT_EQ(b[3], 0x3f);
  EXPECT_EQ(b[24 + 3], 0x40);
  EXPECT_EQ(b[616 + 7], 0x3f);
  EXPECT_EQ(b[616 + 6], 0xf0);
  EXPECT_EQ(b[640 + 12], 0xfe);
  EXPECT_EQ(b[640 + 15], 0xff);
  EXPECT_EQ(b[656 + 459], 0xab);
  // Element 15 of four-byte words starts 60 bytes in, and its lowest byte, 0x04, comes first.
  EXPECT_EQ(b[1116 + 60], 0x04);
  EXPECT_EQ(b[1180 + 184], 0xef);
  EXPECT_EQ(b[1180 + 185], 0xbe);
  EXPECT_EQ(std::memcmp(&b[1366 + 23 * 40], "gun", 4), 0);
  EXPECT_EQ(std::memcmp(&b[2326], "Aircraft/a.acf", 15), 0);

  shot_struct back;
  shot_from_bytes(b.data(), back);
  shot_buffer again{};
  shot_to_bytes(back, again.data());
  // Comparing whole buffers covers the fields not checked one by one above.
  EXPECT_EQ(b, again);
}

TEST(ShotStruct, TextsFromForeignBytesAreAlwaysTerminated)
{
  shot_buffer b;
  b.fill('x');
  shot_struct s;
  shot_from_bytes(b.data(), s);
  // With every byte an 'x', the length can only stop one short of the array if the reader itself
  // ends the text.
  EXPECT_EQ(std::strlen(s.acf_path), static_cast<std::size_t>(shot_path_size - 1));
  EXPECT_EQ(std::strlen(s.wpn_name[0]), static_cast<std::size_t>(shot_wpn_name_size - 1));
}
