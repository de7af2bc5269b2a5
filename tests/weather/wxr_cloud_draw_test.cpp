// The clouds drawn for real: one overcast layer between 1000 and 1800 m
// built into the finest grid on a pool without workers, then drawn with the
// install's "cloud_puffs.glsl" from the ground looking up and from above
// the layer looking down, against a blue sky and green ground.
#include "shaders/shader_fixture.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "fm/flt.h"
#include "ogl/gl_state.h"
#include "ogl/ogl_camera.h"
#include "render/ogl_proj.h"
#include "render/ren_cloud_shadows.h"
#include "render/reno.h"
#include "render/set_proj_tex.h"
#include "shell/shell_globals.h"
#include "shell/fixed_tables.h"
#include "shell/thread_wrapper.h"
#include "sky/sky_colors.h"
#include "support/repo_install.h"
#include "tex/tman.h"
#include "utl/geoid.h"
#include "utl/runloop.h"
#include "utl/threadpool.h"
#include "weather/wxr_region.h"
#include "weather/wxr_display.h"
#include "weather/wxr_render_setup.h"
#include "weather/wxr_resolution.h"

namespace {

// The region, the geoid centre and the aircraft share this spot, so the tests can place their
// cameras around x = z = 0.
constexpr float here_lon = 11.0f, here_lat = 10.5f;

// Swaps the globals the clouds read for known values and puts them back afterwards. A test calls
// set_weather first and build_grid second, because the buckets are built from the region as it
// stands then. Only after that can cloud_share or shadowed_ground draw the grid and read pixels
// back.
class cloud_draw : public shader_test {
 protected:
  void SetUp() override
  {
    shader_test::SetUp();
    // Without a context nothing below is saved or changed, and TearDown tests gl in the same way,
    // so it never restores values that were not saved.
    if (!gl) return;
    std::ifstream in(repo_install() / "Resources/shaders/cloud_puffs.glsl");
    std::stringstream text;
    text << in.rdbuf();
    write_shader("cloud_puffs.glsl", text.str());
    MACIBM_fill_randrat();
    saved_geoid = geoid;
    geoid.planet = 0;
    geoid.radius = 6378145.0;
    // Sixty nautical miles of 1852 m make 111120 m per degree; deg_per_mtr is the inverse and has
    // to follow it.
    geoid.mtr_per_deg = 60.0f * 1852.0f;
    geoid.deg_per_mtr = 1.0f / geoid.mtr_per_deg;
    geoid.width = geoid.height = 3;
    // The list is emptied before the centre moves, and the copy in saved_geoid brings it back in
    // TearDown.
    geoid.listeners.clear();
    geoid.set_center(here_lon, here_lat);
    saved_sky = skyc;
    skyc.near_fog_cld = 20000.0f;
    skyc.far_fog_cld = 80000.0f;
    for (int c = 0; c < 3; ++c) {
      // Equal channels keep the light free of any tint, so a lit puff stands out against the blue
      // background.
      skyc.sun_diffuse_rgb[c] = 0.2f;
      skyc.sun_ambient_rgb[c] = 0.5f;
    }
    // A plain white puff atlas: every cell a soft disc.
    std::vector<unsigned char> px(64 * 64 * 4);
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x) {
        // Each 16 pixel cell has its middle at 7.5, between the two central pixels.
        const float u = static_cast<float>(x % 16) - 7.5f, v = static_cast<float>(y % 16) - 7.5f;
        unsigned char* p = &px[static_cast<std::size_t>(y * 64 + x) * 4];
        p[0] = p[1] = p[2] = 255;
        // The disc has a radius of 7 pixels: on a middle row an offset of 6.5 gives 42.5 and is
        // opaque, while 7.5 gives 56.5 and is clear. Each cell therefore keeps a transparent rim
        // and does not bleed into its neighbour.
        p[3] = u * u + v * v < 49.0f ? 255 : 0;
      }
    // The vector frees its own storage when SetUp ends, so the pixels move to a separate block,
    // which the fixture does not free after passing it to tman.
    auto* mem = static_cast<unsigned char*>(std::malloc(px.size()));
    std::memcpy(mem, px.data(), px.size());
    tman.load_texture_mem_idx(wxr_puff_tex_first_slot, 2, mem, 64, 64, "test puffs");
    // The run loop and the pool pointer must both be in place before build_grid queues its tasks
    // and drains their results.
    UTL_runloop_init();
    g_threadpool = &pool;
    flt.resize(1);
    flt[0].lon_deg = here_lon;
    flt[0].lat_deg = here_lat;
    flt[0].ele_mtr = 1.0f;
    // As the program's context starts: the vertex array on, four units.
    glEnableClientState(GL_VERTEX_ARRAY);
    saved_units = reno.num_tex_units;
    reno.num_tex_units = 4;
  }
  void TearDown() override
  {
    if (gl) {
      // The grid lets go of its buckets and tasks while the pool pointer and the run loop still
      // exist.
      grid.drop_all();
      g_threadpool = nullptr;
      UTL_runloop_shutdown();
      geoid = saved_geoid;
      skyc = saved_sky;
      reno.num_tex_units = saved_units;
      // The region is global as well, so a default one replaces it before the next test.
      wxr_region_master_reference = wxr_region_class();
    }
    shader_test::TearDown();
  }

