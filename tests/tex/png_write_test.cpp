/*
 * Writes PNGs into a temporary folder and reads them back, from a caller's buffer and from the
 * shared scratch_array. The fixture points the global app_path at that folder, so the relative
 * names given to the writers land there, while the reading side uses full paths.
 */
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "shell/shell_globals.h"
#include "support/alert_catcher.h"
#include "support/temp_dir.h"
#include "tex/image_load.h"
#include "tex/png_write.h"

namespace {

std::string bytes_of(const std::filesystem::path& file)
{
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class PngWrite : public ::testing::Test {
 protected:
  void SetUp() override
  {
    // app_path is shared by the whole process, so the old value is kept for TearDown to restore.
    saved_app_path = app_path;
    app_path = dir.str();
  }
  void TearDown() override { app_path = saved_app_path; }

  temp_dir dir;
  std::string saved_app_path;
};

// Row padding is skipped, and the buffer's first row is the picture's bottom.
TEST_F(PngWrite, PaddedRowsWriteTheSameUprightPicture)
{
  constexpr int w = 3, h = 2, pad = 8;
  // A padded row takes 12 + 8 = 20 bytes. The filler 0xEE does not occur among the pixel values, 0
  // to 11 and 100 to 111, so padding written by mistake would change the file.
  std::vector<unsigned char> packed(w * h * 4), padded((w * 4 + pad) * h, 0xEE);
  for (int y = 0; y < h; ++y) {
    for (int i = 0; i < w * 4; ++i) {
      const unsigned char v = static_cast<unsigned char>(y * 100 + i);
      packed[y * w * 4 + i] = v;
      padded[y * (w * 4 + pad) + i] = v;
    }
  }
  TEX_image_desc desc;
  desc.format = GL_RGBA;
  desc.width = w;
  desc.height = h;
  ASSERT_EQ(TEX_save_png("packed.png", desc, packed.data()), 1);
  desc.row_pad = pad;
  ASSERT_EQ(TEX_save_png("padded.png", desc, padded.data()), 1);
  EXPECT_EQ(bytes_of(dir.path() / "packed.png"), bytes_of(dir.path() / "padded.png"));

  unsigned char* back = nullptr;
  TEX_image_desc got;
  ASSERT_NE(TEX_load_any(dir.str() + "packed.png", back, GL_RGBA, 0, png_alpha_keep, 0, got), 0);
  // The loader also returns the bottom row first, so the buffer must come back exactly as it was
  // saved.
  EXPECT_EQ(std::vector<unsigned char>(back, back + packed.size()), packed);
  std::free(back);
}

TEST_F(PngWrite, ScratchBufferIsWrittenAsRgb)
{
  for (int i = 0; i < 2 * 2 * 3; ++i) scratch_array[i] = static_cast<unsigned char>(10 * i);
  // No pixels are passed: the function takes them from scratch_array, using the given width,
  // height and channel count.
  ASSERT_EQ(write_png_to_disk("scratch.png", 2, 2, 3), 1);
  unsigned char* back = nullptr;
  TEX_image_desc got;
  ASSERT_NE(TEX_load_any(dir.str() + "scratch.png", back, GL_RGB, 0, png_alpha_choose, 0, got), 0);
  EXPECT_EQ(got.format, static_cast<uint32_t>(GL_RGB));
  EXPECT_EQ(std::vector<unsigned char>(back, back + 12), std::vector<unsigned char>(scratch_array, scratch_array + 12));
  std::free(back);
}

TEST_F(PngWrite, FailuresAreReported)
{
  TEX_image_desc desc;
  desc.width = desc.height = 1;
  const unsigned char pixel[4] = {};
  desc.format = GL_RGB;
  EXPECT_EQ(TEX_save_png("no such folder/x.png", desc, pixel), 0);

  alert_catcher catcher;
  desc.format = GL_BGR;
  EXPECT_THROW(TEX_save_png("x.png", desc, pixel), alert_catcher::fatal);
  ASSERT_EQ(catcher.alerts().size(), 1u);
  EXPECT_EQ(catcher.alerts()[0].lines[0], "Illegal pixel format for png-write.");
  // An illegal format must not leave an empty or partial file.
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "x.png"));
}

}  // namespace
