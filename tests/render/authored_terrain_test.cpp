// The install's default terrain package: every terrain definition and
// decal library it exports loads, with every image found.
#include "support/gl_test_context.h"

#include <filesystem>
#include <string>
#include <vector>

#include "files/library.h"
#include "files/resource_lookup.h"
#include "files/scenery_packages.h"
#include "render/ren_std_shader_block.h"
#include "render/ren_terrain_def.h"
#include "render/release_textures.h"
#include "shell/shell_globals.h"
#include "support/alert_catcher.h"
#include "support/captured_log.h"
#include "tex/tex_obj.h"
#include "tex/tman.h"

namespace {

// Each name is the stem of a library path: "grass" is looked up as lib/terrain/grass.ter, so an
// entry must match an exported name exactly.
const char* const terrains[] = {"grass", "grass_dry", "farmland", "forest_floor", "rock_gray",
                                "rock_slopes", "sand", "snow", "urban", "water"};
// These stems become lib/g10/decals/<name>.dcl in the second test.
const char* const decal_libraries[] = {"ground_detail", "apt_asphalt", "apt_concrete", "apt_grass",
                                       "apt_dirt", "apt_gravel", "apt_snow"};

class authored_terrain_test : public gl_probed_test {
 protected:
  // The base probes for a GL context first, since the texture manager needs one. The old app_path
  // is saved before it is replaced, and the package scan comes last because it works on the new
  // folder.
  void SetUp() override
  {
    gl_probed_test::SetUp();
    // Without a context nothing below has run, and TearDown tests gl in the same way. Keep the two
    // guards in step, or an empty saved path would overwrite app_path.
    if (!gl) return;
    saved_app_path_ = app_path;
    app_path = std::string(ZV_INSTALL_DIR) + "/";
    // A skip here still runs TearDown, which puts app_path back, so the saving has to stay above
    // this check.
    if (!std::filesystem::exists(app_path + "Resources/default scenery/default terrain/terrain/grass.png"))
      GTEST_SKIP() << "the install folder is not assembled";
    tman.TEX_init();
    DSF_ScanSceneryFolder();
  }
  void TearDown() override
  {
    if (gl) {
      // Textures are given back before the base class tears down, while the context that made them
      // is still there.
      release_dynamic_textures();
      DSF_ClearLibrary();
      scenery_packages.clear();
      app_path = saved_app_path_;
    }
    gl_probed_test::TearDown();
  }
  captured_log log;
  alert_catcher alerts;
  std::string saved_app_path_;
};

TEST_F(authored_terrain_test, every_terrain_loads_with_its_images)
{
  for (const char* name : terrains) {
    SCOPED_TRACE(name);
    std::string path = std::string("lib/terrain/") + name + ".ter";
    ASSERT_TRUE(DSF_LookupLibraryResource(0, 0, path, 0));
    terrain_info_struct info;
    ASSERT_TRUE(io_read_terrain(0, 0, path, info, nullptr));
    ASSERT_NE(info.base_tex, nullptr);
    EXPECT_EQ(info.base_tex->loaded.load(), 1);
    EXPECT_NE(info.base_tex->dx_tot, 2);  // a real image, not the placeholder
  }
  EXPECT_TRUE(alerts.alerts().empty());
  // Every scenery error and every image lookup that missed goes to the log.
  const std::string text = log.text();
  // The log covers all the terrains together and is searched once after the loop, so a failure
  // names the message found, not the terrain.
  for (const char* problem : {"could not locate", "Shader contains", "Incorrect", "zero or missing", "does not use",
                              "Failed to find", "Unable"})
    EXPECT_EQ(text.find(problem), std::string::npos) << problem;
}

TEST_F(authored_terrain_test, every_decal_library_fills_a_slot)
{
  for (const char* name : decal_libraries) {
    SCOPED_TRACE(name);
    // A fresh shader for each library, so a texture in decal1 can only come from the library just
    // read.
    OGL_std_shader sh;
    ASSERT_TRUE(add_decals(0, 0, std::string("lib/g10/decals/") + name + ".dcl", sh, nullptr));
    ASSERT_NE(sh.decal1.tex, nullptr);
    EXPECT_NE(sh.decal1.tex->dx_tot, 2);
  }
  EXPECT_TRUE(alerts.alerts().empty());
}

}  // namespace
