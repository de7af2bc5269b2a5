/*
 * Writes small PNG and BMP pictures into a temporary install folder, loads them through
 * TEX_load_any_ext and compares the bytes and the description that come back. The sample picture
 * is drawn top row first, while the loaded pixels are expected bottom row first. The fixture owns
 * the latest buffer and frees it before the next load, so a test must check its bytes before
 * loading again. Alerts are caught for the whole test, which lets it tell a silent refusal from a
 * reported one.
 */
#include <GL/gl.h>

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "files/install_folder_fixture.h"
#include "support/alert_catcher.h"
#include "support/test_images.h"
#include "tex/image_load.h"

namespace {

class image_load : public install_folder_test {
 protected:
  ~image_load() override { std::free(pixels); }
  bool load(const std::string& path, unsigned format = GL_ALPHA, png_alpha_mode mode = png_alpha_keep)
  {
    std::free(pixels);
    // Cleared so that a failed load is seen to leave null, and so that the destructor cannot free
    // the old buffer again.
    pixels = nullptr;
    return TEX_load_any_ext(path, pixels, format, 0, mode, 0, desc);
  }
  unsigned char* pixels = nullptr;
  TEX_image_desc desc;
  alert_catcher alerts;
};

// A 3 x 2 picture: top row red, green, blue; bottom row white, black, grey.
test_image sample(int channels)
{
  test_image img(3, 2, channels);
  const uint8_t rgb[6][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}, {0, 0, 0}, {90, 90, 90}};
  for (int i = 0; i < 6; ++i) {
    uint8_t* p = img.at(i % 3, i / 3);
    if (channels == 1) p[0] = rgb[i][0];
    else for (int c = 0; c < 3; ++c) p[c] = rgb[i][c];
    // An alpha of 7 can't be mistaken for the 255 filled in for pictures without alpha.
    if (channels == 4) p[3] = 7;
  }
  return img;
}

TEST_F(image_load, png_as_grey_bottom_row_first)
{
  write_test_png(tmp.path() / "img/rgba.png", sample(4));
  ASSERT_TRUE(load("img/rgba.bmp"));  // the extension is replaced, ".png" first
  EXPECT_EQ(desc.width, 3);
  EXPECT_EQ(desc.height, 2);
  EXPECT_EQ(desc.format, unsigned(GL_ALPHA));
  // Bottom row first: white, black, grey; then the colours as grey levels.
  EXPECT_EQ(pixels[0], 255);
  EXPECT_EQ(pixels[1], 0);
  EXPECT_EQ(pixels[2], 90);
  for (int i = 3; i < 6; ++i) EXPECT_GT(pixels[i], 0) << i;
}

TEST_F(image_load, png_colour_formats)
{
  write_test_png(tmp.path() / "rgba.png", sample(4));
  write_test_png(tmp.path() / "grey.png", sample(1));
  ASSERT_TRUE(load("rgba.png", GL_RGB));
  EXPECT_EQ(std::vector<uint8_t>(pixels, pixels + 3), (std::vector<uint8_t>{255, 255, 255}));
  ASSERT_TRUE(load("grey", GL_RGBA));
  EXPECT_EQ(std::vector<uint8_t>(pixels + 8, pixels + 12), (std::vector<uint8_t>{90, 90, 90, 255}));
  // A one-channel file comes back as GL_ALPHA here, although GL_RGB was asked for.
  ASSERT_TRUE(load("grey.png", GL_RGB, png_alpha_choose));
  EXPECT_EQ(desc.format, unsigned(GL_ALPHA));
  ASSERT_TRUE(load("rgba.png", GL_RGB, png_alpha_follow));
  EXPECT_EQ(desc.format, unsigned(GL_RGBA));
  EXPECT_EQ(pixels[3], 7);
}

TEST_F(image_load, bmp_when_there_is_no_png)
{
  write_test_bmp(tmp.path() / "pic.bmp", sample(3));
  ASSERT_TRUE(load("pic.png"));
  EXPECT_EQ(desc.width, 3);
  // Grey is the mean of the three channels: pure red gives 255 / 3 = 85.
  EXPECT_EQ(std::vector<uint8_t>(pixels, pixels + 6), (std::vector<uint8_t>{255, 0, 90, 85, 85, 85}));
  ASSERT_TRUE(load("pic.png", GL_RGB));
  EXPECT_EQ(std::vector<uint8_t>(pixels + 9, pixels + 12), (std::vector<uint8_t>{255, 0, 0}));
}

TEST_F(image_load, unreadable_files_are_not_loaded)
{
  write_test_png(tmp.path() / "full.png", sample(3));
  const std::string png = slurp("full.png");
  // Takes off the 12-byte IEND chunk and the last 8 bytes before it, leaving the signature whole.
  put("cut.png", png.substr(0, png.size() - 20));
  put("short.png", "\x89PNG");
  put("text.png", "just some text, not a picture");
  // The explicit length keeps the zero bytes, at which a plain string literal would end.
  put("seven.bmp", std::string("BM\x36\0\0\0\0", 7));
  for (const char* name : {"cut.png", "short.png", "text.png", "seven.bmp", "missing.png"}) {
    EXPECT_FALSE(load(name)) << name;
    EXPECT_EQ(pixels, nullptr) << name;
  }
  // Just the picture that starts as a real PNG and then breaks off raises an alert.
  ASSERT_EQ(alerts.alerts().size(), 1u);
  EXPECT_EQ(alerts.alerts()[0].lines[0], "PNG error!");
  EXPECT_EQ(alerts.alerts()[0].lines[2], "cut.png");
}

}  // namespace