  // Both kinds of weather get the same layer heights and differ only in the type of the lowest
  // layer, 5 or 0. The region spans 9 to 13 degrees of longitude and 9 to 12 of latitude.
  void set_weather(bool overcast)
  {
    wxr_region_class& r = wxr_region_master_reference;
    r = wxr_region_class();
    r.lon_min = here_lon - 2.0f;
    r.lon_max = here_lon + 2.0f;
    r.lat_min = here_lat - 1.5f;
    r.lat_max = here_lat + 1.5f;
    for (auto& column : r.wxr_grid)
      for (wxr_envelope_class& e : column) {
        e.cloud_type[0] = overcast ? 5.0f : 0.0f;
        e.cloud_base_msl_m[0] = 1000.0f;
        e.cloud_tops_msl_m[0] = 1800.0f;
        e.cloud_type[1] = e.cloud_type[2] = 0.0f;
      }
    // Frequencies double from octave to octave while the amplitude falls by a quarter: for k = 0,
    // 1, 2 the horizontal frequency is 4, 8, 16 and the amplitude 1, 0.75, 0.5625.
    for (int k = 0; k < wxr_octaves; ++k) {
      r.octave_lon_freq[k] = r.octave_lat_freq[k] = static_cast<float>(1 << k) * 4.0f;
      r.octave_alt_freq[k] = static_cast<float>(1 << k) * 0.0001f;
      r.octave_amp[k] = std::pow(0.75f, static_cast<float>(k));
    }
    // Publishing comes last, when every field has its final value.
    wxr_region_publish();
  }

  void build_grid()
  {
    grid.res_level = 0;
    grid.puff_tex_slot = wxr_puff_tex_first_slot;
    // Four by four cells match the 64 pixel atlas of 16 pixel discs made in SetUp.
    grid.puff_tex_cols = grid.puff_tex_rows = 4;
    grid.wxr_resolution_math_per_frame();
    // The pool has no workers, so this loop runs the queued tasks on the test's own thread until
    // none is left. The drain then delivers the buckets, which makes the grid complete on return.
    while (pool.help_a_bit()) {
    }
    UTL_runloop_drain();
  }

