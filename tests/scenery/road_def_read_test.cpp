// Road network definition files: header, road types and their lateral
// conventions, segments and normals, objects, cars, virtual types, the
// wire shader, junction rules and their end-of-file checks, and refused
// lines of hostile files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "obj/obj_registry.h"
#include "render/art_reader_fixture.h"
#include "scenery/road_def.h"

namespace {

// Goes in front of a test's body so that the lines under trial come after a valid version and file
// kind. HeaderMustBeRoads800 also passes whole texts of its own, to get the version or the kind
// wrong.
const std::string road_def_read_header = "A\n800\nROADS\n\n";
const std::string tri_obj =
    "I\n800\nOBJ\n\nPOINT_COUNTS 3 0 0 3\nVT 0 0 0 0 1 0 0 0\nVT 1 0 0 0 1 0 0 0\nVT 0 0 -1 0 1 0 0 0\n"
    "IDX 0\nIDX 1\nIDX 2\nTRIS 0 3\n";

class road_def_test : public art_reader_test {
 protected:
  // The base fixture must run first, since the files are written under its temporary directory.
  // Without a working GL context nothing is written. pole.obj and car.obj hold the same triangle;
  // the tests tell them apart by name only.
  void SetUp() override
  {
    art_reader_test::SetUp();
    if (!gl || !gl->ok()) return;
    image(std::string(pkg) + "roads/road.png");
    put(std::string(pkg) + "roads/pole.obj", tri_obj);
    put(std::string(pkg) + "roads/car.obj", tri_obj);
  }
  // Objects are released before the base fixture is torn down, the reverse of the order in SetUp.
  void TearDown() override
  {
    release();
    art_reader_test::TearDown();
  }
  // The test stands in for the tile that would hold the objects.
  void release()
  {
    for (obj_mod_struct* o : def.objects) obj_release_kill(o);
    for (const auto& type : def.car_types)
      for (const auto& variant : type)
        for (const auto& c : variant)
          for (obj_mod_struct* o : c.models) obj_release_kill(o);
    // Emptying the definition matters as much as the releases above: release() runs at the start
    // of each read() and again in TearDown, and stale pointers left in def would be released a
    // second time.
    def = RoadDef_t{};
  }
  bool read(const std::string& body)
  {
    // One test may read several bodies. The previous definition is dropped first, then the same
    // roads.net is overwritten, so def afterwards reflects the latest body alone.
    release();
    put(std::string(pkg) + "roads/roads.net", body);
    return def.ReadFromDef(0, 0, (tmp.path() / pkg / "roads/roads.net").string().c_str(), nullptr);
  }
  RoadDef_t def;
};

TEST_F(road_def_test, HeaderMustBeRoads800)
{
  // In turn a wrong version, a wrong file kind, an empty file and text with no header at all. Each
  // must fail and leave no road types behind.
  for (const char* text : {"A\n900\nROADS\n", "A\n800\nFACADE\n", "", "junk"}) {
    EXPECT_FALSE(read(text)) << text;
    EXPECT_TRUE(def.road_types.empty());
  }
  // An unknown command is not an error: the read succeeds and adds nothing, and two_sided shows
  // its default.
  EXPECT_TRUE(read(road_def_read_header + "UNKNOWN 1 2\n\n"));
  EXPECT_TRUE(def.road_types.empty());
  EXPECT_EQ(def.two_sided, 1);
}

TEST_F(road_def_test, RoadTypesSegmentsAndLaterals)
{
  // Texture coordinates are divided by the SCALE in force, so 128 after SCALE 256 becomes 0.5.
  // Laterals are stored relative to the centre line. SEGMENT gives them as fractions of the width,
  // so 0.5 x 8 - 3 = 1 after ROAD_CENTER 3, while SEGMENT_DRAPED gives metres, so 3 - 3 = 0.
  ASSERT_TRUE(read(road_def_read_header +
                   "TEXTURE 0 road.png\nTEXTURE_BRIDGE 2 road.png\nVARIANTS 3\n"
                   "SEGMENT 0 1000 0 0 0 1 0 128\n"
                   "SCALE 256\n"
                   "ROAD_TYPE 10 8 20 0 0.5 0.5 0.5\nREQUIRE_EVEN\n"
                   "SEGMENT 0 1000 0 0.1 0 1 0.3 128\n"
                   "ROAD_CENTER 3\n"
                   "SEGMENT 0 1000 0.5 0 0 1 0 128\n"
                   "SEGMENT_DRAPED 1 0 2000 1 3 0 8 256 asphalt\n"
                   "SEGMENT_GRADED 0 0 2000 1 0 2 0 8 2 256 #none\n"
                   "SEGMENT_NORMALS 1 2 3 4\n"
                   "ROAD_TYPE 11 4 10 0 1 1 1\nREQUIRE_EVEN 4\n"));
  ASSERT_EQ(def.shaders.size(), 2u);
  EXPECT_EQ(def.shader_offsets, (std::vector<int>{0, 2}));
  // VARIANTS applies to the TEXTURE line before it, so the first shader keeps one variant and the
  // bridge one gets three.
  EXPECT_EQ(def.shader_variants, (std::vector<int>{1, 3}));
  EXPECT_NE(def.shaders[0].base_tex, nullptr);
  // The SEGMENT before any ROAD_TYPE goes to type 0, before SCALE.
  ASSERT_EQ(def.road_types.at(0).segments.size(), 1u);
  EXPECT_EQ(def.road_types.at(0).segments[0].s_right, 128);
  const RoadDef_t::RoadType& t = def.road_types.at(10);
  EXPECT_EQ(t.width, 8);
  // ROAD_CENTER 3 splits the width of 8 into 3 m on the left and 8 - 3 = 5 m on the right.
  EXPECT_EQ(t.half_left, 3);
  EXPECT_EQ(t.half_right, 5);
  // REQUIRE_EVEN with no number means 1; type 11 gives 4 explicitly.
  EXPECT_EQ(t.require_even, 1.0f);
  EXPECT_EQ(def.road_types.at(11).require_even, 4.0f);
  ASSERT_EQ(t.segments.size(), 4u);
  // Sorted by height: the draped part (0), the full-width part at 0, the
  // graded one to 2, the one to 0.3 ... all with max height keys.
  const RoadDef_t::SegPart* draped = nullptr;
  const RoadDef_t::SegPart* centre = nullptr;
  // Sorting has moved the parts away from their file order, so they are found by their properties.
  // The exact comparison with 1 holds because 0.5 x 8 - 3 has no rounding in floats.
  for (const auto& p : t.segments) {
    if (p.draped) draped = &p;
    if (p.x_left == 1 && !p.draped) centre = &p;
  }
  ASSERT_NE(draped, nullptr);
  ASSERT_NE(centre, nullptr);
  EXPECT_EQ(draped->x_left, 0);  // 3 m from the left edge, the centre line
  EXPECT_EQ(draped->s_right, 1.0f);
  EXPECT_EQ(draped->n_up_left, 0);
  EXPECT_EQ(centre->s_right, 0.5f);
  EXPECT_EQ(t.segments.back().y_right, 2);
  EXPECT_EQ(t.segments.back().n_up_right, 4);  // SEGMENT_NORMALS
  EXPECT_EQ(t.segments.back().surface, 0);     // "#none"
  for (std::size_t k = 1; k < t.segments.size(); ++k)
    EXPECT_LE(std::max(t.segments[k - 1].y_left, t.segments[k - 1].y_right),
              std::max(t.segments[k].y_left, t.segments[k].y_right));
  EXPECT_EQ(t.used_shaders, (std::set<int>{0, 1}));
  EXPECT_TRUE(logged("does has polygon offset") == false);
}

TEST_F(road_def_test, OneSidedNormals)
{
  // The normal is the left-to-right direction turned a quarter turn. The flat part runs (8, 0),
  // which gives side 0 and up 1; the wall at x = 4 runs (0, 2), which gives side -1 and up 0. The
  // flat part comes first because its greatest height is 0 against 2.
  ASSERT_TRUE(read(road_def_read_header + "TEXTURE 0 road.png\nROAD_TYPE 1 8 10 0 0 0 0\nONE_SIDED\n"
                            "SEGMENT_GRADED 0 0 1 1 0 0 0 8 0 1 x\nSEGMENT_GRADED 0 0 1 1 4 0 0 4 2 1 x\n"));
  const auto& s = def.road_types.at(1).segments;
  ASSERT_EQ(s.size(), 2u);
  EXPECT_EQ(s[0].n_side_left, 0);
  EXPECT_EQ(s[0].n_up_left, 1);
  EXPECT_EQ(s[1].n_side_right, -1);
  EXPECT_EQ(s[1].n_up_right, 0);
}

TEST_F(road_def_test, ObjectsCarsAndVirtualTypes)
{
  // The bad lines here must not reject the file: an unknown placement word, a missing alternative
  // model, a density and a speed out of range, and a drape choice naming an undefined type. Each
  // is dropped or replaced by a default, except the choice, which stays in the table and is only
  // logged.
  ASSERT_TRUE(read(road_def_read_header +
                   "TEXTURE 0 road.png\nCAR_MODEL car.obj\nTRAIN\nTRAIN_VARIANT\nTRAIN_CAR 5 6 car.obj\n"
                   "ROAD_TYPE 1 8 10 0 0 0 0\n"
                   "OBJECT pole.obj 0 90 1 0 0\nOBJECT pole.obj 0 0 0 0 5\nOBJECT pole.obj 1 0 0 10 0\n"
                   "OBJECT_FREQ 0 1 50 0.5 0 0 0 0 0 0\nOBJECT_ALT pole.obj\nOBJECT_ALT missing.obj\n"
                   "OBJECT_GRADED BEGIN pole.obj 1 2 0 90 0 0 0 0\nOBJECT_DRAPED SIDEWAYS pole.obj 0 0 0 0 0 0 0 0\n"
                   "CAR 0 0.75 20 1.5 0\nCAR_DRAPED 1 2 -3 0.5 1\n"
                   "ROAD_DRAPED 0 100 0.1 0\nROAD_DRAPE_CHOICE 2.7 1\nROAD_DRAPE_CHOICE 10 0\nROAD_DRAPE_CHOICE 20 7\n"));
  const RoadDef_t::RoadType& t = def.road_types.at(1);
  ASSERT_EQ(t.objects.size(), 4u);
  // OBJECT carries no placement word, so the mode follows from its last two numbers: both zero
  // gives vert, a nonzero last number gives seg, and a nonzero spacing of 10 gives dist.
  EXPECT_EQ(t.objects[0].mode, road_obj_vert);
  EXPECT_TRUE(t.objects[0].draped);
  EXPECT_EQ(t.objects[0].heading_max, 90);
  EXPECT_EQ(t.objects[1].mode, road_obj_seg);
  EXPECT_EQ(t.objects[2].mode, road_obj_dist);
  // OBJECT laterals are fractions of the width: 1 x 8 - 4 = 4. The graded form below takes metres
  // from the left edge instead: 1 - 4 = -3.
  EXPECT_EQ(t.objects[2].lateral_min, 4);
  // OBJECT_FREQ gives a period, stored as its reciprocal: 1 / 50 = 0.02.
  EXPECT_FLOAT_EQ(t.objects[2].freq[0], 0.02f);
  EXPECT_EQ(t.objects[2].amp[0], 0.5f);
  EXPECT_EQ(t.objects[2].models.size(), 2u);  // the missing alternative added nothing
  EXPECT_EQ(t.objects[3].mode, road_obj_begin);
  EXPECT_EQ(t.objects[3].lateral_min, -3);
  EXPECT_TRUE(logged("Bad placement type for v10 object command: SIDEWAYS"));
  EXPECT_TRUE(logged("We were not able to load any OBJs for the object missing.obj"));
  ASSERT_EQ(def.car_types.size(), 2u);
  EXPECT_EQ(def.car_types[0].size(), 1u);
  ASSERT_EQ(def.car_types[1].size(), 1u);
  ASSERT_EQ(def.car_types[1][0].size(), 1u);
  EXPECT_EQ(def.car_types[1][0][0].front, 5);
  EXPECT_EQ(def.car_types[1][0][0].models.size(), 1u);
  ASSERT_EQ(t.cars.size(), 2u);
  // CAR takes a fraction, 0.75 x 8 - 4 = 2, and CAR_DRAPED takes metres, 2 - 4 = -2.
  EXPECT_EQ(t.cars[0].lateral, 2);
  EXPECT_EQ(t.cars[0].density, 0);  // 1.5 refused
  EXPECT_EQ(t.cars[1].speed, 1);     // -3 refused
  EXPECT_EQ(t.cars[1].draped, 1);
  EXPECT_EQ(t.cars[1].lateral, -2);
  const RoadDef_t::RoadDrape& v = def.virtual_types.at(100);
  // Thresholds are cut to whole numbers, so 2.7 is stored as 2. The two lists run in parallel:
  // threshold k goes with real type k.
  EXPECT_EQ(v.thresholds, (std::vector<int>{2, 10, 20}));
  EXPECT_EQ(v.real_types, (std::vector<int>{1, 0, 7}));
  EXPECT_EQ(v.width, 8);
  EXPECT_FLOAT_EQ(v.param_a, 0.1f);
  EXPECT_TRUE(logged("Real type 7 missing for virtual type 100's draping table."));
}

TEST_F(road_def_test, WiresAddTheWireShaderLast)
{
  // Three TEXTURE lines plus the wire shader make four shaders and four offsets, but the wire
  // shader gets no variants entry. Code that walks shader_variants must therefore not take its
  // length from shaders. The wire's lateral is 0.5 x 10 - 5 = 0.
  ASSERT_TRUE(read(road_def_read_header + "TEXTURE 0 road.png\nTEXTURE 0 road.png\nTEXTURE 1 road.png\n"
                            "ROAD_TYPE 3 10 10 0 0 0 0\nWIRE 0 3000 0.5 12 0.4\n"));
  EXPECT_EQ(def.shaders.size(), 4u);
  EXPECT_EQ(def.shader_offsets.size(), 4u);
  EXPECT_EQ(def.shader_variants.size(), 3u);
  EXPECT_EQ(def.shaders.back().base_tex, tman.get_known_obj(road_wire_known_texture));
  EXPECT_TRUE(def.is_road_powerline(3));
  EXPECT_EQ(def.road_types.at(3).wires[0].lateral, 0);
}

TEST_F(road_def_test, JunctionRules)
{
  ASSERT_TRUE(read(road_def_read_header +
                   "TEXTURE 0 road.png\nROAD_TYPE 12 8 10 0 0 0 0\nROAD_TYPE 7 8 10 0 0 0 0\n"
                   "ROAD_DRAPED 0 100 0.1 0\nROAD_DRAPED 0 101 0.1 0\n"
                   "JUNCTION_GRADED 3\nMATCH in 12 out 12 7\nMATCH io 12\nCUTBACK 2.5\nMAX_SHEAR 60\n"
                   "BONE_BEZIER 0 4 0 0 0 0 0 -2\nBONE_BEZIER 1 0 0 0 0 1 0 0\nBONE_BEZIER 0 0 0 0 0 0 0 1\n"
                   "BEZIER_OFFSET 0 2\n"
                   "JUNC_SHADER 0 1\nVERTEX 0 0 0 0 1 0 0 0 0 1 1 1 0 0 0 0\nVERTEX 1 0 0 0 1 0 1 0 0 0 0 0 0 0 0 0\n"
                   "VERTEX 0 0 1 0 1 0 0 1 0 1 0 0 0 0 0 0\nVERTEX 1 0 1 0 1 0 1 1 0 1 0 0 0 0 0 0\n"
                   "QUAD 0 1 2 3\nTRI 0 1 9\n"
                   "JUNC_OBJECT 1 0 2 45 1 0 1 1 1 0 0 0 0 pole.obj\nOBJECT_FREQ 0.5 1 0 0 0 0 0 0 0 0\n"
                   "JUNCTION_COMPOSITE_CORNER\nJUNCTION_COMPOSITE_CENTER 4 GRADED\nJUNCTION_MINIMA 1 2\n"
                   "JUNCTION_DRAPED 300\nJUNCTION_COMPOSITE_APPROACH BRIDGE\nJUNCTION_MINIMA 1 2 3\n"
                   "JUNCTION_COMPOSITE_STUB 20 in 100 out 101 in 55\nJUNCTION_COMPOSITE_STUB 30 in 100\n"));
  ASSERT_EQ(def.junctions.size(), 4u);
  const RoadDef_t::Junction& g = def.junctions[0];
  EXPECT_EQ(g.composite, 0);
  EXPECT_EQ(g.degree, 3);
  EXPECT_EQ(g.kind, junc_graded);
  ASSERT_EQ(g.matches.size(), 3u);
  // An entry is type x 4 plus a flag: 1 for in, 2 for out, 3 for io, 0 for none. A word covers
  // just the next type, so 12 gives 49 and 50 and the bare 7 gives 28. The entries of a leg are
  // stored in ascending order.
  EXPECT_EQ(g.matches[0], (std::vector<int>{28, 49, 50}));
  EXPECT_EQ(g.matches[1], (std::vector<int>{51}));
  EXPECT_TRUE(g.matches[2].empty());
  EXPECT_TRUE(logged("this plug is of degree 3 but contains only 2 matching directives"));
  // Legs without a value of their own are filled up with road_no_cutback, so the list is as long
  // as the degree.
  EXPECT_EQ(g.cutbacks, (std::vector<float>{2.5f, road_no_cutback, road_no_cutback}));
  EXPECT_TRUE(logged("Illegal cutback directive: wanted 3 cutbacks but got 1."));
  // The shear limit is kept as a cosine: cos 60 degrees = 0.5.
  EXPECT_NEAR(g.max_shear, 0.5f, 1e-6f);
  // Bone directions are brought to unit length, so -2 becomes -1.
  EXPECT_EQ(g.bones[0].dir[2], -1);
  // Default minima: the farthest Bezier bone of each leg, plus the
  // reference term for legs with a bone at 0 m.
  ASSERT_EQ(g.minima.size(), 3u);
  EXPECT_FLOAT_EQ(g.minima[0].first, 6);  // 4 + (1 . 1) x 2
  EXPECT_TRUE(g.minima[0].second);
  EXPECT_FLOAT_EQ(g.minima[1].first, 0);  // 0 + (z . x) x 2
  EXPECT_FALSE(g.minima[2].second);
  EXPECT_EQ(g.verts.size(), 64u);
  // A vertex takes 16 floats, so four make 64. After the first eight come pairs of bone and
  // weight; (0, 1) and (1, 1) have weights summing to 2, so each is stored as 0.5.
  EXPECT_FLOAT_EQ(g.verts[9], 0.5f);
  EXPECT_FLOAT_EQ(g.verts[11], 0.5f);
  // The quad becomes the triangles 0 1 2 and 3 0 2, which share the diagonal 0-2 and wind the same
  // way.
  EXPECT_EQ(g.meshes.at({0, 1}), (std::vector<int>{0, 1, 2, 3, 0, 2}));  // TRI with 9 refused
  EXPECT_TRUE(logged("triangle index outside the rule's vertices"));
  EXPECT_EQ(g.shaders, (std::set<int>{0}));
  ASSERT_EQ(g.objects.size(), 1u);
  EXPECT_FLOAT_EQ(g.objects[0].weight[0], 0.5f);
  EXPECT_EQ(g.objects[0].density_min, 0.5f);
  EXPECT_EQ(def.junctions[1].composite, junc_corner);
  EXPECT_EQ(def.junctions[1].matches.size(), 2u);
  EXPECT_EQ(def.junctions[2].degree, 4);
  EXPECT_EQ(def.junctions[2].kind, junc_graded);
  // The degree 300 rule is refused, so the approach is the fourth rule.
  EXPECT_EQ(def.junctions[3].composite, junc_approach);
  EXPECT_EQ(def.junctions[3].kind, junc_bridge);
  EXPECT_TRUE(logged("junction degree out of range"));
  EXPECT_FALSE(logged("Needs 3, has 3"));
  // The first stub to claim a virtual type keeps it: the later 30 for type 100 is logged and 20
  // stays.
  EXPECT_EQ(def.virtual_types.at(100).stub_in, 20);
  EXPECT_EQ(def.virtual_types.at(101).stub_out, 20);
  EXPECT_TRUE(logged("ERROR: virtual road type 55 does not exist."));
  EXPECT_TRUE(logged("ERROR: virtual road type 100 already has phantom type 20."));
}

TEST_F(road_def_test, MatchTypesBeyondTheStoredRangeAreIgnoredWithAnError)
{
  // type * 4 + flag must fit an int: the two outer entries would overflow.
  ASSERT_TRUE(read(road_def_read_header + "TEXTURE 0 road.png\nROAD_TYPE 12 8 10 0 0 0 0\n"
                            "JUNCTION_COMPOSITE_APPROACH GRADED\nMATCH out 600000000 in 12 -600000000 io 536870911\n"));
  ASSERT_EQ(def.junctions.size(), 1u);
  ASSERT_EQ(def.junctions[0].matches.size(), 1u);
  // 12 x 4 + 1 = 49, and 536870911 x 4 + 3 = 2147483647, exactly the largest int. 600000000 x 4
  // would be 2400000000, beyond it. The refused entries leave their neighbours on the same line in
  // place.
  EXPECT_EQ(def.junctions[0].matches[0], (std::vector<int>{49, 2147483647}));
  EXPECT_TRUE(logged("MATCH road type 600000000 is out of range; the entry is ignored."));
  EXPECT_TRUE(logged("MATCH road type -600000000 is out of range; the entry is ignored."));
}

TEST_F(road_def_test, LinesWithNoTargetAreRefused)
{
  // Lines that refer back to something not yet defined are logged and skipped, and the read still
  // succeeds. The road type itself survives; only its segment is lost, for want of a shader.
  ASSERT_TRUE(read(road_def_read_header + "VARIANTS 3\nTRAIN_VARIANT\nTRAIN_CAR 1 1 car.obj\nSEGMENT_NORMALS 1 1 1 1\n"
                            "OBJECT_FREQ 0 1\nOBJECT_ALT pole.obj\nMATCH 1\nVERTEX 0\nTRI 0 0 0\n"
                            "ROAD_TYPE 1 8 10 5 0 0 0\nSEGMENT 0 1 0 0 0 1 0 1\n"));
  EXPECT_TRUE(def.car_types.empty());
  EXPECT_TRUE(def.junctions.empty());
  EXPECT_TRUE(def.road_types.at(1).segments.empty());
  const std::string l = log();
  EXPECT_NE(l.find("VARIANTS before any TEXTURE"), std::string::npos);
  EXPECT_NE(l.find("junction line before any junction rule"), std::string::npos);
  EXPECT_NE(l.find("OBJECT_FREQ used before any object"), std::string::npos);
  EXPECT_NE(l.find("segment names a shader that no TEXTURE line has defined"), std::string::npos);
}

TEST_F(road_def_test, UnusableLinesRejectTheDefinition)
{
  // Unlike the refused lines above, each of these fails the whole read: a texture that is not
  // found, a road of zero width, a main object that cannot be loaded, and a car type 1 when just
  // type 0 exists.
  const char* bad[] = {
      "TEXTURE 0 nowhere.png\n",
      "ROAD_TYPE 1 0 10 0 0 0 0\n",
      "ROAD_TYPE 1 8 10 0 0 0 0\nOBJECT nothing.obj 0 0 0 0 0\n",
      "CAR_MODEL car.obj\nROAD_TYPE 1 8 10 0 0 0 0\nCAR 0 0.5 10 0.5 1\n",
  };
  for (const char* body : bad) {
    EXPECT_FALSE(read(road_def_read_header + body)) << body;
    // What was read before the bad line must go too: the last case has already defined a car type
    // and a road type.
    EXPECT_TRUE(def.road_types.empty()) << body;
    EXPECT_TRUE(def.car_types.empty()) << body;
  }
  EXPECT_TRUE(logged("could not locate image file for road"));
  EXPECT_TRUE(logged("CAR line requires car type 1 but we have 0 cars defined."));
}

TEST_F(road_def_test, FuzzSeedsAndEveryCutOfTheGoodOneAreSurvived)
{
  // The seeds the fuzz target starts from, replayed under the sanitizers.
  const std::filesystem::path corpus =
      (std::filesystem::path(ZV_TEST_DATA_DIR) / "../../fuzz/corpus/road_def_fuzz").lexically_normal();
  std::string good;
  for (const auto& e : std::filesystem::directory_iterator(corpus)) {
    std::ifstream f(e.path(), std::ios::binary);
    std::stringstream text;
    text << f.rdbuf();
    // The result is ignored, since a seed may be good or bad; the point is that reading and the
    // release before the next one get through it.
    read(text.str());
    if (e.path().filename() == "roads.net") good = text.str();
  }
  ASSERT_FALSE(good.empty());
  // Prefixes grow by 7 bytes, so the cuts fall at varying places within lines and numbers. They
  // start at the header's length to spend the time on the body.
  for (std::size_t n = road_def_read_header.size(); n < good.size(); n += 7) read(good.substr(0, n));
}

}  // namespace
