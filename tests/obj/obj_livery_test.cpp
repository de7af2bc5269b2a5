// Swapping a loaded object's textures for those of a livery folder.
#include <string>

#include <gtest/gtest.h>

#include "obj/obj_livery.h"
#include "obj/obj_test_files.h"
#include "tex/tex_obj.h"
#include "tex/tman.h"

namespace {

class obj_livery : public obj_file_test {};

bool ends_with(const std::string& s, const std::string& tail)
{
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

TEST_F(obj_livery, textures_come_from_the_livery_first_and_from_the_object_folder_otherwise)
{
  put("plane/objects/body.png");
  put("plane/objects/body_LIT.png");
  put("plane/liveries/blue/body.png");
  put("plane/objects/body.obj", obj_header() + "TEXTURE body.png\nTEXTURE_LIT body_LIT.png\n");
  obj_mod_struct* o = load("plane/objects/body.obj");
  ASSERT_NE(o, nullptr);
  ASSERT_NE(o->tex_day, nullptr);

  obj_load_livery(o, "plane/liveries/blue/", 0, tex_load_later, tex_fail_quiet);
  ASSERT_NE(o->tex_day, nullptr);
  ASSERT_NE(o->tex_lit, nullptr);
  EXPECT_TRUE(ends_with(o->tex_day->path, "plane/liveries/blue/body.png")) << o->tex_day->path;
  EXPECT_TRUE(ends_with(o->tex_lit->path, "plane/objects/body_LIT.png")) << o->tex_lit->path;

  // A livery without the textures, and no livery at all, give the object's own.
  for (const char* folder : {"plane/liveries/red/", ""}) {
    obj_load_livery(o, folder, 0, tex_load_later, tex_fail_quiet);
    ASSERT_NE(o->tex_day, nullptr);
    EXPECT_TRUE(ends_with(o->tex_day->path, "plane/objects/body.png")) << folder << ": " << o->tex_day->path;
  }
  EXPECT_EQ(o->tex_day_name, "body.png");
  obj_release_kill(o);
  // The livery's texture was kept cached after the switch back.
  tman.purge_unused_texes();
}

}  // namespace
