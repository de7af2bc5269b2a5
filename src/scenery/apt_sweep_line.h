/*
 * Splits segments at their crossings and passes the pieces to a visitor. Add every segment with
 * add_curve, then call sweep, which sorts them and moves upwards from stop to stop with a list of
 * active curves. At each stop it computes and snaps the x positions, emits the pieces below, then
 * drops curves that end and admits those that start. The active list points into curves, so a
 * visitor must not add segments during a sweep.
 */
#pragma once
// Cutting a set of 2-D segments against each other: a horizontal line
// sweeps upwards, stopping at every segment end and every crossing of two
// neighbours, and every segment spanning the strip since the last stop is
// handed to a visitor as one piece, in the direction it was added. The x
// positions at one stop are snapped together, so the pieces of crossing
// segments end at bitwise-equal points.
#include <algorithm>
#include <utility>
#include <vector>

#include "dsf/geometry_2d.h"
#include "dsf/segment_2d.h"

template <class T>
class UTL_sweep_line {
 public:
  using curve_t = std::pair<std::pair<Segment2, T>, bool>;  // (segment, payload), reversed

  void add_curve(const std::pair<Segment2, T>& c)
  {
    const Segment2& s = c.first;
    // Stored segments run upwards, or to the right if horizontal; the flag lets emit restore the
    // original direction.
    const bool flip = s.p1.y > s.p2.y || (s.p1.y == s.p2.y && !(s.p2.x > s.p1.x));
    if (flip)
      curves.push_back({{Segment2{s.p2, s.p1}, c.second}, true});
    else
      curves.push_back({c, false});
  }

  template <class Visitor>
  void sweep(Visitor& visit, double eps)
  {
    if (curves.empty()) return;
    // Horizontals come first at equal height, so the loop below can take them all before any
    // rising curve that starts there.
    std::sort(curves.begin(), curves.end(), [](const curve_t& a, const curve_t& b) {
      const Segment2 &sa = a.first.first, &sb = b.first.first;
      if (sa.p1.y != sb.p1.y) return sa.p1.y < sb.p1.y;
      const bool ha = horizontal(sa), hb = horizontal(sb);
      if (ha != hb) return ha;
      return sa.p1.x < sb.p1.x;
    });
    std::size_t i = 0;
    std::vector<active> A;
    double y_prev = curves[0].first.first.p1.y - 1.0;
    for (;;) {
      double y;
      if (i < curves.size())
        y = seg(curves[i]).p1.y;
      else if (!A.empty())
        y = seg(*A.front().curve).p2.y;
      else
        break;
      if (!A.empty()) {
        for (active& r : A) {
          r.x_prev = r.x_now;
          y = std::min(y, seg(*r.curve).p2.y);
        }
        // Tries every active pair and lowers the stop to the nearest crossing. The strict
        // comparisons keep the crossing at the last stop from being taken again.
        for (std::size_t a = 0; a < A.size(); ++a)
          for (std::size_t b = a + 1; b < A.size(); ++b) {
            const double yc = crossing(A[a], A[b]);
            if (y_prev < yc && yc < y) y = yc;
          }
        for (active& r : A) r.x_now = x_at(seg(*r.curve), y);
      }
      // A horizontal enters twice, once for each end. After sorting, the entries between the two
      // are the places where it is cut.
      while (i < curves.size() && horizontal(seg(curves[i])) && seg(curves[i]).p1.y == y) {
        const Segment2& s = seg(curves[i]);
        A.push_back({&curves[i], s.p2.x, s.p1.x});
        A.push_back({&curves[i], s.p1.x, s.p2.x});
        ++i;
      }
      std::sort(A.begin(), A.end(), [](const active& a, const active& b) { return a.x_now < b.x_now; });
      // Each x is compared with the first of its run, not its predecessor, so no point moves by
      // eps or more. With eps 0.1, 1.00 and 1.06 merge but 1.12 starts a new run.
      for (std::size_t k = 1, start = 0; k < A.size(); ++k) {
        if (A[k].x_now - A[start].x_now < eps)
          A[k].x_now = A[start].x_now;
        else
          start = k;
      }
      for (std::size_t k = 0; k < A.size(); ++k) {
        active& r = A[k];
        if (r.curve == nullptr) continue;
        const Segment2& s = seg(*r.curve);
        const bool rev = r.curve->second;
        const T& payload = r.curve->first.second;
        if (!horizontal(s)) {
          const Point2 a{r.x_prev, y_prev}, b{r.x_now, y};
          emit(visit, rev ? b : a, rev ? a : b, payload);
          continue;
        }
        // Walks right to the curve's other entry and clears that one, so the horizontal is not
        // emitted a second time from there.
        for (std::size_t j = k + 1; j < A.size(); ++j) {
          if (A[j].x_now != A[j - 1].x_now) {
            const Point2 a{A[j - 1].x_now, y}, b{A[j].x_now, y};
            emit(visit, rev ? b : a, rev ? a : b, payload);
          }
          if (A[j].curve == r.curve) {
            A[j].curve = nullptr;
            break;
          }
        }
      }
      A.erase(std::remove_if(A.begin(), A.end(),
                             [y](const active& r) { return r.curve == nullptr || seg(*r.curve).p2.y == y; }),
              A.end());
      // Starting curves join after the pieces are emitted, since they have no extent below this
      // stop.
      while (i < curves.size() && seg(curves[i]).p1.y == y) {
        A.push_back({&curves[i], seg(curves[i]).p1.x, seg(curves[i]).p1.x});
        ++i;
      }
      y_prev = y;
    }
  }

