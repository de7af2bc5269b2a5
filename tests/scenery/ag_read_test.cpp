// Autogen definition files: the shared keywords (scales, tiles and their
// annotations, layer groups, slope limits, vegetation), the point, block
// and string kinds, and lines that name what is not there, which are
// logged and dropped.
#include "scenery/ag_read.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "files/scenery_packages.h"
#include "scenery/facade_beach_defs.h"
#include "shell/shell_globals.h"
#include "support/alert_catcher.h"
#include "support/captured_log.h"
#include "support/temp_dir.h"
#include "tex/tex_obj.h"
#include "tiles/resource_mgr.h"

namespace {

// The number is the format version and the last word the kind of definition. The blank line at the
// end lets a test append its own lines straight after the header.
const std::string point_header = "A\n1000\nAG_POINT\n\n";
const std::string block_header = "A\n1000\nAG_BLOCK\n\n";
const std::string string_header = "A\n1000\nAG_STRING\n\n";
// Layer 7 of a forest beside the definitions.
const std::string forest_text = "A\n800\nFOREST\n\nTREE 0 0 0.25 0.5 0.5 100 5 10 1 7 oak\n";

// Holds the textures a reader hands over until the definition is gone.
struct tex_keeper : REN_resource_mgr {
  // One entry stands for one release owed, which the destructor pays.
  std::vector<TEX_obj*> texes;
  void accum_cus_tex(TEX_obj* tex) override
  {
    // Null is left out here so that the destructor can release the entries without testing them.
    if (tex) texes.push_back(tex);
  }
  void accum_cus_obj(obj_mod_struct*) override {}
  void accum_cus_objs(const std::vector<obj_mod_struct*>&) override {}
  ~tex_keeper()
  {
    for (TEX_obj* t : texes) t->release_kill();
  }
};

// Gives a test a folder, a log, an alert catcher and an empty definition of one kind, then reads
// text into that definition through the reader for its type. Members are destroyed in reverse
// order, so def goes before the keeper that holds its textures, and the folder goes last.
template <class Def>
struct def_file {
  temp_dir dir;
  captured_log log;
  alert_catcher alerts;
  tex_keeper keeper;
  // Passed on by the point reader's call alone and null unless a test sets it. The facade tests
  // point it at keeper, which has to happen before read().
  REN_resource_mgr* mgr = nullptr;
  Def def;
  bool read(const std::string& name, const std::string& text)
  {
    // The forest is written on each read, into the folder of the definition, because VEGETATION
    // trees.for names it relative to that folder.
    dir.write("ag/trees.for", forest_text);
    const std::string path = dir.write("ag/" + name, text).string();
    // The definition type picks the reader at compile time, so Def has to be AG_point, AG_block or
    // AG_string.
    if constexpr (std::is_same_v<Def, AG_point>) return AG_read_point(10, 20, path, def, mgr);
    if constexpr (std::is_same_v<Def, AG_block>) return AG_read_block(10, 20, path, def, nullptr);
    if constexpr (std::is_same_v<Def, AG_string>) return AG_read_string(10, 20, path, def, nullptr);
  }
  // Searches everything logged since the fixture was built, so a message from an earlier read of
  // the same fixture would match too.
  bool logged(const std::string& s) const { return log.text().find(s) != std::string::npos; }
};

TEST(AgRead, PointTilesTakeTheAnnotationsThatFollowThem)
{
  def_file<AG_point> f;
  // An annotation belongs to the last TILE line above it, so the GROUND_PT ahead of the first tile
  // has no owner and is dropped. None of the dropped lines makes the reader fail.
  ASSERT_TRUE(f.read("town.agp", point_header +
                                     "GROUND_PT 0.1 0.1\n"  // before any tile
                                     "TEXTURE_SCALE 1024 512\nTEXTURE_WIDTH 100\n"
                                     "VEGETATION trees.for\n"
                                     "TILE 0 0 512 256\nGROUND_PT 100 50\nTREE 10 10 45 4 7\nTREE 10 10 0 0 3\n"
                                     "TILE 512 0 1024 512\nTREE 600 100 0 0 7\nTREE 10 10 0 0 7\n"
                                     "TREE_LINE 520 10 1000 500 7\nTREE_LINE 600 10 1100 10 7\n"
                                     "OBJ_DRAPED 600 100 90 0\nHIDE_TILES"));
  EXPECT_TRUE(f.logged("WARNING: auto-gen annotation not inside a tile."));
  EXPECT_TRUE(f.logged("WARNING: tree layer 3 is unknown."));
  EXPECT_TRUE(f.logged("WARNING: tree is outside tile."));
  EXPECT_TRUE(f.logged("WARNING: tree line spans tile."));
  EXPECT_TRUE(f.logged("WARNING: object index 0 has no OBJECT line."));
  // HIDE_TILES is the last line and has no newline after it, so this also shows that an
  // unterminated line is read and that the dropped lines before it did not stop the reader.
  EXPECT_EQ(f.def.show_tiles, 0);
  ASSERT_EQ(f.def.tiles.size(), 2u);
  const AG_tile& a = f.def.tiles[0];
  // Texture coordinates are stored as fractions of TEXTURE_SCALE: 512 / 1024 across and 256 / 512
  // up, which makes the tile half of 100 m wide.
  EXPECT_FLOAT_EQ(a.s2, 0.5f);
  EXPECT_FLOAT_EQ(a.t2, 0.5f);
  EXPECT_FLOAT_EQ(a.width, 50.0f);
  EXPECT_FLOAT_EQ(a.depth, 25.0f);  // the texture is 100 by 50 metres
  EXPECT_FLOAT_EQ(a.ground_s, 100.0f / 1024);
  ASSERT_EQ(a.tree_list.size(), 1u);
  // The stored layer is an index into the forest's layers, not the number in the file: layer 7 is
  // the first one in trees.for, hence 0. Layer 3 is not in that forest, so its tree was dropped.
  EXPECT_EQ(a.tree_list[0].forest_layer, 0);
  EXPECT_FLOAT_EQ(a.tree_list[0].width, 4.0f);
  const AG_tile& b = f.def.tiles[1];
  EXPECT_FLOAT_EQ(b.ground_s, 0.75f);  // the centre by default
  // The tree at 10 10 lies left of this tile, which starts at 512, and the second tree line runs
  // to 1100, past its end at 1024. One tree and one line remain.
  EXPECT_EQ(b.tree_list.size(), 1u);
  EXPECT_EQ(b.tree_line_list.size(), 1u);
  EXPECT_TRUE(b.obj_list.empty());
}

TEST(AgRead, TextureSizeDoesNotDependOnTheOrderOfItsLines)
{
  // The depth needs both lines, 100 * 512 / 1024 = 50 m, so it must come out the same whichever is
  // read first. The zero scale after the tile is refused and leaves the tile's size as it was.
  for (const char* lines : {"TEXTURE_SCALE 1024 512\nTEXTURE_WIDTH 100\n", "TEXTURE_WIDTH 100\nTEXTURE_SCALE 1024 512\n"}) {
    def_file<AG_point> f;
    ASSERT_TRUE(f.read("p.agp", point_header + lines + "TILE 0 0 1024 512\nTEXTURE_SCALE 0 0\n"));
    EXPECT_FLOAT_EQ(f.def.tiles.at(0).depth, 50.0f) << lines;
    EXPECT_TRUE(f.logged("WARNING: texture scale must not be 0.")) << lines;
  }
}

// Without TEXTURE_SCALE the coordinates are already fractions, so the tile is 25 m along s and 50
// m along t. A quarter turn makes x the distance along t, and z becomes 25 less the distance along
// s. The anchor at 0.25 0.5 is 0 m along s and 50 m along t, which gives x = 50 and z = 25.
TEST(AgRead, RotatedTileFrameCropAndAnchor)
{
  def_file<AG_point> f;
  ASSERT_TRUE(f.read("p.agp", point_header +
                                  "TEXTURE_WIDTH 100\nTILE 0.25 0 0.5 0.5\nROTATION 1\nANCHOR_PT 0.25 0.5\n"
                                  "CROP_POLY 0.25 0 0.5 0 0.5 0.5\nCROP_POLY 0.25 0 0.5 0 0.5 0.5 0.25 0.5\n"
                                  "ROTATION 7\n"));
  const AG_tile& t = f.def.tiles.at(0);
  EXPECT_EQ(t.rotation, 1);
  // The refused value leaves the earlier rotation of 1 in force.
  EXPECT_TRUE(f.logged("WARNING: tile rotation 7 is not 0 to 3."));
  EXPECT_FLOAT_EQ(t.anchor_x, 50.0f);
  EXPECT_FLOAT_EQ(t.anchor_z, 25.0f);
  // The second polygon replaces the first and is stored in reverse.
  const std::vector<float> crop = {50, 25, 50, 0, 0, 0, 0, 25};
  EXPECT_EQ(t.crop_poly, crop);
}

TEST(AgRead, LayerGroupsAndSlopeLimits)
{
  struct row {
    const char* line;
    int layer;
  };
  // For runways a positive offset counts up from 1900, while zero and negative offsets count from
  // 1100: 2 gives 1902 and -2 gives 1098.
  for (const row r : {row{"LAYER_GROUP runways 2", 1902}, row{"LAYER_GROUP runways -2", 1098},
                      row{"LAYER_GROUP runways 0", 1100}, row{"LAYER_GROUP nowhere 5", 1940},
                      row{"LAYER_GROUP objects 1", 1961}}) {
    def_file<AG_point> f;
    ASSERT_TRUE(f.read("p.agp", point_header + r.line + "\n"));
    EXPECT_EQ(f.def.layer, r.layer) << r.line;
  }
  def_file<AG_point> f;
  // The first pair of operands is the range for index 1 and the second pair the range for index 0.
  // Limits are kept as sines, so 30 degrees becomes 0.5 in slope_min[0].
  ASSERT_TRUE(f.read("p.agp", point_header + "SLOPE_LIMIT 10 20 30 40\n"));
  EXPECT_TRUE(f.def.has_slope_limit);
  EXPECT_NEAR(f.def.slope_min[0], 0.5f, 1e-6);
  EXPECT_NEAR(f.def.slope_min[1], std::sin(10 * M_PI / 180), 1e-6);
  EXPECT_NEAR(f.def.slope_max[0], std::sin(40 * M_PI / 180), 1e-6);
  EXPECT_NEAR(f.def.slope_max[1], std::sin(20 * M_PI / 180), 1e-6);
}

// Panel facades beside the definition: two drawn from one sheet, one with a
// roof sheet of its own, one from another sheet, and one that cannot load.
const std::string wall_lines = "TEX_SIZE 256 256\nLOD 0 3000\nWALL 0 200 0 0\nSCALE 8 8\n"
                               "LEFT 0 64\nCENTER 64 192\nRIGHT 192 256\nBOTTOM 0 96\nMIDDLE 96 192\nTOP 192 256\n";
void write_facades(temp_dir& dir)
{
  dir.write("ag/one.fac", "A\n800\nFACADE\n\nTEXTURE sheet.png\n" + wall_lines);
  // SHADER_ROOF directs the TEXTURE line below it to the roof, and SHADER_WALL switches back
  // before the wall lines are read.
  dir.write("ag/two.fac", "A\n800\nFACADE\n\nTEXTURE sheet.png\nSHADER_ROOF\nTEXTURE roof.png\nSHADER_WALL\n" + wall_lines);
  dir.write("ag/same.fac", "A\n800\nFACADE\n\nTEXTURE sheet.png\nRING 0\n" + wall_lines);
  dir.write("ag/other.fac", "A\n800\nFACADE\n\nTEXTURE other.png\n" + wall_lines);
  dir.write("ag/broken.fac", "A\n700\nFACADE\n\n");
}

TEST(AgRead, FacadeFootprintsKeepTheirFloorsAndOneReferenceEach)
{
  def_file<AG_point> f;
  f.mgr = &f.keeper;
  write_facades(f.dir);
  ASSERT_TRUE(f.read("fac.agp", point_header +
                                    "TEXTURE_SCALE 100 100\nTEXTURE_WIDTH 100\n"
                                    "FACADE one.fac\nFACADE broken.fac\nFACADE one.fac\n"
                                    "TILE 0 0 100 100\n"
                                    "FAC 1 11 10 10 40 10 40 30 10 30\n"
                                    "FAC_WALLS 0 3 50 50 1 60 50 2 60 60 3\n"
                                    "FAC 2 3 10 10 20 20\n"        // no such facade: broken.fac did not load
                                    "FAC 0 3 10\n"                  // an odd number of numbers
                                    "FAC 0 3 200 200 210 200\n"));  // outside every tile
  // A facade that does not load takes no slot, so the three FACADE lines leave indices 0 and 1,
  // both for one.fac, and FAC 2 has nothing to refer to.
  ASSERT_EQ(f.def.facades.size(), 2u);
  REN_facade* fac = f.def.facades[0].get();
  EXPECT_EQ(fac, f.def.facades[1].get()) << "the same file is one cached facade";
  EXPECT_EQ(fac->ref_count(), 2) << "one reference per entry, none left over";
  EXPECT_TRUE(f.logged("WARNING: tile out of range for facade."));
  ASSERT_EQ(f.def.tiles.size(), 1u);
  const std::vector<AG_facade>& list = f.def.tiles[0].facade_list;
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].facade_index, 1);
  // With SCALE 8 over 256 pixels, the bottom and middle bands of 96 pixels are 3 m high and the
  // top band of 64 is 2 m. The height of 11 is 3 + 3 + 3 + 2, four floors.
  EXPECT_EQ(list[0].floors, 4) << "ground floor, two more and the top row";
  EXPECT_EQ(list[1].floors, 2);
  const std::vector<float> points = {0.1f, 0.1f, 0.4f, 0.1f, 0.4f, 0.3f, 0.1f, 0.3f};
  ASSERT_EQ(list[0].points.size(), points.size());
  for (std::size_t i = 0; i < points.size(); ++i) EXPECT_FLOAT_EQ(list[0].points[i], points[i]);
  EXPECT_TRUE(list[0].walls.empty());
  // FAC_WALLS gives three numbers per corner, a position and a wall choice. They are split up, so
  // three corners leave three walls and six coordinates.
  EXPECT_EQ(list[1].walls, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(list[1].points.size(), 6u);
}

