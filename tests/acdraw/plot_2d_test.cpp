// The two-dimensional aircraft view borrows the aircraft's pose only for
// the length of the call.
#include "support/gl_test_context.h"

#include "fm/flt.h"
#include "shell/fixed_tables.h"
#include "veh/veh.h"

namespace {

// Checks that plot_plane_2D, which draws through the aircraft's own flight state, puts that state
// and the viewport back. SetUp links veh[0] and flt[0] both ways and fills the trigonometry tables
// before any drawing.
class plot_2d : public gl_probed_test {
 protected:
  void SetUp() override
  {
    gl_probed_test::SetUp();
    // Without a GL context nothing is set up, and the test skips itself.
    if (!gl) return;
    MACIBM_fill_trig_tables();
    veh.assign(veh_slots, veh_class{});
    flt.assign(veh_slots, flt_class{});
    veh[0].veh_clear(0);
    flt[0].veh_link = &veh[0];
    veh[0].flt_link = &flt[0];
    veh[0].acf_size_tot = 10.0f;
  }
  void TearDown() override
  {
    flt.clear();
    veh.clear();
    gl_probed_test::TearDown();
  }
};

TEST_F(plot_2d, ThePoseIsGivenBackExactly)
{
  if (!gl) GTEST_SKIP();
  flt_class& f = flt[0];
  f.local_x = 1234.5678901;
  f.local_y = -87.25;
  // Needs a double: as a float this would come back as -51628.875.
  f.local_z = -51628.876903;
  f.psi = 123.4f;
  f.theta = -3.21f;
  f.phi = 12.5f;
  // Not a unit quaternion, so one recomputed from the angles could not match it.
  f.q[0] = 0.1f, f.q[1] = 0.2f, f.q[2] = 0.3f, f.q[3] = 0.4f;
  f.ch = 0.77f;
  const flt_class before = f;
  veh[0].plot_plane_2D(2, 0.0f, 0.0f, 64.0f, 64.0f, 1.0f, 2.0f, 3.0f, 45.0f, 10.0f, 20.0f, 2.0f);
  EXPECT_EQ(f.local_x, before.local_x);
  EXPECT_EQ(f.local_y, before.local_y);
  EXPECT_EQ(f.local_z, before.local_z);
  EXPECT_EQ(f.psi, before.psi);
  EXPECT_EQ(f.theta, before.theta);
  EXPECT_EQ(f.phi, before.phi);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(f.q[k], before.q[k]) << k;
  EXPECT_EQ(f.ch, before.ch);
  GLint viewport[4];
  glGetIntegerv(GL_VIEWPORT, viewport);
  // The view drawn was 64 wide; the full width must be back.
  EXPECT_EQ(viewport[2], gl->width());
}

}  // namespace
