// Reading DDS headers built byte by byte, and writing DXT files back.
#include <gtest/gtest.h>

#include <GL/gl.h>
#include <GL/glext.h>
#include <squish.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/alert_catcher.h"
#include "support/temp_dir.h"
#include "tex/dds_read.h"
#include "tex/dds_write.h"
#include "utl/xmap.h"

namespace {

using bytes = std::vector<unsigned char>;

// Stores the low byte first, as DDS files do on any machine. The vector must already reach at + 4,
// since nothing here grows it.
void put32(bytes& b, std::size_t at, std::uint32_t v)
{
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<unsigned char>(v >> (8 * i));
}

// The inverse of put32. Widening each byte before the shift keeps a top byte of 0x80 or more out
// of the sign bit of an int.
std::uint32_t get32(const bytes& b, std::size_t at)
{
  std::uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(b[at + i]) << (8 * i);
  return v;
}

// Puts the first letter in the low byte, so put32 writes the letters in reading order: "DXT5" is
// 0x35545844. The string needs at least four characters.
constexpr std::uint32_t fourcc(const char* c)
{
  return static_cast<std::uint32_t>(c[0]) | static_cast<std::uint32_t>(c[1]) << 8 |
         static_cast<std::uint32_t>(c[2]) << 16 | static_cast<std::uint32_t>(c[3]) << 24;
}

// The defaults describe an 8 x 8 FourCC picture with a mipmap chain, and a case names just what
// differs. Designated initialisers must follow the order of declaration, so moving a member breaks
// the tables below.
struct dds_fields {
  std::uint32_t flags = 0x000A1007, height = 8, width = 8, pf_flags = 0x4, fourcc = 0, caps1 = 0x00401008;
  std::size_t data = 0;  // bytes after the header
};

// Lays out the 4-byte magic and the 124-byte header, then the data. The level count at offset 28
// stays 0 even when the flags announce one, so the mipmapped read cases also show that a zero
// count does not stop a load.
bytes make_dds(const dds_fields& f)
{
  bytes b(128 + f.data, 0);
  b[0] = 'D', b[1] = 'D', b[2] = 'S', b[3] = ' ';
  put32(b, 4, 124);
  put32(b, 8, f.flags);
  put32(b, 12, f.height);
  put32(b, 16, f.width);
  put32(b, 80, f.pf_flags);
  put32(b, 84, f.fourcc);
  put32(b, 108, f.caps1);
  // The filler is the low byte of its own file offset, starting at 128.
  for (std::size_t i = 128; i < b.size(); ++i) b[i] = static_cast<unsigned char>(i);
  return b;
}

struct read_result {
  int ok = 0;
  TEX_image_desc desc;
  float gamma = 0.0f;
  std::ptrdiff_t pixel_offset = -1;
};

// The pixels are handed back as a pointer into the scanner's buffer, which ends with this
// function. So the result keeps their distance from the start of the file, or -1 after a failed
// load.
read_result read_dds(const bytes& b)
{
  const temp_dir dir;
  const auto path = dir.write("t.dds", std::string(b.begin(), b.end()));
  xmap_class scanner(path.string());
  read_result r;
  const unsigned char* px = nullptr;
  r.ok = TEX_load_dds(path.string(), scanner, px, r.desc, r.gamma);
  if (r.ok) r.pixel_offset = px - reinterpret_cast<const unsigned char*>(scanner.begin);
  return r;
}

bytes file_bytes(const std::string& path)
{
  // Binary mode keeps line-end translation from changing the bytes or the size. A file that cannot
  // be opened gives an empty vector, which the size checks then catch.
  std::ifstream in(path, std::ios::binary);
  return bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// 8 x 8 DXT5 with its chain: 4 + 1 + 1 + 1 blocks of 16 bytes.
constexpr std::size_t dxt5_8x8_chain = 7 * 16;

TEST(DdsRead, FormatGammaAndMipmapsFromTheHeader)
{
  struct read_case {
    const char* name;
    dds_fields f;
    std::uint32_t format;
    int mipmapped;
    float gamma;
  };
  // Dropping the count flag leaves one level but keeps gamma 1.8, while plain caps change both, so
  // gamma goes with caps1. One 8 x 8 level of DXT5 is 4 blocks of 16, or 64 bytes; DXT1 blocks
  // take 8.
  const read_case cases[] = {
      {"DXT5 mipmapped, made for 1.8", {.fourcc = fourcc("DXT5"), .data = dxt5_8x8_chain}, 0x83F3, 1, 1.8f},
      {"plain caps: one level, 2.2", {.fourcc = fourcc("DXT5"), .caps1 = 0x1000, .data = 64}, 0x83F3, 0, 2.2f},
      {"no mipmap-count flag", {.flags = 0x1007, .fourcc = fourcc("DXT5"), .data = 64}, 0x83F3, 0, 1.8f},
      {"DXT1", {.fourcc = fourcc("DXT1"), .data = 7 * 8}, 0x83F0, 1, 1.8f},
      {"DXT3", {.fourcc = fourcc("DXT3"), .data = dxt5_8x8_chain}, 0x83F2, 1, 1.8f},
      {"RGB with alpha", {.pf_flags = 0x41, .caps1 = 0, .data = 8 * 8 * 4}, GL_BGRA, 0, 2.2f},
      {"RGB", {.pf_flags = 0x40, .caps1 = 0, .data = 8 * 8 * 3}, GL_BGR, 0, 2.2f},
  };
  for (const read_case& c : cases) {
    const read_result r = read_dds(make_dds(c.f));
    ASSERT_EQ(r.ok, 1) << c.name;
    EXPECT_EQ(r.desc.format, c.format) << c.name;
    EXPECT_EQ(r.desc.width, 8) << c.name;
    EXPECT_EQ(r.desc.height, 8) << c.name;
    EXPECT_EQ(r.desc.row_pad, 0) << c.name;
    EXPECT_EQ(r.desc.mipmapped, c.mipmapped) << c.name;
    EXPECT_FLOAT_EQ(r.gamma, c.gamma) << c.name;
    EXPECT_EQ(r.pixel_offset, 128) << c.name;
  }
}

TEST(DdsRead, RejectsWhatItCannotTrust)
{
  struct reject_case {
    const char* name;
    bytes file;
  };
  bytes bad_magic = make_dds({.fourcc = fourcc("DXT1"), .data = 64});
  bad_magic[3] = 'X';
  bytes short_header = make_dds({.fourcc = fourcc("DXT1")});
  // One byte less than the 128 that the magic and header fill.
  short_header.resize(127);
  // The short cases lack a single byte: 111 of 112 for the chain, 191 of 192 for the RGB level.
  // The huge case needs 0x7FFFFFFF squared times 4 bytes, which cut to 32 bits would be 4 and seem
  // to fit in the 64 present. The ATI2 case sets both format bits, so an unknown FourCC must not
  // fall back to RGB.
  const reject_case cases[] = {
      {"not DDS", bad_magic},
      {"header cut short", short_header},
      {"empty file", bytes()},
      {"neither FourCC nor RGB", make_dds({.pf_flags = 0x1, .data = 256})},
      {"other FourCC even with RGB", make_dds({.pf_flags = 0x44, .fourcc = fourcc("ATI2"), .data = 256})},
      {"chain cut short", make_dds({.fourcc = fourcc("DXT5"), .data = dxt5_8x8_chain - 1})},
      {"top level cut short", make_dds({.pf_flags = 0x40, .caps1 = 0, .data = 8 * 8 * 3 - 1})},
      {"zero width", make_dds({.width = 0, .fourcc = fourcc("DXT1"), .data = 64})},
      {"impossible height", make_dds({.height = 0xFFFFFFFF, .fourcc = fourcc("DXT1"), .data = 64})},
      {"huge but in range", make_dds({.height = 0x7FFFFFFF, .width = 0x7FFFFFFF, .pf_flags = 0x41, .data = 64})},
  };
  for (const reject_case& c : cases) EXPECT_EQ(read_dds(c.file).ok, 0) << c.name;
}

TEST(DdsWrite, WritesEveryLevelAndReadsBack)
{
  struct write_case {
    int w, h;
    std::uint32_t format;
    std::uint32_t levels, linear, fourcc_code, read_format;
    std::size_t file_size;
  };
  // Levels halve down to 1 x 1, each side stopping at 1, and a level takes at least one block. So
  // 8 x 2 gives 8 x 2, 4 x 1, 2 x 1 and 1 x 1: two DXT1 blocks (16 bytes, the linear size), then
  // three of 8.
  const write_case cases[] = {
      {4, 4, GL_RGBA, 3, 16, fourcc("DXT5"), 0x83F3, 128 + 3 * 16},
      {1, 1, GL_RGB, 1, 8, fourcc("DXT1"), 0x83F0, 128 + 8},
      {8, 2, GL_RGB, 4, 16, fourcc("DXT1"), 0x83F0, 128 + 16 + 3 * 8},
  };
  const temp_dir dir;
  for (const write_case& c : cases) {
    TEX_image_desc d;
    d.format = c.format;
    d.width = c.w;
    d.height = c.h;
    // Padding that is no multiple of the pixel size makes the writer step rows in bytes: 8 RGB
    // pixels take 24 + 3 = 27.
    d.row_pad = 3;
    const int bpp = c.format == GL_RGBA ? 4 : 3;
    bytes px(static_cast<std::size_t>((c.w * bpp + 3) * c.h), 0x5A);
    // The same name serves each case, so a save must replace the longer file before it: 176 bytes,
    // then 136.
    const std::string path = dir.str() + "out.dds";
    ASSERT_TRUE(TEX_save_dds(path, px.data(), d)) << c.w << "x" << c.h;

    const bytes file = file_bytes(path);
    ASSERT_EQ(file.size(), c.file_size) << c.w << "x" << c.h;
    EXPECT_EQ(get32(file, 0), fourcc("DDS "));
    EXPECT_EQ(get32(file, 4), 124u);
    EXPECT_EQ(get32(file, 8), 0x000A1007u);
    EXPECT_EQ(get32(file, 12), static_cast<std::uint32_t>(c.h));
    EXPECT_EQ(get32(file, 16), static_cast<std::uint32_t>(c.w));
    EXPECT_EQ(get32(file, 20), c.linear);
    EXPECT_EQ(get32(file, 28), c.levels);
    EXPECT_EQ(get32(file, 76), 32u);
    EXPECT_EQ(get32(file, 80), 0x4u);
    EXPECT_EQ(get32(file, 84), c.fourcc_code);
    EXPECT_EQ(get32(file, 108), 0x00401008u);

    const read_result r = read_dds(file);
    ASSERT_EQ(r.ok, 1);
    EXPECT_EQ(r.desc.format, c.read_format);
    EXPECT_EQ(r.desc.width, c.w);
    EXPECT_EQ(r.desc.height, c.h);
    EXPECT_EQ(r.desc.mipmapped, 1);
    EXPECT_FLOAT_EQ(r.gamma, 1.8f);
  }
}

// A 1 x 4 column averages vertically, top row first in the file: alpha
// (bottom up) 0, 0, 200, 200 gives levels 1 x 2 of 200 over 0, then 100.
TEST(DdsWrite, ThinColumnAveragesVertically)
{
  TEX_image_desc d;
  d.format = GL_RGBA;
  d.width = 1;
  d.height = 4;
  const bytes px = {9, 9, 9, 0, 9, 9, 9, 0, 9, 9, 9, 200, 9, 9, 9, 200};
  const temp_dir dir;
  const std::string path = dir.str() + "col.dds";
  ASSERT_TRUE(TEX_save_dds(path, px.data(), d));
  const bytes file = file_bytes(path);
  ASSERT_EQ(file.size(), 128u + 3 * 16);
  unsigned char out[64];
  // The second level is the block after the first 16 bytes. It decodes to 4 x 4 RGBA pixels, so
  // out[3] is the alpha of the top pixel and out[4 * 4 + 3] that of the one below.
  squish::Decompress(out, file.data() + 128 + 16, squish::kDxt5);
  EXPECT_EQ(out[3], 200);
  EXPECT_EQ(out[4 * 4 + 3], 0);
  // The 1 x 1 level averages the two before it: (200 + 0) / 2 = 100.
  squish::Decompress(out, file.data() + 128 + 32, squish::kDxt5);
  EXPECT_EQ(out[3], 100);
}

TEST(DdsWrite, RefusesOtherFormatsAndUnopenablePaths)
{
  TEX_image_desc d;
  d.format = GL_BGR;
  d.width = d.height = 1;
  const bytes px(4, 0);
  const temp_dir dir;
  {
    const alert_catcher catcher;
    EXPECT_THROW(TEX_save_dds(dir.str() + "x.dds", px.data(), d), alert_catcher::fatal);
    ASSERT_EQ(catcher.alerts().size(), 1u);
    EXPECT_EQ(catcher.alerts()[0].lines[1], "in_desc.format == GL_RGBA || in_desc.format == GL_RGB");
    EXPECT_EQ(catcher.alerts()[0].lines[2], "TEX_save_dds");
  }
  d.format = GL_RGB;
  // A wrong format is a fatal alert, but a path in a folder that does not exist just returns
  // false.
  EXPECT_FALSE(TEX_save_dds(dir.str() + "missing/x.dds", px.data(), d));
}

}  // namespace