TEST(AgRead, FacadesOfOneFileMustShareOneTexture)
{
  struct row {
    const char* lines;
    const char* error;  // logged, or null
  };
  // The first row uses two different files drawn from the same sheet: it is the texture that has
  // to match, not the file.
  for (const row r : {row{"FACADE one.fac\nFACADE same.fac\n", nullptr},
                      row{"FACADE two.fac\n", "ERROR: the facade file two.fac is used by autogen but has separate roof"},
                      row{"FACADE one.fac\nFACADE other.fac\n", "uses facades that don't all share one texture."}}) {
    def_file<AG_point> f;
    f.mgr = &f.keeper;
    write_facades(f.dir);
    ASSERT_TRUE(f.read("tex.agp", point_header + r.lines)) << r.lines;
    // Compares both ways, so the row without an expected message also fails if any error is
    // logged.
    EXPECT_EQ(f.logged("ERROR:"), r.error != nullptr) << r.lines << f.log.text();
    if (r.error) {
      EXPECT_TRUE(f.logged(r.error)) << f.log.text();
    }
    EXPECT_FALSE(f.def.facades.empty()) << "the facade is kept";
  }
}

// An object or facade that is not there ends the program in the install's
// data; in a package under "Custom Scenery" it is a scenery error and the
// rest of the file is read.
TEST(AgRead, AMissingObjectIsFatalOnlyInTheInstallsData)
{
  temp_dir dir;
  const std::string saved_app_path = app_path;
  app_path = dir.str();
  // The three lists run in parallel: entry i of the flags and of the problem counts belongs to
  // package i. They are globals, so they are set together here and cleared together at the end.
  scenery_packages = {"Custom Scenery/Town/", "Global Scenery/Base/"};
  package_is_custom = {1, 0};
  package_problems = {0, 0};
  for (const char* line : {"OBJECT missing.obj\n", "FACADE missing.fac\n"}) {
    for (const bool custom : {true, false}) {
      SCOPED_TRACE(std::string(line) + (custom ? "custom" : "install"));
      package_problems = {0, 0};
      // These paths are relative and are found under app_path, which is what lets the reader match
      // them to a package. The other tests pass full paths to their temporary folder.
      const std::string path = custom ? "Custom Scenery/Town/town.agp" : "Global Scenery/Base/town.agp";
      dir.write(path, point_header + "TEXTURE_SCALE 1024 512\n" + line + "TILE 0 0 512 256\nHIDE_TILES\n");
      // Built anew for each row, so the alert count and the log text belong to this read alone.
      const alert_catcher alerts;
      const captured_log log;
      AG_point def;
      if (custom) {
        EXPECT_TRUE(AG_read_point(10, 20, path, def, nullptr));
        EXPECT_EQ(def.show_tiles, 0);  // read past the missing object
        ASSERT_EQ(alerts.alerts().size(), 1u);
        EXPECT_EQ(alerts.alerts()[0].kind, t_warn);
        // The text stops at the dot of the missing name, so it matches both missing.obj and
        // missing.fac.
        EXPECT_NE(log.text().find(path + ":The required object missing."), std::string::npos) << log.text();
      } else {
        // The catcher turns the fatal alert into an exception, so the test outlives it and can
        // look at the alert's kind.
        EXPECT_THROW(AG_read_point(10, 20, path, def, nullptr), alert_catcher::fatal);
        ASSERT_EQ(alerts.alerts().size(), 1u);
        EXPECT_EQ(alerts.alerts()[0].kind, t_exit);
      }
    }
  }
  scenery_packages.clear();
  package_is_custom.clear();
  package_problems.clear();
  app_path = saved_app_path;
}

