/*
 * Divides one wall into rows and columns of texture pieces and sends the resulting quads to a
 * sink. BuildOneFacade first settles how many pieces go to the start, a repeated middle and the
 * end, then sums their sizes into boundaries: column boundaries as fractions of the side, row
 * boundaries as unscaled heights. Runs of neighbouring pieces are merged into groups, and
 * BuildOnePanel turns a row group crossed with a column group into a four-corner fan.
 */
#include "scenery/facade_wall.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "scenery/facade_beach_defs.h"
#include "scenery/ren_extrude_sinks.h"

namespace {

constexpr double deg_to_rad = 0.017453294;

// Linear interpolation that returns the end values exactly at 0 and 1, so quads at the end of a
// segment land on its point without rounding. For p = 10, q = 20 and x = 0.25 it gives 5 + 7.5 =
// 12.5.
double along(double p, double q, double x)
{
  if (x == 0) return p;
  if (x == 1) return q;
  return p == q ? p : q * x + p * (1 - x);
}
Point3 at(const Segment3& s, double x)
{
  return {along(s.p1.x, s.p2.x, x), along(s.p1.y, s.p2.y, x), along(s.p1.z, s.p2.z, x)};
}

// Rounds up for positive a, so 3 by 2 gives 2. The 0 for b == 0 lets the repeat loops run no times
// when there is no middle or centre piece.
int ceil_div(int a, int b) { return b == 0 ? 0 : (a + b - 1) / b; }

}  // namespace

