// The airport objects the build generates into the install folder read
// cleanly: every count and index fits, and nothing is logged against them.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "files/install_folder_fixture.h"
#include "obj/obj_registry.h"

namespace {

const std::string objects_folder = "Resources/default scenery/airport objects/objects/";

class obj_install_objects : public install_folder_test {
 protected:
  obj_install_objects() { xer.open(tmp.path() / "Log.txt", std::ios::trunc); }
  ~obj_install_objects() override { xer.close(); }
};

TEST_F(obj_install_objects, every_generated_airport_object_reads_without_a_complaint)
{
  std::filesystem::create_directories(tmp.path() / objects_folder);
  std::filesystem::copy(std::string(ZV_INSTALL_DIR) + "/" + objects_folder, tmp.path() / objects_folder);
  int read = 0;
  for (const auto& entry : std::filesystem::directory_iterator(tmp.path() / objects_folder)) {
    if (entry.path().extension() != ".obj") continue;
    const std::string path = objects_folder + entry.path().filename().string();
    obj_mod_struct* o = build_obs(path, 0, tex_load_later, tex_fail_quiet, 0);
    ASSERT_NE(o, nullptr) << path;
    EXPECT_GT(o->pool.vt_count, 0) << path;
    ASSERT_NE(o->lods, nullptr) << path;
    EXPECT_FALSE(o->lods->cmds.empty()) << path;
    obj_release_kill(o);
    ++read;
  }
  EXPECT_GT(read, 0);
  xer.flush();
  EXPECT_EQ(slurp("Log.txt"), "");
}

}  // namespace
