/*
 * Builds a small aircraft folder in a temporary install, has a veh_class load one of its liveries,
 * and checks the texture path in each paint slot, what the attached and cockpit objects are told,
 * and which plug-in events go out. The fixture points the global app_path at the temporary folder
 * and puts it back afterwards. Each test sets acf_livery_req before calling load_a_livery, then
 * reads acf_livery_index, paint_tex and the objects' livery fields.
 */
#include "support/gl_test_context.h"

#include <memory>
#include <string>
#include <utility>

#include <vector>

#include "obj/obj_registry.h"
#include "plugins/zvpm_bridge.h"
#include "shell/shell_globals.h"
#include "support/temp_dir.h"
#include "support/test_images.h"
#include "tex/tman.h"
#include "v9_fixture.h"
#include "veh/veh.h"

namespace {

std::vector<std::pair<int, long>> events;  // event and slot

// A plain function has no test object to write to, so what it hears goes into the file-wide list,
// which a test must clear before it hooks this in.
int record_event(int event, float, float, long slot, long)
{
  events.emplace_back(event, slot);
  return 1;
}

class Livery : public gl_probed_test {
 protected:
  void SetUp() override
  {
    gl_probed_test::SetUp();
    // Without a GL context d_ stays null and app_path keeps its value, which is why TearDown tests
    // the same flag before undoing anything.
    if (!gl) return;
    saved_app_path_ = app_path;
    app_path = dir_.str();
    d_ = std::make_unique<veh_class>();
    d_->veh_clear(0);
    d_->acf_path_rel = "Aircraft/A/plane.acf";
    // Neither livery has a _LIT image and no plane_paint2 file exists, so both the fallback and a
    // missing texture can be seen.
    for (const char* f : {"Aircraft/A/plane_paint.png", "Aircraft/A/plane_paint_LIT.png",
                          "Aircraft/A/liveries/Red/plane_paint.png", "Aircraft/A/liveries/blue/plane_paint.png"})
      write_test_png(dir_.path() / f, test_image(2, 2, 3));
  }
  void TearDown() override
  {
    if (gl) {
      // The aircraft goes first: its texture references must be dropped before the purge can find
      // those textures unused.
      d_.reset();
      tman.purge_unused_texes();
      app_path = saved_app_path_;
    }
    gl_probed_test::TearDown();
  }
  std::string paint(int i) const
  {
    // An empty slot reads as "(none)", so a failed load shows up as a text mismatch instead of a
    // null dereference.
    const tex_ref& t = d_->paint_tex[static_cast<std::size_t>(i)];
    return t ? t->path : "(none)";
  }
  // An attached or cockpit object that needs no file.
  static obj_ref object()
  {
    auto* o = new obj_mod_struct;
    o->ref_count = 1;
    return obj_ref(o);
  }

