// The span-efficiency lookup: reference values at grid points, straight
// lines between them, held edges, and a table that is the lattice's output.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "placement/span_efficiency.h"
#include "placement/span_efficiency_lattice.h"

namespace {

struct e_case {
  float ar, washout, sweep, taper;
  float e;
};

TEST(SpanEfficiency, GridPointsAndLinesBetweenThem)
{
  const e_case cases[] = {
      {10, 0, 0, 0.4f, 0.996f},
      {1, 0, 0, 0.0f, 0.972f},
      {60, 0, 0, 0.3f, 0.954f},
      {10, 5, 0, 1.0f, 0.999f},
      {10, 0, 70, 1.0f, 0.716f},
      {10, 0, -40, 0.0f, 0.734f},
      // halfway along taper, along aspect ratio, and along both sweep and taper
      {10, 0, 0, 0.35f, 0.9935f},
      {7.5f, 0, 0, 0.4f, 0.995f},
      {10, 0, 12.5f, 0.05f, (0.864f + 0.947f + 0.903f + 0.978f) / 4},
      // beyond an axis end: the edge value
      {100, 0, 0, 0.3f, 0.954f},
      {10, 0, 0, 1.5f, 0.964f},
      {10, -3, 0, 0.4f, 0.996f},
      {10, 0, 90, 1.0f, 0.716f},
  };
  for (const e_case& c : cases)
    EXPECT_NEAR(ret_e(c.ar, c.washout, c.sweep, c.taper), c.e, 1e-5f)
        << c.ar << " " << c.washout << " " << c.sweep << " " << c.taper;
}

TEST(SpanEfficiency, NotANumberGivesATableValue)
{
  const float e = ret_e(std::numeric_limits<float>::quiet_NaN(), 0, 0, 0.4f);
  EXPECT_GE(e, 0.505f);
  EXPECT_LE(e, 1.0f);
}

TEST(SpanEfficiency, EveryEntryIsAnEfficiency)
{
  const auto& t = span_eff_table();
  EXPECT_GE(*std::min_element(t.begin(), t.end()), 0.505f);
  EXPECT_LE(*std::max_element(t.begin(), t.end()), 1.0f);
}

// The stored entries are the lattice's, and the lattice agrees with the
// reference rows.
TEST(SpanEfficiency, TableComesFromTheLattice)
{
  const auto& t = span_eff_table();
  struct point {
    int a, w, q, r;
  };
  for (const point p : {point{3, 1, 4, 5}, point{1, 2, 1, 1}, point{0, 0, 5, 7}}) {
    const double e =
        span_eff_converged(span_eff_aspect[p.a], span_eff_washout[p.w], span_eff_sweep[p.q], span_eff_taper[p.r]);
    EXPECT_NEAR(t[((p.a * 3 + p.w) * 6 + p.q) * 8 + p.r], e, 0.0006) << p.a << p.w << p.q << p.r;
  }
  EXPECT_NEAR(span_eff_converged(10, 0, 0, 0.4), 0.996, 0.01);
  EXPECT_NEAR(span_eff_converged(10, 0, 0, 0.0), 0.864, 0.02);
  EXPECT_NEAR(span_eff_converged(10, 5, 0, 0.0), 0.771, 0.01);
}

}  // namespace
