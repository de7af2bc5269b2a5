// Beach definitions and strips: the reader's tables and scales, cap keys
// and groups; the merger's joins; run slots with and without caps.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "scenery/beach_build.h"
#include "scenery/beach_read.h"
#include "support/captured_log.h"
#include "support/temp_dir.h"

namespace {

// Each body starts with this accepted header. The refusal test below varies it: version 850 in
// place of 800, FACADE in place of BEACH, or no text at all.
const std::string header = "A\n800\nBEACH\n\n";

// Every read goes through a real file in a temporary folder, so the tests cover opening and line
// parsing as well. The definition and the captured log stay as members so that a test can look at
// both after read() returns.
struct beach_file {
  temp_dir dir;
  captured_log log;
  BeachDef_t def;
  bool read(const std::string& body) { return LoadBeachDef(0, 0, dir.write("b/sand.bch", body).string(), def, nullptr); }
};

TEST(BeachRead, HeaderOnlyAndRefusedHeaders)
{
  beach_file f;
  ASSERT_TRUE(f.read(header));
  EXPECT_TRUE(f.def.tiles.empty());
  EXPECT_TRUE(f.def.trans_left.empty());
  // Each text gets a fresh beach_file, so no state from a refused read reaches the next one. The
  // text itself is printed on failure to tell the three cases apart.
  for (const char* text : {"A\n850\nBEACH\n", "A\n800\nFACADE\n", ""}) {
    beach_file g;
    EXPECT_FALSE(g.read(text)) << text;
  }
  BeachDef_t d;
  EXPECT_FALSE(LoadBeachDef(0, 0, "/nonexistent/x.bch", d, nullptr));
}

TEST(BeachRead, ScaledTileSetsLengthAndWidths)
{
  beach_file f;
  // A TILE line gives the kind, then s1, s2, t1, t2, t3 in pixels. SCALE_X and SCALE_Y divide
  // them: 256 / 512 gives s2 = 0.5, and 64 / 256 gives t2 = 0.25.
  ASSERT_TRUE(f.read(header + "SCALE_X 512\nSCALE_Y 256\nSIZE_X 40\nSIZE_Y 20\nTILE 1 0 256 0 64 256\n"
                              "TILE 1 0 128 0 64 128\nTILE\nTILE 2\n"));
  ASSERT_EQ(f.def.tiles.count(1), 2u);
  const BeachTile_t& t = f.def.tiles.find(1)->second;
  EXPECT_FLOAT_EQ(t.s2, 0.5f);
  EXPECT_FLOAT_EQ(t.t2, 0.25f);
  EXPECT_FLOAT_EQ(t.t3, 1.0f);
  // The second line's values replace the per-kind sizes.
  EXPECT_FLOAT_EQ(f.def.tile_length[1], 10.0f);
  // The second TILE line spans s 0 to 128 / 512 = 0.25, so its length is 0.25 * 40 = 10. In t it
  // runs 0, 0.25, 0.5, so each side of the middle line is 0.25 * 20 = 5 wide. The first line would
  // have given 20, 15 and 5.
  EXPECT_FLOAT_EQ(f.def.width_plus[1], 5.0f);
  EXPECT_FLOAT_EQ(f.def.width_minus[1], 5.0f);
  EXPECT_EQ(std::next(f.def.tiles.find(1))->second.s2, 0.25f) << "file order kept";
  // A kind with no numbers after it is still stored, and its length comes out as zero.
  ASSERT_EQ(f.def.tiles.count(2), 1u);
  EXPECT_EQ(f.def.tile_length[2], 0.0f);
  EXPECT_EQ(f.def.tiles.size(), 3u) << "a bare TILE keyword is no tile";
}

TEST(BeachRead, CapKeysAndGroupsAsTheyStand)
{
  beach_file f;
  // Kinds 3, 4 and 6 need TILE lines here because caps of a kind without tiles are dropped. The
  // neighbour kinds 5 and 7 have none, and their caps are still kept.
  ASSERT_TRUE(f.read(header + "SIZE_X 10\nSIZE_Y 10\nTILE 3 0 1 0 0 1\nTILE 4 0 1 0 0 1\nTILE 6 0 1 0 0 1\n"
                              "XONL 3 5 0 1 0 0 1\nGROUP 1 3\nGROUP 1 4\nGROUP 2 7\nXONLG 1 2 0 1 0 0 1\n"
                              "GROUP 2 8\nXONR2 6 0 1 0 0 1\nXONL 70000 1 0 1 0 0 1\n"));
  // A cap key packs the neighbour kind into the high 16 bits and the cap's own kind into the low
  // 16: 5 * 65536 + 3 = 327683.
  EXPECT_EQ(f.def.trans_left.count(327683), 1u);
  // XONLG pairs every member of group 1 with every member of group 2 as they stand at that line:
  // {3, 4} with {7} gives 7 * 65536 + 3 = 458755 and 458756. Kind 8 joins group 2 only afterwards.
  EXPECT_EQ(f.def.trans_left.count(458755), 1u);
  EXPECT_EQ(f.def.trans_left.count(458756), 1u);
  EXPECT_EQ(f.def.trans_left.count((8u << 16) | 3u), 0u) << "later GROUP lines do not reach back";
  EXPECT_EQ(f.def.trans_left.size(), 3u) << "a kind beyond 16 bits is refused";
  // XONR2 names no neighbour, so its key is the plain kind.
  EXPECT_EQ(f.def.trans_right_any.count(6), 1u);
}

TEST(BeachRead, TilesBeforeSizesAndCapsWithoutTilesAreDropped)
{
  beach_file f;
  // Sizes must come before the tiles that use them. Kind 1 has neither size and kind 2 has only
  // SIZE_X, so just kind 3 survives, with length 1 * 40. No SCALE line is given, so coordinates
  // count as they are.
  ASSERT_TRUE(f.read(header + "TILE 1 0 1 0 0.5 1\nSIZE_X 40\nTILE 2 0 1 0 0.5 1\nSIZE_Y 20\nTILE 3 0 1 0 0.5 1\n"
                              "XONR2 3 0 1 0 0 1\nXONR2 9 0 1 0 0 1\nXONL 9 3 0 1 0 0 1\n"));
  EXPECT_EQ(f.def.tiles.size(), 1u) << "only the TILE line after both sizes";
  EXPECT_FLOAT_EQ(f.def.tile_length[3], 40.0f);
  EXPECT_EQ(f.def.trans_right_any.count(3), 1u);
  EXPECT_EQ(f.def.trans_right_any.count(9), 0u);
  EXPECT_TRUE(f.def.trans_left.empty());
  const std::string log = f.log.text();
  EXPECT_NE(log.find("TILE found before SIZE_X and SIZE_Y."), std::string::npos) << log;
  EXPECT_NE(log.find("beach kind 9 has caps but no TILE line"), std::string::npos) << log;
}

// Regular tiles of kind 1 (s 0.5 -> 0) and caps, over a straight coast.
struct strip : ::testing::Test {
  BeachDef_t def;
  // No texture or layer is needed: the tests look only at the vertices that the merger collects.
  StQuadMerger merger{nullptr, nullptr};
  void SetUp() override
  {
    // The fields are s1, s2, t1, t2, t3, as in a TILE line after scaling. The unequal widths of 4
    // and 2 below let a test tell the two sides apart.
    def.tiles.emplace(1, BeachTile_t{0.0f, 0.5f, 0.0f, 0.5f, 1.0f});
    def.tile_length[1] = 20;
    def.width_plus[1] = 4;
    def.width_minus[1] = 2;
  }
  // The x extent of each stored quad along a coast running east from 0.
  std::vector<float> pieces(float length, bool closed = false)
  {
    // Points are x, z pairs with one kind per point.
    const std::vector<float> pts{0, 0, length, 0};
    const std::uint8_t kinds[] = {1, 1};
    LayBeach(def, pts, kinds, closed, merger);
    std::vector<float> out;
    const auto& v = merger.vertices();
    // A quad is four vertices of eight floats, 32 in all. Vertex 0 lies on the near edge and
    // vertex 2, at offset 16, on the far edge, so the difference of their x is the length along
    // the coast.
    for (std::size_t q = 0; q + 32 <= v.size(); q += 32) out.push_back(v[q + 16] - v[q]);
    return out;
  }
};

TEST_F(strip, TilesWithoutCaps)
{
  const auto p = pieces(100);
  // Five 20 m tiles of one record: each starts a new quad (its s starts again).
  ASSERT_EQ(p.size(), 5u);
  for (float w : p) EXPECT_NEAR(w, 20, 1e-3);
  const auto& v = merger.vertices();
  // Within a vertex, floats 0 to 2 are the position and floats 6 and 7 are s and t.
  EXPECT_FLOAT_EQ(v[6], 0.5f) << "c0 takes s2";
  EXPECT_FLOAT_EQ(v[7], 1.0f) << "c0 takes t3";
  EXPECT_FLOAT_EQ(v[2], 4.0f) << "plus side is (-dz, dx): z +4";
}

TEST_F(strip, CapsForTheChainEnds)
{
  // Key 1 has a zero neighbour half, which matches a chain end. Each cap fills half a tile's slot,
  // so 100 m divides into 10 + 4 * 20 + 10.
  def.trans_right.emplace(1, BeachTile_t{0.7f, 0.8f, 0, 0.5f, 1});
  def.trans_left.emplace(1, BeachTile_t{0.8f, 0.9f, 0, 0.5f, 1});
  const auto p = pieces(100);
  ASSERT_EQ(p.size(), 6u);
  EXPECT_NEAR(p[0], 10, 1e-3);
  for (int i = 1; i < 5; ++i) EXPECT_NEAR(p[static_cast<std::size_t>(i)], 20, 1e-3);
  EXPECT_NEAR(p[5], 10, 1e-3);
}

TEST_F(strip, OddCapCountAndShortRuns)
{
  // With one cap the run is an odd number of half slots: 1 + 5 * 2 = 11, each 100 / 11 = 9.09 m.
  // The five whole tiles shrink to 18.18 m so that the run still ends exactly at the last point.
  def.trans_right_any.emplace(1, BeachTile_t{0.7f, 0.8f, 0, 0.5f, 1});
  const auto p = pieces(100);
  ASSERT_EQ(p.size(), 6u);
  EXPECT_NEAR(p[0], 100.0 / 11, 1e-3);
  EXPECT_NEAR(p[1], 200.0 / 11, 1e-3);

  BeachDef_t bare = def;
  bare.trans_right_any.clear();
  def = bare;
  // The fixture's merger still holds the six quads from above, so the short run needs its own.
  StQuadMerger m2{nullptr, nullptr};
  const std::vector<float> pts{0, 0, 5, 0};
  const std::uint8_t kinds[] = {1, 1};
  LayBeach(def, pts, kinds, false, m2);
  ASSERT_EQ(m2.vertices().size(), 32u) << "one tile stretched over 5 m";
  EXPECT_FLOAT_EQ(m2.vertices()[16], 5.0f);
}

TEST_F(strip, TooFewPointsLayNothing)
{
  const std::uint8_t kinds[] = {1, 1};
  // One point makes no segment, and a closed ring of two points encloses nothing, so both calls
  // must leave the merger empty.
  LayBeach(def, {0, 0}, kinds, false, merger);
  LayBeach(def, {0, 0, 10, 0}, kinds, true, merger);
  EXPECT_TRUE(merger.vertices().empty());
}

TEST(QuadMerger, JoinsOnlyExactContinuations)
{
  StQuadMerger m{nullptr, nullptr};
  // Corners run near -z, near +z, far +z, far -z. The near edge of b equals the far edge of a in
  // position, and s continues from 0.25.
  const float a[12] = {0, 0, -1, 0, 0, 1, 5, 0, 1, 5, 0, -1};
  const float b[12] = {5, 0, -1, 5, 0, 1, 10, 0, 1, 10, 0, -1};
  // The temporary vector lives until the end of the full statement, so the pointer stays valid for
  // the call.
  m.AddQuad(a, std::vector<float>{0.5f, 1, 0.5f, 0, 0.25f, 0, 0.25f, 1}.data());
  m.AddQuad(b, std::vector<float>{0.25f, 1, 0.25f, 0, 0, 0, 0, 1}.data());
  ASSERT_EQ(m.vertices().size(), 32u) << "continued texture extends the quad";
  EXPECT_FLOAT_EQ(m.vertices()[16], 10.0f);
  // The stored quad now ends at x = 10 with s = 0, while this one starts at x = 5 with s = 0.25,
  // so a new quad begins.
  m.AddQuad(b, std::vector<float>{0.25f, 1, 0.25f, 0, 0, 0, 0, 1}.data());
  EXPECT_EQ(m.vertices().size(), 64u) << "a repeat does not continue the last quad";
  m.Break();
  const float c[12] = {10, 0, -1, 10, 0, 1, 15, 0, 1, 15, 0, -1};
  // This quad starts at x = 10 with s = 0, exactly where the last one ended, so only Break
  // accounts for the new one.
  m.AddQuad(c, std::vector<float>{0, 1, 0, 0, 0, 0, 0, 1}.data());
  EXPECT_EQ(m.vertices().size(), 96u) << "Break stops the join";
}

TEST(QuadMerger, MultiQuadPieceSplitsAtSegmentsWithLinearTexture)
{
  StQuadMerger m{nullptr, nullptr};
  // Two segments of 6 m and 4 m along x.
  const float q[24] = {0, 0, -1, 0, 0, 1, 6, 0, 1, 6, 0, -1, 6, 0, -1, 6, 0, 1, 10, 0, 1, 10, 0, -1};
  const float f[2] = {0.6f, 0.4f};
  const float st[8] = {1, 1, 1, 0, 0, 0, 0, 1};
  // The range 0.5 to 1.0 of the 10 m path is x = 5 to 10. It crosses the segment joint at 6, which
  // gives quads 5 to 6 and 6 to 10. Texture runs linearly over the whole piece, so s at the joint
  // is 1 - 1 / 5 = 0.8.
  m.AddMultiQuadScaled(q, f, 2, 0.5f, 1.0f, st);
  const auto& v = m.vertices();
  ASSERT_EQ(v.size(), 64u);
  EXPECT_NEAR(v[0], 5, 1e-5);
  EXPECT_NEAR(v[16], 6, 1e-5);
  EXPECT_NEAR(v[6], 1, 1e-5);
  EXPECT_NEAR(v[16 + 6], 0.8, 1e-5) << "1 m of the 5 m piece";
  EXPECT_NEAR(v[32 + 16], 10, 1e-5);
  EXPECT_NEAR(v[32 + 16 + 6], 0, 1e-5);
}

}  // namespace

namespace {

TEST(BeachRead, DefaultSandBeachReadsFromTheInstall)
{
  const std::string path = std::string(ZV_INSTALL_DIR) + "/Resources/default scenery/airport objects/beaches/sand.bch";
  std::ifstream in(path);
  if (!in) GTEST_SKIP() << "the install folder has no generated beach";
  // Read without its TEXTURE line, so that no texture manager is needed.
  std::stringstream text;
  for (std::string line; std::getline(in, line);)
    if (line.rfind("TEXTURE", 0) != 0) text << line << "\n";
  beach_file f;
  ASSERT_TRUE(f.read(text.str()));
  EXPECT_EQ(f.def.tiles.count(0), 2u);
  EXPECT_GT(f.def.tile_length[0], 10.0f);
  EXPECT_GT(f.def.width_plus[0], 10.0f);
  EXPECT_GT(f.def.width_minus[0], 5.0f);
  EXPECT_EQ(f.def.trans_right.count(0), 1u) << "a start cap where a chain begins";
  EXPECT_EQ(f.def.trans_left.count(0), 1u);
}

}  // namespace
