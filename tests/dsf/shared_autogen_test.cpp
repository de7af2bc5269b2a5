// Autogen definitions shared through the asset cache by two tiles: the
// tile that takes a definition read for another holds its own references
// on the definition's textures, objects and facades, so the first tile
// going away leaves the second drawing with live ones.
#include "support/gl_test_context.h"

#include <memory>
#include <string>
#include <vector>

#include "dsf/dsf_definitions.h"
#include "dsf/dsf_load_state.h"
#include "files/scenery_packages.h"
#include "obj/obj_registry.h"
#include "render/release_textures.h"
#include "scenery/ag_defs.h"
#include "scenery/facade_beach_defs.h"
#include "support/alert_catcher.h"
#include "support/captured_log.h"
#include "support/temp_dir.h"
#include "support/test_images.h"
#include "tex/tex_obj.h"
#include "tex/tman.h"
#include "tiles/placed_tiles.h"
#include "tiles/ren_degree.h"

namespace {

using point_cache = UTL_art_asset<AG_point, REN_resource_mgr>;
using block_cache = UTL_art_asset<AG_block, REN_resource_mgr>;
using string_cache = UTL_art_asset<AG_string, REN_resource_mgr>;
using facade_cache = UTL_art_asset<REN_facade, REN_resource_mgr>;

// Every autogen kind names the same texture, trees, object and facade.
const std::string shared_lines =
    "TEXTURE town.png\nVEGETATION trees.for\nOBJECT shed.obj\nFACADE house.fac\n"
    "TEXTURE_SCALE 1 1\nTEXTURE_WIDTH 100\n";

// Each header ends in a blank line, so appending shared_lines to it gives a whole definition file.
struct kind_row {
  const char* file;
  const char* header;
};
// The test runs a full load and unload for each row, so a row that left something cached or held
// would also upset the rows after it.
const kind_row kinds[] = {
    {"town.agp", "A\n1000\nAG_POINT\n\n"},
    {"town.agb", "A\n1000\nAG_BLOCK\n\n"},
    {"town.ags", "A\n1000\nAG_STRING\n\n"},
};

class shared_autogen : public gl_probed_test {
 protected:
  void SetUp() override
  {
    gl_probed_test::SetUp();
    // Without a GL context nothing is set up, and TearDown and the test body make the same check
    // before they touch the tiles or the textures.
    if (!gl) return;
    tman.TEX_init();
    // These three lists run in parallel, one entry for each package, so they are filled and
    // cleared together.
    scenery_packages = {pkg.str()};
    package_is_custom = {1};
    package_problems = {0};
    // shared_lines names town.png itself; trees.png and house.png are reached through trees.for
    // and house.fac, written below.
    for (const char* png : {"town.png", "trees.png", "house.png"})
      write_test_png(pkg.path() / "autogen" / png, test_image(8, 8, 3));
    pkg.write("autogen/trees.for", "A\n800\nFOREST\n\nTEXTURE trees.png\nTREE 0 0 0.25 0.5 0.5 100 5 10 1 7 oak\n");
    pkg.write("autogen/shed.obj", "I\n800\nOBJ\n");
    pkg.write("autogen/house.fac", "A\n800\nFACADE\n\nTEXTURE house.png\nTEX_SIZE 256 256\nLOD 0 3000\n"
                                   "WALL 0 200 0 0\nSCALE 8 8\nLEFT 0 64\nCENTER 64 192\nRIGHT 192 256\n"
                                   "BOTTOM 0 96\nMIDDLE 96 192\nTOP 192 256\n");
    for (const kind_row& k : kinds) pkg.write(std::string("autogen/") + k.file, k.header + shared_lines);
  }
  void TearDown() override
  {
    if (gl) {
      // The tiles go first, since the references they hold would keep the purge from finding the
      // object unused. Leaving them to the member destructors would be too late: those run after
      // the base class's TearDown, and the textures have to go before it.
      tiles.clear();
      obj_purge_unused();
      release_dynamic_textures();
      scenery_packages.clear();
      package_is_custom.clear();
      package_problems.clear();
    }
    gl_probed_test::TearDown();
  }

