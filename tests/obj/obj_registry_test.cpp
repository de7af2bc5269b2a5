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
    xer.flush();
    return slurp("Log.txt");
  }
  static obj_mod_struct* load(const std::string& path) { return build_obs(path, 0, tex_load_async, tex_fail_scene, 0); }
};

TEST_F(obj_registry, accepted_headers)
{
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
  obj_mod_struct* second = load("a/b/../x.obj");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first, second);
  EXPECT_EQ(first->ref_count.load(), 2);
  obj_release_kill(second);
  EXPECT_EQ(first->ref_count.load(), 1);
  obj_release_kill(first);
  // Gone from the registry: a new load makes a new record with one reference.
  obj_mod_struct* again = load("a/x.obj");
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->ref_count.load(), 1);
  obj_release_kill(again);
}

}  // namespace