  std::vector<curve_t> curves;

 private:
  struct active {
    curve_t* curve;
    double x_now, x_prev;
  };

  static const Segment2& seg(const curve_t& c) { return c.first.first; }
  static bool horizontal(const Segment2& s) { return s.p1.y == s.p2.y; }

  static double x_at(const Segment2& s, double y)
  {
    // Returning stored ends unchanged, without interpolating, keeps shared end points bitwise
    // equal.
    if (horizontal(s) || y == s.p1.y) return s.p1.x;
    if (y == s.p2.y) return s.p2.x;
    return s.p1.x + (y - s.p1.y) * (s.p2.x - s.p1.x) / (s.p2.y - s.p1.y);
  }

  // Height where the lines of two active curves cross, or below everything.
  static double crossing(const active& ra, const active& rb)
  {
    constexpr double none = -1e300;
    const Segment2 &a = seg(*ra.curve), &b = seg(*rb.curve);
    // Curves that met at the last stop cannot cross again, and one that starts where the other
    // ends shares no strip with it.
    if (ra.x_prev == rb.x_prev || a.p1.y == b.p2.y || b.p1.y == a.p2.y) return none;
    if (!(std::min(a.p1.x, a.p2.x) < std::max(b.p1.x, b.p2.x) && std::min(b.p1.x, b.p2.x) < std::max(a.p1.x, a.p2.x)))
      return none;
    const double A1 = a.p2.y - a.p1.y, B1 = a.p1.x - a.p2.x, C1 = A1 * a.p1.x + B1 * a.p1.y;
    const double A2 = b.p2.y - b.p1.y, B2 = b.p1.x - b.p2.x, C2 = A2 * b.p1.x + B2 * b.p1.y;
    const double det = A1 * B2 - A2 * B1;
    if (det == 0) return none;
    // This solves for the infinite lines, which is enough because sweep accepts only heights
    // inside the strip both curves span. (0,0)-(10,10) and (10,0)-(0,10) give 1000 / 200 = 5.
    return (A1 * C2 - A2 * C1) / det;
  }

  template <class Visitor>
  static void emit(Visitor& visit, const Point2& a, const Point2& b, const T& payload)
  {
    visit(std::pair<Segment2, T>{Segment2{a, b}, payload});
  }
};
