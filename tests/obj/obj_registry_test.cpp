/*
 * Writes small object files into a temporary install folder, loads them through build_obs and
 * checks what comes back. A load gives either a record or null with the reason in the log. Each
 * successful load holds one reference that the test must give back: obj_release_kill drops the
 * record with the last one, while obj_release_suspend leaves it registered at zero until
 * obj_purge_unused.
 */
#include <string>

#include <gtest/gtest.h>

#include "files/install_folder_fixture.h"
#include "obj/obj_registry.h"

namespace {

class obj_registry : public install_folder_test {
 protected:
  obj_registry() { xer.open(tmp.path() / "Log.txt", std::ios::trunc); }
  ~obj_registry() override { xer.close(); }
  std::string log()
  {
    // The text is read back from disk, so buffered output must reach the file first.
    xer.flush();
    return slurp("Log.txt");
  }
  static obj_mod_struct* load(const std::string& path) { return build_obs(path, 0, tex_load_async, tex_fail_scene, 0); }
};

TEST_F(obj_registry, accepted_headers)
{
  // Version 2 loads with or without the OBJ line, but 800 fails without it.
  const struct {
    const char* text;
    bool loads;
  } cases[] = {
      {"I\n800\nOBJ\n", true},     {"A\n700\nOBJ\n", true},  {"I\n2\n", true},
      {"I\n800\n", false},         {"I\n2\nOBJ\n", true},    {"I\n900\nOBJ\n", false},
      {"I\n700\nOBJECT\n", false}, {"", false},
  };
  int n = 0;
  for (const auto& c : cases) {
    // A fresh name per case keeps an earlier failure in the growing log from satisfying a later
    // search.
    const std::string path = "objects/o" + std::to_string(n++) + ".obj";
    put(path, c.text);
    obj_mod_struct* o = load(path);
    EXPECT_EQ(o != nullptr, c.loads) << c.text;
    if (o) obj_release_kill(o);
    else EXPECT_NE(log().find("Failed to open " + path + ": bad version.\n"), std::string::npos);
  }
  EXPECT_EQ(load("objects/missing.obj"), nullptr);
  EXPECT_NE(log().find("Failed to open objects/missing.obj: the file cannot be opened.\n"), std::string::npos);
}

TEST_F(obj_registry, one_record_per_folded_path_with_references)
{
  put("a/x.obj", "I\n800\nOBJ\n");
  obj_mod_struct* first = load("a/x.obj");
  // "a/b/.." folds away, leaving a/x.obj.
  obj_mod_struct* second = load("a/b/../x.obj");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first, second);
  EXPECT_EQ(first->ref_count.load(), 2);
  obj_release_kill(second);
  EXPECT_EQ(first->ref_count.load(), 1);
  // The count goes from 1 to 0 here, so first must not be read afterwards.
  obj_release_kill(first);
  // Gone from the registry: a new load makes a new record with one reference.
  obj_mod_struct* again = load("a/x.obj");
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->ref_count.load(), 1);
  obj_release_kill(again);
}

TEST_F(obj_registry, suspended_objects_stay_until_purged_and_force_reload_reads_in_place)
{
  const std::string one_tri = "POINT_COUNTS 3 0 0 3\nVT 0 0 0 0 1 0 0 0\nVT 1 0 0 0 1 0 1 0\n"
                              "VT 0 0 1 0 1 0 0 1\nIDX 0\nIDX 1\nIDX 2\nTRIS 0 3\n";
  put("a/x.obj", "I\n800\nOBJ\n" + one_tri);
  obj_mod_struct* o = load("a/x.obj");
  ASSERT_NE(o, nullptr);
  obj_release_suspend(o);
  EXPECT_EQ(o->ref_count.load(), 0);

  // Still registered: the file is not read again.
  put("a/x.obj", "I\n800\nOBJ\nTILTED\n" + one_tri);
  EXPECT_EQ(load("a/x.obj"), o);
  EXPECT_EQ(o->ref_count.load(), 1);
  // The file on disk now says TILTED, so a clear flag proves the old contents were kept.
  EXPECT_EQ(o->flags & obj_mod_struct::tilted, 0);

  // A forced reload re-reads into the same record and adds a reference.
  EXPECT_EQ(build_obs("a/x.obj", 0, tex_load_later, tex_fail_quiet, load_force_reload), o);
  EXPECT_EQ(o->ref_count.load(), 2);
  EXPECT_NE(o->flags & obj_mod_struct::tilted, 0);
  ASSERT_NE(o->lods, nullptr);
  // One level and 3 indices show that the reload replaced the geometry; appending would leave 6.
  EXPECT_EQ(o->lods->next, nullptr);
  EXPECT_EQ(o->pool.indices.size(), 3u);
  // Two releases match the count of 2, since the purge takes unreferenced records.
  obj_release_suspend(o);
  obj_release_suspend(o);

  // Purged, the path is read anew into a new record.
  obj_purge_unused();
  put("a/x.obj", "I\n800\nOBJ\nREQUIRE_WET\n" + one_tri);
  obj_mod_struct* again = load("a/x.obj");
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->ref_count.load(), 1);
  // One triangle: small enough to keep its geometry in system memory.
  EXPECT_EQ(again->flags, obj_mod_struct::no_dry | obj_mod_struct::need_geo_in_sysmem);
  obj_release_kill(again);
}

}  // namespace
