// The standard shader block: keyword matching, image lookup, and decals.
#include "files/library_file.h"
#include "render/art_reader_fixture.h"
#include "render/ren_std_shader_block.h"
#include "tex/tex_obj.h"

namespace {

// Tests feed text lines to read_std_shader and look at the fields it leaves in sh. The shader
// carries over from one offer to the next, so a test that needs defaults again assigns a new one.
class std_shader_test : public art_reader_test {
 protected:
  void SetUp() override
  {
    art_reader_test::SetUp();
    if (!gl || !gl->ok()) return;
    image(std::string(pkg) + "a.png");
  }
  // Offers each line of text in turn; how many were consumed.
  int offer(const std::string& text, bool allow_nowrap = false, bool defer_load = false)
  {
    auto s = line(text);
    int consumed = 0;
    while (!s->at_end()) {
      // Each line gets a single call, and its true or false result is added as 1 or 0.
      consumed += read_std_shader(0, 0, *s, pkg, sh, &mgr, allow_nowrap, defer_load);
      // Refused lines must be stepped over too, or the loop could offer the same text again and
      // never reach the end.
      s->TXT_str_scan_eoln(nullptr);
    }
    return consumed;
  }
  OGL_std_shader sh;
};

TEST_F(std_shader_test, keyword_table)
{
  // A keyword has to match whole and be followed by a blank: TEXTUREX is refused, and so is
  // TEXTURE_LIT at the end of the text, while "TEXTURE_LIT //" is consumed. The nowrap forms are
  // refused because offer leaves them disallowed by default.
  struct line_case {
    const char* text;
    int consumed;
  } cases[] = {
      {"TEXTURE a.png", 1},          {"TEXTURE_DRAPED a.png", 1},  {"BASE_TEX a.png", 1},
      {"TEXTURE_LIT //", 1},         {"TEXTURE_LIT", 0},           {"TEXTURE_NOWRAP a.png", 0},
      {"TEXTURE_LIT_NOWRAP a.png", 0}, {"TEXTURE_NORMAL_NOWRAP 1 a.png", 0}, {"TWO_SIDED 1", 1},
      {"UNKNOWN 1", 0},              {"TEXTUREX a.png", 0},
  };
  for (const line_case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(offer(c.text), c.consumed);
  }
  EXPECT_EQ(sh.lit_tex, nullptr);  // "//" names no lit texture
  EXPECT_EQ(sh.two_sided, 1);
}

TEST_F(std_shader_test, nowrap_forms_only_where_allowed_and_clamped)
{
  EXPECT_EQ(offer("TEXTURE_NOWRAP a.png\nTEXTURE_LIT_NOWRAP a.png", true), 2);
  ASSERT_NE(sh.base_tex, nullptr);
  EXPECT_EQ(sh.base_tex->tex_flags, 0x426);
}

// The normal map line sets bump_level to 1.0 as well as its own scale, so a BUMP_LEVEL takes
// effect only after it. Placed before, its 0.5 is overwritten.
TEST_F(std_shader_test, normal_and_bump_level_depend_on_order)
{
  EXPECT_EQ(offer("TEXTURE_NORMAL 2.0 a.png\nBUMP_LEVEL 0.5"), 2);
  EXPECT_FLOAT_EQ(sh.bump_scale, 2.0f);
  EXPECT_FLOAT_EQ(sh.bump_level, 0.5f);
  sh = OGL_std_shader{};
  EXPECT_EQ(offer("BUMP_LEVEL 0.5\nTEXTURE_NORMAL 2.0 a.png"), 2);
  EXPECT_FLOAT_EQ(sh.bump_level, 1.0f);
}

// An object's draped shader holds its own texture references: a second
// texture line must give back the first, or it stays loaded for good.
TEST_F(std_shader_test, a_repeated_texture_line_gives_back_the_texture_it_replaces)
{
  // No manager is passed for this shader, so it must release its textures itself at the end.
  OGL_std_shader own;
  auto read = [&](const char* text) {
    auto s = line(text);
    EXPECT_TRUE(read_std_shader(0, 0, *s, pkg, own, nullptr, false, false));
  };
  read("TEXTURE_DRAPED a.png");
  ASSERT_NE(own.base_tex, nullptr);
  // The count is kept as a baseline instead of being compared with a fixed number, since others
  // may hold the cached texture too.
  const int once = own.base_tex->ref_count.load();
  read("TEXTURE_DRAPED a.png");  // the same cached texture again
  EXPECT_EQ(own.base_tex->ref_count.load(), once);
  read("TEXTURE_LIT a.png");
  read("TEXTURE_LIT a.png");
  EXPECT_EQ(own.base_tex->ref_count.load(), once + 1);  // one reference per field
  own.release_texes();
}

TEST_F(std_shader_test, no_blend_and_specular)
{
  EXPECT_EQ(offer("NO_BLEND 0.3\nSPECULAR 0.7"), 2);
  EXPECT_EQ(sh.blend_mode, 2);
  EXPECT_FLOAT_EQ(sh.alpha_cutoff, 0.3f);
  EXPECT_FLOAT_EQ(sh.specular, 0.7f);
}

TEST_F(std_shader_test, decals_take_free_slots_and_a_third_is_refused)
{
  // There are two slots, decal1 and decal2, filled in order. The third line returns false and
  // changes neither, so two of three lines count.
  EXPECT_EQ(offer("DECAL 2 a.png\nDECAL_RGBA 3 a.png\nDECAL 4 a.png"), 2);
  EXPECT_FLOAT_EQ(sh.decal1.scale_s, 2.0f);
  EXPECT_FLOAT_EQ(sh.decal2.scale_s, 3.0f);
}

TEST_F(std_shader_test, dds_wins_over_the_png_named)
{
  // Only b.dds exists in the package, yet the line names b.png: the lookup tries the other
  // extension before giving up on the image.
  put(std::string(pkg) + "b.dds", "");
  EXPECT_EQ(offer("TEXTURE b.png"), 1);
  ASSERT_NE(sh.base_tex, nullptr);
  EXPECT_NE(sh.base_tex->path.find("b.dds"), std::string::npos);
}

TEST_F(std_shader_test, deferred_loads_make_the_texture_without_loading_it)
{
  EXPECT_EQ(offer("TEXTURE a.png", false, true), 1);
  ASSERT_NE(sh.base_tex, nullptr);
  // Neither loaded nor waiting in a queue, so the decision to load is left to someone else.
  EXPECT_EQ(sh.base_tex->loaded.load(), 0);
  EXPECT_EQ(sh.base_tex->queued.load(), 0);
  // A second image is needed because a.png is already cached in its unloaded state.
  image(std::string(pkg) + "b.png");
  sh = OGL_std_shader{};
  EXPECT_EQ(offer("TEXTURE b.png"), 1);
  EXPECT_EQ(sh.base_tex->loaded.load(), 1);
}

TEST_F(std_shader_test, every_texture_goes_to_the_manager)
{
  EXPECT_EQ(offer("TEXTURE a.png\nTEXTURE_LIT a.png\nTEXTURE_NORMAL 1 a.png\nDECAL 2 a.png"), 4);
  // One entry per line, even though all four name the same image.
  EXPECT_EQ(mgr.texes.size(), 4u);
}

TEST_F(std_shader_test, multi_shader_takes_detail_and_tile_lines_only_when_allowed)
{
  REN_multi_shader m;
  auto s = line("TEXTURE_TILE 2 2 1 1 a.png");
  // Tile and detail lines have separate permissions. Each attempt gets a fresh stream, so a
  // refused read cannot affect the next one.
  EXPECT_FALSE(read_multi_shader(0, 0, *s, multi_allow_detail, pkg, m, &mgr));
  s = line("TEXTURE_TILE 2 2 1 1 a.png");
  EXPECT_TRUE(read_multi_shader(0, 0, *s, multi_allow_tile, pkg, m, &mgr));
  EXPECT_EQ(m.swizzle.tile_count_1, 2);
  s = line("TEXTURE_CONTROL a.png");
  EXPECT_FALSE(read_multi_shader(0, 0, *s, multi_allow_tile, pkg, m, &mgr));
  s = line("TEXTURE_CONTROL a.png");
  EXPECT_TRUE(read_multi_shader(0, 0, *s, multi_allow_detail, pkg, m, &mgr));
  EXPECT_NE(m.detail.control_tex, nullptr);
}

TEST_F(std_shader_test, add_decals_reads_a_library_into_free_slots)
{
  put(std::string(pkg) + "lib.dcl", "A\n1000\nDECAL\n\nDECAL_KEYED 2 1 0 0 0 4 a.png\n");
  library(pkg, "EXPORT lib/g10/decals/apt_asphalt.dcl lib.dcl\n");
  DSF_ReadLibraryFile(0);
  // Occupies decal1, so the decal from the library has to go into decal2.
  ASSERT_EQ(offer("DECAL 1 a.png"), 1);
  ASSERT_TRUE(add_decals(0, 0, "lib/g10/decals/apt_asphalt.dcl", sh, &mgr));
  // The 4 just before the image name is stored with its sign turned.
  EXPECT_FLOAT_EQ(sh.decal2.a_key[0], -4.0f);
  EXPECT_FALSE(add_decals(0, 0, "lib/g10/decals/none.dcl", sh, &mgr));
}

}  // namespace
