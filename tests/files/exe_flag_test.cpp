/*
 * Checks the call that sets the large-address flag in a Windows executable, using tiny hand-made
 * images instead of real programs. It compares whole files, so a stray change shows up, and looks
 * at the codes for files that are no executable, too short or missing.
 */
#include "files/file_ops_exe.h"

#include <gtest/gtest.h>

#include "install_folder_fixture.h"

namespace {

// A DOS block whose offset field points at a PE signature and file header.
std::string exe_image(uint32_t pe_at, const char* signature, uint8_t characteristics_low)
{
  // 24 bytes cover the signature and the 20-byte file header; with pe_at 128 the image is 168
  // bytes long.
  std::string img(pe_at + 24 + 16, '\0');
  img[0] = 'M';
  img[1] = 'Z';
  for (int i = 0; i < 4; ++i) img[60 + i] = static_cast<char>((pe_at >> (8 * i)) & 0xFF);
  for (int i = 0; i < 4; ++i) img[pe_at + i] = signature[i];
  img[pe_at + 22] = static_cast<char>(characteristics_low);
  img[pe_at + 23] = 0x01;
  return img;
}

}  // namespace

using ExeFlag = install_folder_test;

TEST_F(ExeFlag, SetsTheBitAndLeavesTheRest)
{
  const std::string img = exe_image(128, "PE\0\0", 0x02);
  put("app.exe", img);
  EXPECT_EQ(make_file_large_address_aware("app.exe"), 0);
  std::string expected = img;
  // 0x02 with the flag 0x20 added; a second call finds it set and changes nothing.
  expected[128 + 22] = 0x22;
  EXPECT_EQ(slurp("app.exe"), expected);
  EXPECT_EQ(make_file_large_address_aware("app.exe"), 0);
  EXPECT_EQ(slurp("app.exe"), expected);
}

TEST_F(ExeFlag, BadFilesGiveTheirCodes)
{
  put("long.txt", std::string(100, 'x'));
  put("short.txt", "MZ short");
  put("not_pe.exe", exe_image(128, "NE\0\0", 0));
  std::string past_end = exe_image(64, "PE\0\0", 0);
  past_end[61] = 0x10;  // offset 4160, beyond the end
  put("past_end.exe", past_end);

  const struct {
    const char* path;
    int result;
  } cases[] = {
      {"long.txt", 20013}, {"short.txt", 5}, {"not_pe.exe", 20014}, {"past_end.exe", 5}, {"missing.exe", 2},
  };
  for (const auto& c : cases) EXPECT_EQ(make_file_large_address_aware(c.path), c.result) << c.path;
  EXPECT_EQ(slurp("long.txt"), std::string(100, 'x'));
}
