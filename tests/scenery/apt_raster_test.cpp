// An airport's pavement as flat triangles and as a coverage raster: the
// default airport's runways, taxiways and apron covered, the grass between
// them and the hole in the apron not.
#include "support/gl_test_context.h"

#include <cmath>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "apt/apt_layout.h"
#include "apt/apt_tables.h"
#include "scenery/apt_airport.h"
#include "scenery/apt_raster.h"
#include "support/default_airports.h"
#include "support/test_images.h"
#include "ogl/gl_ext.h"
#include "tex/tman.h"
#include "ui/wins.h"
#include "utl/geoid.h"

namespace {

// Rows are laid end to end, first row first, so pixel (column, row) lands at row * width + column.
// '+' becomes 255 just like '#', because a filled pixel must equal a painted one; the two signs
// differ only for the reader. The rows of one picture must be equally long, since the test takes
// the width from the first.
std::vector<std::uint8_t> from_rows(const std::vector<const char*>& rows)
{
  std::vector<std::uint8_t> r;
  for (const char* row : rows)
    for (const char* c = row; *c; ++c) r.push_back(*c == '#' ? 255 : *c == '+' ? 255 : 0);
  return r;
}

TEST(apt_raster, acne_fill_closes_one_pixel_cracks_only)
{
  struct fill_case {
    const char* what;
    std::vector<const char*> before, after;  // '#' set, '+' filled, '.' empty
  };
  // A crack is one empty pixel with set pixels on both sides, in a row or in a column. Row 1 of
  // ".#.#." gains column 2, while the same pattern in row 0 stays as it is, because border rows
  // are not filled. Gaps of two pixels and diagonal contacts stay open too.
  const fill_case cases[] = {
      {"a gap in a row", {".....", ".#.#.", "....."}, {".....", ".#+#.", "....."}},
      {"a gap in the border row", {".#.#.", ".....", "....."}, {".#.#.", ".....", "....."}},
      {"a gap in a column", {".....", "..#..", ".....", "..#..", "....."}, {".....", "..#..", "..+..", "..#..", "....."}},
      {"diagonal neighbours", {"......", ".#....", "..#...", "......"}, {"......", ".#....", "..#...", "......"}},
      {"two pixels", {"......", ".#..#.", "......"}, {"......", ".#..#.", "......"}},
      {"a filled pixel counts for the next", {"......", ".#.#..", "..#...", "......"},
       {"......", ".#+#..", "..#...", "......"}},
  };
  for (const fill_case& c : cases) {
    std::vector<std::uint8_t> r = from_rows(c.before);
    const int w = static_cast<int>(std::strlen(c.before[0])), h = static_cast<int>(c.before.size());
    // The raster is changed in place, so it is built anew for each case.
    fill_raster_acne(w, h, r.data());
    EXPECT_EQ(r, from_rows(c.after)) << c.what;
  }
  // The gap in "#.#" would be a crack in an inner row, but a raster one row high has no inner row.
  std::vector<std::uint8_t> thin = from_rows({"#.#"});
  fill_raster_acne(3, 1, thin.data());
  EXPECT_EQ(thin, from_rows({"#.#"})) << "a raster under three rows is left alone";
}

// Whether (x, z) lies in one of the triangles.
bool covered(const std::vector<float>& t, float x, float z)
{
  // Nine floats make a triangle: three corners of x, y and z, of which y is skipped. Testing i + 8
  // against the size keeps the last read in range and lets an empty list fall through to false.
  for (std::size_t i = 0; i + 8 < t.size(); i += 9) {
    const float ax = t[i], az = t[i + 2], bx = t[i + 3], bz = t[i + 5], cx = t[i + 6], cz = t[i + 8];
    // Each value tells on which side of one edge the point lies. For corners (0,0), (1,0), (0,1)
    // the point (0.2, 0.2) gives 0.2, 0.6 and 0.2, all of one sign, so it is inside; (2, 2) gives
    // 2, -3 and 2, mixed, so it is outside.
    const float d1 = (x - bx) * (az - bz) - (ax - bx) * (z - bz);
    const float d2 = (x - cx) * (bz - cz) - (bx - cx) * (z - cz);
    const float d3 = (x - ax) * (cz - az) - (cx - ax) * (z - az);
    const bool neg = d1 < 0 || d2 < 0 || d3 < 0, pos = d1 > 0 || d2 > 0 || d3 > 0;
    // Only mixed signs reject a point, so triangles of either winding work and a point exactly on
    // an edge counts as covered.
    if (!(neg && pos)) return true;
  }
  return false;
}

// A spot in degrees with the answer expected of it; both the triangles and the rasters are checked
// against the same list.
struct place {
  const char* what;
  double lat, lon;
  bool paved;
};
// Points of the default airport, KSEA.
const place ksea_places[] = {
    {"runway 16L", 47.4500, -122.30790, true},
    {"runway 16C", 47.4500, -122.31116, true},
    {"runway 16R", 47.4500, -122.31800, true},
    {"taxiway A", 47.4450, -122.30450, true},
    {"taxiway B", 47.4500, -122.30600, true},
    {"the apron", 47.4520, -122.30330, true},
    {"grass between 16L and 16C", 47.4500, -122.30950, false},
    {"grass between 16L and taxiway A", 47.4450, -122.30650, false},
    {"the hole in the apron", 47.4490, -122.30250, false},
    {"grass east of the apron", 47.4450, -122.29900, false},
};

class apt_raster_ksea : public gl_probed_test {
 protected:
  void SetUp() override
  {
    // The base class sets up first. If one of the assertions below fails, the test body is skipped
    // but TearDown still runs.
    gl_probed_test::SetUp();
    ASSERT_TRUE(load_default_airports());
    ksea = default_airport("KSEA");
    ASSERT_GE(ksea, 0);
    // Longitude comes first here, while the places above give latitude first.
    set_earth_frame(-122.3105f, 47.4477f);
  }
  void TearDown() override
  {
    // The airport table is global, so it is emptied before another test can see these records.
    vec_apt.clear();
    gl_probed_test::TearDown();
  }
  int ksea = -1;
};

TEST_F(apt_raster_ksea, the_triangles_cover_the_pavement_and_only_it)
{
  // The list starts with three stray floats. Were the triangles appended instead of replacing
  // them, the size would be 9n + 3 and the check for whole triangles would fail.
  std::vector<float> tris{1, 2, 3};
  float mn[3], mx[3];
  REN_tris_for_apt(ksea, geoid, tris, mn, mx);
  ASSERT_FALSE(tris.empty());
  ASSERT_EQ(tris.size() % 9, 0u);
  for (const place& p : ksea_places) {
    float x, y, z;
    geoid.lle_to_xyz(p.lon, p.lat, 0, x, y, z);
    EXPECT_EQ(covered(tris, x, z), p.paved) << p.what;
  }
  // Index 1 is the first corner's y, and steps of 3 visit the height of each corner.
  for (std::size_t i = 1; i < tris.size(); i += 3) EXPECT_NEAR(tris[i], 0.0f, 0.5f) << "laid flat at height 0";

  // Their area against the pavement's own: runways length by width, the
  // pavement polygons by their outlines less their holes.
  double area = 0;
  // Half the cross product of two sides, seen from above. Taking the absolute value per triangle
  // makes winding irrelevant, but overlapping triangles would count twice and push the sum over
  // the expected area.
  for (std::size_t i = 0; i < tris.size(); i += 9)
    area += std::fabs((tris[i + 3] - tris[i]) * (tris[i + 8] - tris[i + 2]) -
                      (tris[i + 6] - tris[i]) * (tris[i + 5] - tris[i + 2])) / 2;
  vec_apt_more layout;
  REN_airport_t airport;
  REN_build_airport(ksea, layout, airport, flatten_default, &geoid);
  ASSERT_GE(airport.curved_pavements.size(), 4u);
  double expected = 0;
  // The shoulder ratio is a share of the width and applies on both sides: a ratio of 0.25 makes
  // the paved strip 1.5 widths wide.
  for (const REN_runway_t& r : airport.runways) expected += r.length * r.width * (1 + 2 * r.rwy->shoulder_ratio);
  for (const REN_curved_pavement_t& p : airport.curved_pavements) {
    // Doubles per ring point: 2 for plain, 4 for textured or curved, 8 for both. Longitude and
    // latitude come first in each group and are all that is read, so curves are measured as
    // straight chords.
    const int step = (p.textured ? 4 : 2) * (p.curved ? 2 : 1);
    for (std::size_t k = 0; k < p.rings.size(); ++k) {
      const std::vector<double>& ring = p.rings[k];
      double a = 0;
      const std::size_t n = ring.size() / static_cast<std::size_t>(step);
      for (std::size_t j = 0; j < n; ++j) {
        float x1, y1, z1, x2, y2, z2;
        // The last point is joined back to the first, so the ring closes without a repeated point.
        const std::size_t j2 = (j + 1) % n;
        geoid.lle_to_xyz(ring[j * step], ring[j * step + 1], 0, x1, y1, z1);
        geoid.lle_to_xyz(ring[j2 * step], ring[j2 * step + 1], 0, x2, y2, z2);
        a += static_cast<double>(x1) * z2 - static_cast<double>(x2) * z1;
      }
      // Ring 0 is the outline and the later rings are holes to subtract. The absolute value makes
      // their direction irrelevant.
      expected += (k == 0 ? 1 : -1) * std::fabs(a) / 2;
    }
  }
  EXPECT_NEAR(area, expected, expected * 0.03);
  EXPECT_GT(area, 3 * 45.72 * 2000) << "three long runways at least";

  // The box holds the longest runway, 16C/34C north to south.
  EXPECT_GT(mx[2] - mn[2], 2800);
  // The upper limit catches stray corners flung far from the airport.
  EXPECT_LT(mx[2] - mn[2], 4000);
}

TEST_F(apt_raster_ksea, the_raster_marks_pavement_and_not_grass)
{
  if (!gl) return;
  tman.TEX_init();
  // Filled with 7 rather than 0, so a byte the call never writes would read as pavement and fail
  // the grass checks.
  std::vector<std::uint8_t> raster(static_cast<std::size_t>(apt_raster_size) * apt_raster_size, 7);
  // The call moves the centre of the frame it is given, so it gets a copy and the global frame
  // stays put.
  UTL_geoid frame = geoid;
  float b[4];
  REN_rasterize_airport(ksea, apt_raster_size, apt_raster_size, raster.data(), frame, b);
  const vec_rwy_struct& first = vec_apt[static_cast<std::size_t>(ksea)].runways.front();
  EXPECT_FLOAT_EQ(frame.lon_ctr, static_cast<float>(first.ctr_lon)) << "re-centred on the first runway";
  EXPECT_FLOAT_EQ(frame.lat_ctr, static_cast<float>(first.ctr_lat));
  ASSERT_LT(b[0], b[2]);
  ASSERT_LT(b[1], b[3]);

  // Turns a position into a pixel with the bounds just returned: b holds the least x, least -z,
  // greatest x and greatest -z. North is -z, so row 0 is the southern edge. The moved frame must
  // be used, as the bounds are relative to its centre.
  auto at = [&](double lat, double lon) {
    float x, y, z;
    frame.lle_to_xyz(lon, lat, 0, x, y, z);
    const int c = static_cast<int>((x - b[0]) / (b[2] - b[0]) * apt_raster_size);
    const int r = static_cast<int>((-z - b[1]) / (b[3] - b[1]) * apt_raster_size);
    return raster[static_cast<std::size_t>(r) * apt_raster_size + c];
  };
  for (const place& p : ksea_places) EXPECT_EQ(at(p.lat, p.lon) != 0, p.paved) << p.what;

  // The raster spans exactly the pavement's box: every edge row and column
  // holds some pavement.
  int edge_hits[4] = {};
  for (int i = 0; i < apt_raster_size; ++i) {
    // In order: first column, last column, first row, last row.
    edge_hits[0] += raster[static_cast<std::size_t>(i) * apt_raster_size] != 0;
    edge_hits[1] += raster[static_cast<std::size_t>(i) * apt_raster_size + apt_raster_size - 1] != 0;
    edge_hits[2] += raster[static_cast<std::size_t>(i)] != 0;
    edge_hits[3] += raster[static_cast<std::size_t>(apt_raster_size - 1) * apt_raster_size + i] != 0;
  }
  for (int h : edge_hits) EXPECT_GT(h, 0);
  std::size_t set = 0;
  for (std::uint8_t v : raster) set += v != 0;
  // Between a twentieth and a half of the pixels are set, which rules out a nearly blank raster
  // and a flooded one.
  EXPECT_GT(set, raster.size() / 20);
  EXPECT_LT(set, raster.size() / 2);

  if (const char* dir = std::getenv("ZV_SCREENSHOT_DIR")) {
    const int s = apt_raster_size / 4;
    test_image shot(s, s, 1);
    // Takes one pixel in four each way. The rows are flipped because the raster starts in the
    // south and the picture at its top.
    for (int y = 0; y < s; ++y)
      for (int x = 0; x < s; ++x)
        *shot.at(x, s - 1 - y) = raster[static_cast<std::size_t>(4 * y) * apt_raster_size + 4 * x];
    write_test_png(std::filesystem::path(dir) / "ksea_raster.png", shot);
  }
}

TEST_F(apt_raster_ksea, without_framebuffer_objects_the_raster_comes_from_the_window)
{
  if (!gl) return;
  // The picture is drawn into the window's back buffer, at most its size,
  // and scaled up to the raster.
  gl.reset();
  gl = std::make_unique<gl_test_context>(512, 512);
  ASSERT_TRUE(gl->ok());
  glExt.init_extensions();
  // Cleared after the extensions are set up, so that the set-up cannot switch it on again.
  glExt.framebuf_avail = 0;
  const wins_class saved = wins;
  wins.draw_dx = wins.draw_dy = 512;
  tman.TEX_init();
  std::vector<std::uint8_t> raster(static_cast<std::size_t>(apt_raster_size) * apt_raster_size);
  UTL_geoid frame = geoid;
  float b[4];
  REN_rasterize_airport(ksea, apt_raster_size, apt_raster_size, raster.data(), frame, b);
  // Restored before the checks, with no assertion in between that could leave early and keep the
  // 512-pixel window for later tests.
  wins = saved;
  for (const place& p : ksea_places) {
    float x, y, z;
    frame.lle_to_xyz(p.lon, p.lat, 0, x, y, z);
    const int c = static_cast<int>((x - b[0]) / (b[2] - b[0]) * apt_raster_size);
    const int r = static_cast<int>((-z - b[1]) / (b[3] - b[1]) * apt_raster_size);
    EXPECT_EQ(raster[static_cast<std::size_t>(r) * apt_raster_size + c] != 0, p.paved) << p.what;
  }
}

}  // namespace
