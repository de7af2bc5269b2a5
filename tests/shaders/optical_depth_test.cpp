// The optical-depth table as the shaders see it: built, handed to its
// texture slot and read back from OpenGL, against an independent fine
// integral along the ray that each texel stands for.
#include "shader_fixture.h"

#include <cmath>
#include <vector>

#include "shaders/ogl_optical_depth.h"
#include "support/slot_texels.h"

namespace {

constexpr double r0 = od_planet_radius;
constexpr double r1 = od_atmosphere_radius;
constexpr double thickness = r1 - r0;

slot_texels<float> read_table() { return read_slot_texels<float>(od_tex_slot); }

// What texel (x, y) of an nx x ny table stands for: the point at the row's
// height, the ray that reaches the top of the atmosphere after the column's
// length, and the air along it (density 1 below the ground), in units of
// the atmosphere's thickness, integrated with 20,000 steps.
struct ray_truth {
  double cos_zenith;
  bool hits_ground;
  double rayleigh, mie;
};

ray_truth integrate(int x, int y, int nx, int ny, double hr, double hm)
{
  const double h = r0 + thickness * y / ny;
  const double d = (r1 - h) + 2.0 * std::sqrt(r1 * r1 - r0 * r0) * x / nx;
  const double c = (r1 * r1 - h * h - d * d) / (2.0 * h * d);
  const double s = std::sqrt(1.0 - c * c);
  ray_truth t{c, c < 0.0 && h * s < r0, 0.0, 0.0};
  constexpr int steps = 20000;
  const double step = d / steps;
  for (int i = 0; i < steps; ++i) {
    const double along = (i + 0.5) * step;
    const double above = std::max((std::hypot(h + along * c, along * s) - r0) / thickness, 0.0);
    t.rayleigh += std::exp(-above / hr);
    t.mie += std::exp(-above / hm);
  }
  t.rayleigh *= step / thickness;
  t.mie *= step / thickness;
  return t;
}

// The column of a row whose ray leaves horizontally.
int horizon_column(int y, int nx, int ny)
{
  const double h = r0 + thickness * y / ny;
  const double d = std::sqrt(r1 * r1 - h * h);
  return static_cast<int>(std::lround((d - (r1 - h)) / (2.0 * std::sqrt(r1 * r1 - r0 * r0)) * nx));
}

class optical_depth_test : public shader_test {
 protected:
  void SetUp() override
  {
    shader_test::SetUp();
    planet_od_tex_size_x.value = 256.0f;
    planet_od_tex_size_y.value = 128.0f;
    planet_want_true_depth.value = 1.0f;
    planet_occlude_factor.value = 1.0f;
    planet_r_depth.value = 0.25f;
    planet_k_depth.value = 0.1f;
  }
};

}  // namespace

// Straight up, along the horizon and into the ground, at the bottom, middle
// and top of the atmosphere: densities and depths within 1 % of the fine
// integral (50 samples and 16-bit floats stay well inside that).
TEST_F(optical_depth_test, DepthsMatchTheIntegralAlongEachRay)
{
  if (!gl) return;
  RemakeOpticalDepth();
  const slot_texels<float> t = read_table();
  ASSERT_EQ(t.w, 256);
  ASSERT_EQ(t.h, 128);

  struct ray {
    const char* what;
    int x, y;
    bool ground;
  };
  const ray rays[] = {
      {"zenith, ground level", 0, 0, false},
      {"zenith, mid height", 0, 64, false},
      {"zenith, top row", 0, 127, false},
      {"horizon, ground level", horizon_column(0, 256, 128), 0, true},
      {"horizon, mid height", horizon_column(64, 256, 128), 64, false},
      {"below the horizon, ground level", 200, 0, true},
      {"below the horizon, mid height", 255, 64, true},
  };
  for (const ray& r : rays) {
    SCOPED_TRACE(r.what);
    const ray_truth truth = integrate(r.x, r.y, 256, 128, 0.25, 0.1);
    ASSERT_EQ(truth.hits_ground, r.ground);
    const double above = static_cast<double>(r.y) / 128;
    const float* texel = t.at(r.x, r.y);
    EXPECT_NEAR(texel[0], std::exp(-above / 0.25), 1e-3 + 1e-3 * texel[0]);
    EXPECT_NEAR(texel[2], std::exp(-above / 0.1), 1e-3 + 1e-3 * texel[2]);
    EXPECT_NEAR(texel[1], truth.rayleigh, 0.01 * truth.rayleigh);
    EXPECT_NEAR(texel[3], truth.mie, 0.01 * truth.mie + 1e-6);
  }
  // The zenith column at ground level is the whole air column: for an
  // exponential atmosphere, the scale height times (1 - e^(-1 / scale height)).
  EXPECT_NEAR(t.at(0, 0)[1], 0.25 * (1.0 - std::exp(-4.0)), 0.002);
  EXPECT_TRUE(alerts.alerts().empty());
}