  temp_dir dir_;
  captured_log log_;
  std::string saved_app_path_;
  std::unique_ptr<veh_class> d_;
};

TEST_F(Livery, ALiveryPaintsFromItsFolderAndFallsBackPerTexture)
{
  // Index 0 is the own paint and the liveries count from 1. By byte value "Red" would come before
  // "blue", so request 1 also proves the ordering.
  d_->acf_livery_req = 1;  // listed case-blind: blue, Red
  d_->obja_obj[4] = object();
  d_->cockpit_obj_inn = object();
  d_->cockpit_obj_out = object();
  d_->load_a_livery();

  EXPECT_EQ(d_->acf_livery_index, 1);
  EXPECT_EQ(paint(0), "Aircraft/A/liveries/blue/plane_paint.png");
  EXPECT_EQ(paint(1), "Aircraft/A/plane_paint_LIT.png");  // the livery has none
  // The slot keeps the path of a file that does not exist; the missing image shows in
  // acf_has_litemap_tex_2 being 0.
  EXPECT_EQ(paint(3), "Aircraft/A/plane_paint2_LIT.png");
  EXPECT_EQ(d_->acf_has_litemap_tex_1, 1);
  EXPECT_EQ(d_->acf_has_litemap_tex_2, 0);
  // An attached object looks in the livery's objects folder, a cockpit object in the livery folder
  // itself.
  EXPECT_EQ(d_->obja_obj[4]->livery_folder, "Aircraft/A/liveries/blue/objects/");
  EXPECT_EQ(d_->obja_obj[4]->livery_tex_flags, 0x20000);
  EXPECT_EQ(d_->cockpit_obj_inn->livery_folder, "Aircraft/A/liveries/blue/");
  EXPECT_EQ(d_->cockpit_obj_inn->livery_tex_flags, 0x80000);
  EXPECT_EQ(d_->cockpit_obj_out->livery_tex_flags, 0x20000);
  EXPECT_EQ(d_->paint_tex[0]->ref_count.load(), 1);

  // Back to the own paint: the objects get an empty folder.
  d_->acf_livery_req = 0;
  d_->load_a_livery();
  EXPECT_EQ(d_->acf_livery_index, 0);
  EXPECT_EQ(paint(0), "Aircraft/A/plane_paint.png");
  EXPECT_EQ(d_->obja_obj[4]->livery_folder, "");
}

TEST_F(Livery, AnUnlistedLiveryKeepsTheOwnPaintAndTheLiveryInUse)
{
  events.clear();
  zvpmEventHook = record_event;
  d_->veh_clear(5);
  d_->acf_path_rel = "Aircraft/A/plane.acf";
  // With two liveries the valid requests are 0 to 2, so 3 is the first past the end. The index is
  // preset to 2 to show that a refused request leaves it alone.
  for (int req : {3, -1}) {
    SCOPED_TRACE(req);
    d_->acf_livery_req = req;
    d_->acf_livery_index = 2;
    d_->load_a_livery();
    EXPECT_EQ(d_->acf_livery_index, 2);
    EXPECT_EQ(paint(0), "Aircraft/A/plane_paint.png");
    EXPECT_EQ(paint(2), "Aircraft/A/plane_paint2.png");
  }
  zvpmEventHook = nullptr;
  // The plug-ins hear of every load, the own paint included.
  EXPECT_EQ(events, (std::vector<std::pair<int, long>>{{13, 5}, {13, 5}}));
}

TEST_F(Livery, ACockpitObjectServingBothViewsIsRetexturedOnceAsTheInside)
{
  d_->cockpit_obj_inn = object();
  // Both views hold the same object. Flags of 0x20000 would mean that the outside pass had
  // overwritten the inside one.
  d_->cockpit_obj_out = d_->cockpit_obj_inn;
  d_->acf_livery_req = 2;
  d_->load_a_livery();
  EXPECT_EQ(d_->cockpit_obj_inn->livery_folder, "Aircraft/A/liveries/Red/");
  EXPECT_EQ(d_->cockpit_obj_inn->livery_tex_flags, 0x80000);
}

TEST_F(Livery, APathWithoutFolderListsTheLiveriesFolderItself)
{
  d_->acf_path_rel = "plane.acf";
  write_test_png(dir_.path() / "liveries/Green/plane_paint.png", test_image(2, 2, 3));
  d_->acf_livery_req = 1;
  d_->load_a_livery();
  EXPECT_EQ(d_->acf_livery_index, 1);
  EXPECT_EQ(paint(0), "liveries/Green/plane_paint.png");
}

TEST_F(Livery, ATooLongPathIsRefusedWithALogLine)
{
  // The path is 11 + 495 + 4 = 510 characters long before any livery folder or suffix is added to
  // it.
  d_->acf_path_rel = "Aircraft/A/" + std::string(495, 'p') + ".acf";
  d_->acf_livery_req = 1;
  d_->load_a_livery();
  EXPECT_EQ(d_->acf_livery_index, 0);
  EXPECT_FALSE(d_->paint_tex[0]);
  EXPECT_NE(log_.text().find("String too long!"), std::string::npos);
}

}  // namespace
