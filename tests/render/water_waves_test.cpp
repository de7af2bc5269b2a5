#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <numeric>
#include <vector>

#include "fm/flt.h"
#include "ogl/gl_ext.h"
#include "render/ren_switches.h"
#include "render/ren_water.h"
#include "render/reno.h"
#include "render/water_fft.h"
#include "shell/thread_wrapper.h"
#include "sim/xtim.h"
#include "support/test_tasks.h"
#include "utl/semaphore.h"
#include "utl/threadpool.h"

namespace {

constexpr float patch1 = 20000.0f;

class water_test : public ::testing::Test {
 protected:
  void SetUp() override
  {
    flt.assign(1, flt_class{});
    glExt = OGL_extensions{};
    reno = reno_class{};
  }
  void TearDown() override
  {
    for (int i = 0; i < water_wave_bands; ++i) water_fft_band(i)->collect();
    flt.clear();
  }

  // GLSL with FFT and 3-D water, as a capable machine starts.
  static void all_water_on()
  {
    glExt.glsl_avail = 1;
    glExt.framebuf_avail = 1;
    reno.draw_fft_water = 1;
    reno.draw_water3d = 1;
    gUseWater.value = 1.0f;
    gUseWater3d.value = 1.0f;
  }

  static float height(float x, float z)
  {
    float y = 0.0f;
    EXPECT_TRUE(REN_water_h(x, z, y));
    return y;
  }
};

// The energy-weighted mean wave number of a band's spectrum.
double mean_wave_number(const water_fft& b)
{
  double e = 0.0, ek = 0.0;
  for (int r = 0; r < b.rows; ++r)
    for (int c = 0; c < b.half_cols; ++c) {
      const float* h = b.spectrum0 + (static_cast<size_t>(r) * b.half_cols + c) * 2;
      const double p = double(h[0]) * h[0] + double(h[1]) * h[1];
      e += p;
      ek += p * std::hypot(b.kx(c), b.ky(r));
    }
  return ek / e;
}

std::vector<float> field_of(water_fft& b, unsigned seed, float wave_amp, float t)
{
  std::srand(seed);
  b.make_spectrum(wave_amp);
  b.compute(t);
  return {b.height_back, b.height_back + static_cast<size_t>(b.size) * b.size};
}

}  // namespace

// Calm or nearly calm water shows the 0.1 m sea; rough water stretches the
// first two bands, the first up to 5:1 and the second up to 2:1.
TEST_F(water_test, BandsFollowTheWaveAmplitude)
{
  struct row {
    float wave_amp, amp1, rat1, rat2;
  } rows[] = {{0.0f, 0.1f, 1.0f, 1.0f}, {0.05f, 0.1f, 1.0f, 1.0f}, {0.1f, 0.1f, 1.0f, 1.0f},
              {1.0f, 1.0f, 1.8f, 1.2f}, {3.0f, 3.0f, 5.0f, 2.0f},  {20.0f, 20.0f, 5.0f, 2.0f}};
  for (const row& r : rows) {
    SCOPED_TRACE(r.wave_amp);
    flt[0].wxr.wave_amplitude = r.wave_amp;
    REN_do_water_per_frame();
    EXPECT_FLOAT_EQ(g_water_wave_amp[0].value, r.amp1);
    EXPECT_FLOAT_EQ(g_water_wave_amp[1].value, 0.85f * r.amp1);
    EXPECT_FLOAT_EQ(g_water_wave_amp[2].value, 0.1f * r.amp1);
    EXPECT_FLOAT_EQ(g_water_wave_amp[3].value, 0.075f);
    EXPECT_FLOAT_EQ(g_water_wave_rat[0].value, r.rat1);
    EXPECT_FLOAT_EQ(g_water_wave_rat[1].value, r.rat2);
    water_wave_params p;
    REN_get_water_wave_params(0, p);
    EXPECT_FLOAT_EQ(p.amp3d, r.amp1);
  }
}

