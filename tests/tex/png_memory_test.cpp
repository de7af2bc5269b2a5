/*
 * Encodes small PNGs with libpng into byte vectors, decodes them again through TEX_load_png and
 * checks pixels, padding, format and normal mode. A png_spec goes through encode to become a file
 * image, and the constructor of decoded runs the loader on it and holds the result until the test
 * ends. No file on disk is involved, so damaged input can be made by editing bytes. Decoded
 * buffers are bottom-up, while a png_spec lists its rows from the top.
 */
#include <GL/gl.h>
#include <png.h>
#include <zlib.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/alert_catcher.h"
#include "tex/image_load.h"
#include "utl/xmap.h"

namespace {

// A PNG built in memory with libpng, so each test states exactly which
// colour type, depth and chunks the file has.
struct png_spec {
  int width = 1, height = 1, depth = 8, colour = PNG_COLOR_TYPE_RGB;
  // The size must be a multiple of the height, because encode divides the two to find the length
  // of a row.
  std::vector<uint8_t> rows;  // packed file rows, top first
  std::vector<png_color> palette;
  // Alpha for the first palette entries; libpng treats entries beyond the end of the list as
  // opaque.
  std::vector<uint8_t> trns;
  std::vector<std::pair<std::string, std::string>> texts;
};

// The write callback for libpng. It may run many times for one file, so it appends to the vector
// that encode registered as the I/O pointer.
void append(png_structp png, png_bytep data, png_size_t n)
{
  auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + n);
}

std::vector<uint8_t> encode(const png_spec& s)
{
  std::vector<uint8_t> out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_set_write_fn(png, &out, append, nullptr);
  png_set_IHDR(png, info, s.width, s.height, s.depth, s.colour, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  if (!s.palette.empty()) png_set_PLTE(png, info, s.palette.data(), static_cast<int>(s.palette.size()));
  if (!s.trns.empty()) png_set_tRNS(png, info, s.trns.data(), static_cast<int>(s.trns.size()), nullptr);
  std::vector<png_text> texts;
  // Bound by reference, because png_text keeps plain pointers to these strings and they have to
  // live until libpng has taken them over.
  for (const auto& [k, v] : s.texts) {
    png_text t{};
    t.compression = PNG_TEXT_COMPRESSION_NONE;
    t.key = const_cast<char*>(k.c_str());
    t.text = const_cast<char*>(v.c_str());
    t.text_length = v.size();
    texts.push_back(t);
  }
  // Has to come before png_write_info, which puts the text chunks ahead of the picture data.
  if (!texts.empty()) png_set_text(png, info, texts.data(), static_cast<int>(texts.size()));
  png_write_info(png, info);
  // Derived from the data rather than from width and channels, so packed depths work too: two
  // 1-bit pixels make a row of one byte.
  const size_t row = s.rows.size() / s.height;
  for (int y = 0; y < s.height; ++y) png_write_row(png, const_cast<png_bytep>(&s.rows[y * row]));
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return out;
}

// Decodes a PNG held in memory.
struct decoded {
  decoded(const std::vector<uint8_t>& file, unsigned format, int stride = 0, int pow2 = 0,
          png_alpha_mode mode = png_alpha_keep, OGL_normal_mode* normal = nullptr)
  {
    xmap_class scanner;
    scanner.is_resource = 1;
    // The scanner just points into the caller's bytes. A temporary vector is enough, as it lives
    // until the constructor has finished and nothing reads the scanner afterwards.
    scanner.begin = scanner.cur = reinterpret_cast<const char*>(file.data());
    scanner.end = scanner.begin + file.size();
    ok = TEX_load_png("mem.png", scanner, pixels, format, stride, pow2, mode, 0, desc, normal);
  }
  // The loader's buffer belongs to this object. After a refused load it is null, which free
  // accepts.
  ~decoded() { std::free(pixels); }
  // Copies n bytes from offset at without a bounds check, so callers must stay inside the decoded
  // buffer.
  std::vector<uint8_t> bytes(size_t at, size_t n) const { return {pixels + at, pixels + at + n}; }
  int ok = 0;
  unsigned char* pixels = nullptr;
  TEX_image_desc desc;
};

// Red is the column and green the row counted from the top, so a pixel tells where it was in the
// file. The fixed blue of 7 shows up swapped channels.
png_spec rgb_gradient(int w, int h)
{
  png_spec s;
  s.width = w;
  s.height = h;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) s.rows.insert(s.rows.end(), {uint8_t(x), uint8_t(y), uint8_t(7)});
  return s;
}

