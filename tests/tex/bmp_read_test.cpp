#include <GL/gl.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/alert_catcher.h"
#include "tex/image_load.h"
#include "utl/xmap.h"
#include "world/colr.h"

namespace {

void le(std::string& s, size_t at, uint32_t v, int size)
{
  for (int i = 0; i < size; ++i) s[at + i] = static_cast<char>(v >> (8 * i));
}

// A bitmap file: 54-byte header, then rows bottom first, each given as
// blue, green, red bytes and padded to 4 bytes.
std::string bitmap(int32_t w, int32_t h, const std::vector<std::vector<uint8_t>>& bottom_up_rows, int bits = 24,
                   int compression = 0)
{
  std::string f(54, '\0');
  f[0] = 'B', f[1] = 'M';
  le(f, 10, 54, 4);
  le(f, 14, 40, 4);
  le(f, 18, static_cast<uint32_t>(w), 4);
  le(f, 22, static_cast<uint32_t>(h), 4);
  le(f, 26, 1, 2);
  le(f, 28, bits, 2);
  le(f, 30, compression, 4);
  for (const auto& row : bottom_up_rows) {
    std::string r(row.begin(), row.end());
    r.resize((r.size() + 3) / 4 * 4, '\0');
    f += r;
  }
  le(f, 2, static_cast<uint32_t>(f.size()), 4);
  return f;
}

struct read_bmp {
  explicit read_bmp(const std::string& file, unsigned format, int pow2 = 0, unsigned char* into = nullptr)
      : pixels(into), owned(into == nullptr)
  {
    xmap_class scanner;
    scanner.is_resource = 1;
    scanner.begin = scanner.cur = file.data();
    scanner.end = file.data() + file.size();
    ok = TEX_load_bmp("pic.bmp", scanner, pixels, format, 0, pow2, desc);
  }
  ~read_bmp()
  {
    if (owned) std::free(pixels);
  }
  std::vector<uint8_t> bytes(size_t at, size_t n) const { return {pixels + at, pixels + at + n}; }
  unsigned char* pixels;
  bool owned;
  int ok = 0;
  TEX_image_desc desc;
};

// 3 x 2: bottom row magenta, grey (10, 20, 31 as B, G, R), white; top row
// red, green, blue.
const std::string three_by_two = bitmap(3, 2, {{255, 0, 255, 10, 20, 31, 255, 255, 255}, {0, 0, 255, 0, 255, 0, 255, 0, 0}});

TEST(bmp_read, formats)
{
  colr.gamma = 1.8f;  // the gamma bitmaps are made for: bytes pass unchanged
  struct row {
    unsigned format;
    std::vector<uint8_t> want;
  } rows[] = {
      {GL_RGB, {255, 0, 255, 31, 20, 10, 255, 255, 255, 255, 0, 0, 0, 255, 0, 0, 0, 255}},
      {GL_RGBA, {0, 0, 0, 0, 31, 20, 10, 255, 255, 255, 255, 255, 255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255}},
      {GL_ALPHA, {170, 20, 255, 85, 85, 85}},
  };
  for (const row& r : rows) {
    const read_bmp b(three_by_two, r.format);
    ASSERT_EQ(b.ok, 1) << r.format;
    EXPECT_EQ(b.desc.width, 3);
    EXPECT_EQ(b.desc.height, 2);
    EXPECT_EQ(b.desc.row_pad, 0);
    EXPECT_EQ(b.desc.format, r.format);
    EXPECT_EQ(b.bytes(0, r.want.size()), r.want) << r.format;
  }
}

TEST(bmp_read, colours_follow_the_display_gamma)
{
  colr.gamma = 2.2f;
  colr.rebuild_gamma();
  const read_bmp b(three_by_two, GL_RGB);
  colr = colr_class{};
  ASSERT_EQ(b.ok, 1);
  colr_class ramp;
  ramp.gamma = 2.2f;
  ramp.rebuild_gamma();
  EXPECT_NE(ramp.ramp18[31], 31);
  EXPECT_EQ(b.bytes(3, 3), (std::vector<uint8_t>{ramp.ramp18[31], ramp.ramp18[20], ramp.ramp18[10]}));
}

TEST(bmp_read, power_of_two_buffer_is_zeroed_outside_the_image)
{
  colr.gamma = 1.8f;  // the gamma bitmaps are made for: bytes pass unchanged
  std::vector<std::vector<uint8_t>> rows(60, std::vector<uint8_t>(300, 9));
  const read_bmp b(bitmap(100, 60, rows), GL_RGBA, 1);
  ASSERT_EQ(b.ok, 1);
  EXPECT_EQ(b.desc.row_pad, 112);
  const size_t stride = 512;
  EXPECT_EQ(b.bytes(59 * stride + 396, 4), (std::vector<uint8_t>{9, 9, 9, 255}));
  EXPECT_EQ(b.bytes(59 * stride + 400, 112), std::vector<uint8_t>(112, 0));
  EXPECT_EQ(b.bytes(60 * stride, 4 * stride), std::vector<uint8_t>(4 * stride, 0));
}

TEST(bmp_read, cut_pixel_data_leaves_the_rest_of_the_buffer)
{
  const std::string cut = three_by_two.substr(0, 54 + 12 + 4);  // bottom row and one pixel and a byte
  std::vector<unsigned char> buffer(18, 77);
  const read_bmp b(cut, GL_RGB, 0, buffer.data());
  ASSERT_EQ(b.ok, 1);
  EXPECT_EQ(b.bytes(9, 9), (std::vector<uint8_t>{255, 0, 0, 77, 77, 77, 77, 77, 77}));
}

// A few bytes that claim a picture of 13824 x 10240 would have the reader
// make and clear a buffer of a gigabyte before it found the data missing.
TEST(bmp_read, a_header_claiming_more_rows_than_the_file_holds_is_refused)
{
  const std::string claims_a_gigabyte = bitmap(13824, 10240, {{1, 2, 3}});
  const read_bmp b(claims_a_gigabyte, GL_RGBA);
  EXPECT_EQ(b.ok, 0);
  EXPECT_EQ(b.pixels, nullptr);
  // One row short of its last row: refused; the last row cut: loaded.
  const std::vector<std::vector<uint8_t>> rows(3, std::vector<uint8_t>(9, 5));
  EXPECT_EQ(read_bmp(bitmap(3, 4, rows), GL_RGB).ok, 0);
  EXPECT_EQ(read_bmp(bitmap(3, 4, rows) + "x", GL_RGB).ok, 1);
}

TEST(bmp_read, unreadable_bitmaps_are_not_loaded)
{
  alert_catcher alerts;
  for (const std::string& file : {bitmap(3, 2, {}, 32), three_by_two.substr(0, 20), bitmap(3, 2, {}, 24, 1)}) {
    const read_bmp b(file, GL_RGB);
    EXPECT_EQ(b.ok, 0);
    EXPECT_EQ(b.pixels, nullptr);
  }
  EXPECT_TRUE(alerts.alerts().empty());
}

TEST(bmp_read, a_format_it_cannot_deliver_is_a_quit_alert)
{
  alert_catcher alerts;
  EXPECT_THROW(read_bmp(three_by_two, GL_BGR), alert_catcher::fatal);
  ASSERT_EQ(alerts.alerts().size(), 1u);
  EXPECT_EQ(alerts.alerts()[0].kind, t_exit);
  EXPECT_EQ(alerts.alerts()[0].lines[0], "Illegal desired format for bmp.");
}

TEST(bmp_read, impossible_sizes_are_refused)
{
  for (auto [w, h] : {std::pair{3, -2}, {-3, 2}, {0, 2}, {0x7FFFFFFF, 1}, {30000, 30000}, {0x7FFFFFFF, 0x7FFFFFFF},
                      {-0x7FFFFFFF, 0x7FFFFFFF}}) {
    const read_bmp b(bitmap(w, h, {}), GL_RGBA);
    EXPECT_EQ(b.ok, 0) << w << " x " << h;
    EXPECT_EQ(b.pixels, nullptr);
  }
}

}  // namespace