  // Draws the grid from the eye toward the point and returns the share of
  // pixels that are not the background's colour.
  float cloud_share(const float eye[3], const float at[3], const float up[3])
  {
    glViewport(0, 0, gl->width(), gl->height());
    glClearColor(0.2f, 0.4f, 0.9f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    xcam.SetupPerspective(60.0f, 1.0f, 1.0f, 100000.0f);
    xcam.LookAtPtFromPt(eye[0], eye[1], eye[2], at[0], at[1], at[2], up[0], up[1], up[2]);
    xcam.modelview_stale = false;
    glMatrixMode(GL_PROJECTION);
    glLoadMatrixf(xcam.projection);
    glMatrixMode(GL_MODELVIEW);
    glLoadMatrixf(xcam.modelview);
    float back[3], sun[3];
    wxr_setup_render(back, sun);
    // The blended puffs need their back-to-front order before the plot, and the setup call has to
    // fill the back vector before the sort can use it.
    grid.wxr_resolution_sort_per_frame(back);
    wxr_setup_render_plot(0, true);
    grid.wxr_resolution_plot_per_frame(back, &xcam);
    wxr_clean_render_plot();
    wxr_finish_render();
    int cloudy = 0;
    for (int y = 0; y < gl->height(); ++y)
      for (int x = 0; x < gl->width(); ++x) {
        const auto p = gl->pixel(x, y);
        // The clear colour reads back as about 51, 102, 230. The summed difference must pass 40,
        // so rounding is not counted, nor is a very faint puff: a grey of 178 blended in at a
        // tenth shifts the sum by only about 25.
        cloudy += std::abs(p[0] - 51) + std::abs(p[1] - 102) + std::abs(p[2] - 230) > 40;
      }
    return static_cast<float>(cloudy) / static_cast<float>(gl->width() * gl->height());
  }

  // Draws the clouds' shadow pass for a camera looking straight down from
  // height over (x, 0), with the sun high in the north, then lights flat
  // green ground from the shadow map the way the scenery does (the map
  // modulating through the cloud-shadow projection). Returns the ground's
  // green at the ground points x0 and x1 of the row z = 0.
  std::pair<int, int> shadowed_ground(float x, float height, float x0, float x1)
  {
    skyc.heading_deg[0] = 0.0f;
    skyc.pitch_deg[0] = 60.0f;
    skyc.shadow_ratio = 1.0f;
    glViewport(0, 0, gl->width(), gl->height());
    // The tangent of 30 degrees, half the field of view given to SetupPerspective; column() relies
    // on the two agreeing.
    constexpr float tan_half_fov = 0.57735027f;
    xcam.SetupPerspective(60.0f, 1.0f, 10.0f, 20000.0f);
    // With north as the up direction, east lies to the right of the picture, so columns grow with
    // x.
    xcam.LookAtPtFromPt(x, height, 0, x, 0, 0, 0, 0, -1);
    xcam.modelview_stale = false;
    glMatrixMode(GL_PROJECTION);
    glLoadMatrixf(xcam.projection);
    glMatrixMode(GL_MODELVIEW);
    glLoadMatrixf(xcam.modelview);
    float back[3], sun[3];
    wxr_setup_render(back, sun);
    grid.wxr_resolution_sort_per_frame(back);
    wxr_setup_render_shad();
    // This pass plots along the sun vector with the shadow camera, not along the view with xcam.
    grid.wxr_resolution_plot_per_frame(sun, &wxr_shadow_cam);
    wxr_clean_render_shad();
    wxr_finish_render();

    // Clearing after the shadow pass leaves only the ground quad to be read back.
    glClearColor(0.2f, 0.4f, 0.9f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    OGL_setstate(1, 1, 1, 0, 1, 1);
    setup_cloud_shadows();
    tman.bind_ref(ren.cloud_shadow_tex, 0, GL_MODULATE);
    set_proj_tex(proj_cloud_shadow, 0);
    glColor4f(0.3f, 0.8f, 0.3f, 1.0f);
    glBegin(GL_QUADS);
    glVertex3f(x - 20000, 0, -20000);
    glVertex3f(x - 20000, 0, 20000);
    glVertex3f(x + 20000, 0, 20000);
    glVertex3f(x + 20000, 0, -20000);
    glEnd();
    set_proj_tex(proj_none, 0);
    const auto column = [&](float at) {
      // At a height of 2500 m the window reaches 1443 m to either side. A point 1000 m east gives
      // 0.693 and lands at about 85 percent of the width; points beyond the reach would fall
      // outside the window.
      const float ndc = (at - x) / (height * tan_half_fov);
      return static_cast<int>((ndc * 0.5f + 0.5f) * static_cast<float>(gl->width()));
    };
    const int row = gl->height() / 2;
    return {gl->pixel(column(x0), row)[1], gl->pixel(column(x1), row)[1]};
  }

  // Declared before the grid and therefore destroyed after it.
  UTL_threadpool pool{0};
  wxr_resolution_class grid;
  UTL_geoid saved_geoid;
  skyc_class saved_sky;
  int saved_units = 0;
};

}  // namespace

TEST_F(cloud_draw, AnOvercastLayerCoversTheSkyFromBelowAndTheGroundFromAbove)
{
  if (!gl) GTEST_SKIP() << "no display";
  set_weather(true);
  build_grid();
  int puffs = 0;
  for (auto& plane : grid.cells)
    for (auto& row : plane)
      for (auto& c : row) puffs += c.bucket ? c.bucket->puff_count : 0;
  // Checked before drawing, so an empty grid is not mistaken for a drawing failure.
  ASSERT_GT(puffs, 1000);
  // The view is vertical, so the up vector has to be horizontal; one along y would be parallel to
  // it and define no picture.
  const float ground[3] = {0, 2, 0}, zenith[3] = {0, 1000, 0}, north[3] = {0, 0, -1};
  EXPECT_GT(cloud_share(ground, zenith, north), 0.5f) << "looking straight up from the ground";
  const float above[3] = {0, 3500, 0}, below[3] = {0, 0, 0};
  EXPECT_GT(cloud_share(above, below, north), 0.5f) << "looking straight down from above the layer";
}

TEST_F(cloud_draw, AClearSkyDrawsNothing)
{
  if (!gl) GTEST_SKIP() << "no display";
  set_weather(false);
  build_grid();
  const float ground[3] = {0, 2, 0}, zenith[3] = {0, 1000, 0}, north[3] = {0, 0, -1};
  EXPECT_EQ(cloud_share(ground, zenith, north), 0.0f);
}

TEST_F(cloud_draw, TheRadarShowsTheCoarsestBottomCellsCloudMap)
{
  if (!gl) GTEST_SKIP() << "no display";
  set_weather(true);
  // A bottom cell of the coarsest grid, under the ground, painting its maps.
  wxr_bucket_3d_descrip d;
  d.lon_idx = 17;
  d.lat_idx = 16;
  d.alt_idx = -2;
  d.west_lon = here_lon - 0.4f;
  d.east_lon = here_lon + 0.4f;
  d.south_lat = here_lat - 0.3f;
  d.north_lat = here_lat + 0.3f;
  // Altitude index -2 times 64000 m gives this base. The cell lies far below the layer, so it gets
  // no puffs, yet it still makes its map.
  d.base_alt = -128000.0f;
  d.top_alt = -64000.0f;
  d.res_level = 5;
  d.make_maps = 1;
  auto* b = new wxr_bucket_3d_class(d, 0, wxr_region_master_reference);
  EXPECT_EQ(b->puff_count, 0);
  // The indices wrap at four, 17 to 1 and 16 to 0, and each level takes 16 slots, which puts this
  // one 81 past the first.
  EXPECT_EQ(b->map_tex_slot, wxr_map_tex_first_slot + 1 + 4 * 0 + 16 * 5);
  // This bucket bypasses the pool, so the test itself takes the step that must precede the texture
  // check.
  b->finish_on_main_thread();
  ASSERT_TRUE(tman.tex_exists(b->map_tex_slot));
  wxr_resolution_class& coarse = wxr_display.wxr_res[wxr_levels - 1];
  coarse.cells[1][0][2].bucket = b;

  glViewport(0, 0, gl->width(), gl->height());
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(0, gl->width(), 0, gl->height(), -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  float quads[4][4][2][2][2] = {};
  const float w = static_cast<float>(gl->width()), h = static_cast<float>(gl->height());
  for (int a = 0; a < 2; ++a)
    for (int c = 0; c < 2; ++c) {
      // Only cell 1, 2 gets an area, the left half of the window. The other quadrilaterals stay
      // collapsed at the origin, so the probe at three quarters of the width must remain black.
      quads[1][2][a][c][0] = a ? w / 2 : 0.0f;
      quads[1][2][a][c][1] = c ? h : 0.0f;
    }
  wxr_display.wxr_display_plot_radar(quads, 0, 0, w, h, 0, 61, 0.75f, 0);
  const auto inside = gl->pixel(gl->width() / 4, gl->height() / 2);
  const auto outside = gl->pixel(3 * gl->width() / 4, gl->height() / 2);
  EXPECT_GT(inside[0], 60) << "the cloud map shows in its cell's quadrilateral";
  EXPECT_EQ(outside[0], 0) << "cells without a bucket stay empty";
  // The display's grid only borrowed the bucket and must not keep a pointer to it once it is
  // deleted.
  coarse.cells[1][0][2].bucket = nullptr;
  delete b;
}

TEST_F(cloud_draw, GroundUnderTheOvercastIsDarkerThanUnderClearSky)
{
  if (!gl) GTEST_SKIP() << "no display";
  set_weather(true);
  build_grid();
  // Clear the eastern half of the window: its buckets leave the grid while
  // the shadow is drawn.
  wxr_bucket_3d_class* east[2][wxr_grid_cells][wxr_grid_cells] = {};
  float edge = 0.0f;
  for (int x = 2; x < 4; ++x)
    for (int y = 0; y < wxr_grid_cells; ++y)
      for (int z = 0; z < wxr_grid_cells; ++z) {
        wxr_bucket_3d_class*& b = grid.cells[x][y][z].bucket;
        // The western side of a filled bucket in column 2 marks where the remaining cloud ends.
        if (x == 2 && b && b->puff_count) edge = b->x_min;
        east[x - 2][y][z] = b;
        b = nullptr;
      }
  // Zero means that no filled bucket was found, which leaves no edge to place the camera over.
  ASSERT_NE(edge, 0.0f);
  // The sun stands due north, so shadows shift along z and the edge keeps its x: 1000 m west is
  // under cloud and 1000 m east is clear.
  const auto [under_cloud, under_clear] = shadowed_ground(edge, 2500.0f, edge - 1000.0f, edge + 1000.0f);
  // The buckets return to their cells so that drop_all in TearDown finds them.
  for (int x = 2; x < 4; ++x)
    for (int y = 0; y < wxr_grid_cells; ++y)
      for (int z = 0; z < wxr_grid_cells; ++z) grid.cells[x][y][z].bucket = east[x - 2][y][z];
  EXPECT_GT(under_clear, 190) << "clear sky lets the sun through";
  EXPECT_LT(under_cloud, under_clear - 60);
  EXPECT_EQ(ren.cloud_shadow_tex, wxr_cloud_shadow_slot);
}

TEST_F(cloud_draw, AClearSkyCastsNoShadow)
{
  if (!gl) GTEST_SKIP() << "no display";
  set_weather(false);
  build_grid();
  const auto [west, east] = shadowed_ground(0.0f, 2500.0f, -1000.0f, 1000.0f);
  // Green of 0.8 is 204 out of 255, so the shadow map must leave the ground's colour unchanged.
  EXPECT_NEAR(west, 204, 1);
  EXPECT_NEAR(east, 204, 1);
}