TEST(png_memory, power_of_two_layout_is_zeroed_and_bottom_up)
{
  // The last argument asks for power-of-two storage: 100 x 60 is placed in 128 x 64.
  const decoded d(encode(rgb_gradient(100, 60)), GL_RGB, 0, 1);
  ASSERT_EQ(d.ok, 1);
  EXPECT_EQ(d.desc.width, 100);
  EXPECT_EQ(d.desc.height, 60);
  // The descriptor keeps the picture's own size, and the padding makes up the rest of the row: 128
  // * 3 - 100 * 3 = 84.
  EXPECT_EQ(d.desc.row_pad, 84);
  const size_t stride = 384;
  // The file's top row (y 0) lands in buffer row 59, the bottom one in row 0.
  EXPECT_EQ(d.bytes(59 * stride + 3 * 5, 3), (std::vector<uint8_t>{5, 0, 7}));
  EXPECT_EQ(d.bytes(0, 3), (std::vector<uint8_t>{0, 59, 7}));
  EXPECT_EQ(d.bytes(10 * stride + 300, 84), std::vector<uint8_t>(84, 0));
  // Rows 60 to 63 exist only to reach the power of two and must be zero as well.
  EXPECT_EQ(d.bytes(60 * stride, 4 * stride), std::vector<uint8_t>(4 * stride, 0));
}

TEST(png_memory, stride_sets_row_pad)
{
  png_spec s = rgb_gradient(200, 2);
  const decoded d(encode(s), GL_RGBA, 256);
  ASSERT_EQ(d.ok, 1);
  // The stride argument counts pixels and the padding bytes: (256 - 200) * 4 = 224, so a row takes
  // 1024 bytes.
  EXPECT_EQ(d.desc.row_pad, 224);
  EXPECT_EQ(d.bytes(1024 + 4 * 199, 4), (std::vector<uint8_t>{199, 0, 7, 255}));
}

TEST(png_memory, file_kinds_and_alpha_modes)
{
  png_spec grey;
  grey.colour = PNG_COLOR_TYPE_GRAY;
  grey.width = 2;
  grey.rows = {10, 200};

  png_spec pal;
  pal.colour = PNG_COLOR_TYPE_PALETTE;
  pal.width = 2;
  pal.palette = {{255, 0, 0}, {0, 0, 255}};
  // Covers palette entry 0 alone: red is transparent and blue stays opaque.
  pal.trns = {0};
  pal.rows = {0, 1};

  png_spec deep = grey;  // 16-bit grey, big-endian samples
  deep.depth = 16;
  deep.rows = {0x12, 0x34, 0xAB, 0xCD};

  png_spec one_bit = grey;  // pixels 1, 0
  one_bit.depth = 1;
  one_bit.rows = {0x80};

  // Choosing takes the format from the file, so grey gives GL_ALPHA and a palette with
  // transparency GL_RGBA. Keeping sticks to the requested format and drops alpha that does not
  // fit. Following starts from GL_RGB and adds alpha when the file has it. 16-bit samples keep
  // their high byte, and a 1-bit sample of 1 becomes 255. The normal mode is 1 for results in
  // GL_ALPHA and 2 for the others.
  struct row {
    const char* name;
    const png_spec* spec;
    unsigned format;
    png_alpha_mode mode;
    unsigned want_format;
    std::vector<uint8_t> want;
    int want_normal;
  } rows[] = {
      {"grey chosen", &grey, GL_RGB, png_alpha_choose, GL_ALPHA, {10, 200}, 1},
      {"grey as rgba", &grey, GL_RGBA, png_alpha_keep, GL_RGBA, {10, 10, 10, 255, 200, 200, 200, 255}, 2},
      {"palette trns chosen", &pal, GL_RGB, png_alpha_choose, GL_RGBA, {255, 0, 0, 0, 0, 0, 255, 255}, 2},
      {"palette as rgb", &pal, GL_RGB, png_alpha_keep, GL_RGB, {255, 0, 0, 0, 0, 255}, 2},
      {"palette rgb follows", &pal, GL_RGB, png_alpha_follow, GL_RGBA, {255, 0, 0, 0, 0, 0, 255, 255}, 2},
      {"16 bit", &deep, GL_ALPHA, png_alpha_keep, GL_ALPHA, {0x12, 0xAB}, 1},
      {"1 bit", &one_bit, GL_ALPHA, png_alpha_keep, GL_ALPHA, {255, 0}, 1},
      {"rg", &pal, GL_RG, png_alpha_keep, GL_RG, {255, 0, 0, 0}, 2},
  };
  for (const row& r : rows) {
    OGL_normal_mode normal = normal_mode_none;
    const decoded d(encode(*r.spec), r.format, 0, 0, r.mode, &normal);
    ASSERT_EQ(d.ok, 1) << r.name;
    EXPECT_EQ(d.desc.format, r.want_format) << r.name;
    EXPECT_EQ(d.bytes(0, r.want.size()), r.want) << r.name;
    EXPECT_EQ(normal, r.want_normal) << r.name;
  }
}

