/*
 * Checks which cockpit objects a design loads from the files lying beside it, and who holds them
 * afterwards. Each test writes small object files into a temporary install folder, gives a design
 * its path and calls IO_coc, which fills the inside and outside handles. The handles count
 * references to registry objects, so the tests also watch that loading again releases what was
 * held before.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "obj/obj_registry.h"
#include "shell/shell_globals.h"
#include "support/temp_dir.h"
#include "v9_fixture.h"
#include "veh/veh.h"

namespace {

// Just a header without geometry, which is enough because the tests look only at paths, flags and
// reference counts.
const char* const obj_text = "I\n800\nOBJ\n\n";

class CockpitObjects : public ::testing::Test {
 protected:
  void SetUp() override
  {
    saved_app_path_ = app_path;
    app_path = dir_.str();
  }
  void TearDown() override { app_path = saved_app_path_; }

  std::unique_ptr<veh_class> design(const std::string& path)
  {
    auto d = std::make_unique<veh_class>();
    d->veh_clear(0);
    d->acf_path_rel = path;
    return d;
  }

  temp_dir dir_;
  captured_log log_;
  std::string saved_app_path_;
};

TEST_F(CockpitObjects, OneObjectServesBothViewsElseEachLoadsOnItsOwn)
{
  struct row {
    const char* name;
    const char* acf;
    std::vector<std::string> files;
    const char* inn;  // expected path, "" for none
    const char* out;
  };
  // The last four characters are cut only from a longer path with a dot in fourth place from the
  // end. Cutting "abcd" would leave no name at all. The rows use separate folders because files
  // written for earlier rows stay on disk.
  const row rows[] = {
      {"shared wins over the pair", "A/plane.acf",
       {"A/plane_cockpit.obj", "A/plane_cockpit_inn.obj", "A/plane_cockpit_out.obj"}, "A/plane_cockpit.obj",
       "A/plane_cockpit.obj"},
      {"inside only", "B/plane.acf", {"B/plane_cockpit_inn.obj"}, "B/plane_cockpit_inn.obj", ""},
      {"outside only", "C/plane.acf", {"C/plane_cockpit_out.obj"}, "", "C/plane_cockpit_out.obj"},
      {"none", "D/plane.acf", {}, "", ""},
      {"four characters are not cut", "abcd", {"abcd_cockpit.obj"}, "abcd_cockpit.obj", "abcd_cockpit.obj"},
      {"no dot before the last three", "E/plane.ac", {"E/plane.ac_cockpit.obj"}, "E/plane.ac_cockpit.obj",
       "E/plane.ac_cockpit.obj"},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    for (const std::string& f : r.files) dir_.write(f, obj_text);
    auto d = design(r.acf);
    d->IO_coc();
    EXPECT_EQ(d->cockpit_obj_inn ? d->cockpit_obj_inn->path : "", r.inn);
    EXPECT_EQ(d->cockpit_obj_out ? d->cockpit_obj_out->path : "", r.out);
  }
}

TEST_F(CockpitObjects, ReloadingKeepsOneReferencePerHandle)
{
  dir_.write("A/plane_cockpit.obj", obj_text);
  auto d = design("A/plane.acf");
  d->IO_coc();
  d->IO_coc();
  ASSERT_TRUE(d->cockpit_obj_inn);
  EXPECT_EQ(d->cockpit_obj_inn.get(), d->cockpit_obj_out.get());
  // One reference for each view. If the second load did not release the first pair, the count
  // would be 4.
  EXPECT_EQ(d->cockpit_obj_inn->ref_count.load(), 2);
  EXPECT_EQ(d->cockpit_obj_inn->flags & 0x7f, 71);  // the load flags, below the bits found in reading

  // Once the file is gone the old objects are released, not kept.
  std::filesystem::remove(dir_.path() / "A/plane_cockpit.obj");
  dir_.write("A/plane_cockpit_inn.obj", obj_text);
  d->IO_coc();
  ASSERT_TRUE(d->cockpit_obj_inn);
  EXPECT_EQ(d->cockpit_obj_inn->path, "A/plane_cockpit_inn.obj");
  EXPECT_EQ(d->cockpit_obj_inn->ref_count.load(), 1);
  EXPECT_FALSE(d->cockpit_obj_out);
}

TEST_F(CockpitObjects, ATooLongPathIsRefusedWithALogLine)
{
  dir_.write("A/plane_cockpit.obj", obj_text);
  auto d = design("A/plane.acf");
  // Loading first gives the handles something to hold, so finding them empty later shows that a
  // refused path also releases the old objects.
  d->IO_coc();
  ASSERT_TRUE(d->cockpit_obj_inn);

  // There is no dot to cut at, so adding _cockpit.obj makes 512 characters.
  d->acf_path_rel = std::string(500, 'a');
  d->IO_coc();
  EXPECT_FALSE(d->cockpit_obj_inn);
  EXPECT_FALSE(d->cockpit_obj_out);
  EXPECT_NE(log_.text().find("String too long!"), std::string::npos);
}

}  // namespace
