// The view system without a window: mode switching, the view and movement
// commands, the camera of each kind of view, the rotation composer and the
// first-start fly-in.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "fm/flt.h"
#include "net/inet.h"
#include "plugins/zvpm_bridge.h"
#include "render/reno.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "veh/veh.h"
#include "views/zoom.h"
#include "views/zoom_showoff.h"

namespace {

// For values that are set in one step. Camera values that are smoothed towards a target are
// compared more loosely, mostly to 1e-3 or 1e-2.
constexpr double tol = 1e-6;

// Puts one aircraft, 10 m in size, at local (100, 500, -200) and steps the view system by hand at
// a fixed 0.02 s per frame. In local axes x is east, y is up and z is south; in the aircraft's own
// axes -z is ahead, so the eye point lies 3 m forward. Tests read the mode with
// manage_zoom(view_keep), which returns it without changing it.
class ViewSystem : public ::testing::Test {
 protected:
  void SetUp() override
  {
    flt.assign(1, flt_class());
    veh.assign(1, veh_class());
    veh[0].acf_size_tot = 10.0f;
    veh[0].acf_pe_xyz[0] = 0.5f;
    veh[0].acf_pe_xyz[1] = 1.25f;
    veh[0].acf_pe_xyz[2] = -3.0f;
    flt[0].local_x = 100.0;
    flt[0].local_y = 500.0;
    flt[0].local_z = -200.0;
    zoom = zoom_class{};
    manage_zoom(view_forward_with_panel);
    // Setting 0 leaves all the modes used in these tests reachable; 1 and 2 restrict them.
    reno.master_view_setting = 0;
    // Without this the first-start fly-in would run and take over the view in each test.
    mnw.prefs_found = 1;
    xtim.smoothed_frame_period = 0.02f;
    xtim.frame_period = 0.02f;
  }
  void TearDown() override
  {
    flt.clear();
    veh.clear();
  }