TEST(png_memory, rg_with_padding_keeps_rows_apart)
{
  png_spec s = rgb_gradient(3, 2);
  const decoded d(encode(s), GL_RG, 4);
  ASSERT_EQ(d.ok, 1);
  // Three pixels of two bytes leave 6 bytes of padding in a 12-byte row, so the second row cannot
  // start at byte 6.
  const size_t stride = 3 * 2 + d.desc.row_pad;
  EXPECT_EQ(stride, 12u);
  EXPECT_EQ(d.bytes(0, 6), (std::vector<uint8_t>{0, 1, 1, 1, 2, 1}));
  EXPECT_EQ(d.bytes(stride, 6), (std::vector<uint8_t>{0, 0, 1, 0, 2, 0}));
}

TEST(png_memory, normal_hint_from_the_first_non_empty_comment)
{
  // Keywords match in any letter case, and an empty comment is passed over. The first comment with
  // text decides, even when it holds no hint, as with "plain". If it names both hints, separate
  // alpha wins. Other keywords, such as Title, do not count.
  struct row {
    std::vector<std::pair<std::string, std::string>> texts;
    int want;
  } rows[] = {
      {{}, normal_mode_default},
      {{{"Comment", ""}, {"COMMENT", "NORMAL_HIGH_PRECISION"}}, normal_mode_high_precision},
      {{{"comment", "NORMAL_HIGH_PRECISION NORMAL_SEPARATE_ALPHA"}}, normal_mode_separate_alpha},
      {{{"Title", "NORMAL_SEPARATE_ALPHA"}}, normal_mode_default},
      {{{"comment", "plain"}, {"comment", "NORMAL_SEPARATE_ALPHA"}}, normal_mode_default},
  };
  for (const row& r : rows) {
    png_spec s = rgb_gradient(1, 1);
    s.texts = r.texts;
    OGL_normal_mode normal = normal_mode_none;
    const decoded d(encode(s), GL_RGB, 0, 0, png_alpha_keep, &normal);
    ASSERT_EQ(d.ok, 1);
    EXPECT_EQ(normal, r.want) << (r.texts.empty() ? "none" : r.texts[0].second);
  }
}

TEST(png_memory, damaged_files_are_refused_without_reading_past_the_end)
{
  alert_catcher alerts;
  const std::vector<uint8_t> good = encode(rgb_gradient(16, 16));
  std::vector<uint8_t> bad_crc = good;
  // The header data starts at byte 16, after the 8-byte signature, the length and the chunk type.
  // Byte 20 is part of the height, so the stored checksum no longer fits.
  bad_crc[20] ^= 0xFF;  // inside the header chunk
  std::vector<uint8_t> huge = encode(rgb_gradient(1, 1));
  // A valid header claiming a 30000 x 30000 picture of a few bytes: refused
  // before any buffer is made for it.
  for (int at : {16, 20}) huge[at] = 0, huge[at + 1] = 0, huge[at + 2] = 0x75, huge[at + 3] = 0x30;
  // The checksum covers the chunk type and its 13 data bytes, from byte 12 on. It is renewed so
  // that the claimed size is the only thing wrong; as RGBA such a picture would take 3.6 billion
  // bytes.
  const uLong crc = crc32(0, huge.data() + 12, 17);
  for (int i = 0; i < 4; ++i) huge[29 + i] = static_cast<uint8_t>(crc >> (24 - 8 * i));
  // The first is shorter than the 8-byte signature and the second stops soon after the header. The
  // third loses the 12-byte end chunk and 3 bytes of the checksum before it.
  const std::vector<std::vector<uint8_t>> files = {
      {good.begin(), good.begin() + 7},
      {good.begin(), good.begin() + 40},
      {good.begin(), good.end() - 15},
      bad_crc,
      huge,
      std::vector<uint8_t>(64, 'x'),
  };
  for (size_t i = 0; i < files.size(); ++i) {
    const decoded d(files[i], GL_RGBA);
    EXPECT_EQ(d.ok, 0) << i;
    // A refused file must not leave a half-filled buffer behind for the caller.
    EXPECT_EQ(d.pixels, nullptr) << i;
  }
  for (const alert_message& m : alerts.alerts()) {
    EXPECT_EQ(m.kind, t_warn);
    EXPECT_EQ(m.lines[0], "PNG error!");
    EXPECT_EQ(m.lines[2], "mem.png");
  }
}

}  // namespace
