// Draped polygon definitions read from their files, and placements built
// from them: the texture grid turned to the heading, curved rings and holes.
#include "support/gl_test_context.h"

#include <cmath>
#include <string>
#include <vector>

#include "scenery/apt_draped_poly.h"
#include "scenery/ren_extrude_sinks.h"
#include "render/release_textures.h"
#include "support/temp_dir.h"
#include "support/test_images.h"
#include "tex/tex_obj.h"
#include "tex/tman.h"
#include "utl/geoid.h"
#include "world/yter_sphere.h"

namespace {

// The offset is not simply added to a group's base: for taxiways -5 gives 95, but +1 jumps to 1001
// instead of 101.
TEST(apt_draped_poly, layer_groups)
{
  const struct {
    const char* group;
    int offset, layer;
  } cases[] = {{"taxiways", 0, 100}, {"taxiways", -5, 95}, {"taxiways", 1, 1001}, {"airports", 2, 1932},
               {"Taxiways", 0, 100}, {"shoulders", 3, 93},  {"beaches", -1, 24}};
  for (const auto& c : cases) EXPECT_EQ(REN_layer_group(c.group, c.offset, 100), c.layer) << c.group << c.offset;
}

// Gives each test a GL context, a started texture manager and a small apron.png in the temporary
// folder where the definitions are written too, so that a TEXTURE line can name the image without
// a path. Without a context SetUp stops early, which is why each test must check gl before it does
// anything else.
class draped_file : public gl_probed_test {
 protected:
  void SetUp() override
  {
    gl_probed_test::SetUp();
    if (!gl) return;
    tman.TEX_init();
    test_image img(8, 8, 3);
    write_test_png(dir.path() / "apron.png", img);
  }
  void TearDown() override
  {
    // Textures belong to the context, so they have to go before the base class takes it down.
    if (gl) release_dynamic_textures();
    gl_probed_test::TearDown();
  }
  std::string write(const std::string& body)
  {
    // Puts the valid header before the body, so a test states just the commands it is about. Each
    // call writes to the same name, apron.pol.
    return dir.write("apron.pol", "A\n850\nDRAPED_POLYGON\n\n" + body).string();
  }
  temp_dir dir;
};

TEST_F(draped_file, reads_texture_scale_layer_and_surface)
{
  if (!gl) return;
  REN_draped_poly_def d;
  // The words after the two scales and the UNKNOWN line must be passed over without failing the
  // read. The layer comes out as 100 - 2 = 98.
  ASSERT_TRUE(REN_read_draped_poly(-123, 47,
                                   write("TEXTURE apron.png\nSCALE 25 50 extra words\nLAYER_GROUP taxiways -2\n"
                                         "SURFACE concrete\nUNKNOWN 1 2 3\n"),
                                   d, nullptr));
  ASSERT_NE(d.shader.base_tex, nullptr);
  EXPECT_EQ(d.scale_s, 25.0f);
  EXPECT_EQ(d.scale_t, 50.0f);
  EXPECT_EQ(d.layer, 98);
  EXPECT_EQ(d.surface, 2);
}

TEST_F(draped_file, rejects_a_missing_scale_or_a_wrong_header)
{
  if (!gl) return;
  REN_draped_poly_def d;
  EXPECT_FALSE(REN_read_draped_poly(0, 0, write("TEXTURE apron.png\n"), d, nullptr));
  // Differs from the accepted header in the version line, 800 in place of 850; it has a scale but
  // no texture either.
  EXPECT_FALSE(REN_read_draped_poly(0, 0, dir.write("b.pol", "A\n800\nDRAPED_POLYGON\nSCALE 1 1\n").string(), d,
                                    nullptr));
  EXPECT_FALSE(REN_read_draped_poly(0, 0, write("SCALE 10 10\n"), d, nullptr)) << "no texture";
  EXPECT_FALSE(REN_read_draped_poly(0, 0, (dir.path() / "none.pol").string(), d, nullptr));
}

// Measures the triangles of a draped polygon. The builder receives pointers into buf and idx and
// fills them after extrude_patch_indexed has returned, so a patch can be measured only when the
// next one is asked for or when the test calls flush itself. Without that last flush the final
// patch would be missing from area and st.
struct tri_sink : REN_extrude_patch {
  std::vector<float> buf;
  std::vector<int> idx;
  int stride = 0;
  double area = 0;
  std::vector<float> st;
  void extrude_patch(int, int, float*, float*, float*, float*, float*, int, float, float) override {}
  void extrude_patch_indexed(int vc, int ic, const float*, float** xyz, float** n, float**, float** s1, float**,
                             int** indices, int* base, int* out_stride, float, float) override
  {
    flush();
    // Position and normal take six floats whether or not normals are asked for; a texture pair
    // makes it eight and starts at offset 6.
    stride = 6 + (s1 ? 2 : 0);
    buf.assign(static_cast<std::size_t>(vc * stride), 0);
    idx.assign(static_cast<std::size_t>(ic), 0);
    *xyz = buf.data();
    if (n) *n = buf.data() + 3;
    if (s1) *s1 = buf.data() + 6;
    *indices = idx.data();
    *base = 0;
    *out_stride = stride;
  }
  void extrude_patch_surface(int, int, const float*, const int*, int, int, int) override {}
  void flush()
  {
    for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
      const float* a = &buf[static_cast<std::size_t>(idx[i] * stride)];
      const float* b = &buf[static_cast<std::size_t>(idx[i + 1] * stride)];
      const float* c = &buf[static_cast<std::size_t>(idx[i + 2] * stride)];
      // Half the cross product in the x-z plane. The absolute value makes the sum independent of
      // the winding, and height is ignored.
      area += 0.5 * std::abs((b[0] - a[0]) * (c[2] - a[2]) - (c[0] - a[0]) * (b[2] - a[2]));
    }
    // Stores x, z, s, t for each vertex, and only for patches that carry texture coordinates.
    for (std::size_t v = 0; stride == 8 && v < buf.size(); v += 8) st.insert(st.end(), {buf[v], buf[v + 2], buf[v + 6], buf[v + 7]});
    idx.clear();
  }
};