  // A tile at (lon, 45) that has read the definition of the file.
  REN_degree* load_tile(int lon, const char* file)
  {
    tiles.push_back(std::make_unique<REN_degree>());
    REN_degree* tile = tiles.back().get();
    tile->place(test_region_frame(), lon, 45, 1, 1);
    DSF_LoadState s;
    s.tile = tile;
    DSF_CleanLoadState(&s);
    s.package_path = pkg.str();
    s.file_path = pkg.str() + "Earth nav data/+40+010/+45+010.dsf";
    const std::string name = std::string("autogen/") + file;
    // A file name that gives no polygon kind is read as an object definition, the rest as polygon
    // definitions. Either way the tile ends up with a single definition in one of its three
    // autogen lists.
    if (DSF_polygon_kind(file) == dsf_kind_none)
      DSF_AcceptObjectDef(name.c_str(), &s);
    else
      DSF_AcceptPolygonDef(name.c_str(), &s);
    return tile;
  }

  // Since load_tile reads one file into a tile, the first list that isn't empty holds the
  // definition. Null means that nothing was read, which the test catches before using the pointer.
  static AG_entity* definition(REN_degree* tile)
  {
    if (!tile->ag_point_defs.empty()) return tile->ag_point_defs.front();
    if (!tile->ag_block_defs.empty()) return tile->ag_block_defs.front();
    if (!tile->ag_string_defs.empty()) return tile->ag_string_defs.front();
    return nullptr;
  }

  temp_dir pkg;
  captured_log log;
  alert_catcher alerts;
  std::vector<std::unique_ptr<REN_degree>> tiles;
};

TEST_F(shared_autogen, the_second_tile_keeps_what_it_draws_with_when_the_first_goes)
{
  if (!gl) return;
  for (const kind_row& k : kinds) {
    REN_degree* first = load_tile(10, k.file);
    REN_degree* second = load_tile(11, k.file);
    // A borrowed pointer: it is used after the first tile has gone, but no longer once the second
    // is cleared.
    AG_entity* def = definition(second);
    ASSERT_NE(def, nullptr) << k.file << log.text();
    // With two separate definitions, each tile would hold its own references anyway and the checks
    // after the unload would prove nothing about sharing.
    ASSERT_EQ(def, definition(first)) << k.file << ": one cached definition";
    // These stop the test if a resource did not load, as the checks after the purge dereference
    // each of them.
    ASSERT_NE(def->shader.base_tex, nullptr) << k.file;
    ASSERT_NE(def->forest.texture, nullptr) << k.file;
    ASSERT_EQ(def->objects.size(), 1u) << k.file;
    ASSERT_EQ(def->facades.size(), 1u) << k.file;
    ASSERT_NE(def->facades[0]->wall_shader.base_tex, nullptr) << k.file;

    // Unloaded, and what no one holds any more purged.
    tiles.erase(tiles.begin());
    // The front tile was the first one loaded. A resource counted for that tile alone now has no
    // reference left and goes in these purges.
    obj_purge_unused();
    tman.purge_unused_texes();

    EXPECT_TRUE(def->shader.base_tex->has_refs()) << k.file;
    EXPECT_TRUE(def->forest.texture->has_refs()) << k.file;
    EXPECT_GT(def->objects[0]->ref_count.load(), 0) << k.file;
    EXPECT_TRUE(def->facades[0]->wall_shader.base_tex->has_refs()) << k.file;

    // The second tile gives back all it took: nothing stays cached or held.
    tiles.clear();
    obj_purge_unused();
    tman.purge_unused_texes();
    EXPECT_EQ(facade_cache::cached_count(), 0u) << k.file;
    // A slot given up reads as null while the list may keep its length, so the entries are checked
    // and not the size. Slots below the first dynamic one are left out.
    for (std::size_t i = tman_first_dynamic_slot; i < tman.slots.size(); ++i)
      EXPECT_EQ(tman.slots[i], nullptr) << k.file << ": slot " << i << " still held";
  }
  // The definitions themselves must have left their caches too, checked once all three kinds have
  // come and gone.
  EXPECT_EQ(point_cache::cached_count(), 0u);
  EXPECT_EQ(block_cache::cached_count(), 0u);
  EXPECT_EQ(string_cache::cached_count(), 0u);
}

}  // namespace