TEST(AgRead, BadFilesMakeNoDefinition)
{
  // In turn: a wrong version, the header of another kind, an empty file, and bytes that are not
  // text.
  for (const char* text : {"A\n900\nAG_POINT\n", "A\n1000\nAG_BLOCK\n", "", "\x01\x02garbage"}) {
    def_file<AG_point> f;
    EXPECT_FALSE(f.read("p.agp", text));
    EXPECT_TRUE(f.logged("The file has an invalid .agp header.") || f.logged("does not exist")) << text;
  }
  captured_log log;
  alert_catcher alerts;
  // The constructor cannot return false, so it reports failure by throwing a std::string, after
  // logging the reason. The reader function below turns the same failure into false.
  EXPECT_THROW(AG_point(0, 0, "/nonexistent/p.agp", nullptr), std::string);
  EXPECT_NE(log.text().find("does not exist"), std::string::npos);
  AG_block b;
  EXPECT_FALSE(AG_read_block(0, 0, "/nonexistent/b.agb", b, nullptr));
}

TEST(AgRead, BlockCutsSlopsAndSpellings)
{
  def_file<AG_block> f;
  ASSERT_TRUE(f.read("b.agb", block_header +
                                  "TEXTURE_WIDTH 100\nOBJ_DRAPED 0.1 0.1 0 0\n"
                                  "OVERLAP_H 0.05 CUT_H 0\nCUT_H 0.25\nCUT_H 0.5\nSLOP_H\nCUT_H 0.75\nCUT_H 1\n"
                                  "CUT_V 0\nCUT_V 1\nEND_CUTS\n"
                                  "SPELLING_S 0 1\nSPELLING_S 7\nSPELLING_SET 2\nSPELLING_S 3\nSPELLING_T 0\n"
                                  "EDGE_MIN 0.1 0.2 0.9 0.8\n"));
  EXPECT_TRUE(f.logged("WARNING: auto-gen annotation not inside a tile."));
  // Five horizontal cuts make four strips of 25 m. SLOP_H follows the cut at 0.5 and so applies to
  // the strip from 0.5 to 0.75, whose slop is its 25 m less the 5 m overlap.
  const std::vector<float> widths = {25, 25, 25, 25}, slops = {0, 0, 20, 0};
  EXPECT_EQ(f.def.widths_h, widths);
  EXPECT_EQ(f.def.slops_h, slops);
  EXPECT_EQ(f.def.tiles.size(), 4u);
  // Spellings go to set 0 until SPELLING_SET 2 selects another. Both lists then grow to three
  // sets, and set 1, which was never named, stays empty.
  ASSERT_EQ(f.def.spellings_s.size(), 3u);
  ASSERT_EQ(f.def.spellings_t.size(), 3u);
  ASSERT_EQ(f.def.spellings_s[0].size(), 2u);
  // Sorted by length: the lone 7 became the middle tile, 2, which may shrink to 5 m.
  const UTL_spelling_slop_t& shortest = f.def.spellings_s[0][0];
  EXPECT_EQ(shortest.tiles, std::vector<std::uint8_t>{2});
  EXPECT_FLOAT_EQ(shortest.min_len, 0.0f);
  EXPECT_FLOAT_EQ(shortest.max_len, 5.0f);
  // Strips 0 and 1 have no slop, so together they measure exactly 50 m.
  EXPECT_FLOAT_EQ(f.def.spellings_s[0][1].min_len, 50.0f);
  EXPECT_EQ(f.def.spellings_s[2].size(), 1u);
  EXPECT_TRUE(f.def.spellings_s[1].empty());
  EXPECT_EQ(f.def.spellings_t[2].size(), 1u);
  EXPECT_FLOAT_EQ(f.def.edge_min[0], 10.0f);
  EXPECT_FLOAT_EQ(f.def.edge_min[3], 20.0f);
}