TEST_F(water_test, HandEditedBandsSurviveTheFrame)
{
  g_water_hack_edit.value = 1.0f;
  g_water_wave_amp[0].value = 0.7f;
  g_water_wave_rat[1].value = 3.5f;
  flt[0].wxr.wave_amplitude = 2.0f;
  REN_do_water_per_frame();
  EXPECT_FLOAT_EQ(g_water_wave_amp[0].value, 0.7f);
  EXPECT_FLOAT_EQ(g_water_wave_rat[1].value, 3.5f);
  water_wave_params p;
  REN_get_water_wave_params(0, p);
  EXPECT_FLOAT_EQ(p.amp3d, 0.7f);
}

// A band drifts at the speed of deep-water waves of its length (13 times
// its amplitude), along its heading; the aspect narrows it across.
TEST_F(water_test, BandsDriftLikeDeepWaterWaves)
{
  const float amp = 1.5f, lambda = 13.0f * amp;
  const float deep_water_speed = std::sqrt(9.81f * lambda / (2.0f * 3.14159265f));
  water_wave_params p;
  CalcWaveParams(amp, 90.0f, 2.0f, p);
  // Projected texture units per metre without FFT water: 0.005 per repeat.
  const float drift = std::hypot(p.speed_s, p.speed_t) / (p.scale_t * 0.005f);
  EXPECT_NEAR(drift, deep_water_speed, 0.01f * deep_water_speed);
  EXPECT_LT(p.speed_s, 0.0f);
  EXPECT_NEAR(p.speed_t, 0.0f, 1e-6f);
  EXPECT_FLOAT_EQ(p.scale_s, p.scale_t / 2.0f);
  EXPECT_FLOAT_EQ(p.amp, amp * p.scale_t);
  EXPECT_FLOAT_EQ(p.amp3d, amp);

  // A band without height keeps the shader's numbers finite.
  CalcWaveParams(0.0f, 10.0f, 1.0f, p);
  for (float v : {p.scale_s, p.scale_t, p.speed_s, p.speed_t, p.amp, p.amp3d}) EXPECT_EQ(v, 0.0f);
}

TEST_F(water_test, FresnelTableFallsFromFullReflection)
{
  struct row {
    int i, w;
    unsigned char byte;
  } rows[] = {{0, 128, 255}, {1, 128, 242}, {120, 128, 5}, {127, 128, 5}, {0, 1, 255}};
  for (const row& r : rows) EXPECT_EQ(REN_fresnel_texel(r.i, r.w), r.byte) << r.i;
  EXPECT_EQ(cos_sin_swap(1.0000001f), 0.0f);
  EXPECT_FLOAT_EQ(cos_sin_swap(0.6f), 0.8f);
}

// Waves run with the wind: nothing travels across it, and a stronger sea
// moves the energy to longer waves.
TEST_F(water_test, SpectrumFollowsTheWind)
{
  water_fft& b = my_fft3;
  const auto entry = [&b](int r, int c) {
    const float* h = b.spectrum0 + (static_cast<size_t>(r) * b.half_cols + c) * 2;
    return std::hypot(h[0], h[1]);
  };
  b.make_spectrum(1.0f);
  EXPECT_EQ(entry(0, 0), 0.0f);
  for (int r = 0; r < b.rows; ++r) ASSERT_EQ(entry(r, 0), 0.0f) << r;  // kx = 0: across a wind from x
  EXPECT_GT(entry(0, 5), 0.0f);

  g_water_noise_dir.value = 3.14159265f / 2.0f;
  b.make_spectrum(1.0f);
  float largest = 0.0f;
  for (int r = 0; r < b.rows; ++r)
    for (int c = 0; c < b.half_cols; ++c) largest = std::max(largest, entry(r, c));
  for (int c = 0; c < b.half_cols; ++c) ASSERT_LT(entry(0, c), 1e-5f * largest) << c;  // ky = 0
  g_water_noise_dir.value = 0.0f;

  b.make_spectrum(0.5f);
  const double calm = mean_wave_number(b);
  b.make_spectrum(3.0f);
  const double rough = mean_wave_number(b);
  EXPECT_LT(rough, 0.7 * calm);
}