// Transmittances instead of depths, and a large occlusion factor: rays into
// the ground let nothing through, open rays keep e^-depth.
TEST_F(optical_depth_test, TransmittanceAndGroundOcclusion)
{
  if (!gl) return;
  planet_want_true_depth.value = 0.0f;
  planet_occlude_factor.value = 1000.0f;
  RemakeOpticalDepth();
  const slot_texels<float> t = read_table();
  ASSERT_EQ(t.w, 256);
  for (int y : {0, 64, 127})
    for (int x = 0; x < 256; x += 17) {
      const ray_truth truth = integrate(x, y, 256, 128, 0.25, 0.1);
      const float* texel = t.at(x, y);
      SCOPED_TRACE(testing::Message() << "x " << x << " y " << y);
      if (truth.hits_ground) {
        EXPECT_LT(texel[1], 1e-4);
        EXPECT_LT(texel[3], 1e-4);
      } else {
        EXPECT_NEAR(texel[1], std::exp(-truth.rayleigh), 0.003);
        EXPECT_NEAR(texel[3], std::exp(-truth.mie), 0.003);
      }
      EXPECT_GE(texel[1], 0.0f);
      EXPECT_LE(texel[1], 1.0f);
    }
}

// The size tunables may hold anything a plug-in or a peer writes: the
// table is truncated, kept within the scratch buffer and at least one texel,
// and a size that did not fit is logged.
TEST_F(optical_depth_test, SizeTunablesAreTruncatedAndClamped)
{
  if (!gl) return;
  struct size_case {
    float x, y;
    int want_x, want_y;
    bool logged;
  };
  const int most = std::min(glExt.max_texture_size, 1 << 20);
  const size_case cases[] = {
      {256.9f, 128.0f, 256, 128, false},
      {32.0f, 16.5f, 32, 16, false},
      {0.0f, -5.0f, 1, 1, true},
      {std::nanf(""), 4.0f, 1, 4, true},
      {1e9f, 1e9f, most, (1 << 20) / most, true},
  };
  for (const size_case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << " x " << c.y);
    const size_t log_before = log_text().size();
    planet_od_tex_size_x.value = c.x;
    planet_od_tex_size_y.value = c.y;
    RemakeOpticalDepth();
    const slot_texels<float> t = read_table();
    EXPECT_EQ(t.w, c.want_x);
    EXPECT_EQ(t.h, c.want_y);
    EXPECT_EQ(log_text().find("optical depth table is built at", log_before) != std::string::npos, c.logged);
  }
  EXPECT_TRUE(alerts.alerts().empty());
}

// Scale heights written from outside as 0 or not a number would fill the
// table with NaN; they are built at the smallest height instead.
TEST_F(optical_depth_test, DegenerateScaleHeightsGiveFiniteTexels)
{
  if (!gl) return;
  planet_od_tex_size_x.value = 32.0f;
  planet_od_tex_size_y.value = 16.0f;
  planet_r_depth.value = 0.0f;
  planet_k_depth.value = std::nanf("");
  RemakeOpticalDepth();
  const slot_texels<float> t = read_table();
  ASSERT_EQ(t.v.size(), 32u * 16u * 4u);
  for (float v : t.v) ASSERT_TRUE(std::isfinite(v));
  EXPECT_EQ(t.at(0, 0)[0], 1.0f);  // full density on the ground
  EXPECT_NE(log_text().find("optical depth scale heights below"), std::string::npos);
}
