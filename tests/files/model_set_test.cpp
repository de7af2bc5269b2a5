/*
 * Checks that load_model_set appends the models found for a library path to an array and returns
 * the index range they fill, with the end one past the last. The fixture registers one custom
 * package; a test writes its library text and object files, and DSF_ReadLibraryFile has to run
 * before the load so that the exports are known. The collector records what the load hands to its
 * resource manager, and held keeps the loaded objects until the fixture releases them.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "files/library_file.h"
#include "files/model_set.h"
#include "files/scenery_fixture.h"
#include "obj/obj_registry.h"
#include "tiles/resource_mgr.h"

namespace {

class collector : public REN_resource_mgr {
 public:
  void accum_cus_tex(TEX_obj*) override {}
  void accum_cus_obj(obj_mod_struct* obj) override { objects.push_back(obj); }
  void accum_cus_objs(const std::vector<obj_mod_struct*>& objs) override
  {
    objects.insert(objects.end(), objs.begin(), objs.end());
  }
  std::vector<obj_mod_struct*> objects;
};

class model_set : public scenery_test {
 protected:
  model_set()
  {
    scenery_packages = {"Custom Scenery/P/"};
    package_is_custom = {1};
    package_problems = {0};
  }
  ~model_set() override
  {
    // One release for each entry, so an object listed twice gives back both of its references.
    for (obj_mod_struct* o : held) obj_release_kill(o);
  }
  std::vector<obj_mod_struct*> held;
};

TEST_F(model_set, loads_every_candidate_into_a_range)
{
  library("Custom Scenery/P/",
          "EXPORT_RATIO 2 lib/car.obj cars/red.obj\n"
          "EXPORT lib/car.obj cars/broken.obj\n"
          "EXPORT lib/car.obj cars/missing.obj\n");
  DSF_ReadLibraryFile(0);
  put("Custom Scenery/P/cars/red.obj", "I\n800\nOBJ\n\nTEXTURE red.png\n");
  put("Custom Scenery/P/cars/broken.obj", "I\n800\nOBJECT\n");
  put("Custom Scenery/P/objects/lib/car.obj", "A\n2\n");

  held.push_back(nullptr);  // an array that already holds something
  collector manager;
  // The ratio of 2 lists red.obj twice as one shared object. The broken and missing files add no
  // entry, and the package's own lib/car.obj comes last, so indices 1 to 3 are filled behind the
  // null entry.
  const asset_range range = load_model_set(10, 20, "lib\\car.obj", "Custom Scenery/P/objects/", held, &manager);
  held.erase(held.begin());

  EXPECT_EQ(range.start, 1);
  EXPECT_EQ(range.end, 4);
  ASSERT_EQ(held.size(), 3u);
  EXPECT_EQ(held[0], held[1]);
  EXPECT_EQ(held[0]->path, "Custom Scenery/P/cars/red.obj");
  EXPECT_EQ(held[0]->ref_count.load(), 2);
  EXPECT_EQ(held[0]->flags, 16);
  EXPECT_EQ(held[2]->path, "Custom Scenery/P/objects/lib/car.obj");
  EXPECT_EQ(manager.objects, held);
  EXPECT_NE(log().find("Failed to open Custom Scenery/P/cars/broken.obj: bad version.\n"), std::string::npos);
}

TEST_F(model_set, nothing_found_is_an_empty_range)
{
  const asset_range range = load_model_set(0, 0, "none.obj", "Custom Scenery/P/", held, nullptr);
  EXPECT_EQ(range.start, 0);
  EXPECT_EQ(range.end, 0);
  EXPECT_TRUE(held.empty());
}

}  // namespace