double BuildOneFacade(const FacadeWall_t& w, const Segment3& base, const Segment3& roof, int floors, int panels,
                      const Vector3& up, bool sloped, int hard, double near_dist, double far_dist, int two_sided,
                      int doubled, REN_extrude_patch* sink)
{
  if (floors <= 0) return 0;
  const int V = static_cast<int>(w.t_pieces.size()), K = static_cast<int>(w.s_pieces.size());
  // Counts beyond the lists would index outside them.
  const int b = std::clamp(w.bottom_count, 0, V), m = std::clamp(w.middle_count, 0, V - b);
  const int t = std::clamp(w.top_count, 0, V - b - m);
  const int L = std::clamp(w.left_count, 0, K), C = std::clamp(w.center_count, 0, K - L);
  const int R = std::clamp(w.right_count, 0, K - L - C);
  // Set when the last t piece is reserved for a sloped roof row.
  const int s = V > 0 && sloped ? 1 : 0;
  const int F = floors - s;

  int row_start = 0, row_rep = 0, row_end = 0;
  if (V > 0) {
    if (F + s == V) {
      row_start = F;
    } else {
      // With b = 1, m = 2, t = 1 and 10 unsloped floors, 10 - 6 = 4 rows repeat, 3 start and 3
      // end: pieces 0 1 2, then 1 2 1 2, then 1 2 3.
      row_rep = std::max(0, F - (b + 2 * m + t));
      row_start = std::min(b + m, (F - row_rep) / 2);
      row_end = std::max(0, F - row_rep - row_start - s);
      // Without middle pieces the modulo by m below would divide by zero.
      if (m == 0) row_rep = 0;
    }
    // Every row must name an entry of the list.
    row_start = std::clamp(row_start, 0, V);
    // End rows are read from V - row_end - s upward, so a larger count would give a negative
    // index.
    row_end = std::clamp(row_end, 0, V - s);
  }
  int col_start = 0, col_rep = 0, col_end = 0;
  const int N = panels;
  if (N <= 0) return 0;
  if (N == K) {
    col_start = N;
  } else {
    // The same split for columns: L = 1, C = 2, R = 1 and 9 panels give 3 repeated columns with 3
    // on either side.
    col_rep = std::max(0, N - R - L - 2 * C);
    col_start = std::min(L + C, (N - col_rep) / 2);
    col_end = N - col_rep - col_start;
    if (C == 0) col_rep = 0;
  }
  col_start = std::clamp(col_start, 0, K);
  col_end = std::clamp(col_end, 0, K);

  std::vector<double> cols{0.0};
  auto width = [&](int i) { return static_cast<double>(w.s_pieces[static_cast<std::size_t>(i)].second) -
                                   w.s_pieces[static_cast<std::size_t>(i)].first; };
  for (int i = 0; i < col_start; ++i) cols.push_back(cols.back() + width(i));
  for (int i = 0; i < col_rep; ++i) cols.push_back(cols.back() + width(L + i % C));
  for (int i = 0; i < col_end; ++i) cols.push_back(cols.back() + width(K - col_end + i));
  const double total = cols.back();
  // An empty s list also ends here, since its total is 0 and the division below needs a non-zero
  // one.
  if (total == 0 || !std::isfinite(total)) return 0;
  // Widths become fractions of the side, so the panels stretch or shrink to fill it: widths 1, 1
  // and 2 give boundaries 0, 0.25, 0.5 and 1.
  for (double& c : cols) c /= total;
  cols.back() = 1.0;

  auto height = [&](int i) { return static_cast<double>(w.t_pieces[static_cast<std::size_t>(i)].second) -
                                    w.t_pieces[static_cast<std::size_t>(i)].first; };
  // Rows start below the base: a basement of 1 and two pieces of 3 give boundaries -1, 2 and 5, so
  // the basement does not count towards the returned height.
  std::vector<double> rows{-static_cast<double>(w.basement_depth)};
  if (V > 0) {
    for (int i = 0; i < row_start; ++i) rows.push_back(rows.back() + height(i));
    for (int i = 0; i < row_rep; ++i) rows.push_back(rows.back() + height(b + i % m));
    for (int i = 0; i < row_end; ++i) rows.push_back(rows.back() + height(V - row_end - s + i));
    // The roof piece adds its size times the cosine of the slope in degrees: a piece of 4 at 60
    // degrees adds 2.
    if (s) rows.push_back(rows.back() + height(V - 1) * std::cos(w.roof_slope * deg_to_rad));
  }

  if (sink != nullptr && V > 0) {
    // A run of neighbouring pieces drawn as one quad. end is one past the last piece, and lo and
    // hi index cols or rows.
    struct group {
      int first, end;  // list entries
      int lo, hi;      // boundary indices
    };
    std::vector<group> cg, rg;
    if (col_start > 0) cg.push_back({0, col_start, 0, col_start});
    // A repeat quad covers up to C columns and the last may be shorter: col_rep = 3 with C = 2
    // gives a quad of two pieces and a quad of one.
    for (int k = 0; k < ceil_div(col_rep, C); ++k) {
      const int a = k * C, e = std::min(a + C, col_rep);
      cg.push_back({L, L + (e - a), col_start + a, col_start + e});
    }
    if (col_end > 0) cg.push_back({K - col_end, K, col_start + col_rep, col_start + col_rep + col_end});
    if (row_start > 0) rg.push_back({0, row_start, 0, row_start});
    for (int k = 0; k < ceil_div(row_rep, m); ++k) {
      const int a = k * m, e = std::min(a + m, row_rep);
      rg.push_back({b, b + (e - a), row_start + a, row_start + e});
    }
    if (row_end > 0) rg.push_back({V - row_end - s, V - s, row_start + row_rep, row_start + row_rep + row_end});
    for (const group& r : rg)
      for (const group& c : cg)
        BuildOnePanel(w, base, roof, up, c.first, r.first, c.end, r.end, cols[static_cast<std::size_t>(c.lo)],
                      rows[static_cast<std::size_t>(r.lo)], cols[static_cast<std::size_t>(c.hi)],
                      rows[static_cast<std::size_t>(r.hi)], false, sink, hard, near_dist, far_dist, two_sided,
                      doubled);
    // The roof row is drawn apart because its upper edge follows the roof side. lo is the boundary
    // where the upright rows end.
    if (s) {
      const int lo = row_start + row_rep + row_end;
      for (const group& c : cg)
        BuildOnePanel(w, base, roof, up, c.first, V - 1, c.end, V, cols[static_cast<std::size_t>(c.lo)],
                      rows[static_cast<std::size_t>(lo)], cols[static_cast<std::size_t>(c.hi)],
                      rows[static_cast<std::size_t>(lo + 1)], true, sink, hard, near_dist, far_dist, two_sided,
                      doubled);
    }
  }
  return rows.back() * w.scale_y;
}

