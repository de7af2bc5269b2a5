// The flight-model visualisation draws once a frame: shadow, reflection and
// plug-in draws asking again in the same frame are skipped.
#include "support/gl_test_context.h"

#include "fm/flt.h"
#include "shell/fixed_tables.h"
#include "sim/xtim.h"
#include "support/alert_catcher.h"
#include "veh/veh.h"
#include "views/zoom.h"

namespace {

class visualisation : public gl_probed_test {
 protected:
  void SetUp() override
  {
    gl_probed_test::SetUp();
    if (!gl) return;
    MACIBM_fill_trig_tables();
    veh.assign(veh_slots, veh_class{});
    flt.assign(veh_slots, flt_class{});
    veh[0].veh_clear(0);
    flt[0].veh_link = &veh[0];
    veh[0].flt_link = &flt[0];
    veh[0].acf_size_x = veh[0].acf_size_y = veh[0].acf_size_z = 6.0f;
    // Air streaming past at 20 m/s along the aircraft: every arrow of the
    // flow field has length.
    flt[0].vz_acf_axis = 20.0f;
    flt[0].local_vz = -20.0f;
    flt[0].groundspeed = 20.0f;
    zoom.visibility_math_level = 2;
    glEnableClientState(GL_VERTEX_ARRAY);  // always on in the program
    // The program's fog reaches far beyond this view.
    glFogi(GL_FOG_MODE, GL_LINEAR);
    glFogf(GL_FOG_START, 1000.0f);
    glFogf(GL_FOG_END, 2000.0f);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-8, 8, -8, 8, -8, 8);
    glMatrixMode(GL_MODELVIEW);
    glLoadMatrixf(std::array<float, 16>{0, 0, 1, 0, 0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 0, 1}.data());  // look along x
  }
  void TearDown() override
  {
    zoom.visibility_math_level = 0;
    flt.clear();
    veh.clear();
    gl_probed_test::TearDown();
  }
  int lit_pixels() const
  {
    int n = 0;
    const std::vector<unsigned char> px = gl->read_pixels(0, 0, gl->width(), gl->height());
    for (std::size_t i = 0; i < px.size(); i += 4) n += px[i] + px[i + 1] + px[i + 2] > 30 ? 1 : 0;
    return n;
  }
  void clear() const
  {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
};

TEST_F(visualisation, ASecondDrawInOneFrameIsSkippedSilently)
{
  if (!gl) GTEST_SKIP();
  alert_catcher alerts;
  xtim.frame_count = 10;
  clear();
  veh[0].plot_plane_3D_visi_SIM();
  glFinish();
  EXPECT_GT(lit_pixels(), 20) << "the flow field draws";
  clear();
  veh[0].plot_plane_3D_visi_SIM();
  glFinish();
  EXPECT_EQ(lit_pixels(), 0) << "drawn twice in frame 10";
  xtim.frame_count = 11;
  veh[0].plot_plane_3D_visi_SIM();
  glFinish();
  EXPECT_GT(lit_pixels(), 20) << "the next frame draws again";
  EXPECT_TRUE(alerts.alerts().empty());
}

}  // namespace
