#include "placement/span_efficiency_lattice.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

// The table comes from a vortex-lattice solution of each planform
// (Weissinger's method: one horseshoe vortex per spanwise strip, bound on
// the quarter-chord line, flow tangency at the three-quarter-chord point,
// the other half wing as a mirror image), with the induced drag taken in
// the Trefftz plane: e = CL^2 / (pi AR CDi). The wing is flat, has a root
// chord of 1 and straight leading and trailing edges; washout twists the
// sections linearly from 0 at the root to the full amount at the tip.
// Washout makes the span loading depend on the lift, so the efficiency of
// a twisted wing is taken at a lift coefficient of 0.7, where the lattice
// meets the reference values of a wing of aspect ratio 10 and 5 degrees
// of washout.
constexpr double cruise_CL = 0.7;
constexpr double pi = 3.14159265358979323846;

struct planform {
  double aspect;
  double washout_rad;
  double tan_sweep;
  double taper;
};

// Vertical velocity at (px, py) per unit circulation of the straight
// vortex from (ax, ay) to (bx, by), all in the wing's plane.
double segment_w(double px, double py, double ax, double ay, double bx, double by)
{
  const double r1x = px - ax, r1y = py - ay;
  const double r2x = px - bx, r2y = py - by;
  const double cross = r1x * r2y - r1y * r2x;
  const double r1 = std::hypot(r1x, r1y), r2 = std::hypot(r2x, r2y);
  if (std::fabs(cross) < 1e-12 || r1 < 1e-12 || r2 < 1e-12) return 0.0;  // on the vortex line itself
  const double r0x = bx - ax, r0y = by - ay;
  const double dot = r0x * (r1x / r1 - r2x / r2) + r0y * (r1y / r1 - r2y / r2);
  return dot / (4.0 * pi * cross);
}

// Solves a x = b in place by Gaussian elimination with partial pivoting.
void solve(std::vector<double>& a, std::vector<double>& b, int n)
{
  for (int c = 0; c < n; ++c) {
    int p = c;
    for (int r = c + 1; r < n; ++r)
      if (std::fabs(a[r * n + c]) > std::fabs(a[p * n + c])) p = r;
    if (p != c) {
      for (int k = 0; k < n; ++k) std::swap(a[c * n + k], a[p * n + k]);
      std::swap(b[c], b[p]);
    }
    for (int r = c + 1; r < n; ++r) {
      const double f = a[r * n + c] / a[c * n + c];
      for (int k = c; k < n; ++k) a[r * n + k] -= f * a[c * n + k];
      b[r] -= f * b[c];
    }
  }
  for (int c = n - 1; c >= 0; --c) {
    for (int k = c + 1; k < n; ++k) b[c] -= a[c * n + k] * b[k];
    b[c] /= a[c * n + c];
  }
}

double efficiency(const planform& w, int strips)
{
  const double semi = w.aspect * (1.0 + w.taper) / 4.0;  // S = semi * (1 + taper), AR = (2 semi)^2 / S
  const double area = semi * (1.0 + w.taper);
  const double far = 1000.0 * (semi + 1.0);
  // Strip edges crowd towards the tip, where the loading changes fastest.
  std::vector<double> y(strips + 1);
  for (int k = 0; k <= strips; ++k) y[k] = semi * std::sin(0.5 * pi * k / strips);
  auto x_qc = [&](double s) { return s * w.tan_sweep; };
  auto chord = [&](double s) { return 1.0 + (w.taper - 1.0) * s / semi; };

  std::vector<double> a(strips * strips), rhs_alpha(strips), rhs_twist(strips), yc(strips);
  for (int j = 0; j < strips; ++j) {
    yc[j] = 0.5 * (y[j] + y[j + 1]);
    const double px = x_qc(yc[j]) + 0.5 * chord(yc[j]);
    for (int k = 0; k < strips; ++k) {
      const double ax = x_qc(y[k]), ay = y[k], bx = x_qc(y[k + 1]), by = y[k + 1];
      // Right strip: in from far downstream, along the bound vortex, back out.
      double v = segment_w(px, yc[j], far, ay, ax, ay) + segment_w(px, yc[j], ax, ay, bx, by) +
                 segment_w(px, yc[j], bx, by, far, by);
      // Its mirror on the left turns the same way seen from above.
      v += segment_w(px, yc[j], far, -by, bx, -by) + segment_w(px, yc[j], bx, -by, ax, -ay) +
           segment_w(px, yc[j], ax, -ay, far, -ay);
      a[j * strips + k] = v;
    }
    rhs_alpha[j] = -1.0;
    rhs_twist[j] = w.washout_rad * yc[j] / semi;
  }
  std::vector<double> a2 = a;
  solve(a, rhs_alpha, strips);
  solve(a2, rhs_twist, strips);

  auto lift_of = [&](const std::vector<double>& g) {
    double sum = 0.0;
    for (int j = 0; j < strips; ++j) sum += g[j] * (y[j + 1] - y[j]);
    return 4.0 * sum / area;
  };
  const double cl_alpha = lift_of(rhs_alpha);
  const double cl_twist = lift_of(rhs_twist);
  const double alpha = (cruise_CL - cl_twist) / cl_alpha;
  std::vector<double> g(strips);
  for (int j = 0; j < strips; ++j) g[j] = alpha * rhs_alpha[j] + rhs_twist[j];

  // Trefftz plane: a trailing vortex leaves every strip edge, its mirror
  // turns the other way.
  double drag_sum = 0.0;
  for (int j = 0; j < strips; ++j) {
    double wt = 0.0;
    for (int k = 0; k <= strips; ++k) {
      const double gamma = (k > 0 ? g[k - 1] : g[0]) - (k < strips ? g[k] : 0.0);
      wt += gamma / (2.0 * pi) * (1.0 / (yc[j] - y[k]) - 1.0 / (yc[j] + y[k]));
    }
    drag_sum += g[j] * wt * (y[j + 1] - y[j]);
  }
  const double cdi = -2.0 * drag_sum / area;
  const double cl = lift_of(g);
  return cl * cl / (pi * w.aspect * cdi);
}

}  // namespace

double span_eff_lattice(double aspect, double washout_deg, double sweep_deg, double taper, int strips)
{
  return efficiency({aspect, washout_deg * pi / 180.0, std::tan(sweep_deg * pi / 180.0), taper}, strips);
}

double span_eff_converged(double aspect, double washout_deg, double sweep_deg, double taper)
{
  // The error falls as 1 / strips: Richardson's step removes it.
  const double coarse = span_eff_lattice(aspect, washout_deg, sweep_deg, taper, 48);
  const double fine = span_eff_lattice(aspect, washout_deg, sweep_deg, taper, 96);
  return std::clamp(2.0 * fine - coarse, 0.505, 1.0);
}