// A set number no polygon parameter can reach is dropped, not allocated:
// one line once asked for 18 GB.
TEST(AgRead, SpellingSetsOutsideTheParameterRangeAreDropped)
{
  def_file<AG_block> f;
  ASSERT_TRUE(f.read("b.agb", block_header + "CUT_H 0\nCUT_H 1\nCUT_V 0\nCUT_V 1\nEND_CUTS\n"
                                             "SPELLING_SET -1 777777770 1\nSPELLING_S 0\n"));
  EXPECT_TRUE(f.logged("WARNING: spelling set 777777770 is above 65535."));
  // One SPELLING_SET line may name several sets. Of -1, 777777770 and 1 only the last is kept, so
  // the list ends at index 1 and SPELLING_S 0 lands there. The t list gets the same length
  // although no line filled it.
  ASSERT_EQ(f.def.spellings_s.size(), 2u);
  EXPECT_EQ(f.def.spellings_t.size(), 2u);
  EXPECT_EQ(f.def.spellings_s[1].size(), 1u);
}

TEST(AgRead, StringTilesStopsCornersAndSpellings)
{
  def_file<AG_string> f;
  // The tiles are 10 by 8 m and 12 by 5 m. Tile numbers that do not exist cost a CORNER or
  // SPELLING its whole line, while CAPS loses just the bad number and keeps 1.
  ASSERT_TRUE(f.read("s.ags", string_header +
                                  "TEXTURE_WIDTH 10\nVEGETATION trees.for\nFILL_LAYER 9\nFILL_LAYER 7\n"
                                  "TILE 0 0 1 0.8\nTILE 0 0 1.2 0.5\nSTOP_PT 0.8 0.1\n"
                                  "CORNER 30 90 0 1 0\nCORNER 30 90 0 5 0\nCAPS 1 4\n"
                                  "SPELLING 0 1\nSPELLING 1 9\nCREASE_ANGLE 60 45\n"));
  EXPECT_TRUE(f.logged("Unknown fill layer 9"));
  EXPECT_EQ(f.def.fill_layer, 0);
  EXPECT_FLOAT_EQ(f.def.max_depth, 8.0f);
  EXPECT_EQ(f.def.corners.size(), 1u);
  EXPECT_EQ(f.def.caps, std::vector<std::uint8_t>{1});
  ASSERT_EQ(f.def.spellings.size(), 1u);
  const UTL_spelling_slop_t& sp = f.def.spellings[0];
  EXPECT_EQ(sp.widths, (std::vector<float>{10, 12}));
  // The second tile's stop point is 8 m along its 12 m, which leaves 4 m that may be cut off. The
  // pair therefore spans 10 + 12 = 22 m at most and 18 m at least.
  EXPECT_EQ(sp.slop, (std::vector<float>{0, 4}));
  EXPECT_FLOAT_EQ(sp.min_len, 18.0f);
  EXPECT_FLOAT_EQ(sp.max_len, 22.0f);
  // Crease angles are stored as cosines, here of 60 and 45 degrees.
  EXPECT_NEAR(f.def.crease_cos[0], 0.5f, 1e-6);
  EXPECT_NEAR(f.def.crease_cos[1], 0.70710678f, 1e-6);
  EXPECT_EQ(f.def.tiles[1].pivot_lead_x, 0.0f);
}