// One wave of the spectrum and the row the evolution pairs it with come out
// as two cosines, x along a row of the field and y down the rows, each
// turned by the deep-water frequency of its own wave number.
TEST_F(water_test, FieldIsTheInverseTransformOfTheEvolvedSpectrum)
{
  water_fft& b = my_fft2;
  b.make_spectrum(1.0f);
  const int n = b.size, r0 = 3;
  constexpr int c0 = 5;
  std::fill(b.spectrum0, b.spectrum0 + static_cast<size_t>(b.rows) * b.half_cols * 2, 0.0f);
  b.spectrum0[(static_cast<size_t>(r0) * b.half_cols + c0) * 2] = 1.0f;
  const float t = 7.0f;
  b.compute(t);
  // Each entry turns at the frequency of its own row's wave number.
  const auto turn = [&b, t](int r) { return std::sqrt(9.81 * std::hypot(double(b.kx(c0)), double(b.ky(r)))) * t / 9.81; };
  const double two_pi = 2.0 * 3.14159265358979;
  double worst = 0.0;
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      const double want = 2.0 * std::cos(two_pi * (c0 * x + r0 * y) / n + turn(r0)) +
                          2.0 * std::cos(two_pi * (c0 * x + (n - 1 - r0) * y) / n - turn(n - 1 - r0));
      worst = std::max(worst, std::fabs(b.height_back[static_cast<size_t>(y) * n + x] - 0.5 - want));
    }
  EXPECT_LT(worst, 1e-3);
}

TEST_F(water_test, SameSeedSameField)
{
  water_fft& b = my_fft4;
  const std::vector<float> a = field_of(b, 7, 1.0f, 3.0f);
  EXPECT_EQ(field_of(b, 7, 1.0f, 3.0f), a);
  EXPECT_NE(field_of(b, 8, 1.0f, 3.0f), a);
  // The same spectrum moves on with time, around still water (0.5).
  const std::vector<float> later = field_of(b, 7, 1.0f, 4.0f);
  EXPECT_NE(later, a);
  for (const auto* f : {&a, &later}) {
    EXPECT_TRUE(std::all_of(f->begin(), f->end(), [](float v) { return std::isfinite(v); }));
    EXPECT_NEAR(std::accumulate(f->begin(), f->end(), 0.0) / f->size(), 0.5, 1e-4);
    const auto [lo, hi] = std::minmax_element(f->begin(), f->end());
    EXPECT_GT(*hi - *lo, 1e-3f);
  }
  // The texture's gradients wrap around the edges like the field does.
  const int n = b.size;
  EXPECT_FLOAT_EQ(b.rgb_buf[(n - 1) * 3 + 0], b.height_back[0] - b.height_back[n - 1] + 0.5f);
}

TEST_F(water_test, HeightIsTheLevelWhenThereIsNothingToAdd)
{
  float y = 12.0f;
  REN_do_water_per_frame();
  EXPECT_FALSE(REN_water_h(10.0f, 20.0f, y));  // no 3-D water
  EXPECT_EQ(y, 12.0f);

  all_water_on();
  reno.draw_fft_water = 0;
  REN_init_perlin_noise();
  g_water_hack_edit.value = 1.0f;
  for (UTL_stat& a : g_water_wave_amp) a.value = 0.0f;
  REN_do_water_per_frame();
  EXPECT_TRUE(REN_water_h(10.0f, 20.0f, y));
  EXPECT_EQ(y, 12.0f);
}

