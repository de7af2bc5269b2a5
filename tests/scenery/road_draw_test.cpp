// The default road network drawn: the generated definition and road sheet
// read as a tile reads them, a crossing of two local roads and a highway
// laid on a ground mesh and built cell by cell, then drawn from above.
// Asphalt, the yellow centre lines and the ground between the roads must
// show.
#include "support/gl_test_context.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "obj/obj_registry.h"
#include "render/release_textures.h"
#include "scenery/ren_extrude_sinks.h"
#include "scenery/road_junction_match.h"
#include "scenery/road_network.h"
#include "shell/fixed_tables.h"
#include "support/ground_mesh.h"
#include "support/png_texture.h"
#include "support/temp_dir.h"
#include "support/test_images.h"
#include "tex/image_load.h"
#include "tex/tman.h"
#include "utl/stats.h"

// Nonzero makes ExtrudeArea leave out the junction pieces. It is global, so a test that sets it
// must put it back to 0 or later tests would draw no crossings.
extern UTL_stat perf_kill_junctions;

namespace {

// The trailing slash is needed: file names are appended directly.
const std::string road_folder = std::string(ZV_INSTALL_DIR) + "/Resources/default scenery/airport objects/roads/";

// Triangles of every indexed mesh handed over: x, y, z, s, t per corner.
struct tri_sink : REN_extrude_patch {
  // One interleaved vertex buffer with its indices. stride counts floats per vertex, and st_at is
  // where the first texture pair starts within a vertex.
  struct mesh {
    std::vector<float> data;
    std::vector<int> idx;
    int stride, st_at;
  };
  std::vector<mesh> meshes;
  // Patches without indices are ignored, so geometry handed over this way is neither counted nor
  // drawn.
  void extrude_patch(int, int, float*, float*, float*, float*, float*, int, float, float) override {}
  void extrude_patch_indexed(int vc, int ic, const float*, float** xyz, float** n, float** c, float** s1, float** s2,
                             int** idx, int* base, int* stride, float, float) override
  {
    // A vertex holds position, then normal, colour and two texture pairs as far as the caller asks
    // for them; a null pointer means not wanted. With normal, colour and one pair, st_at is 3 + 3
    // + 4 = 10 and the stride 12.
    const int st_at = 3 + (n ? 3 : 0) + (c ? 4 : 0);
    const int s = st_at + (s1 ? 2 : 0) + (s2 ? 2 : 0);
    meshes.push_back({std::vector<float>(static_cast<std::size_t>(vc * s)), std::vector<int>(static_cast<std::size_t>(ic)),
                      s, st_at});
    // The pointers are taken after push_back, from the stored copy, because the caller fills the
    // arrays once this returns. They stay valid when meshes grows, since moving a vector keeps its
    // heap buffer. A base of 0 makes the indices local to this mesh.
    mesh& m = meshes.back();
    *stride = s;
    *base = 0;
    *xyz = m.data.data();
    if (n) *n = m.data.data() + 3;
    if (c) *c = m.data.data() + 6;
    if (s1) *s1 = m.data.data() + st_at;
    if (s2) *s2 = m.data.data() + st_at + 2;
    *idx = m.idx.data();
  }
  void extrude_patch_surface(int, int, const float*, const int*, int, int, int) override {}
};

class road_draw : public gl_test {};

bool is_grass(const unsigned char* p)
{
  // The clear colour 0.3, 0.55, 0.25 times 255 is about 76, 140 and 64; the margin allows for
  // rounding.
  return std::abs(p[0] - 76) < 8 && std::abs(p[1] - 140) < 8 && std::abs(p[2] - 64) < 8;
}

// The sink's triangles from above, north up, 60 m across, on grass.
std::vector<unsigned char> draw_from_above(gl_test_context& gl, GLuint tex, const tri_sink& sink)
{
  // 320 pixels over 60 m is about 5.3 pixels a metre, with the origin at pixel 160, 160. The
  // sample offsets in the tests rest on this scale, so a change to the size or the glOrtho range
  // shifts them all.
  glViewport(0, 0, 320, 320);
  glClearColor(0.3f, 0.55f, 0.25f, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(-30, 30, -30, 30, -1000, 1000);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  // A quarter turn about x maps (x, y, z) to (x, -z, y), which puts -z at the top of the picture.
  glRotatef(90, 1, 0, 0);
  glEnable(GL_TEXTURE_2D);
  glBindTexture(GL_TEXTURE_2D, tex);
  // GL_REPLACE shows the sheet's own colours, so the colour tests do not depend on vertex colours.
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
  glBegin(GL_TRIANGLES);
  for (const tri_sink::mesh& m : sink.meshes)
    for (int i : m.idx) {
      const float* v = &m.data[static_cast<std::size_t>(i * m.stride)];
      glTexCoord2f(v[m.st_at], v[m.st_at + 1]);
      // Height is dropped, so the shape of the ground cannot affect the picture.
      glVertex3f(v[0], 0, v[2]);
    }
  glEnd();
  glFinish();
  return gl.read_pixels(0, 0, 320, 320);
}

// The generated road sheet as a texture of the current context.
GLuint road_sheet_texture() { return upload_png_texture(road_folder + "roads.png"); }

void release_objects(RoadDef_t& def)
{
  // No tile owns the definition here, so its models are released by hand. def keeps its now stale
  // pointers, so this may be called just once per definition, at the end of a test.
  for (obj_mod_struct* ob : def.objects) obj_release_kill(ob);
  for (const auto& type : def.car_types)
    for (const auto& variant : type)
      for (const auto& c : variant)
        for (obj_mod_struct* ob : c.models) obj_release_kill(ob);
  release_dynamic_textures();
}

void save_rgba(const std::vector<unsigned char>& px, const std::string& path)
{
  test_image img(320, 320, 3);
  for (int y = 0; y < 320; ++y)
    for (int x = 0; x < 320; ++x)
      for (int c = 0; c < 3; ++c) img.at(x, 319 - y)[c] = px[(static_cast<std::size_t>(y) * 320 + x) * 4 + c];
  write_test_png(path, img);
}

TEST_F(road_draw, RoadsShowAsphaltAndMarkingsOnTheGround)
{
  if (!gl) return;
  if (!std::filesystem::exists(road_folder + "roads.net")) GTEST_SKIP() << "the install folder has no generated roads";
  // The generated folder as a third-party package would ship it.
  temp_dir dir;
  std::filesystem::copy(road_folder, dir.path() / "roads");
  tman.TEX_init();
  MACIBM_fill_randrat();
  RoadDef_t def;
  ASSERT_TRUE(def.ReadFromDef(-123, 47, (dir.path() / "roads/roads.net").string().c_str(), nullptr));
  ASSERT_EQ(def.shaders.size(), 3u);  // draped, graded, wires
  ASSERT_EQ(def.virtual_types.count(100), 1u);
  EXPECT_EQ(def.car_types.size(), 3u);
  EXPECT_EQ(def.junctions.size(), 3u);  // the crossing and two centre pieces

  ground_mesh ground{4000, 7};
  ground.shape(0, 3);
  road_grid g;
  // A crossing at the origin: a local road east-west, a local road north,
  // and the highway running south from the crossing.
  const float o[3] = {0, 0, 0}, e[3] = {300, 0, 0}, w[3] = {-300, 0, 0}, n[3] = {0, 0, -300}, s[3] = {0, 0, 300};
  // A shape point halfway along the west road, 2 m south of the straight line, gives that road a
  // slight bend.
  const float bend[3] = {-150, 0, 2};
  // The two numbers after the type are the start and end nodes. Node 1 is the crossing: the west
  // road ends there and the other three start there, and the shared number is what joins them.
  road_chain* west_road = g.AddSimpleSegment(100, 2, 1, w, o, false);
  g.AddShapePoint(west_road, 1, bend);
  g.AddSimpleSegment(100, 1, 3, o, e, false);
  g.AddSimpleSegment(100, 1, 4, o, n, false);
  g.AddSimpleSegment(110, 1, 5, o, s, false);
  g.ProcessChains(-4000, 4000, -4000, 4000);
  g.ProcessChainsDraped(def, &ground.tile.ytest_terrain, nullptr);

  tri_sink sink;
  // The cells are extruded one at a time into a single sink, which collects the meshes of the
  // whole network.
  for (int x = 0; x < 16; ++x)
    for (int z = 0; z < 16; ++z) g.ExtrudeArea(0, def, x, z, &sink, nullptr, &ground.tile, 0);
  ASSERT_GE(sink.meshes.size(), 4u);
  // The fixture's context is destroyed before the new one is made; plain assignment would build
  // the second while the first still existed. The meshes are in ordinary memory and survive the
  // change, but the road sheet has to be uploaded afterwards.
  gl.reset();
  gl = std::make_unique<gl_test_context>(320, 320);
  ASSERT_TRUE(gl->ok());
  const GLuint tex = road_sheet_texture();
  ASSERT_NE(tex, 0u);

  glViewport(0, 0, 320, 320);
  glClearColor(0.3f, 0.55f, 0.25f, 1);  // grass
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  // From above, north up: x east to the right, -z north upward; about five
  // pixels a metre, so the painted lines are more than a pixel wide.
  glOrtho(-30, 30, -30, 30, -1000, 1000);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glRotatef(90, 1, 0, 0);
  glEnable(GL_TEXTURE_2D);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
  glBegin(GL_TRIANGLES);
  for (const tri_sink::mesh& m : sink.meshes)
    for (int i : m.idx) {
      const float* v = &m.data[static_cast<std::size_t>(i * m.stride)];
      glTexCoord2f(v[m.st_at], v[m.st_at + 1]);
      glVertex3f(v[0], 0, v[2]);
    }
  glEnd();
  glFinish();

  const std::vector<unsigned char> rgba = gl->read_pixels(0, 0, 320, 320);
  // The classes are tried in order, so a pixel counts once at most, and blends or white paint
  // count nowhere. For example, 200, 160, 40 is yellow and 80, 82, 85 is asphalt.
  int asphalt = 0, yellow = 0, grass = 0;
  for (std::size_t i = 0; i < rgba.size(); i += 4) {
    const int r = rgba[i], gg = rgba[i + 1], b = rgba[i + 2];
    if (std::abs(r - 76) < 8 && std::abs(gg - 140) < 8 && std::abs(b - 64) < 8)
      ++grass;
    else if (r > 180 && gg > 140 && b < 90)
      ++yellow;
    else if (std::abs(r - gg) < 12 && std::abs(gg - b) < 14 && r > 50 && r < 120)
      ++asphalt;
  }
  const int total = 320 * 320;
  EXPECT_GT(asphalt, total / 10) << "road surface";
  EXPECT_GT(yellow, 100) << "centre lines";
  EXPECT_GT(grass, total / 4) << "ground between the roads";
  // The crossing's corner quadrants are ground, the arms road.
  auto at = [&](int x, int y) { return &rgba[(static_cast<std::size_t>(y) * 320 + x) * 4]; };
  // Pixel 40, 40 is 120 pixels or 22.5 m from the crossing on both axes, well clear of the roads.
  // Pixel 300, 160 lies 26 m east, on the road's axis.
  EXPECT_EQ(at(40, 40)[1], 140);
  EXPECT_LT(at(300, 160)[1], 130) << "the east arm";

  // Failed EXPECT checks do not end the test, so the picture is written for a failing run as well.
  if (const char* shot = std::getenv("ZV_ROAD_SHOT")) save_rgba(rgba, shot);
  glDeleteTextures(1, &tex);
  release_objects(def);
}

TEST_F(road_draw, CrossingOfTwoLocalRoadsIsOneJunctionPiece)
{
  if (!gl) return;
  if (!std::filesystem::exists(road_folder + "roads.net")) GTEST_SKIP() << "the install folder has no generated roads";
  temp_dir dir;
  std::filesystem::copy(road_folder, dir.path() / "roads");
  tman.TEX_init();
  MACIBM_fill_randrat();
  RoadDef_t def;
  ASSERT_TRUE(def.ReadFromDef(-123, 47, (dir.path() / "roads/roads.net").string().c_str(), nullptr));
  ground_mesh ground{4000, 7};
  ground.shape(0, 3);
  road_grid g;
  const float o[3] = {0, 0, 0}, e[3] = {300, 0, 0}, w[3] = {-300, 0, 0}, n[3] = {0, 0, -300}, s[3] = {0, 0, 300};
  g.AddSimpleSegment(100, 2, 1, w, o, false);
  g.AddSimpleSegment(100, 1, 3, o, e, false);
  g.AddSimpleSegment(100, 1, 4, o, n, false);
  // This road runs towards the crossing while the north one runs away from it, so the rule has to
  // fit legs that end there as well as legs that begin there.
  g.AddSimpleSegment(100, 5, 1, s, o, false);
  g.ProcessChains(-4000, 4000, -4000, 4000);
  g.ProcessChainsDraped(def, &ground.tile.ytest_terrain, nullptr);
  const road_junction* j = nullptr;
  // The roads' outer ends are junctions too, so the crossing is picked out by its four legs.
  for (int k = 0; k < road_cell_count && j == nullptr; ++k)
    for (const road_junction* q = g.first_junction(k); q != nullptr; q = q->next)
      if (q->legs.size() == 4) j = q;
  ASSERT_NE(j, nullptr);
  // The rule is an index into def.junctions; 0 is the first one in the file.
  EXPECT_EQ(j->rule, 0) << "the crossing rule";

  gl.reset();
  gl = std::make_unique<gl_test_context>(320, 320);
  ASSERT_TRUE(gl->ok());
  const GLuint tex = road_sheet_texture();
  ASSERT_NE(tex, 0u);

  // Each call extrudes the same processed network into a fresh sink. The junction switch takes
  // effect at this stage, so the chains need not be processed again between the two pictures.
  auto build = [&] {
    tri_sink sink;
    for (int x = 0; x < 16; ++x)
      for (int z = 0; z < 16; ++z) g.ExtrudeArea(0, def, x, z, &sink, nullptr, &ground.tile, 0);
    return draw_from_above(*gl, tex, sink);
  };
  auto at = [](const std::vector<unsigned char>& rgba, int x, int y) {
    return &rgba[(static_cast<std::size_t>(y) * 320 + x) * 4];
  };
  // Without the junction piece the roads stop short of the crossing.
  perf_kill_junctions.value = 1;
  const std::vector<unsigned char> open = build();
  EXPECT_TRUE(is_grass(at(open, 160, 160))) << "the chains are pulled back";
  EXPECT_FALSE(is_grass(at(open, 160, 100))) << "the north arm";
  perf_kill_junctions.value = 0;
  const std::vector<unsigned char> rgba = build();
  // The 9 m square of the crossing is paved, the corners beyond it grass.
  for (int dx : {-20, 0, 20})
    for (int dy : {-20, 0, 20}) EXPECT_FALSE(is_grass(at(rgba, 160 + dx, 160 + dy))) << dx << " " << dy;
  // No centre line runs through the crossing: its middle is grey.
  for (int dy : {-8, 0, 8}) {
    const unsigned char* p = at(rgba, 160, 160 + dy);
    // Yellow paint has far more red than blue, so a small difference between the two rules it out.
    EXPECT_LT(std::abs(p[0] - p[2]), 30) << "grey, not yellow, at " << dy;
  }
  for (int dx : {-40, 40})
    for (int dy : {-40, 40}) EXPECT_TRUE(is_grass(at(rgba, 160 + dx, 160 + dy))) << dx << " " << dy;
  if (const char* shot = std::getenv("ZV_JUNCTION_SHOT")) {
    save_rgba(rgba, shot);
    save_rgba(open, std::string(shot) + ".open.png");
  }
  glDeleteTextures(1, &tex);
  release_objects(def);
}

TEST_F(road_draw, CrossingOfTheLocalRoadAndTheHighwayIsPavedByACentrePiece)
{
  if (!gl) return;
  if (!std::filesystem::exists(road_folder + "roads.net")) GTEST_SKIP() << "the install folder has no generated roads";
  temp_dir dir;
  std::filesystem::copy(road_folder, dir.path() / "roads");
  tman.TEX_init();
  MACIBM_fill_randrat();
  RoadDef_t def;
  ASSERT_TRUE(def.ReadFromDef(-123, 47, (dir.path() / "roads/roads.net").string().c_str(), nullptr));
  ground_mesh ground{4000, 7};
  ground.shape(0, 3);
  road_grid g;
  // The local road east-west over the highway running north-south.
  const float o[3] = {0, 0, 0}, e[3] = {300, 0, 0}, w[3] = {-300, 0, 0}, n[3] = {0, 0, -300}, s[3] = {0, 0, 300};
  g.AddSimpleSegment(100, 2, 1, w, o, false);
  g.AddSimpleSegment(100, 1, 3, o, e, false);
  g.AddSimpleSegment(110, 4, 1, n, o, false);
  g.AddSimpleSegment(110, 1, 5, o, s, false);
  g.ProcessChains(-4000, 4000, -4000, 4000);
  g.ProcessChainsDraped(def, &ground.tile.ytest_terrain, nullptr);
  road_junction* j = nullptr;
  for (int k = 0; k < road_cell_count && j == nullptr; ++k)
    for (road_junction* q = g.first_junction(k); q != nullptr; q = q->next)
      if (q->legs.size() == 4) j = q;
  ASSERT_NE(j, nullptr);
  // A negative rule means that no single rule covers the whole junction; the piece for its middle
  // is then looked up separately with MatchCenter, which gives an index into def.junctions.
  ASSERT_EQ(j->rule, -3) << "no whole rule takes the highway";
  const int centre = MatchCenter(def, j);
  ASSERT_GE(centre, 0);
  EXPECT_EQ(def.junctions[static_cast<std::size_t>(centre)].degree, 4);

  gl.reset();
  gl = std::make_unique<gl_test_context>(320, 320);
  ASSERT_TRUE(gl->ok());
  const GLuint tex = road_sheet_texture();
  ASSERT_NE(tex, 0u);
  // The caller supplies the sink, unlike in the test before, because the mesh counts of the two
  // builds are compared afterwards.
  auto build = [&](tri_sink& sink) {
    for (int x = 0; x < 16; ++x)
      for (int z = 0; z < 16; ++z) g.ExtrudeArea(0, def, x, z, &sink, nullptr, &ground.tile, 0);
    return draw_from_above(*gl, tex, sink);
  };
  perf_kill_junctions.value = 1;
  tri_sink roads_only;
  const std::vector<unsigned char> open = build(roads_only);
  // Junctions are switched back on before the second build, which also restores the setting for
  // other tests.
  perf_kill_junctions.value = 0;
  tri_sink with_piece;
  const std::vector<unsigned char> rgba = build(with_piece);
  EXPECT_GT(with_piece.meshes.size(), roads_only.meshes.size()) << "the centre piece adds geometry";
  auto at = [](const std::vector<unsigned char>& px, int x, int y) {
    return &px[(static_cast<std::size_t>(y) * 320 + x) * 4];
  };
  // The crossing (the highway's 18 m by the local road's 9 m, five pixels
  // a metre) is plain asphalt: no line of either road runs through it.
  for (int dx : {-36, -12, 0, 12, 36})
    for (int dy : {-16, 0, 16}) {
      const unsigned char* p = at(rgba, 160 + dx, 160 + dy);
      // The outermost samples, 36 and 16 pixels, are 6.75 m and 3 m from the middle, within the
      // half-widths of 9 m and 4.5 m. The upper limit of 130 also rules out white lines, which the
      // comparison of red and blue alone would let through.
      EXPECT_TRUE(p[0] < 130 && p[1] < 130 && p[2] < 130 && std::abs(p[0] - p[2]) < 30)
          << "asphalt at " << dx << " " << dy << ": " << int(p[0]) << "," << int(p[1]) << "," << int(p[2]);
    }
  // Beyond the corners lies grass.
  for (int dx : {-80, 80})
    for (int dy : {-60, 60}) EXPECT_TRUE(is_grass(at(rgba, 160 + dx, 160 + dy))) << dx << " " << dy;
  if (const char* shot = std::getenv("ZV_JUNCTION_SHOT")) {
    save_rgba(rgba, std::string(shot) + ".composite.png");
    save_rgba(open, std::string(shot) + ".composite.open.png");
  }
  glDeleteTextures(1, &tex);
  release_objects(def);
}

}  // namespace