TEST(AgRead, StringTileStopsAndCropping)
{
  AG_string_tile t;
  t.width = 10, t.depth = 8;
  EXPECT_FLOAT_EQ(t.get_non_slop_width(), 10.0f);
  t.rotation = 1;
  // A quarter turn lays the depth along the string, so 8 replaces 10.
  EXPECT_FLOAT_EQ(t.get_non_slop_width(), 8.0f);
  t.stop_points = {4, 0, 9, 1, 6, 2};
  // Stop points are x, z pairs. Once there are any, the furthest x, here 9, takes the place of the
  // tile's length, whatever order they come in. The trailing slop is the nearest x, 4.
  EXPECT_FLOAT_EQ(t.get_non_slop_width(), 9.0f);
  EXPECT_FLOAT_EQ(t.get_trailing_slop(), 4.0f);

  AG_string_tile e;
  e.depth = 8;
  // With no crop polygon yet, cropping starts from the tile's rectangle, so the result reaches
  // from 0 to 3 along x over the full depth of 8. The second case clips a polygon that is already
  // there and keeps its corner order.
  e.crop_leading_side(3);
  EXPECT_EQ(e.crop_poly, (std::vector<float>{0, 0, 0, 8, 3, 8, 3, 0}));
  AG_string_tile sq;
  sq.crop_poly = {0, 0, 0, 10, 10, 10, 10, 0};
  sq.crop_leading_side(5);
  EXPECT_EQ(sq.crop_poly, (std::vector<float>{0, 0, 0, 10, 5, 10, 5, 0}));
}

}  // namespace

