// The panel rendered into the 3-D cockpit's textures, read back from the
// texture slots, and the preview picture written from them.
#include "panel_fixture.h"

#include <filesystem>
#include <vector>

#include "obj/obj_ref.h"
#include "ogl/ogl_back_tex.h"
#include "panel/panel_previews.h"
#include "panel/panel_textures.h"
#include "sky/sky_colors.h"
#include "support/alert_catcher.h"
#include "support/captured_log.h"
#include "tex/image_load.h"
#include "tex/tman.h"

namespace {

// The wipers are drawn with the panel picture, behind the instruments.
constexpr int left_wiper = inst_wiper_left;
constexpr int right_wiper = inst_wiper_right;

class PanelTextures : public panel_test {
 protected:
  void SetUp() override
  {
    panel_test::SetUp();
    if (!gl) return;
    skyc = skyc_class{};
    skyc.use_cockpit_lights = 1.0f;  // the lit images are wanted
    acf().acf_num_buses = 1;
    // The single bus carries 28 volts, and every instrument is put on bus_src 1 further down, once
    // the wipers have been added.
    flt[0].bus_volts[0] = 28.0f;
    // The three pictures have colours that can be told apart: the panel is blue, the left wiper
    // red and the right wiper yellow. Blue read at a wiper's place therefore means the panel
    // picture covers it.
    png("Aircraft/T/cockpit/-panels-/panel.png", 1024, 768, {0, 0, 255, 255});
    dial(own_image(left_wiper, "-1.png"), 40, {255, 0, 0, 255});
    dial(own_image(right_wiper, "-1.png"), 60, {255, 255, 0, 255});
    add(left_wiper, 100, 100);
    add(right_wiper, 700, 500);
    for (veh_panl_class& rec : acf().panl) rec.bus_src = 1;
    finish();
  }
  // The inside cockpit object, with the whole-panel flag or one region.
  void cockpit(bool full_panel, obj_panel_region_struct region = {})
  {
    auto* o = new obj_mod_struct;
    o->ref_count = 1;
    if (full_panel) o->flags |= obj_mod_struct::full_panel;
    // The default region has utilized at 0 and is not added, so cockpit(true) makes an object with
    // the whole-panel flag and no region at all.
    if (region.utilized != 0) o->panel_regions.push_back(region);
    acf().cockpit_obj_inn = obj_ref(o);
  }
  // All texels of a texture slot, rows bottom first.
  static std::vector<unsigned char> texels(int slot, int& w)
  {
    w = static_cast<int>(tman.tex_dx_tot(slot));
    const int h = static_cast<int>(tman.tex_dy_tot(slot));
    std::vector<unsigned char> out(static_cast<std::size_t>(w) * h * 4);
    // glGetTexImage reads whichever texture is bound, so the slot is bound first. Its width comes
    // back through w because texel() needs it to find a row.
    tman.bind_ref(slot, 0, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
    return out;
  }
  // Points at the four RGBA bytes of one texel inside t, so it is good only while t lives. In a
  // texture 1024 wide, (90, 100) starts at byte (100 * 1024 + 90) * 4 = 409960.
  static const unsigned char* texel(const std::vector<unsigned char>& t, int w, int x, int y)
  {
    return &t[(static_cast<std::size_t>(y) * w + x) * 4];
  }
};

TEST_F(PanelTextures, ARegionRendersItsDayAndLitTexturesInOnePassEach)
{
  ASSERT_NE(glExt.framebuf_avail, 0);
  cockpit(false, {{0, 0, 600, 300}, 1});
  acf().init_panel();
  // Both counters are cleared after init_panel() so that they hold the work of this one grab.
  g_panel_read_megp.value = 0.0f;
  g_panel_read_pass.value = 0.0f;
  grab_panel_textures(0, 0, 0);
  EXPECT_FLOAT_EQ(g_panel_read_pass.value, 2.0f);
  // The counter goes by the region's 600 x 300 = 180000 pixels, not by the larger texture, and
  // takes 1024 x 1024 as one unit. Day and lit together come to about 0.34.
  EXPECT_FLOAT_EQ(g_panel_read_megp.value, 2.0f * 180000.0f / 1048576.0f);

  int w = 0;
  // Slot 350 holds the day texture of the first region and slot 354 its lit one.
  const auto day = texels(350, w);
  EXPECT_EQ(w, 1024) << "600 x 300 renders at 1024 x 512";
  EXPECT_EQ(tman.tex_dy_tot(350), 512.0f);
  const unsigned char* gauge = texel(day, w, 90, 100);
  EXPECT_GT(gauge[0], 200) << "the day texture shows the day image";
  EXPECT_LT(gauge[1], 50);
  // The point (300, 250) is far from the left wiper, and the right wiper lies outside the region,
  // so only the starting colour of the texture can show here.
  EXPECT_EQ(texel(day, w, 300, 250)[3], 0) << "nothing drawn keeps alpha 0";

  const auto lit = texels(354, w);
  const unsigned char* wiper = texel(lit, w, 90, 100);
  EXPECT_EQ(wiper[0], 0) << "the lit texture leaves out what lies behind the panel picture";
  EXPECT_EQ(wiper[3], 255);
  const unsigned char* dark = texel(lit, w, 300, 250);
  EXPECT_EQ(dark[0], 0);
  EXPECT_EQ(dark[3], 255) << "the lit texture starts opaque black";
}

TEST_F(PanelTextures, WithoutFramebuffersTheRegionIsCopiedInWindowSizedTiles)
{
  // Reporting no framebuffers forces the path that draws into the window and copies from it, one
  // window-sized tile at a time.
  glExt.framebuf_avail = 0;
  cockpit(false, {{0, 0, 600, 300}, 1});
  acf().init_panel();  // makes the scratch textures the copy fills
  ASSERT_TRUE(tman.tex_loaded(350));
  // The copied texture keeps the region's own width of 600 instead of growing to 1024.
  EXPECT_EQ(tman.tex_dx_tot(354), 600.0f);
  g_panel_read_pass.value = 0.0f;
  grab_panel_textures(0, 0, 0);
  // 600 / 256 and 300 / 256 are rounded up to 3 and 2, so six tiles cover the region, and two
  // textures make 12 passes.
  EXPECT_FLOAT_EQ(g_panel_read_pass.value, 12.0f) << "3 columns x 2 rows of 256 x 256, day and lit";
  int w = 0;
  const auto day = texels(350, w);
  EXPECT_GT(texel(day, w, 90, 100)[0], 200);
}

TEST_F(PanelTextures, AFarCameraStopsUpdatesOnceTheTexturesExist)
{
  cockpit(false, {{0, 0, 64, 64}, 1});
  acf().init_panel();
  // The camera is put far past the limit before the first grab, to show that missing textures are
  // made at any distance.
  zoom.cam_x = 1000.0;
  g_panel_read_pass.value = 0.0f;
  grab_panel_textures(0, 0, 0);
  EXPECT_FLOAT_EQ(g_panel_read_pass.value, 2.0f) << "the first textures are always made";
  // The two distances lie on either side of 30: at 29 both textures are drawn again, at 31 neither
  // is.
  for (double d : {29.0, 31.0}) {
    zoom.cam_x = d;
    g_panel_read_pass.value = 0.0f;
    grab_panel_textures(0, 0, 0);
    EXPECT_FLOAT_EQ(g_panel_read_pass.value, d < 30.0 ? 2.0f : 0.0f) << d;
  }
}

TEST_F(PanelTextures, PreviewIsWrittenBesideTheAircraftAtThePanelsSize)
{
  cockpit(true);
  acf().init_panel();
  OGL_make_back_tex();  // the panel picture the instruments sit on
  save_panel_textures();
  const std::string file = dir.str() + "Aircraft/T/cockpit/-panels-/Panel_Preview.png";
  ASSERT_TRUE(std::filesystem::exists(file));
  unsigned char* px = nullptr;
  TEX_image_desc desc;
  ASSERT_TRUE(TEX_load_any(file, px, GL_RGBA, 0, png_alpha_keep, 0, desc));
  EXPECT_EQ(desc.width, 1024);
  EXPECT_EQ(desc.height, 768);
  // Ten pixels left of the right wiper's centre at (700, 500). The yellow wiper would give high
  // red and no blue, so low red with high blue means the panel picture lies over it.
  const unsigned char* wiper = px + (static_cast<std::size_t>(500) * 1024 + 690) * 4;
  EXPECT_LT(wiper[0], 50) << "the wiper lies behind the panel picture";
  EXPECT_GT(wiper[2], 200);
  const unsigned char* panel = px + (static_cast<std::size_t>(300) * 1024 + 300) * 4;
  EXPECT_GT(panel[2], 200) << "the panel picture is behind the instruments";
  EXPECT_EQ(panel[3], 255);
  // The pixels were allocated by TEX_load_any and belong to the caller, who releases them with
  // free.
  std::free(px);
}

// A cockpit object that maps only a corner of the panel still previews the
// whole panel: the wiper beyond the region shows, and the region keeps its
// own texture afterwards.
TEST_F(PanelTextures, ThePreviewShowsTheWholePanelBeyondTheFirstRegion)
{
  // The region ends at row 300, while the right wiper sits at row 500, so a preview limited to the
  // region could not show that place.
  cockpit(true, {{0, 0, 600, 300}, 1});
  acf().init_panel();
  OGL_make_back_tex();
  save_panel_textures();
  const std::string file = dir.str() + "Aircraft/T/cockpit/-panels-/Panel_Preview.png";
  unsigned char* px = nullptr;
  TEX_image_desc desc;
  ASSERT_TRUE(TEX_load_any(file, px, GL_RGBA, 0, png_alpha_keep, 0, desc));
  EXPECT_EQ(desc.width, 1024);
  EXPECT_EQ(desc.height, 768);
  // A failed size check above does not stop the test, and reading row 500 or 700 of a smaller
  // picture would run past its end.
  if (desc.width == 1024 && desc.height == 768) {
    const unsigned char* wiper = px + (static_cast<std::size_t>(500) * 1024 + 690) * 4;
    EXPECT_LT(wiper[0], 50) << "the right wiper lies behind the panel picture, outside the region";
    EXPECT_GT(wiper[2], 200);
    const unsigned char* top = px + (static_cast<std::size_t>(700) * 1024 + 900) * 4;
    EXPECT_GT(top[2], 200) << "the panel picture reaches the top right corner";
  }
  std::free(px);
  int w = 0;
  // Read after the preview is saved: slot 350 must be back at the region's 1024 x 512 and not left
  // at the size of the whole panel.
  const auto day = texels(350, w);
  EXPECT_EQ(w, 1024);
  EXPECT_EQ(tman.tex_dy_tot(350), 512.0f) << "the region's texture is its own again";
}

TEST_F(PanelTextures, APreviewThatCannotBeWrittenIsReported)
{
  cockpit(true);
  acf().init_panel();
  // The folder goes only after init_panel(), which needs its pictures. A plain file then takes its
  // name, so the path to the preview cannot be created again.
  std::filesystem::remove_all(dir.path() / "Aircraft/T/cockpit");
  png("Aircraft/T/cockpit", 1, 1, {0, 0, 0, 0});  // a file where the folder should be
  captured_log log;
  alert_catcher alerts;
  save_panel_textures();
  ASSERT_EQ(alerts.alerts().size(), 1u);
  // The failure is a warning and not a crash, so the program goes on, and the log names the folder
  // concerned.
  EXPECT_EQ(alerts.alerts()[0].kind, t_warn);
  EXPECT_NE(log.text().find("-panels-/"), std::string::npos);
}

}  // namespace