TEST(apt_draped_poly, a_ring_with_a_hole_is_textured_along_its_heading)
{
  UTL_geoid f;
  f.radius = yter_sphere_radius();
  f.width = f.height = 1;
  f.set_center(0.0f, 0.0f);
  REN_draped_poly_def def;
  def.scale_s = def.scale_t = 10.0f;
  REN_bezier_placement p;
  p.param = 90.0f;
  // The frame sits on the equator, where a degree of longitude is as long as one of latitude, so a
  // single factor serves both axes.
  const double d = 100.0 / 111319.5;  // about 100 m
  // Both rings run the same way round, so the hole has to be recognised as the second ring and not
  // by its winding.
  p.rings = {{-d, -d, d, -d, d, d, -d, d}, {-d / 2, -d / 2, d / 2, -d / 2, d / 2, d / 2, -d / 2, d / 2}};
  tri_sink sink;
  REN_build_draped_poly(def, p, &sink, nullptr, nullptr, 0, nullptr, &f, 0);
  sink.flush();
  // The outer square is 200 m wide and the hole 100 m: 40000 - 10000 = 30000 square metres. A
  // filled hole would give 40000.
  EXPECT_NEAR(sink.area, 200.0 * 200.0 - 100.0 * 100.0, 200.0);
  // Heading 90: t runs east (x / scale), s runs south (z / scale).
  ASSERT_FALSE(sink.st.empty());
  // Each group of four is x, z, s, t. The hole's corner at x = 50, z = -50 must have t = 5 and s =
  // -5.
  for (std::size_t i = 0; i < sink.st.size(); i += 4) {
    EXPECT_NEAR(sink.st[i + 3], sink.st[i] / 10.0f, 1e-3f);
    EXPECT_NEAR(sink.st[i + 2], sink.st[i + 1] / 10.0f, 1e-3f);
  }
}

}  // namespace
