// Line paint definitions read from their files, and painted chains built
// as mitred strips with their texture running along the line.
#include "support/gl_test_context.h"

#include <algorithm>
#include <cmath>
#include <list>
#include <string>
#include <vector>

#include "render/release_textures.h"
#include "scenery/apt_line_paint.h"
#include "scenery/ren_extrude_sinks.h"
#include "support/temp_dir.h"
#include "support/test_images.h"
#include "tex/tman.h"
#include "tiles/ren_ytest.h"
#include "utl/geoid.h"
#include "utl/lazy_mempool.h"
#include "world/yter_sphere.h"

namespace {

// Gives each test a temporary folder with a texture and a reader for small definition files.
// Without a GL context, setup stops early and the test bodies return at once.
class line_file : public gl_probed_test {
 protected:
  void SetUp() override
  {
    gl_probed_test::SetUp();
    if (!gl) return;
    tman.TEX_init();
    // Written before any definition is read, since the header that read puts in front names this
    // texture.
    write_test_png(dir.path() / "lines.png", test_image(8, 8, 4));
  }
  void TearDown() override
  {
    // Textures go before the base class tears down its part.
    if (gl) release_dynamic_textures();
    gl_probed_test::TearDown();
  }
  // Puts the header and the TEXTURE line in front of the body, so a test gives only the lines it
  // is about. Each call overwrites the same l.lin.
  bool read(const std::string& body, REN_line_paint_def& d)
  {
    return REN_read_line_paint(0, 0, dir.write("l.lin", "A\n850\nLINE_PAINT\n\nTEXTURE lines.png\n" + body).string(),
                               d, nullptr);
  }
  temp_dir dir;
};

TEST_F(line_file, offsets_scales_layer_and_mirror)
{
  if (!gl) return;
  REN_line_paint_def d;
  // TEX_WIDTH affects only the offsets after it. Index 0 comes earlier and keeps its raw 100,
  // while index 1 is divided by 1024: 100 becomes 0.09765625, 128 becomes 0.125 and 156 becomes
  // 0.15234375.
  ASSERT_TRUE(read("SCALE 8 32\nS_OFFSET 0 100 128 156\nTEX_WIDTH 1024\nS_OFFSET 1 100 128 156\n"
                   "LAYER_GROUP runways 2\nLOD 5000\nMIRROR",
                   d));
  ASSERT_EQ(d.s_center.size(), 2u);
  EXPECT_EQ(d.s_left[0], 100.0f);
  EXPECT_FLOAT_EQ(d.s_left[1], 0.09765625f);
  EXPECT_FLOAT_EQ(d.s_center[1], 0.125f);
  EXPECT_FLOAT_EQ(d.s_right[1], 0.15234375f);
  EXPECT_EQ(d.layer, 1902);
  EXPECT_EQ(d.lod_far, 5000.0f);
  EXPECT_TRUE(d.mirror);

  EXPECT_FALSE(read("SCALE 8 32\nS_OFFSET 0 1 2 3\nS_OFFSET 2 1 2 3\n", d)) << "index 1 missing";
  // The reused d was given a scale by an earlier read; the rejection shows that each file must
  // bring its own.
  EXPECT_FALSE(read("S_OFFSET 0 1 2 3\n", d)) << "no scale";
  EXPECT_FALSE(read("SCALE 8 32\n", d)) << "no line index";
  EXPECT_FALSE(read("SCALE 8 32\nS_OFFSET 0 3 2 1\n", d)) << "left beyond right";
}

// Lends out vertex and index buffers that the builder fills after the call returns, so a test can
// look at the finished strip. In states, a number is a mode that was set and -1 the end of a
// group.
struct strip_sink : REN_extrude_patch {
  // A list, so that buffers already lent out stay put when more are added.
  std::list<std::vector<float>> patches;
  std::list<std::vector<int>> index_lists;
  std::vector<int> states;
  void extrude_patch(int type, int count, float*, float*, float*, float*, float*, int, float, float) override
  {
    if (type == patch_set_mode) states.push_back(count);
    if (type == patch_end_group) states.push_back(-1);
  }
  void extrude_patch_indexed(int vc, int ic, const float*, float** xyz, float** n, float**, float** s1, float**,
                             int** idx, int* base, int* out_stride, float, float) override
  {
    // Eight floats per vertex: position at 0, normal at 3 and the texture pair s, t at 6.
    std::vector<float>& v = patches.emplace_back(static_cast<std::size_t>(vc * 8));
    std::vector<int>& i = index_lists.emplace_back(static_cast<std::size_t>(ic));
    *xyz = v.data();
    if (n) *n = v.data() + 3;
    if (s1) *s1 = v.data() + 6;
    if (idx) *idx = i.data();
    *base = 0;
    *out_stride = 8;
  }
  void extrude_patch_surface(int, int, const float*, const int*, int, int, int) override {}
  std::vector<float> all() const
  {
    std::vector<float> out;
    for (const auto& v : patches) out.insert(out.end(), v.begin(), v.end());
    return out;
  }
};

TEST(apt_line_paint, an_open_chain_is_a_strip_with_t_along_it)
{
  UTL_lazy_mempool pool{lazy_mempool_chunk_size};
  REN_ytest_buckets b{&pool, nullptr};
  b.reset(4, -1000, -10, -1000, 1000, 10, 1000);
  const float t1[9] = {-1000, 0, -1000, 1000, 0, -1000, -1000, 0, 1000};
  const float t2[9] = {1000, 0, -1000, 1000, 0, 1000, -1000, 0, 1000};
  b.add_tri(t1, 1, 5);
  b.add_tri(t2, 1, 5);
  UTL_geoid f;
  f.radius = yter_sphere_radius();
  f.width = f.height = 1;
  f.set_center(0.0f, 0.0f);
  REN_line_paint_def d;
  d.s_left = {0.0976f};
  d.s_center = {0.125f};
  d.s_right = {0.1523f};
  d.scale_s = 8;
  d.scale_t = 32;
  REN_bezier_placement p;
  // Valid as longitude because the chain starts on the equator, where a degree east is as long as
  // a degree north.
  const double deg = 100.0 / (f.radius * M_PI / 180.0);  // 100 m east
  p.rings = {{0.0, 0.0, deg, 0.0}};
  strip_sink sink;
  REN_build_line_paint(d, p, &sink, &b, 0, nullptr, nullptr, &f, 0);
  EXPECT_EQ(sink.states, (std::vector<int>{4, -1}));
  const std::vector<float> v = sink.all();
  ASSERT_FALSE(v.empty());
  float zmin = 1e9f, zmax = -1e9f, tmax = -1e9f, tmin = 1e9f;
  // Steps by whole vertices; z is at 2 and t at 7 within each.
  for (std::size_t i = 0; i + 8 <= v.size(); i += 8) {
    zmin = std::min(zmin, v[i + 2]), zmax = std::max(zmax, v[i + 2]);
    tmin = std::min(tmin, v[i + 7]), tmax = std::max(tmax, v[i + 7]);
  }
  EXPECT_NEAR(zmax - zmin, 8 * (0.1523f - 0.0976f), 1e-3f) << "the width across the line";
  EXPECT_NEAR(tmin, 0.0f, 1e-4f);
  EXPECT_NEAR(tmax, 100.0f / 32.0f, 1e-2f);

  // All nodes equal: nothing.
  strip_sink none;
  // A chain without length must not even set a state, so both lists stay empty.
  p.rings = {{0.0, 0.0, 0.0, 0.0}};
  REN_build_line_paint(d, p, &none, &b, 0, nullptr, nullptr, &f, 0);
  EXPECT_TRUE(none.patches.empty());
  EXPECT_TRUE(none.states.empty());
}

}  // namespace
