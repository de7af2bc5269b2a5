// The aircraft editor's instrument records: each instrument holds its own
// images, copies share them by reference, the overlays come from the
// aircraft's folders first, and the drawing context takes an instrument's
// layers from its own record, lit ones in the night view.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>

#include "acdraw/panel_paths.h"
#include "hwr_settings.h"
#include "panel/gen_map.h"
#include "panel/gen_vnav.h"
#include "panel/ins_enum.h"
#include "panel/ins_families.h"
#include "panel/inst_class.h"
#include "panel/panel_own_overlays.h"
#include "panel/panel_records.h"
#include "shell/shared_constants.h"
#include "shell/shell_globals.h"
#include "support/gl_2d_fixture.h"
#include "support/temp_dir.h"
#include "support/test_images.h"
#include "tex/tex_obj.h"
#include "tex/tman.h"
#include "ui/wins.h"
#include "veh/veh.h"
#include "world/colr.h"

namespace {

constexpr const char* k_acf = "Aircraft/T/T.acf";
constexpr const char* k_no_overlays = "This instrument has no overlays.\n";

class InstrumentRecords : public gl_2d_test {
 protected:
  void SetUp() override
  {
    open(64, 64);
    if (IsSkipped()) return;
    app_path = dir.str();
    hwr_stg.draw_type = hwr_draw_normal;
    veh.assign(1, veh_class{});
    veh[0].veh_clear(0);
    veh[0].acf_path_rel = k_acf;
    veh[0].panl.clear();
    veh[0].panel_inst_3d = 0;
  }
  void TearDown() override
  {
    inst.ins_temp.clear();
    gl_2d_test::TearDown();
  }

  int add(const char* type, const char* image = "", float size = 1.0f)
  {
    veh_panl_class r;
    r.ins_type = inst_enum_from_string(type);
    std::snprintf(r.pngfile, sizeof r.pngfile, "%s", image);
    r.ins_size = size;
    veh[0].panl.push_back(r);
    veh[0].panel_inst_3d = static_cast<int>(veh[0].panl.size());
    return static_cast<int>(veh[0].panl.size()) - 1;
  }
  // A small picture below the install folder.
  void picture(const std::string& relative, int w = 4, int h = 2)
  {
    const std::filesystem::path file = dir.path() / relative;
    std::filesystem::create_directories(file.parent_path());
    test_image image(w, h, 4);
    for (auto& p : image.pixels) p = 200;
    write_test_png(file, image);
  }
  TEX_obj* load(const std::string& relative)
  {
    picture(relative);
    return tman.load_texture_obj(tex_fail_quiet, 0x90646, tex_load_now, app_path + relative);
  }
  // The default folder's base of a type's images, without the extension.
  static std::string default_base(const char* type)
  {
    std::string p = bmp_path + "cockpit/" + ins_path[static_cast<std::size_t>(inst_enum_from_string(type))];
    return p.substr(0, p.rfind('.'));
  }