// The FFT sea tiles every 20 km, whichever side of the origin; each band
// repeats a whole number of times in that span.
TEST_F(water_test, FftSeaRepeatsEveryPatchEvenFarWest)
{
  all_water_on();
  flt[0].wxr.wave_amplitude = 2.0f;
  flt[0].wxr.wave_dir = 0;
  xtim.total_running_time = 5.0f;
  REN_init_water();
  REN_do_water_per_frame();
  const float points[][2] = {{123.0f, -77.0f}, {5003.5f, 812.25f}, {-40.0f, 9000.0f}};
  float spread = 0.0f;
  for (const auto& p : points) {
    const float h = height(p[0], p[1]);
    // Within what the float coordinates resolve so far out.
    EXPECT_NEAR(height(p[0] + patch1, p[1]), h, 1e-3f);
    EXPECT_NEAR(height(p[0], p[1] - 3 * patch1), h, 2e-3f);
    EXPECT_NEAR(height(p[0] - 50 * patch1, p[1]), h, 2e-2f);
    spread = std::max(spread, std::fabs(h));
  }
  EXPECT_GT(spread, 0.05f);
}

TEST_F(water_test, NoiseSeaStaysWithinItsAmplitude)
{
  all_water_on();
  reno.draw_fft_water = 0;
  flt[0].wxr.wave_amplitude = 1.0f;
  REN_init_perlin_noise();
  REN_do_water_per_frame();
  float sum = 0.0f;
  for (int i = 0; i < water_wave_bands; ++i) {
    water_wave_params p;
    REN_get_water_wave_params(i, p);
    sum += p.amp3d;
  }
  float lo = 1e9f, hi = -1e9f;
  for (float x = -5e5f; x < 5e5f; x += 997.0f) {
    const float h = height(x, 0.37f * x);
    lo = std::min(lo, h), hi = std::max(hi, h);
  }
  EXPECT_GE(lo, -0.5f * sum);
  EXPECT_LE(hi, 0.5f * sum);
  EXPECT_GT(hi - lo, 0.2f * sum);
}

// The flight model's workers read the heights while the next fields are
// computed on the same pool: they must only ever see finished fields
// (a ThreadSanitizer build checks the hand-over).
TEST_F(water_test, FlightModelWorkersReadWhileBandsCompute)
{
  all_water_on();
  flt[0].wxr.wave_amplitude = 1.5f;
  auto pool = std::make_unique<UTL_threadpool>(8);
  g_threadpool = pool.get();
  REN_init_water();
  UTL_semaphore* done = nullptr;
  UTL_semaphore_create(&done, 0);
  constexpr int readers = 6;
  std::atomic<int> bad{0};
  std::vector<float> probe;
  // Kept until the pool is gone: a worker may still be returning from one.
  std::vector<std::unique_ptr<fn_task>> tasks;
  for (int frame = 0; frame < 12; ++frame) {
    xtim.total_running_time += 0.05f;
    xtim.frame_period = 0.05f;
    REN_do_water_per_frame();
    for (int r = 0; r < readers; ++r) {
      tasks.push_back(std::make_unique<fn_task>([&bad, done, r](int) {
        for (int i = 0; i < 400; ++i) {
          float y = 0.0f;
          if (!REN_water_h(37.0f * i + r, -11.0f * i, y) || !std::isfinite(y) || std::fabs(y) > 10.0f) ++bad;
        }
        UTL_semaphore_inc(done);
        return 0;
      }));
      g_threadpool->queue_task(tasks.back().get(), 0);
    }
    for (int r = 0; r < readers; ++r) UTL_semaphore_dec(done, -1);
    probe.push_back(height(250.0f, 250.0f));
  }
  for (int i = 0; i < water_wave_bands; ++i) water_fft_band(i)->collect();
  g_threadpool = nullptr;
  pool.reset();
  UTL_semaphore_destroy(done);
  EXPECT_EQ(bad.load(), 0);
  // The sea moves from frame to frame.
  EXPECT_GT(*std::max_element(probe.begin(), probe.end()) - *std::min_element(probe.begin(), probe.end()), 1e-3f);
}
