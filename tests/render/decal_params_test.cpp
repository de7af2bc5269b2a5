// The decal, alpha, detail and tiling-page lines, and decal libraries.
#include <cmath>

#include "files/library_file.h"
#include "render/art_reader_fixture.h"
#include "render/ren_decal_params.h"

namespace {

// Fixture for the line readers: a package holding one real image, d.png, and two decal slots that
// offer() passes to read_decal_params. The slots keep their contents from one offer to the next,
// so a test that needs an empty slot resets it.
class decal_test : public art_reader_test {
 protected:
  void SetUp() override
  {
    art_reader_test::SetUp();
    // A skip in the base SetUp only leaves the base function, so this one has to stop by itself.
    if (!gl || !gl->ok()) return;
    image(std::string(pkg) + "d.png");
  }
  // Offers one line to read_decal_params with both slots free.
  bool offer(const std::string& text, OGL_alpha_params* alpha = nullptr, int free_count = 2)
  {
    // Each offer rewrites def.txt and opens a new scanner on it, which must stay alive until the
    // reader returns.
    auto s = line(text);
    return read_decal_params(0, 0, *s, pkg, slots, free_count, alpha, &mgr);
  }
  // The default free_count of 2 is the size of this array; a larger count would let the reader
  // write past its end.
  OGL_decal_params slots[2];
};

// One line of text and the fields it should leave in slot 0. The consumed flag also tells whether
// a texture is expected, and of each key only the first component is compared.
struct decal_case {
  const char* text;
  bool consumed;
  float scale_s, scale_t;
  int projected;
  float rgb_key0, rgb_m, rgb_k, a_key0, a_m, a_k;
};

TEST_F(decal_test, each_decal_form_fills_its_fields)
{
  // In the DECAL_PARAMS row the numbers after the scale 5 are the dither 0.5, the colour key 1 0 0
  // 0 with rgb_m 2 and rgb_k 3, then the alpha key 0.25 0 0 0 with a_m 6 and a_k 7. DECAL_KEYED
  // turns its last number 4 into a_k 4 and a_key[0] -4. DECAL_PARAMS_PROJ stores reciprocals: 100
  // and 50 become 0.01 and 0.02. TEXTURE_DETAIL uses its first number, 8, for both scales.
  const decal_case cases[] = {
      {"DECAL 4 d.png", true, 4, 4, 0, 0, 0, 0, 0, 0, 1},
      {"DECAL_RGBA 3 d.png", true, 3, 3, 0, 0, 0, 1, 0, 0, 0},
      {"DECAL_KEYED 2 1 0 0 0 4 d.png", true, 2, 2, 0, 1, 0, 0, -4, 0, 4},
      {"DECAL_PARAMS 5 0.5 1 0 0 0 2 3 0.25 0 0 0 6 7 d.png", true, 5, 5, 0, 1, 2, 3, 0.25f, 6, 7},
      {"DECAL_PARAMS_PROJ 100 50 0 0 0 0 0 0 0 0 0 0 0 0 0 d.png", true, 0.01f, 0.02f, 1, 0, 0, 0, 0, 0, 0},
      {"TEXTURE_DETAIL 8 3 d.png", true, 8, 8, 0, 0, 1, 0, 0, 1, 0},
      {"DECAL", false, 0, 0, 0, 0, 0, 0, 0, 0, 0},          // needs a blank after the keyword
      {"DECALX 4 d.png", false, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // not a keyword
  };
  for (const decal_case& c : cases) {
    SCOPED_TRACE(c.text);
    // Starting from defaults lets the refused rows be compared with zeros instead of what the row
    // before left behind.
    slots[0] = OGL_decal_params{};
    ASSERT_EQ(offer(c.text), c.consumed);
    const OGL_decal_params& d = slots[0];
    EXPECT_EQ(d.tex != nullptr, c.consumed);
    EXPECT_FLOAT_EQ(d.scale_s, c.scale_s);
    EXPECT_FLOAT_EQ(d.scale_t, c.scale_t);
    EXPECT_EQ(d.separate_scales, c.projected);
    EXPECT_FLOAT_EQ(d.rgb_key[0], c.rgb_key0);
    EXPECT_FLOAT_EQ(d.rgb_m, c.rgb_m);
    EXPECT_FLOAT_EQ(d.rgb_k, c.rgb_k);
    EXPECT_FLOAT_EQ(d.a_key[0], c.a_key0);
    EXPECT_FLOAT_EQ(d.a_m, c.a_m);
    EXPECT_FLOAT_EQ(d.a_k, c.a_k);
  }
  // The slot is as the last row left it: reset, and not written since, because DECALX is not
  // consumed.
  EXPECT_FLOAT_EQ(slots[0].dither, 0.0f);
}

TEST_F(decal_test, alpha_lines_need_an_alpha_record_and_may_end_the_line)
{
  OGL_alpha_params alpha{1, {}};
  EXPECT_FALSE(offer("NO_ALPHA"));
  EXPECT_TRUE(offer("NO_ALPHA", &alpha));
  EXPECT_EQ(alpha.alpha_mode, 0);
  EXPECT_TRUE(offer("DITHER_ALPHA 0 0.7", &alpha));
  EXPECT_EQ(alpha.alpha_mode, 2);
  // A width given as 0 is stored as 0.2, while the 0.7 beside it is kept as written.
  EXPECT_FLOAT_EQ(alpha.width[0], 0.2f);
  EXPECT_FLOAT_EQ(alpha.width[1], 0.7f);
  // The mode is already 2 here, yet a line offered directly still replaces the widths. Inside a
  // decal library a set alpha is left alone, as a later test shows.
  EXPECT_TRUE(offer("DITHER_ALPHA 0.5 0", &alpha));
  EXPECT_FLOAT_EQ(alpha.width[0], 0.5f);
}

// With no free slot the reader must refuse the line before it loads anything, so the collector
// stays empty as well.
TEST_F(decal_test, without_a_free_slot_nothing_is_written)
{
  EXPECT_FALSE(offer("DECAL 4 d.png", nullptr, 0));
  EXPECT_FALSE(offer("TEXTURE_DETAIL 4 4 d.png", nullptr, 0));
  EXPECT_EQ(slots[0].tex, nullptr);
  EXPECT_TRUE(mgr.texes.empty());
}

TEST_F(decal_test, missing_images)
{
  // A detail image is optional: the line counts as not recognised.
  EXPECT_FALSE(offer("TEXTURE_DETAIL 4 4 none.png"));
  EXPECT_EQ(slots[0].tex, nullptr);
  EXPECT_TRUE(alerts.alerts().empty());
  // A decal image missing from a scenery package is a scenery error: the
  // decal draws with the placeholder and the simulator goes on.
  EXPECT_TRUE(offer("DECAL 4 none.png"));
  EXPECT_NE(slots[0].tex, nullptr);
  EXPECT_TRUE(logged("Error, could not locate image file for decal"));
  ASSERT_EQ(alerts.alerts().size(), 1u);
  EXPECT_EQ(alerts.alerts()[0].kind, t_warn);
}

// The same missing image is only a warning in a scenery package. Under Resources the alert is
// fatal, which the catcher turns into an exception the test can expect.
TEST_F(decal_test, missing_image_in_the_install_resources_is_fatal)
{
  put("Resources/x/def.txt", "DECAL 4 none.png");
  xmap_class s("Resources/x/def.txt");
  EXPECT_THROW(read_decal_params(0, 0, s, "Resources/x/", slots, 2, nullptr, nullptr), alert_catcher::fatal);
}

// Counts below one are raised to one, so 0 and -3 both become 1, while 4 and 2 pass unchanged.
TEST_F(decal_test, tiling_page_counts_are_at_least_one)
{
  REN_swizzle_params sw;
  auto s = line("TEXTURE_TILE 0 -3 4 2 d.png");
  ASSERT_TRUE(read_swizzle_params(0, 0, *s, pkg, sw, &mgr));
  EXPECT_EQ(sw.tile_count_1, 1);
  EXPECT_EQ(sw.tile_count_2, 1);
  EXPECT_EQ(sw.tile_count_3, 4);
  EXPECT_EQ(sw.tile_count_4, 2);
  EXPECT_NE(sw.tile_tex, nullptr);
  REN_swizzle_params none;
  // The image name may be left out: the line is still consumed and tile_tex stays null.
  s = line("TEXTURE_TILE 2 2 1 1");
  EXPECT_TRUE(read_swizzle_params(0, 0, *s, pkg, none, &mgr));
  EXPECT_EQ(none.tile_tex, nullptr);
}

TEST_F(decal_test, detail_lines_store_reciprocal_sizes_and_skip_missing_images)
{
  REN_detail_params det;
  auto s = line("TEXTURE_TERRAIN 100 50 d.png");
  ASSERT_TRUE(read_detail_params(*s, pkg, det, &mgr));
  // Sizes are stored inverted: 1 / 100 is 0.01 and 1 / 50 is 0.02.
  EXPECT_FLOAT_EQ(det.detail_inv_s, 0.01f);
  EXPECT_FLOAT_EQ(det.detail_inv_t, 0.02f);
  EXPECT_NE(det.terrain_tex, nullptr);
  s = line("TEXTURE_CONTROL gone.png");
  EXPECT_FALSE(read_detail_params(*s, pkg, det, &mgr));
  EXPECT_EQ(det.control_tex, nullptr);
  // Only d.png was handed over; the missing control image never reached the collector.
  EXPECT_EQ(mgr.texes.size(), 1u);
}

class decal_library_test : public decal_test {
 protected:
  // A decal library beside the definition, exported as lib/d.dcl.
  void lib(const std::string& body)
  {
    // The header needs the version 1000 and the word DECAL; a file with 800 in that place is
    // refused in a test below.
    put(std::string(pkg) + "d.dcl", "A\n1000\nDECAL\n\n" + body);
    library(pkg, "EXPORT lib/d.dcl d.dcl\n");
    // Read last, once both the library file and its EXPORT line are on disk.
    DSF_ReadLibraryFile(0);
  }
};

// The alpha line uses up slot 0 without giving it a texture, so the decal after it lands in slot
// 1.
TEST_F(decal_library_test, every_consumed_line_moves_to_the_next_slot)
{
  lib("DITHER_ALPHA 0.5 0.5\nDECAL 4 d.png\n");
  OGL_alpha_params alpha{1, {}};
  ASSERT_TRUE(offer("DECAL_LIB lib/d.dcl", &alpha));
  EXPECT_EQ(alpha.alpha_mode, 2);
  EXPECT_EQ(slots[0].tex, nullptr);
  EXPECT_NE(slots[1].tex, nullptr);
}

// With the mode already 2, NO_ALPHA is not consumed and takes no slot, so the decal goes to slot 0
// and not to slot 1.
TEST_F(decal_library_test, alpha_lines_are_ignored_once_the_alpha_is_set)
{
  lib("NO_ALPHA\nDECAL 4 d.png\n");
  OGL_alpha_params alpha{2, {0.3f, 0.3f}};
  ASSERT_TRUE(offer("DECAL_LIB lib/d.dcl", &alpha));
  EXPECT_EQ(alpha.alpha_mode, 2);
  EXPECT_NE(slots[0].tex, nullptr);
}

TEST_F(decal_library_test, bad_header_or_unknown_name_is_not_recognised)
{
  // This name has no EXPORT line; the second case finds its file but fails on the header.
  EXPECT_FALSE(offer("DECAL_LIB lib/none.dcl"));
  put(std::string(pkg) + "bad.dcl", "A\n800\nDECAL\n\nDECAL 4 d.png\n");
  EXPECT_FALSE(offer("DECAL_LIB bad.dcl"));
  EXPECT_EQ(slots[0].tex, nullptr);
}

// Following the inner name without a limit would never return. The reader has to give up on it and
// still load the decal on the next line.
TEST_F(decal_library_test, a_library_naming_itself_ends)
{
  lib("DECAL_LIB lib/d.dcl\nDECAL 4 d.png\n");
  EXPECT_TRUE(offer("DECAL_LIB lib/d.dcl"));
  EXPECT_NE(slots[0].tex, nullptr);
}

}  // namespace