  temp_dir dir;
};

TEST_F(InstrumentRecords, ACopyTakesItsOwnReferencesAndGivesThemBack)
{
  TEX_obj* a = load("a.png");  // the test's own reference
  TEX_obj* b = load("b.png");
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  {
    inst_class::ins_temp_t t;
    t.layer_image[2] = a;
    t.lit_layer_image[0] = b;
    a->retain();  // the record's reference
    b->retain();
    t.problems = "x";
    const int a0 = a->ref_count.load(), b0 = b->ref_count.load();
    {
      const inst_class::ins_temp_t copy(t);
      EXPECT_EQ(a->ref_count.load(), a0 + 1);
      EXPECT_EQ(copy.problems, "x");
      inst_class::ins_temp_t assigned;
      assigned = copy;
      EXPECT_EQ(a->ref_count.load(), a0 + 2);
      EXPECT_EQ(b->ref_count.load(), b0 + 2);
    }
    EXPECT_EQ(a->ref_count.load(), a0);
    EXPECT_EQ(b->ref_count.load(), b0);
  }
  EXPECT_EQ(a->ref_count.load(), 1);
  EXPECT_EQ(b->ref_count.load(), 1);
  a->release_kill();
  b->release_kill();
}

TEST_F(InstrumentRecords, ANewRecordHasNoSnapshotNoProblemsAndNoImages)
{
  const inst_class::ins_temp_t t;
  EXPECT_EQ(t.snapshot.ins_type, -1);
  EXPECT_TRUE(t.problems.empty());
  EXPECT_EQ(t.main_image_w, 0);
  EXPECT_EQ(t.main_image, nullptr);
  for (int k = 0; k < inst_layers; ++k) EXPECT_EQ(t.layer_image[k], nullptr);
}

TEST_F(InstrumentRecords, RebuildingForAPanelWithoutInstrumentsDropsEveryImage)
{
  const int i = add("gen_needle", "N");
  TEX_obj* img = load("n.png");  // the test's own reference
  ASSERT_NE(img, nullptr);
  const int held = img->ref_count.load();
  inst.init_inst_for_plane(&veh[0]);
  ASSERT_EQ(inst.ins_temp.size(), 1u);
  inst.ins_temp[static_cast<std::size_t>(i)].main_image = img;
  img->retain();
  veh[0].panl.clear();
  inst.init_inst_for_plane(&veh[0]);
  EXPECT_TRUE(inst.ins_temp.empty());
  EXPECT_TRUE(inst.ins_smooth.empty());
  EXPECT_EQ(img->ref_count.load(), held);
  img->release_kill();
}

TEST_F(InstrumentRecords, OverlaysAreLookedForInTheAircraftFoldersBeforeTheDefaults)
{
  const int bare = add("gen_needle", "Bare");
  const int own = add("gen_needle", "Own");
  const int knob = add("gen_rheostat", "Knob");
  const int unnamed = add("gen_needle", "");
  // Only the default folder has the needle's first layer and a lit layer.
  picture(default_base("gen_needle") + "-1.png");
  picture(default_base("gen_needle") + "_LIT-1.png");
  picture("Aircraft/T/cockpit/generic/Own-2.png");
  picture("Aircraft/T/cockpit/generic/Own_LIT-2.png");
  veh[0].init_overlays(nullptr, nullptr, nullptr, nullptr, 0, 0);
  ASSERT_EQ(inst.ins_temp.size(), 4u);
  const auto& b = inst.ins_temp[static_cast<std::size_t>(bare)];
  const auto& o = inst.ins_temp[static_cast<std::size_t>(own)];
  // The default image is used, yet it does not count as the instrument's own.
  EXPECT_NE(b.layer_image[0], nullptr);
  EXPECT_EQ(b.lit_layer_image[0], nullptr);
  EXPECT_EQ(b.problems, k_no_overlays);
  EXPECT_NE(o.layer_image[1], nullptr);
  EXPECT_NE(o.lit_layer_image[1], nullptr);
  EXPECT_TRUE(o.problems.empty());
  EXPECT_TRUE(inst.ins_temp[static_cast<std::size_t>(knob)].problems.empty());
  EXPECT_TRUE(inst.ins_temp[static_cast<std::size_t>(unnamed)].problems.empty());
  // A rerun gives back what it held first, but the text only grows.
  const int refs = o.layer_image[1]->ref_count.load();
  veh[0].init_one_overlay(bare, -1);
  veh[0].init_one_overlay(own, -1);
  EXPECT_EQ(b.problems, std::string(k_no_overlays) + k_no_overlays);
  ASSERT_NE(o.layer_image[1], nullptr);
  EXPECT_EQ(o.layer_image[1]->ref_count.load(), refs);
}

TEST_F(InstrumentRecords, SmallInstrumentsLoadTheirOverlaysWithMipmaps)
{
  struct row {
    float size;
    int flags;
  };
  for (const row& r : {row{0.5f, 0x90666}, row{0.99f, 0x90646}, row{1.0f, 0x90646}, row{std::nanf(""), 0x90646}})
    EXPECT_EQ(panel_own_overlay_flags(r.size), r.flags) << r.size;
  add("gen_needle", "Small", 0.5f);
  picture("Aircraft/T/cockpit/generic/Small-1.png");
  veh[0].init_overlays(nullptr, nullptr, nullptr, nullptr, 0, 0);
  ASSERT_NE(inst.ins_temp[0].layer_image[0], nullptr);
  EXPECT_EQ(inst.ins_temp[0].layer_image[0]->tex_flags & 0x20, 0x20);
}

TEST_F(InstrumentRecords, TheNightViewDrawsEachLayersLitImageWhereOneIsLoaded)
{
  const int i = add("gen_needle", "Lamp");
  picture("Aircraft/T/cockpit/generic/Lamp-1.png", 8, 4);
  picture("Aircraft/T/cockpit/generic/Lamp_LIT-1.png", 16, 2);
  picture("Aircraft/T/cockpit/generic/Lamp-2.png", 4, 4);
  veh[0].init_overlays(nullptr, nullptr, nullptr, nullptr, 0, 0);
  const auto& t = inst.ins_temp[static_cast<std::size_t>(i)];
  ASSERT_NE(t.lit_layer_image[0], nullptr);
  ASSERT_NE(t.layer_image[1], nullptr);

  inst.set_ins(i);
  EXPECT_EQ(inst.tex_draw[0], t.layer_image[0]->slot);
  EXPECT_EQ(inst.tex_lit[0], t.lit_layer_image[0]->slot);
  EXPECT_FLOAT_EQ(inst.slot_w[0], 8.0f);
  EXPECT_FLOAT_EQ(inst.slot_y2[0], 4.0f);
  inst.set_ins(-1);

  hwr_stg.draw_type = hwr_draw_normal | hwr_draw_night_bit;
  inst.set_ins(i);
  EXPECT_EQ(inst.tex_draw[0], t.lit_layer_image[0]->slot);
  EXPECT_FLOAT_EQ(inst.slot_x2[0], 16.0f);
  EXPECT_FLOAT_EQ(inst.tex_h[0], tman.tex_dy_tot(t.lit_layer_image[0]->slot));
  // Without a lit image the plain one is drawn; without either, nothing.
  EXPECT_EQ(inst.tex_draw[1], t.layer_image[1]->slot);
  EXPECT_EQ(inst.tex_lit[1], 0);
  EXPECT_EQ(inst.tex_draw[2], 0);
  EXPECT_FLOAT_EQ(inst.slot_w[2], 0.0f);
  EXPECT_FLOAT_EQ(inst.tex_w[2], 0.0f);
  // The lit image has not finished loading: the plain one stands in.
  t.lit_layer_image[0]->loaded.store(0);
  inst.set_ins(i);
  EXPECT_EQ(inst.tex_draw[0], t.layer_image[0]->slot);
  t.lit_layer_image[0]->loaded.store(1);
  inst.set_ins(-1);
}

// Nothing is flown in the editor: a map instrument shows a cross where its
// centre lies, a vertical profile nothing, and every group is visible.
TEST_F(InstrumentRecords, AMapShowsOnlyACrossAtItsCentre)
{
  const int map = add("gen_map_nav");
  veh[0].panl[static_cast<std::size_t>(map)].offset = 20.0f;
  colr.col_assign(61, 1.0f, 1.0f, 1.0f);
  wins.org_x = 32.0f;
  wins.org_y = 10.0f;
  inst.ins_num = map;
  glClear(GL_COLOR_BUFFER_BIT);
  update_gen_map(0.0f);
  update_gen_vnav(0.0f);
  glFinish();
  auto lit = [this](int x, int y) { return gl->read_pixels(x, y, 1, 1)[0] > 128; };
  EXPECT_TRUE(lit(32, 30));  // the centre, OFFSET above the origin
  EXPECT_TRUE(lit(40, 30));
  EXPECT_TRUE(lit(24, 30));
  EXPECT_TRUE(lit(32, 38));
  EXPECT_TRUE(lit(32, 22));
  EXPECT_FALSE(lit(44, 30));  // the arms reach 10 each way
  EXPECT_FALSE(lit(37, 35));
  EXPECT_FALSE(lit(32, 10));
  EXPECT_TRUE(group_vis(map));
}

TEST_F(InstrumentRecords, TheLastRecordsBelongToThe3DPanelLikeAnyOther)
{
  for (int k = 0; k < 5; ++k) add("gen_needle");
  veh[0].panel_inst_3d = 3;
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(use_this_ins(i, 0), i < 3) << i;
    EXPECT_EQ(use_this_ins(i, 1), i >= 3) << i;
  }
}

}  // namespace
