// Terrain definition files: header, keywords, slope ramps, images, the
// finishing steps and what the tile is handed.
#include <algorithm>
#include <cmath>

#include "render/art_reader_fixture.h"
#include "render/ren_terrain_def.h"
#include "tiles/tex_size_eval.h"
#include "utl/cmdline.h"

namespace {

// Each test writes a definition into the package, reads it back through io_read_terrain and checks
// info, the log and the textures given to mgr. Info is new for every read, but mgr keeps what
// earlier reads in the same test gave it.
class terrain_def_test : public art_reader_test {
 protected:
  void SetUp() override
  {
    art_reader_test::SetUp();
    if (!gl || !gl->ok()) return;
    for (const char* name : {"t.png", "u.png", "v.png", "w.png", "d.png"}) image(std::string(pkg) + name);
  }
  void TearDown() override
  {
    // The command line is global, so it is cleared here even when a failed assertion ended a test
    // before its own clear.
    cmdline.clear();
    art_reader_test::TearDown();
  }
  // Reads a definition of the given body (after a good header).
  bool read(const std::string& body, const std::string& header = "A\n800\nTERRAIN\n\n")
  {
    put(std::string(pkg) + "x.ter", header + body);
    // Without a fresh structure, a second read in the same test could pass on values left by the
    // first.
    info = terrain_info_struct{};
    return io_read_terrain(0, 0, std::string(pkg) + "x.ter", info, &mgr);
  }
  // Exactly one entry is required, so both a forgotten texture and one given twice fail.
  bool handed(const TEX_obj* t) const { return std::count(mgr.texes.begin(), mgr.texes.end(), t) == 1; }
  terrain_info_struct info;
};

TEST_F(terrain_def_test, header_only_reports_no_images_and_keeps_the_defaults)
{
  ASSERT_TRUE(read(""));
  EXPECT_TRUE(logged("terrain file does not use any image files"));
  EXPECT_EQ(info.tex_mode, 0);
  EXPECT_FLOAT_EQ(info.specular, 0.0f);
  EXPECT_EQ(info.surface_code, ter_surface_ground);
  EXPECT_EQ(info.proj_type, proj_none);
  EXPECT_EQ(info.border_mode, 1);
  // The placeholder keeps the terrain drawable.
  EXPECT_NE(info.base_tex, nullptr);
}

TEST_F(terrain_def_test, bad_headers_are_refused)
{
  EXPECT_FALSE(read("BASE_TEX t.png\n", "A\n850\nTERRAIN\n\n"));
  EXPECT_FALSE(read("BASE_TEX t.png\n", "A\n800\nOBJ\n\n"));
  // The body named an existing image, so a null texture shows that the reader stopped at the
  // header.
  EXPECT_EQ(info.base_tex, nullptr);
  // This read does not go through the helper, so info is reset by hand.
  info = terrain_info_struct{};
  EXPECT_FALSE(io_read_terrain(0, 0, std::string(pkg) + "none.ter", info, &mgr));
}

TEST_F(terrain_def_test, keywords_need_a_blank_unless_they_may_end_the_line)
{
  // AUTO_SLOPE is the beginning of AUTO_SLOPE_HEADING, so a careless match would give mode 8 here
  // instead of 9.
  ASSERT_TRUE(read("BASE_TEX t.png\nCOMPOSITE_TEX u.png\nAUTO_SLOPE_HEADING\nTEXTURE_NOWRAP"));
  EXPECT_EQ(info.tex_mode, 9);  // not taken for AUTO_SLOPE
  EXPECT_EQ(info.base_tex->tex_flags, 0x26);  // the bare TEXTURE_NOWRAP did not match
  ASSERT_TRUE(read("BASE_TEX t.png\nAUTO_SLOPE"));
  EXPECT_EQ(info.tex_mode, 8);  // at the end of the file without a line break
}

TEST_F(terrain_def_test, one_line_may_hold_a_first_and_a_second_group_keyword)
{
  // The first group consumes its keyword and image, and the second group then goes on from that
  // point in the same line. The control image ends up in comp_tex.
  ASSERT_TRUE(read("BASE_TEX t.png TEXTURE_CONTROL u.png\n"));
  EXPECT_NE(info.base_tex, nullptr);
  EXPECT_NE(info.comp_tex, nullptr);
}

TEST_F(terrain_def_test, slope_ramps)
{
  ASSERT_TRUE(read("BASE_TEX t.png\nAUTO_SLOPE\nAUTO_SLOPE_HILL 0.1 0.1 10 30 u.png\n"
                   "AUTO_SLOPE_CLIFF 4 8 30 60 u.png\n"));
  // A ramp is a straight line in the cosine of the slope, params[1] x cos + params[0]. The hill
  // gets about 8.42 and -7.29, which is 1 at 10 degrees and 0 at 30. The cliff gets about -2.73
  // and 2.37, which is 0 at 30 degrees and 1 at 60.
  const float c10 = std::cos(10 * 0.017453294f), c30 = std::cos(30 * 0.017453294f), c60 = std::cos(60 * 0.017453294f);
  EXPECT_FLOAT_EQ(info.tex_params[1], 1.0f / (c10 - c30));
  EXPECT_FLOAT_EQ(info.tex_params[0], -c30 / (c10 - c30));
  EXPECT_FLOAT_EQ(info.tex_params[3], 1.0f / (c60 - c30));
  EXPECT_FLOAT_EQ(info.tex_params[2], -c30 / (c60 - c30));
  // Sizes are stored inverted: 0.1 becomes 10 and 8 becomes 0.125.
  EXPECT_FLOAT_EQ(info.tex_params2[0], 10.0f);
  EXPECT_FLOAT_EQ(info.tex_params2[3], 0.125f);
  EXPECT_FALSE(logged("slopes"));

  ASSERT_TRUE(read("BASE_TEX t.png\nAUTO_SLOPE_HILL 1 1 30 10 u.png\n"));
  EXPECT_TRUE(logged("Incorrect ground slopes"));
  // Angles in the wrong order are replaced by a fixed ramp that is 1 on level ground (cosine 1)
  // and 0 at a cosine of 0.99, about 8 degrees.
  EXPECT_FLOAT_EQ(info.tex_params[1], 100.0001f);
  EXPECT_FLOAT_EQ(info.tex_params[0], -99.0001f);
}

TEST_F(terrain_def_test, incomplete_slope_shader_is_reported)
{
  // A hill without a cliff leaves half the parameters unset. That is only logged; the read still
  // succeeds.
  ASSERT_TRUE(read("BASE_TEX t.png\nAUTO_SLOPE\nAUTO_SLOPE_HILL 1 1 10 30 u.png\n"));
  EXPECT_TRUE(logged("Shader contains incomplete tex params"));
}

TEST_F(terrain_def_test, zero_sizes_fall_back_instead_of_becoming_infinite)
{
  // Three ways to divide by zero: a zero size, a detail scale of zero, and a cliff whose two
  // angles are equal, so that the cosines cancel. The good size of 20 must survive beside the bad
  // one, as 1 / 20 = 0.05.
  ASSERT_TRUE(read("BASE_TEX t.png\nCOMPOSITE_PROJECTED 0 20\nTEXTURE_DETAIL 0 0 u.png\n"
                   "AUTO_SLOPE_CLIFF 0 0 30 30 u.png\n"));
  for (float p : info.tex_params) EXPECT_TRUE(std::isfinite(p));
  for (float p : info.tex_params2) EXPECT_TRUE(std::isfinite(p));
  EXPECT_TRUE(std::isfinite(info.decal1.scale_s));
  EXPECT_FLOAT_EQ(info.tex_params[1], 0.05f);
  EXPECT_TRUE(logged("zero or missing size"));
}

TEST_F(terrain_def_test, tiling_with_the_builtin_noise_is_not_handed_to_the_tile)
{
  TEX_obj* noise = tman.get_known_obj(ren_slot_noise);
  ASSERT_TRUE(read("BASE_TEX t.png\nAUTO_TILE 4 4 8 8\n"));
  EXPECT_EQ(info.tex_mode, 2);
  // AUTO_TILE names no image and borrows the renderer's own noise texture. TEXTURE_TILE below
  // loads v.png for this terrain, so that one does go to the manager.
  EXPECT_EQ(info.noise_tex, noise);
  EXPECT_FLOAT_EQ(info.tex_params[2], 0.25f);
  EXPECT_FLOAT_EQ(info.tex_params2[2], 0.125f);
  ASSERT_TRUE(read("BASE_TEX t.png\nCOMPOSITE_TEX u.png\nTEXTURE_TILE 2 2 1 1 v.png\n"));
  // Tiling alone is mode 2; with a composite image it becomes 5.
  EXPECT_EQ(info.tex_mode, 5);
  EXPECT_TRUE(handed(info.noise_tex));
}

TEST_F(terrain_def_test, load_center_puts_created_textures_under_an_evaluator)
{
  ASSERT_TRUE(read("BASE_TEX t.png\nNORMAL_TEX 1 u.png\nLOAD_CENTER 47 -122 0 0\n"));
  auto* e = dynamic_cast<REN_eval_texsize*>(info.base_tex->evaluator.load());
  ASSERT_NE(e, nullptr);
  EXPECT_FLOAT_EQ(e->center_lat, 47.0f);
  EXPECT_FLOAT_EQ(e->center_lon, -122.0f);
  // The two zeros in the line are replaced by defaults, here 2500 and 1024.
  EXPECT_FLOAT_EQ(e->half_size, 2500.0f);
  EXPECT_FLOAT_EQ(e->texels, 1024.0f);
  EXPECT_EQ(info.base_tex->loaded.load(), 0);  // the evaluator decides when
  EXPECT_NE(info.normal_tex->evaluator.load(), nullptr);
  EXPECT_FLOAT_EQ(info.specular, 1.0f);  // automatic, with a normal map
  // The evaluators are taken off again so that none stays on the textures after the test.
  info.base_tex->replace_evaluator(nullptr);
  info.normal_tex->replace_evaluator(nullptr);
}

TEST_F(terrain_def_test, command_line_switches)
{
  // The switches must be set before the read. The lit image is missing on purpose, since looking
  // it up would leave a message in the log.
  cmdline.init_win("--no_lit_terrain --no_autovary");
  ASSERT_TRUE(read("BASE_TEX t.png\nLIT_TEX missing.png\nAUTO_VARY\n"));
  EXPECT_EQ(info.nite_tex, nullptr);
  EXPECT_EQ(info.tex_mode, 0);
  EXPECT_FALSE(logged("could not locate"));  // the lit image was never looked up
  cmdline.clear();
  ASSERT_TRUE(read("BASE_TEX t.png\nAUTO_VARY\n"));
  EXPECT_EQ(info.tex_mode, 1);  // no composite image to vary with
}

TEST_F(terrain_def_test, surfaces)
{
  // An unknown surface name leaves the water set by WET, while a known one on a later line
  // replaces it.
  ASSERT_TRUE(read("BASE_TEX t.png\nWET\nSURFACE no_such_surface\n"));
  EXPECT_EQ(info.surface_code, ter_surface_water);
  ASSERT_TRUE(read("BASE_TEX t.png\nWET\nSURFACE grass\n"));
  EXPECT_EQ(info.surface_code, 4);
}

TEST_F(terrain_def_test, missing_control_image_ends_the_read_and_hands_nothing)
{
  // What was read before the failing line stays in info, and NORMAL_TEX after it is never reached.
  // Textures go to the manager only once the whole definition has been read, so it gets none.
  EXPECT_FALSE(read("BASE_TEX t.png\nTEXTURE_CONTROL gone.png\nNORMAL_TEX 1 u.png\n"));
  EXPECT_NE(info.base_tex, nullptr);
  EXPECT_EQ(info.normal_tex, nullptr);
  EXPECT_TRUE(mgr.texes.empty());
}

TEST_F(terrain_def_test, missing_base_image_in_a_package_draws_a_placeholder)
{
  ASSERT_TRUE(read("BASE_TEX gone.png\n"));
  EXPECT_TRUE(logged("Error, could not locate image file for terrain"));
  ASSERT_NE(info.base_tex, nullptr);
  EXPECT_TRUE(handed(info.base_tex));
}

TEST_F(terrain_def_test, missing_image_in_the_install_resources_is_fatal)
{
  // The same missing image that a package survives with a placeholder stops the program here,
  // because the path lies under Resources. The fixture turns that fatal alert into an exception.
  put("Resources/t/x.ter", "A\n800\nTERRAIN\n\nBASE_TEX gone.png\n");
  EXPECT_THROW(io_read_terrain(0, 0, "Resources/t/x.ter", info, &mgr), alert_catcher::fatal);
}

TEST_F(terrain_def_test, every_kept_texture_is_handed_over_once)
{
  ASSERT_TRUE(read("BASE_TEX t.png\nBORDER_TEX u.png\nLIT_TEX v.png\nDECAL 3 w.png\n"
                   "TEXTURE_DETAIL 10 10 d.png\nCOMPOSITE_BORDERS\n"));
  EXPECT_TRUE(handed(info.base_tex));
  EXPECT_TRUE(handed(info.border_tex));
  EXPECT_TRUE(handed(info.nite_tex));
  EXPECT_EQ(info.border_mode, 2);
  // The decal went to slot 0 and the detail line then took that slot over.
  EXPECT_FLOAT_EQ(info.decal1.scale_s, 10.0f);
  EXPECT_FLOAT_EQ(info.decal1.rgb_k, 1.0f);
  // The decal's w.png still counts although its slot was taken over, so t, u, v, w and d make
  // five.
  EXPECT_EQ(mgr.texes.size(), 5u);
}

}  // namespace