namespace {

// The fuzz target's seeds read as the target reads them: the first byte
// picks the kind. They hold every keyword, bad operands included.
TEST(AgRead, FuzzSeedsReadToTheirEnd)
{
  const std::filesystem::path seeds = 
      std::filesystem::path(ZV_TEST_DATA_DIR).parent_path().parent_path() / "fuzz/corpus/ag_read_fuzz";
  int read = 0;
  for (const auto& e : std::filesystem::directory_iterator(seeds)) {
    std::ifstream in(e.path(), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    const std::string bytes = s.str();
    // An empty seed has no byte to pick a kind, and substr(1) would throw on it.
    ASSERT_FALSE(bytes.empty());
    const std::string body = bytes.substr(1);
    bool ok = false;
    // '0' is a point, '1' a block and '2' a string, and later digits start over, so '3' is a point
    // again. Any other remainder falls to the string reader.
    switch ((bytes[0] - '0') % 3) {
      case 0: ok = def_file<AG_point>().read("f.agp", body); break;
      case 1: ok = def_file<AG_block>().read("f.agb", body); break;
      default: ok = def_file<AG_string>().read("f.ags", body); break;
    }
    EXPECT_TRUE(ok) << e.path();
    ++read;
  }
  // Without a lower bound, an empty seed folder would pass with nothing read.
  EXPECT_GE(read, 4);
}

}  // namespace
