// The default airport drawn from above: its record built from the
// install's airport file, its layers asked of a flat tile, each layer's
// pavement draped and drawn with the install's runway and pavement
// textures. Runways, their white markings and the grey aprons must show
// over the grass, in the airport's own shape.
#include "support/gl_test_context.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "apt/apt_layout.h"
#include "apt/apt_reader.h"
#include "apt/apt_tables.h"
#include "render/ren_terrain_state.h"
#include "files/library.h"
#include "files/scenery_packages.h"
#include "scenery/apt_airport.h"
#include "scenery/apt_assets.h"
#include "scenery/apt_extrude.h"
#include "scenery/apt_layers.h"
#include "scenery/apt_lights.h"
#include "scenery/ren_extrude_sinks.h"
#include "scenery/ren_inflatable.h"
#include "shell/shared_constants.h"
#include "shell/shell_globals.h"
#include "support/alert_catcher.h"
#include "support/captured_log.h"
#include "support/ground_mesh.h"
#include "support/test_images.h"
#include "tex/tex_obj.h"
#include "tex/tman.h"
#include "tiles/ren_layer.h"
#include "utl/geoid.h"
#include "utl/xmap.h"
#include "world/world_textures.h"
#include "world/yter_sphere.h"

namespace {

// Collects what the extruders emit for one layer as indexed triangle lists. Quads are converted on
// arrival, while indexed patches get buffers which the caller fills after the call, so the
// contents may be read only once REN_extrude_parts has returned. Each patch carries its own stride
// because the vertex layout depends on what the caller asked for.
struct layer_sink : REN_extrude_patch {
  struct patch {
    int stride;
    std::vector<float> data;
    std::vector<int> indices;
  };
  std::vector<patch> patches;
  // Quads and quad strips (the signs) become indexed triangles.
  void extrude_patch(int type, int count, float* xyz, float*, float*, float* st, float*, int, float, float) override
  {
    // Other primitive types, and pieces without positions or texture coordinates, leave no patch
    // behind.
    if ((type != patch_quads && type != patch_quad_strip) || xyz == nullptr || st == nullptr) return;
    // Eight floats: position, an upward normal, then s and t at offset 6, where the drawing loop
    // reads them.
    patch p{8, {}, {}};
    for (int i = 0; i < count; ++i)
      p.data.insert(p.data.end(), {xyz[3 * i], xyz[3 * i + 1], xyz[3 * i + 2], 0, 1, 0, st[2 * i], st[2 * i + 1]});
    // Separate quads use four new points each; in a strip each quad shares two points with the one
    // before.
    const int step = type == patch_quads ? 4 : 2;
    // The bound drops an incomplete quad at the end, and fewer than four points give no triangles.
    for (int k = 0; k + 3 < count; k += step) {
      // Strip points zigzag across the strip, so the last two are swapped to walk round the quad:
      // with six points the quads are 0, 1, 3, 2 and 2, 3, 5, 4.
      const int a = k, b = k + 1, c = type == patch_quads ? k + 2 : k + 3, d = type == patch_quads ? k + 3 : k + 2;
      p.indices.insert(p.indices.end(), {a, b, c, a, c, d});
    }
    patches.push_back(std::move(p));
  }
  void extrude_patch_indexed(int vc, int ic, const float*, float** xyz, float** n, float** c, float** s1, float** s2,
                             int** idx, int* base, int* stride, float, float) override
  {
    // Only the requested attributes take up room. Normals with one texture pair give 3 + 3 + 2 =
    // 8, the same layout as the converted quads.
    const int s = 3 + (n ? 3 : 0) + (c ? 4 : 0) + (s1 ? 2 : 0) + (s2 ? 2 : 0);
    patches.push_back({s, std::vector<float>(static_cast<std::size_t>(vc * s)),
                       std::vector<int>(static_cast<std::size_t>(ic))});
    // The pointers handed out below lead into the patch's own vectors, whose storage stays put
    // when patches grows and moves its elements.
    patch& p = patches.back();
    *stride = s;
    *base = 0;
    *xyz = p.data.data();
    if (n) *n = p.data.data() + 3;
    if (c) *c = p.data.data() + 6;
    if (s1) *s1 = p.data.data() + (n ? 6 : 3) + (c ? 4 : 0);
    if (s2) *s2 = *s1 + 2;
    if (idx) *idx = p.indices.data();
  }
  void extrude_patch_surface(int, int, const float*, const int*, int, int, int) override {}
};

constexpr int side = 512;

// The test changes process-wide state: the application path, the library, the package lists and
// the airport table. TearDown puts the path back and empties the rest, so that later tests do not
// see this install.
class apt_draw : public gl_test {
 protected:
  void TearDown() override
  {
    DSF_ClearLibrary();
    scenery_packages.clear();
    package_is_custom.clear();
    package_problems.clear();
    vec_apt.clear();
    app_path = app_path_was_;
    gl_test::TearDown();
  }
  // Initialised when the fixture is constructed, thus before the test body overwrites app_path.
  std::string app_path_was_ = app_path;
};

TEST_F(apt_draw, the_default_airport_shows_runways_markings_and_aprons)
{
  if (!gl) return;
  app_path = std::string(ZV_INSTALL_DIR) + "/";
  const std::string apt_file = app_path + "Resources/default scenery/default apt dat/Earth nav data/apt.dat";
  if (!std::filesystem::exists(app_path + bmp_path + "runways/asphalt/rway_pave.png"))
    GTEST_SKIP() << "the install folder has no generated runway art";
  const captured_log log;
  const alert_catcher alerts;
  // Replaces the fixture's context with one of the size the views need. This has to precede every
  // texture load, since the textures would be lost with the old context.
  gl.reset();
  gl = std::make_unique<gl_test_context>(side, side);
  ASSERT_TRUE(gl->ok());
  xmap_class::set_granularity(static_cast<int>(sysconf(_SC_PAGESIZE)));
  tman.TEX_init();
  for (const world_texture_load& t : world_textures())
    if ((t.slot >= 5 && t.slot <= 250) || t.slot == 1051) tman.load_texture(t.fail, t.slot, t.flags, tex_load_now, bmp_path + t.path);
  // The line paints come from the library of the install's packages.
  DSF_ScanSceneryFolder();
  REN_airport_load_lights();
  REN_airport_load_curved_defs();

  vec_apt.clear();
  std::set<std::int32_t> keys;
  ASSERT_EQ(IO_apt(apt_file, keys), 1);
  // Stays -1 when no airport matches, and the assertion below stops the test before it can be used
  // as an index.
  int ksea = -1;
  for (std::size_t i = 0; i < vec_apt.size(); ++i)
    if (std::string(vec_apt[i].icao) == "KSEA") ksea = static_cast<int>(i);
  ASSERT_GE(ksea, 0);

  // A flat tile 8 km across centred on the airport.
  ground_mesh mesh{4000, 7};
  mesh.shape(0, 4);
  UTL_geoid frame;
  frame.radius = yter_sphere_radius();
  frame.width = frame.height = 1;
  // Centring the frame here makes x = 0, z = 0 the middle of the airport, which the first view
  // relies on.
  frame.set_center(-122.3105f, 47.4477f);
  mesh.tile.frame = frame;

  vec_apt_more layout;
  REN_airport_t airport;
  REN_build_airport(ksea, layout, airport, flatten_default, &frame);
  ASSERT_EQ(airport.runways.size(), 3u);
  EXPECT_EQ(airport.big_airport, 1);
  EXPECT_GT(airport.curved_pavements.size(), 3u);
  EXPECT_GT(airport.lines.size(), 3u);
  std::vector<REN_layer*> layers;
  std::vector<int> flags;
  // Run before the walk over mesh.tile.layers below, which takes its layers from the tile itself
  // and not from the vector filled here.
  REN_build_airport_layers(&mesh.tile, airport, layers, flags);
  ASSERT_GT(layers.size(), 10u);

  // Every layer's pieces, drawn in layer order with the layer's texture.
  std::vector<std::pair<const REN_layer*, layer_sink>> drawn;
  for (REN_layer* l = mesh.tile.layers; l != nullptr; l = l->next) {
    layer_sink sink;
    REN_extrude_parts(layout, airport, l, &sink, &mesh.tile.ytest_terrain, flatten_default, &mesh.tile, &frame,
                      inflate_probe_slot(0));
    // Layers that yielded no pieces are dropped, and so is snow, which would otherwise be painted
    // along with the pavement. The count checked below is therefore of layers that have something
    // to draw.
    if (!sink.patches.empty() && l->layer_num != apt_layer_snow) drawn.emplace_back(l, std::move(sink));
  }
  EXPECT_GE(drawn.size(), 6u);

  // From above, x east to the right and z south downwards, half metres
  // around (cx, cz); counts grass, grey pavement and white paint.
  struct counts {
    // Grass, white and grey exclude one another, whereas red and yellow are counted independently
    // of them.
    int grass = 0, grey = 0, white = 0, red = 0, yellow = 0;
  };
  // side: looking south at the x-y plane, east to the left.
  // depth: the z of the side view's subject, nearer things (to the north)
  // hide farther ones.
  auto view = [&](float cx, float cz, float half, const char* name, bool side_view = false, float depth = 0.0f) {
    glViewport(0, 0, side, side);
    // This colour is the grass: it reads back as about 64, 115, 51, the values tested below. A
    // grass pixel is thus one that nothing covered.
    glClearColor(0.25f, 0.45f, 0.2f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // North (smaller z) at the top.
    if (side_view)
      glOrtho(-cx - half, -cx + half, cz - half / 4, cz + half * 1.75f, -5000, 5000);
    else
      glOrtho(cx - half, cx + half, cz + half, cz - half, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // Layer order says nothing about distance in the side view, so depth has to decide. Mirroring
    // x puts east on the left, and depth - z makes northern things nearer. GL_LEQUAL lets a later
    // piece at the same depth paint over an earlier one.
    if (side_view) {
      glEnable(GL_DEPTH_TEST);
      glDepthFunc(GL_LEQUAL);
    } else {
      // Seen from above everything is drawn at one depth, so the order of drawn alone decides what
      // covers what, markings over asphalt for example.
      glDisable(GL_DEPTH_TEST);
    }
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    // Lets the ground or the pavement below show through the transparent parts of a texture.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Takes the texture's colour unchanged, without lighting or a current colour, so the
    // thresholds below judge the art itself.
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    for (const auto& [l, sink] : drawn) {
      const auto* state = static_cast<const REN_graphstate_terrain*>(l->graphics_state);
      // A layer without a base texture has nothing to bind and would be drawn with the texture of
      // the layer before it.
      if (state->shader.base_tex == nullptr) continue;
      tman.bind_ref(state->shader.base_tex->slot, 0, 0);
      glBegin(GL_TRIANGLES);
      for (const layer_sink::patch& p : sink.patches)
        for (const int i : p.indices) {
          const float* v = &p.data[static_cast<std::size_t>(i * p.stride)];
          if (p.stride >= 8) glTexCoord2f(v[6], v[7]);
          if (side_view)
            glVertex3f(-v[0], v[1], depth - v[2]);
          else
            glVertex2f(v[0], v[2]);
        }
      glEnd();
    }
    glFinish();
    const std::vector<unsigned char> rgba = gl->read_pixels(0, 0, side, side);
    test_image shot(side, side, 3);
    counts c;
    int red = 0, yellow = 0;
    for (int y = 0; y < side; ++y)
      for (int x = 0; x < side; ++x) {
        const unsigned char* p = &rgba[(static_cast<std::size_t>(y) * side + x) * 4];
        // GL rows start at the bottom and image rows at the top, hence the flip.
        std::copy(p, p + 3, shot.at(x, side - 1 - y));
        const int r = p[0], g = p[1], b = p[2];
        if (r > 150 && g < 90 && b < 90) ++red;
        if (r > 180 && g > 150 && b < 90) ++yellow;
        // The bands leave gaps on purpose of clear counts: an even 195 is too dark for white and
        // too bright for grey, so it is not counted in either.
        if (std::abs(r - 64) < 4 && std::abs(g - 115) < 4 && std::abs(b - 51) < 4)
          ++c.grass;
        else if (r > 200 && g > 200 && b > 200)
          ++c.white;
        else if (std::abs(r - g) < 12 && std::abs(g - b) < 14 && r > 40 && r < 190)
          ++c.grey;
      }
    // The picture is saved only when the variable names a folder; the counts do not depend on it.
    if (const char* dir = std::getenv("ZV_SCREENSHOT_DIR"))
      write_test_png(std::filesystem::path(dir) / (std::string(name) + ".png"), shot);
    c.red = red;
    c.yellow = yellow;
    return c;
  };

  const int total = side * side;
  // 3600 m across 512 pixels is about 7 m a pixel, enough for the airport's outline but too coarse
  // for its markings.
  const counts whole = view(0, 0, 1800, "ksea");
  EXPECT_GT(whole.grey, total / 20) << "runways, taxiways and aprons";
  EXPECT_GT(whole.grass, total / 2) << "grass around the airport";
  // The apron east of taxiway A, with its hole for the terminal.
  float x, y, z;
  // Turns the position into the local x and z that view expects; the height is not used.
  frame.lle_to_xyz(-122.3033, 47.4520, 0, x, y, z);
  const counts apron = view(x, z, 60, "ksea_apron");
  EXPECT_GT(apron.grey, total * 9 / 10);
  frame.lle_to_xyz(-122.3025, 47.4490, 0, x, y, z);
  EXPECT_GT(view(x, z, 30, "ksea_hole").grass, total * 9 / 10) << "the hole in the apron";
  // The threshold of 16L: white stripes and the designator on the grey.
  const REN_runway_t& r16l = airport.runways.back();
  // The midpoint of the first two corners is the middle of the threshold.
  const float tx = (r16l.corners[0][0] + r16l.corners[1][0]) / 2, tz = (r16l.corners[0][2] + r16l.corners[1][2]) / 2;
  // z grows southwards, so adding 60 moves the view down the runway: it spans from 10 m before the
  // threshold to 130 m past it.
  const counts end = view(tx, tz + 60, 70, "ksea_16L");
  EXPECT_GT(end.white, total / 20) << "threshold stripes and numbers";
  EXPECT_GT(end.grey, total / 10) << "the runway surface";
  EXPECT_GT(end.grass, total / 5) << "grass beside the runway";

  // Taxiway A's painted centre line on its asphalt.
  frame.lle_to_xyz(-122.3045, 47.4520, 0, x, y, z);
  // 16 m across 512 pixels is 32 pixels a metre. A 15 cm line is then about 5 pixels wide, some
  // 2450 pixels over the full height, against the 1310 asked for.
  const counts line = view(x, z, 8, "ksea_line");
  EXPECT_GT(line.yellow, total / 200) << "the yellow centre line, 15 cm wide";
  EXPECT_GT(line.grey, total / 2) << "the taxiway beside it";

  // The lights: edge lights along the runways and the taxiway strings.
  struct light_sink : REN_extrude_object {
    // Keeps the first model of each placed object. The counts below depend on comparing these
    // pointers with the loaded light models, so no position is recorded.
    std::vector<obj_mod_struct*> placed;
    obj_mod_struct* extrude_obj(float, float, float, float, bool, float, obj_mod_struct* const* m, int, float*,
                                float*, int, int) override
    {
      placed.push_back(m[0]);
      return m[0];
    }
    obj_mod_struct* extrude_obj_lonlat(double, double, float, float, obj_mod_struct* const*, int, float*, float*,
                                       int, int) override
    {
      return nullptr;
    }
  } lights;
  REN_extrude_airport_lights(layout, airport, &lights, &mesh.tile.ytest_terrain, nullptr, nullptr, flatten_default,
                             &mesh.tile, &frame, inflate_probe_slot(0));
  int edge = 0, strings = 0, papi = 0, approach = 0, threshold = 0;
  // Sorts the objects by pointer. The sums add one for every slot that matches, so a model held by
  // several slots of a range would count several times.
  for (obj_mod_struct* o : lights.placed) {
    for (int k = 2; k <= 6; ++k) edge += o == airport_light_model(k);
    papi += o == airport_light_model(light_papi);
    for (int k = light_faa_5c; k <= light_calvert_5c_4_3r; ++k) approach += o == airport_light_model(k);
    for (int k = light_thr_g; k <= light_thr_rr_hi; ++k) threshold += o == airport_light_model(k);
    for (int k = 0; k < airport_string_slots; ++k)
      for (obj_mod_struct* s : airport_light_string(k).objects) strings += o == s;
  }
  EXPECT_GT(edge, 3 * 2 * 30) << "both edges of three long runways";
  EXPECT_GT(strings, 100) << "taxiway centre and edge lights";
  EXPECT_GE(papi, 4 * 4) << "the four PAPI rows";
  EXPECT_GT(approach, 10) << "approach light bars";
  EXPECT_GT(threshold, 20) << "threshold bars";

  // The first taxiway sign seen from the north: red runway panel and
  // yellow direction panel on their poles above the grass.
  ASSERT_FALSE(layout.signs.empty());
  const vec_sign_struct& sign = layout.signs[0];
  frame.lle_to_xyz(sign.lon, sign.lat, 0, x, y, z);
  // For the side view the second argument is a height: with a half width of 2 the picture shows 4
  // m across, from 0.5 m below the ground to 3.5 m above it.
  const counts face = view(x, 0.0f, 2.0f, "ksea_sign", true, z);
  EXPECT_GT(face.red, total / 50) << "the {@R} panel";
  EXPECT_GT(face.yellow, total / 50) << "the {@Y} panel";
  EXPECT_GT(face.grass, total / 3) << "the sky around the sign";
  // Loading and drawing must not have raised an alert; the captured log is printed if one was.
  EXPECT_TRUE(alerts.alerts().empty()) << log.text();
}

}  // namespace