  // Enough frames for every smoothed value to reach its target.
  static void settle(int frames = 400)
  {
    // The default 400 frames of 0.02 s make 8 s of simulated time.
    for (int i = 0; i < frames; ++i) zoom.update_per_frame();
  }
};

TEST(BackEuler, ComposesRotationsInnermostFirst)
{
  struct rot_case {
    const char* name;
    double a[3], b[3], c[3];  // heading, pitch, roll of each rotation
    double want[3];
  };
  const rot_case cases[] = {
      {"nothing", {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
      {"one attitude alone", {0, 0, 0}, {0, 0, 0}, {30, 10, 5}, {30, 10, 5}},
      {"headings add", {10, 0, 0}, {20, 0, 0}, {350, 0, 0}, {20, 0, 0}},
      {"a look up from a banked aircraft rolls with it", {0, 0, 0}, {0, 20, 0}, {0, 0, 0}, {0, 20, 0}},
      {"a look to the right of a nose-up aircraft", {0, 0, 0}, {90, 0, 0}, {0, 30, 0}, {90, 0, 30}},
  };
  for (const rot_case& c : cases) {
    SCOPED_TRACE(c.name);
    double psi = 0.0, the = 0.0, phi = 0.0;
    // The arguments are grouped by angle and not by rotation: three headings and their result,
    // then the pitches, then the rolls.
    back_euler_with_eulers(c.a[0], c.b[0], c.c[0], &psi, c.a[1], c.b[1], c.c[1], &the, c.a[2], c.b[2], c.c[2], &phi);
    // Headings are compared modulo a full turn: 10 + 20 + 350 = 380 counts as 20.
    EXPECT_NEAR(std::remainder(psi - c.want[0], 360.0), 0.0, 1e-3);
    EXPECT_NEAR(the, c.want[1], 1e-3);
    EXPECT_NEAR(phi, c.want[2], 1e-3);
  }
}

TEST_F(ViewSystem, SetViewTypeResetsHeadOrbitAndZoomButKeepsTheSpot)
{
  manage_zoom(view_chase);
  zoom.orb_psi = 40.0;
  zoom.head_the = 12.0;
  zoom.zoom_rat = 3.0;
  zoom.spot_x = 7.0;
  // view_keep leaves the mode at chase but still goes through the resets, so it serves to put the
  // current view back to its starting state.
  zoom.set_view_type(view_keep);
  EXPECT_EQ(manage_zoom(view_keep), view_chase);
  EXPECT_EQ(zoom.orb_psi, 0.0);
  EXPECT_EQ(zoom.head_the, 0.0);
  EXPECT_EQ(zoom.zoom_rat, 1.0);
  EXPECT_EQ(zoom.orb_dis, 20.0);  // twice the aircraft's size
  EXPECT_EQ(zoom.spot_x, 7.0);
}

TEST_F(ViewSystem, TheBackViewShiftsTheEyeLeftAndForwardRestoresIt)
{
  zoom.set_view_type(view_back);
  EXPECT_NEAR(zoom.eye_x, 0.5 - 0.2, tol);
  // No frame has run yet, so the smoothed eye is still at 0.5 while its target has already gone to
  // 0.3.
  EXPECT_NEAR(zoom.eye_x_now, 0.5, tol);
  zoom.set_view_type(view_forward_with_panel);
  EXPECT_NEAR(zoom.eye_x, 0.5, tol);
}

TEST_F(ViewSystem, MasterViewSettingLimitsTheModes)
{
  reno.master_view_setting = 2;
  zoom.poke_zoom(286, 0);  // chase
  // The refused command leaves the mode as it was. Setting 1, below, goes further and turns the
  // forward panel view itself into the one with nothing.
  EXPECT_EQ(manage_zoom(view_keep), view_forward_with_panel);
  reno.master_view_setting = 1;
  zoom.poke_zoom(276, 0);
  EXPECT_EQ(manage_zoom(view_keep), view_forward_with_nothing);
}

TEST_F(ViewSystem, EveryModeCommandSelectsItsMode)
{
  const struct {
    int code, mode;
  } cases[] = {{276, 0}, {277, 12}, {278, 13}, {279, 20}, {280, 19}, {281, 22}, {282, 18}, {283, 21},
               {284, 16}, {286, 17}, {287, 14}, {288, 15}, {294, 3},  {295, 4},  {296, 8},  {297, 9},
               {298, 11}, {299, 10}, {300, 7},  {275, 24}};
  // The mode is not reset between rows, and neighbouring rows differ, so from the second row on a
  // command that did nothing would leave the previous mode and fail.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    zoom.poke_zoom(c.code, 0);
    EXPECT_EQ(manage_zoom(view_keep), c.mode);
  }
}

TEST_F(ViewSystem, RotLeftStepsThroughTheEightPanelDirections)
{
  // Mode numbers do not follow the turn. Going left from ahead (0) they run 1, 3, 5, 7 and come
  // back round through 6, 4, 2, so eight steps of 45 degrees close the circle.
  const int want[] = {1, 3, 5, 7, 6, 4, 2, 0};
  for (const int m : want) {
    zoom.poke_zoom(861, 0);
    EXPECT_EQ(manage_zoom(view_keep), m);
  }
  // The HUD view is not one of the eight directions; a turn from it counts as a turn from straight
  // ahead.
  zoom.poke_zoom(277, 0);
  zoom.poke_zoom(862, 0);  // from the HUD view, rot_right goes to 45 right
  EXPECT_EQ(manage_zoom(view_keep), view_right_45);
}

TEST_F(ViewSystem, ZoomAPressDoesNothingAHoldScalesByTheFrameTime)
{
  // The second argument is the command's phase: 0 for the press, 1 for each frame it is held.
  zoom.poke_zoom(849, 0);
  EXPECT_EQ(zoom.zoom_rat, 1.0);
  zoom.poke_zoom(849, 1);
  EXPECT_NEAR(zoom.zoom_rat, 1.0 + 0.5 * 0.02, 1e-6);
  zoom.poke_zoom(857, 1);  // zoom_in_fast
  // Holds multiply and do not add: 1.01 times 1.1 gives 1.111.
  EXPECT_NEAR(zoom.zoom_rat, (1.0 + 0.5 * 0.02) * (1.0 + 5.0 * 0.02), 1e-6);
}

TEST_F(ViewSystem, PanelStepsStopAtTheEdge)
{
  zoom.poke_zoom(843, 0);
  EXPECT_EQ(zoom.pan_ix, 0);
  // A second press at column 0 must not take the index below zero.
  zoom.poke_zoom(843, 0);
  EXPECT_EQ(zoom.pan_ix, 0);
  zoom.poke_zoom(846, 0);
  EXPECT_EQ(zoom.pan_iy, 2);
}

TEST_F(ViewSystem, CockpitViewsSitAtTheEyePointAndLookTheirWay)
{
  flt[0].psi = 90.0f;  // east: the body's right is south (+z), aft is west (-x)
  zoom.poke_zoom(276, 0);
  settle();
  // With the nose east, 3 m ahead adds to x and 0.5 m right adds to z, so the camera settles at
  // (103, 501.25, -199.5).
  EXPECT_NEAR(zoom.cam_x, 100.0 + 3.0, 1e-3);
  EXPECT_NEAR(zoom.cam_y, 500.0 + 1.25, 1e-3);
  EXPECT_NEAR(zoom.cam_z, -200.0 + 0.5, 1e-3);
  EXPECT_NEAR(zoom.cam_psi, 90.0, 1e-3);
  zoom.poke_zoom(294, 0);  // glance left: north
  settle();
  // Due north may come out as 0 or as 360, so the remainder is compared.
  EXPECT_NEAR(std::remainder(zoom.cam_psi, 360.0), 0.0, 1e-3);
  zoom.poke_zoom(298, 0);  // straight up
  settle();
  EXPECT_NEAR(zoom.cam_the, 90.0, 1e-3);
}

TEST_F(ViewSystem, ThreeDCockpitTurnsWithTheHead)
{
  zoom.poke_zoom(287, 0);
  // The head is turned after the view command because a change of view type sets the head angles
  // back to 0.
  zoom.head_psi = 60.0;
  zoom.head_the = -20.0;
  settle();
  EXPECT_NEAR(zoom.cam_psi, 60.0, 1e-2);
  EXPECT_NEAR(zoom.cam_the, -20.0, 1e-2);
}

TEST_F(ViewSystem, ChaseSitsBehindAndLooksAtTheAircraft)
{
  flt[0].psi = 0.0f;  // north: behind is south, +z
  zoom.poke_zoom(286, 0);
  settle();
  EXPECT_NEAR(zoom.cam_x, 100.0, 1e-3);
  // The orbit distance is twice the aircraft's size, 20 m, so the camera stands at z = -180.
  EXPECT_NEAR(zoom.cam_z, -200.0 + 20.0, 1e-3);
  EXPECT_NEAR(std::remainder(zoom.cam_psi, 360.0), 0.0, 1e-3);
  zoom.orb_psi = 90.0;  // orbit a quarter round: the camera beside the aircraft
  settle();
  EXPECT_NEAR(zoom.cam_x, 100.0 + 20.0, 1e-2);
  EXPECT_NEAR(zoom.cam_z, -200.0, 1e-2);
  EXPECT_NEAR(zoom.cam_psi, 270.0, 1e-2);  // looking west, at the aircraft
}

TEST_F(ViewSystem, CircleAndSpotViewsLookAtTheAircraft)
{
  zoom.poke_zoom(282, 0);
  zoom.orb_the = 30.0;
  settle();
  const double dx = 100.0 - zoom.cam_x, dz = -200.0 - zoom.cam_z;
  // Raised 30 degrees, the 20 m orbit has a horizontal reach of 20 * cos(30) = 17.32 m, and the
  // camera looks down by the same angle.
  EXPECT_NEAR(std::hypot(dx, dz), 20.0 * std::cos(30.0 * 0.017453292519943295), 1e-2);
  EXPECT_NEAR(zoom.cam_the, -30.0, 1e-2);
  zoom.poke_zoom(280, 0);  // still spot, ahead of the aircraft
  settle();
  EXPECT_NEAR(zoom.cam_x, zoom.spot_x, 1e-2);
  EXPECT_LT(zoom.cam_z, -200.0);
  // The heading from the camera to the aircraft is atan2(east, north). North is -z, hence the
  // minus sign on the z difference.
  const double h = std::atan2(100.0 - zoom.cam_x, -(-200.0 - zoom.cam_z)) * 57.29577951308232;
  EXPECT_NEAR(std::remainder(zoom.cam_psi - h, 360.0), 0.0, 1e-2);
}

TEST_F(ViewSystem, FreeCameraStartsWhereTheViewWasAndMovesAlongItsAim)
{
  zoom.poke_zoom(276, 0);
  settle();
  const double x = zoom.cam_x, z = zoom.cam_z;
  zoom.poke_zoom(275, 0);
  EXPECT_EQ(zoom.spot_x, x);
  zoom.poke_zoom(847, 1);  // forward: north, -z
  // One held frame at 40 m/s for 0.02 s moves the spot 0.8 m.
  EXPECT_NEAR(zoom.spot_z, z - 40.0 * 0.02, 1e-6);
  EXPECT_NEAR(zoom.spot_x, x, 1e-6);
}

// A plug-in's camera: placed at a fixed spot, looking north-east and down,
// zoomed 2x, while `keep` holds; else the view places the camera.
int plugin_keeps = 1;
int plugin_camera(float* x, float* y, float* z, float* pitch, float* heading, float* roll, float* zoom_factor)
{
  // A non-zero return declines the camera and leaves the outputs unwritten; the 0 at the end says
  // that the seven values are to be used.
  if (!plugin_keeps) return 1;
  *x = 10.0f;
  *y = 900.0f;
  *z = 20.0f;
  *pitch = -30.0f;
  *heading = 45.0f;
  *roll = 5.0f;
  *zoom_factor = 2.0f;
  return 0;
}

// The hook and the override flag are globals, so the hook that was there before is kept and put
// back, and the flag is cleared, before the base class tears down.
class PluginCamera : public ViewSystem {
 protected:
  void SetUp() override
  {
    ViewSystem::SetUp();
    saved_ = zvpmCameraHook;
    zvpmCameraHook = plugin_camera;
    plugin_keeps = 1;
  }
  void TearDown() override
  {
    zvpmCameraHook = saved_;
    inet.override_camera = 0;
    ViewSystem::TearDown();
  }

 private:
  zvpm_camera_hook_f saved_ = nullptr;
};

TEST_F(PluginCamera, APluginThatTakesTheCameraPlacesItAnglesAndZoomIncluded)
{
  zoom.poke_zoom(287, 0);  // 3-D cockpit, the head turned and a view offset set
  zoom.head_psi = 60.0;
  zoom.off_lat_deg = 15.0;
  // A single frame is enough: the plug-in's values apply at once, without smoothing, and
  // zoom_rat_now follows in the same frame.
  zoom.update_per_frame();
  EXPECT_DOUBLE_EQ(zoom.cam_x, 10.0);
  EXPECT_DOUBLE_EQ(zoom.cam_y, 900.0);
  EXPECT_DOUBLE_EQ(zoom.cam_z, 20.0);
  EXPECT_DOUBLE_EQ(zoom.cam_the, -30.0);
  EXPECT_DOUBLE_EQ(zoom.cam_psi, 45.0);
  EXPECT_DOUBLE_EQ(zoom.cam_phi, 5.0);
  EXPECT_DOUBLE_EQ(zoom.zoom_rat, 2.0);
  EXPECT_DOUBLE_EQ(zoom.zoom_rat_now, 2.0);
  // The head is turned 60 degrees and an offset is set, yet neither is added to the angles that
  // the plug-in gave.
  EXPECT_EQ(zoom.cock_psi, 0.0);
  EXPECT_EQ(zoom.cock_the, 0.0);

  // Handed back: the view places the camera in the cockpit again.
  plugin_keeps = 0;
  // The offset is removed so that the heading settles on the head's 60 degrees alone, which were
  // kept while the plug-in had the camera.
  zoom.off_lat_deg = 0.0;
  settle();
  EXPECT_NEAR(zoom.cam_y, 500.0, 5.0);
  EXPECT_NEAR(zoom.cam_psi, 60.0, 1e-2);
}

TEST_F(PluginCamera, ACameraWrittenFromOutsideIsNeitherOfferedNorMovedButTurnsWithTheAircraft)
{
  zoom.poke_zoom(276, 0);
  inet.override_camera = 1;
  zoom.cam_x = 1.0;
  zoom.cam_y = 2.0;
  zoom.cam_z = 3.0;
  flt[0].psi = 90.0f;
  settle(50);
  EXPECT_DOUBLE_EQ(zoom.cam_x, 1.0);
  EXPECT_DOUBLE_EQ(zoom.cam_z, 3.0);
  // The plug-in would have set a zoom of 2, so any other value shows that its hook was not asked.
  EXPECT_NE(zoom.zoom_rat_now, 2.0);
  EXPECT_NEAR(zoom.cam_psi, 90.0, 1e-3);
}

TEST_F(ViewSystem, ANonFiniteCameraKeepsTheLastGoodOne)
{
  zoom.poke_zoom(286, 0);
  settle();
  const double x = zoom.cam_x, y = zoom.cam_y, psi = zoom.cam_psi;
  // Both the target and its smoothed value are spoiled, so the NaN reaches the camera in this very
  // frame. A smoothed value that is NaN would not recover by itself.
  zoom.orb_dis = std::numeric_limits<double>::quiet_NaN();
  zoom.orb_dis_now = std::numeric_limits<double>::quiet_NaN();
  zoom.update_per_frame();
  EXPECT_EQ(zoom.cam_x, x);
  EXPECT_EQ(zoom.cam_y, y);
  EXPECT_EQ(zoom.cam_psi, psi);
}

TEST_F(ViewSystem, TheFlyInRunsOnAFirstStartAndAViewCommandEndsIt)
{
  mnw.prefs_found = 0;
  ASSERT_TRUE(zoom_showoff_active());
  zoom.update_per_frame();
  EXPECT_EQ(manage_zoom(view_keep), view_circle);
  // The fly-in starts far out on the first frame, and the target distance comes in from there.
  EXPECT_GT(zoom.orb_dis_now, 30000.0);
  settle(50);
  EXPECT_LT(zoom.orb_dis, 40000.0);  // flying in
  zoom.poke_zoom(286, 0);
  EXPECT_FALSE(zoom_showoff_active());
  settle(50);
  EXPECT_EQ(manage_zoom(view_keep), view_chase);
}

TEST_F(ViewSystem, TheFlyInEndsInTheForwardViewOnItsOwn)
{
  mnw.prefs_found = 0;
  xtim.frame_period = 0.05f;
  xtim.smoothed_frame_period = 0.05f;
  // The frame limit ends the loop should the fly-in never finish; 20000 frames of 0.05 s allow it
  // 1000 s.
  for (int i = 0; i < 20000 && zoom_showoff_active(); ++i) zoom.update_per_frame();
  EXPECT_FALSE(zoom_showoff_active());
  EXPECT_EQ(manage_zoom(view_keep), view_forward_with_panel);
}

TEST_F(ViewSystem, NoFlyInWhenPreferencesWereFound)
{
  zoom.update_per_frame();
  EXPECT_EQ(manage_zoom(view_keep), view_forward_with_panel);
}

}  // namespace