// Draws pieces first_col to end_col - 1 by first_row to end_row - 1 as one quad. x0 and x1 are
// fractions along the side, y0 and y1 heights before scale_y. The texture runs from the first
// piece's start to the last piece's end, so whatever the sheet holds between them is shown. Empty
// ranges return early, which keeps the end - 1 lookups in bounds.
void BuildOnePanel(const FacadeWall_t& w, const Segment3& base, const Segment3& roof, const Vector3& up,
                   int first_col, int first_row, int end_col, int end_row, double x0, double y0, double x1, double y1,
                   bool on_roof, REN_extrude_patch* sink, int hard, double near_dist, double far_dist, int two_sided,
                   int doubled)
{
  if (sink == nullptr || end_col <= first_col || end_row <= first_row) return;
  const double Sy = w.scale_y;
  const Segment3& top = on_roof ? roof : base;
  const Point3 corners[4] = {at(base, x0) + up * (y0 * Sy), at(top, x0) + up * (y1 * Sy),
                             at(top, x1) + up * (y1 * Sy), at(base, x1) + up * (y0 * Sy)};
  const float s0 = w.s_pieces[static_cast<std::size_t>(first_col)].first;
  const float s1 = w.s_pieces[static_cast<std::size_t>(end_col - 1)].second;
  const float t0 = w.t_pieces[static_cast<std::size_t>(first_row)].first;
  const float t1 = w.t_pieces[static_cast<std::size_t>(end_row - 1)].second;
  // Texture pairs follow the order of corners: bottom and top at x0, then top and bottom at x1.
  float xyz[12], st[8] = {s0, t0, s0, t1, s1, t1, s1, t0}, nrm[12];
  for (int c = 0; c < 4; ++c) {
    xyz[3 * c] = static_cast<float>(corners[c].x);
    xyz[3 * c + 1] = static_cast<float>(corners[c].y);
    xyz[3 * c + 2] = static_cast<float>(corners[c].z);
  }
  float n[3] = {0, 1, 0};
  // The normal is the diagonal crossed with the x0 edge: a wall along +x with up as +y faces +z. A
  // quad without area has length 0 and keeps the fixed normal, as two-sided ones do.
  if (!two_sided) {
    const float a[3] = {xyz[6] - xyz[0], xyz[7] - xyz[1], xyz[8] - xyz[2]};
    const float b[3] = {xyz[3] - xyz[0], xyz[4] - xyz[1], xyz[5] - xyz[2]};
    const float c[3] = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
    const float l = std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]);
    if (l > 0) n[0] = c[0] / l, n[1] = c[1] / l, n[2] = c[2] / l;
  }
  for (int c = 0; c < 4; ++c) std::copy(n, n + 3, nrm + 3 * c);
  sink->extrude_patch(patch_tri_fan, 4, xyz, nrm, nullptr, st, nullptr, hard, static_cast<float>(near_dist),
                      static_cast<float>(far_dist));
  if (!doubled) return;
  // The back face repeats the corners in reverse order with the normal negated, each corner
  // keeping its texture pair.
  float rxyz[12], rst[8], rn[12];
  for (int c = 0; c < 4; ++c) {
    std::copy(xyz + 3 * (3 - c), xyz + 3 * (3 - c) + 3, rxyz + 3 * c);
    std::copy(st + 2 * (3 - c), st + 2 * (3 - c) + 2, rst + 2 * c);
    for (int k = 0; k < 3; ++k) rn[3 * c + k] = -n[k];
  }
  sink->extrude_patch(patch_tri_fan, 4, rxyz, rn, nullptr, rst, nullptr, hard, static_cast<float>(near_dist),
                      static_cast<float>(far_dist));
}
