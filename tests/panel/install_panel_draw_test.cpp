// The panel of each install aircraft drawn as the screen panel: its picture
// fills the lower window, every one of its instruments reaches its family,
// and nothing is refused. With ZV_PANEL_SHOT_DIR set, each frame is also
// written there as a picture to look at.
#include "panel_fixture.h"

#include <cstdlib>
#include <string>

#include "ogl/ogl_back_tex.h"
#include "panel/ins_descrip.h"
#include "panel/panel_draw.h"
#include "panel/panel_records.h"
#include "support/alert_catcher.h"

namespace {

const std::string install_panel_draw_install = std::string(ZV_INSTALL_DIR) + "/";

class InstallPanelDraw : public panel_test {
 protected:
  void SetUp() override
  {
    panel_test::SetUp();
    if (!gl) return;
    // A window as wide as the widest panel (the airliner's 1280), so every
    // instrument is on the screen.
    gl.reset();
    open(1280, 768);
    window_faces();
    glExt.init_extensions();
    OGL_state_reset_for_tests();
    app_path = install_panel_draw_install;
  }
};

TEST_F(InstallPanelDraw, EachAircraftPanelIsDrawnWithItsInstruments)
{
  for (const char* path : {"Aircraft/General Aviation/Pipit 4/Pipit 4.acf",
                           "Aircraft/Heavy Metal/B747-400 Ostrel/747-400 Ostrel.acf",
                           "Aircraft/Helicopters/Wren 5T/Wren 5T.acf"}) {
    SCOPED_TRACE(path);
    alert_catcher alerts;
    veh.assign(1, veh_class{});
    acf().veh_clear(0);
    acf().acf_path_rel = path;
    ASSERT_EQ(acf().IO_veh(0), 1);
    add_reserved_panel_records(acf());  // as the aircraft load does
    acf().init_panel();
    OGL_make_back_tex();
    glClear(GL_COLOR_BUFFER_BIT);
    num_instruments_drawn.value = 0.0f;
    APP_update_panel(panel_pass_panel, 0);
    int own = 0;
    for (int i = 0; i + 9 < static_cast<int>(acf().panl.size()); ++i)
      if (use_this_ins(i, 0) && acf().panl[static_cast<std::size_t>(i)].ins_type >= 0) ++own;
    EXPECT_GT(own, 5) << acf().panl.size() << " records, 3-D from " << acf().panel_inst_3d;
    EXPECT_EQ(num_instruments_drawn.value, static_cast<float>(own)) << "every instrument of the 2-D panel";
    EXPECT_TRUE(alerts.alerts().empty());

    const auto px = gl->read_pixels(0, 0, 1024, 768);
    int lit = 0;
    for (int y = 0; y < 200; ++y)
      for (int x = 0; x < 1024; ++x) {
        const unsigned char* p = &px[(static_cast<std::size_t>(y) * 1024 + x) * 4];
        lit += p[0] + p[1] + p[2] > 60 ? 1 : 0;
      }
    EXPECT_GT(lit, 1024 * 100) << "the panel picture covers the bottom of the window";
    if (const char* shots = std::getenv("ZV_PANEL_SHOT_DIR")) {
      std::string name = path;
      name = name.substr(name.rfind('/') + 1);
      write_gl_pixels_png(std::string(shots) + "/" + name + ".png", px, 1024, 768);
    }
    panel_free_views();
  }
}

}  // namespace
