// Facade definition files of both versions: headers, the context rules of
// version 800 and their messages, texture scaling, segments read and
// normalised, spellings sorted by width, refused definitions.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "scenery/facade_beach_defs.h"
#include "support/captured_log.h"
#include "support/temp_dir.h"

namespace {

// The header is the line I, the version and the kind; the version decides which command set
// applies to the body.
const std::string v800 = "I\n800\nFACADE\n\n";
const std::string v1000 = "I\n1000\nFACADE\n\n";

// One straight segment 4 m wide and 10 m high, one triangle.
const std::string segment = "SEGMENT\nMESH 0 20000 4 3\nVERTEX 0 0 0 0 0 -1 0 0\nVERTEX 0 10 0 0 0 -1 0 1\n"
                            "VERTEX 0 5 4 0 0 -1 1 0.5\nIDX 0 1 2\n";
// A triangle 3 m high whose z runs from 0 to the width. It has no SEGMENT line of its own, so the
// caller can put it under SEGMENT or SEGMENT_CURVED.
std::string segment_of(float width)
{
  const std::string w = std::to_string(width);
  return "MESH 0 20000 1 3\nVERTEX 0 0 0 0 0 -1 0 0\nVERTEX 0 3 0 0 0 -1 0 1\nVERTEX 0 0 " + w +
         " 0 0 -1 1 0\nIDX 0 1 2\n";
}

struct facade_file {
  temp_dir dir;
  captured_log log;
  std::unique_ptr<REN_facade> f;
  // Turns a refused load into false. Other exceptions pass through and fail the test, and the
  // message can still be read from log afterwards.
  bool read(const std::string& body)
  {
    try {
      f = std::make_unique<REN_facade>(0, 0, dir.write("fac/house.fac", body).string(), nullptr);
      return true;
    } catch (const facade_load_error&) {
      return false;
    }
  }
};

TEST(FacadeRead, RefusedHeadersAndMissingFile)
{
  // A wrong version, a wrong kind and an empty file all end in the same message.
  for (const char* text : {"I\n900\nFACADE\n", "I\n800\nFOREST\n", ""}) {
    facade_file r;
    EXPECT_FALSE(r.read(text)) << text;
    EXPECT_NE(r.log.text().find("The facade version number must be 800 or 1000."), std::string::npos);
  }
  captured_log log;
  EXPECT_THROW(REN_facade(0, 0, "/nonexistent/a.fac", nullptr), facade_load_error);
}

TEST(FacadeRead, ContextRulesOfVersion800)
{
  const struct {
    std::string body, message;
  } cases[] = {
      {"WALL 0 100 0 0\n", "\"WALL\" command found before any LODs were defined."},
      {"LOD 0 1000\nLEFT 0 128\n", "\"LEFT\" command found before any walls were defined."},
      {"ROOF_SCALE 0 0 0 0 1 1 1 1\n", "\"ROOF_SCALE\" command found before any LODs were defined."},
      {"LOD 0 1000\nBASEMENT_DEPTH 4\n", "\"BASEMENT_DEPTH\" command found before any walls were defined."},
      {"FACADE_SCRAPER_MODEL a.obj - 0 0\n", "Cannot have FACADE_SCRAPER_MODEL without FACADE_SCRAPER."},
      {"LOD 0 1000\nWALL 0 100 0 9999\n", "headings within -360 to 720 degrees"},
  };
  // A fresh reader and log for each case, so a message from an earlier case cannot satisfy a later
  // one.
  for (const auto& c : cases) {
    facade_file r;
    EXPECT_FALSE(r.read(v800 + c.body)) << c.body;
    EXPECT_NE(r.log.text().find(c.message), std::string::npos) << r.log.text();
  }
}

TEST(FacadeRead, Version800WallsPiecesAndRoof)
{
  facade_file r;
  // LEFT comes twice on purpose, before and after TEX_SIZE: the size applies only to lines that
  // follow it, so the first pair stays in pixels and the second is divided by 512.
  ASSERT_TRUE(r.read(v800 + "LOD 0\nWALL 2 50 0 360\nLEFT 0 128\nTEX_SIZE 512 256\nSCALE 10 8\nLEFT 0 128\n"
                            "CENTER 128 256\nRIGHT 256 512\nBOTTOM 0 64\nMIDDLE 64 192\nTOP 192 256\nROOF_SLOPE 30\n"
                            "ROOF_SCALE 0 0 0 0 256 128 2 4\nROOF_OBJ 0 10 20\nRING\nRING 0\nDOUBLED 1\n"
                            "HARD_ROOF nonsense\nFLOOR x\nSEGMENT\n"));
  const REN_facade& f = *r.f;
  EXPECT_FALSE(f.is_v1000);
  ASSERT_EQ(f.lods.size(), 1u);
  EXPECT_EQ(f.lods[0].near, 0);
  EXPECT_EQ(f.lods[0].far, 0) << "a missing number reads 0";
  const FacadeWall_t& w = f.lods[0].walls.at(0);
  // All columns share one list in file order: two left, one center, one right. The counts tell
  // where each group ends.
  ASSERT_EQ(w.s_pieces.size(), 4u);
  EXPECT_EQ(w.s_pieces[0], std::make_pair(0.0f, 128.0f)) << "before TEX_SIZE";
  EXPECT_EQ(w.s_pieces[1], std::make_pair(0.0f, 0.25f));
  EXPECT_EQ(w.left_count, 2);
  EXPECT_EQ(w.center_count, 1);
  EXPECT_EQ(w.right_count, 1);
  EXPECT_EQ(w.bottom_count + w.middle_count + w.top_count, 3);
  // Rows are divided by the texture's height: 192 / 256.
  EXPECT_FLOAT_EQ(w.t_pieces[1].second, 0.75f);
  EXPECT_EQ(w.scale_x, 10);
  EXPECT_EQ(w.roof_slope, 30);
  EXPECT_TRUE(f.lods[0].has_roof);
  // ROOF_SCALE follows the same texture size: 256 / 512.
  EXPECT_FLOAT_EQ(f.lods[0].roof_s2, 0.5f);
  EXPECT_FLOAT_EQ(f.lods[0].roof_len_t2, 2.0f);
  EXPECT_FALSE(f.ring) << "RING alone is not recognised; RING 0 clears it";
  EXPECT_TRUE(f.doubled);
  // A word where a number is expected reads as 0 and does not fail the load.
  EXPECT_EQ(f.hard_roof_surface, 0);
  EXPECT_TRUE(f.floors.empty()) << "version 1000 lines are skipped";
  EXPECT_TRUE(f.roof_objs.empty());
  EXPECT_EQ(f.roof_shader.base_tex, f.wall_shader.base_tex);
  // This flag of the facade is separate from the one in the LOD, which the ROOF lines above did
  // set.
  EXPECT_EQ(f.has_roof, 0);
}

TEST(FacadeRead, Version1000SegmentsNormalisedAndSpellingsSorted)
{
  facade_file r;
  // Each straight segment has a curved partner, since unequal counts are refused. The spellings
  // are written with widths 12, 4 and 8 to show that reading sorts them.
  ASSERT_TRUE(r.read(v1000 + "LOD 0 100\nFLOOR ground\nROOF_HEIGHT 10 12\n" + segment +
                     "SEGMENT_CURVED\n" + segment_of(4) + "SEGMENT\n" + segment_of(8) + "SEGMENT_CURVED\n" +
                     segment_of(8) + "WALL 0 100 0 0\nSPELLING 0 0 0\nSPELLING 0\nSPELLING 1\n"));
  const REN_facade& f = *r.f;
  ASSERT_TRUE(f.is_v1000);
  // LOD belongs to version 800 and is skipped here without an error.
  EXPECT_TRUE(f.lods.empty());
  const REN_facade_floor_t& fl = f.floors.front();
  EXPECT_EQ(fl.name, "ground");
  EXPECT_EQ(fl.roof_heights, (std::vector<float>{10, 12}));
  ASSERT_EQ(fl.segments.size(), 2u);
  const REN_facade_template_t& t = fl.segments[0];
  EXPECT_EQ(t.subdivisions, 4);
  EXPECT_EQ(t.mesh_lods.at(0), std::make_pair(0, 20000.0f));
  // Three vertices of eight floats: position, normal, texture pair. Vertex 2 therefore starts at 8
  // * 2.
  ASSERT_EQ(t.meshes.at(0).size(), 24u);
  EXPECT_FLOAT_EQ(t.height, 10);
  EXPECT_FLOAT_EQ(t.width, 4);
  EXPECT_FLOAT_EQ(t.meshes[0][8 * 2 + 1], 0.5f) << "y 5 of 10";
  // Depth along the wall is flipped and divided by the width: z 4 becomes 0 and z 0 becomes 1.
  EXPECT_FLOAT_EQ(t.meshes[0][8 * 2 + 2], 0.0f) << "the greatest z becomes 0";
  EXPECT_FLOAT_EQ(t.meshes[0][2], 1.0f);
  const auto& sp = fl.walls.at(0).spellings;
  ASSERT_EQ(sp.size(), 3u);
  // Totals add up the widths of the named segments, 4 for segment 0 and 8 for segment 1, so 0 0 0
  // makes 12.
  EXPECT_EQ(sp[0].total, 4);
  EXPECT_EQ(sp[1].total, 8);
  EXPECT_EQ(sp[2].total, 12);
  // Both segments have a mesh of near distance 0, which yields one entry and not two.
  EXPECT_EQ(fl.lod_starts, (std::vector<int>{0}));
}

TEST(FacadeRead, Version1000BadDefinitionsAreRefused)
{
  const struct {
    std::string body, message;
  } cases[] = {
      {"FLOOR a\n" + segment + segment + "SEGMENT_CURVED\n" + segment_of(4),
       "floor a with an error: the number of curved and straight segments does not match."},
      {"FLOOR a\nSEGMENT\nWALL 0 1 0 0\n", "Facade contains a segment with no meshes."},
      {"FLOOR a\nSEGMENT\nMESH 0 1 1 3\nVERTEX 0 0 0 0 0 0 0 0\nIDX 0 1 2\n", "IDX names a vertex"},
      {"FLOOR a\nSEGMENT\nIDX 0\n", "IDX found before any MESH"},
      {"FLOOR a\nSEGMENT\nMESH 0 1 1 3\nVERTEX 0 0 0 0 0 0 0 0\nVERTEX 0 1 0 0 0 0 0 0\nIDX 0 1 0\n",
       "zero width"},
      {"ROOF_HEIGHT 3\n", "\"ROOF_HEIGHT\" command found before any FLOORs were defined."},
      {"FLOOR a\nSPELLING 0\n", "\"SPELLING\" command found before any walls were defined."},
      {"FLOOR a\n" + segment + "SEGMENT_CURVED\n" + segment_of(4) + "WALL 0 1 0 0\nSPELLING 0 3\n",
       "spelling naming a segment it does not have"},
      {"FLOOR a\n" + segment + "ATTACH_GRADED 0 0 0 0 0\nSEGMENT_CURVED\n" + segment_of(4),
       "attaches an object beyond its OBJ lines"},
      {"ATTACH_DRAPED 0 0 0 0 0\n", "before any SEGMENTs"},
      {"ROOF_SCALE 2\nROOF_OBJ 0 10 20\n", "ROOF_OBJ beyond its OBJ lines"},
  };
  // Every body has to be valid up to the rule it breaks, or another message would come first. The
  // spelling case therefore brings a full pair of segments before it names segment 3.
  for (const auto& c : cases) {
    facade_file r;
    EXPECT_FALSE(r.read(v1000 + c.body)) << c.body;
    EXPECT_NE(r.log.text().find(c.message), std::string::npos) << c.body << "\n" << r.log.text();
  }
  // Only the refusal is checked here, not the text of a message.
  facade_file r;
  EXPECT_FALSE(r.read(v1000 + "OBJ nowhere.obj\n")) << "an object that loads nothing fails the load";
}

}  // namespace
