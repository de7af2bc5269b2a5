/*
 * Builds, edits, copies and frees a route's chain of heap-allocated waypoints and segments.
 * CreateChain links fresh nodes through the Attach pair, and the editing methods join that piece
 * to the chain or cut old pieces loose and free them. Links run both ways, so a join sets two
 * pointers, and freeing stops at a null one. Edits nest through a depth counter; the last
 * FinishEdit runs the altitude estimates before the times, which depend on them.
 */
#include "atc/atc_flight_route.h"

#include <cstdio>

#include "atc/atc_aircraft.h"
#include "atc/atc_network.h"

ATCWaypoint* ATCWaypoint::GetPrevPt() { return prev != nullptr ? prev->src : nullptr; }
const ATCWaypoint* ATCWaypoint::GetPrevPt() const { return prev != nullptr ? prev->src : nullptr; }
ATCWaypoint* ATCWaypoint::GetNextPt() { return next != nullptr ? next->dst : nullptr; }
const ATCWaypoint* ATCWaypoint::GetNextPt() const { return next != nullptr ? next->dst : nullptr; }

ATCFlightSegment::ATCFlightSegment(const ATCFlightSegment& o) { Copy(*this, o); }

ATCFlightSegment& ATCFlightSegment::operator=(const ATCFlightSegment& o)
{
  if (this == &o) return *this;
  // Kept aside because Copy overwrites the pointer without releasing it. Releasing it after Copy
  // means that when both segments share one edge, its count rises before it falls and cannot touch
  // zero in between.
  ATCNetwork_halfedge* old = edge;
  Copy(*this, o);
  if (old != nullptr) old->dec_ref_count();
  return *this;
}

ATCFlightSegment::~ATCFlightSegment()
{
  if (edge != nullptr) edge->dec_ref_count();
}

void ATCFlightSegment::Copy(ATCFlightSegment& d, const ATCFlightSegment& s)
{
  d.type = s.type;
  d.vec_subtype = s.vec_subtype;
  d.rwy_subtype = s.rwy_subtype;
  d.ifr_kind = s.ifr_kind;
  d.hold_state = s.hold_state;
  d.name = s.name;
  d.airport = s.airport;
  d.runway = s.runway;
  d.vector_zone = s.vector_zone;
  // The copy still points at the source's neighbours, which do not point back; Split and the
  // route's Copy relink it with Attach straight afterwards.
  d.dst = s.dst;
  d.src = s.src;
  d.alt_kind = s.alt_kind;
  d.alt_low = s.alt_low;
  d.alt_high = s.alt_high;
  d.min_speed = s.min_speed;
  d.has_min_speed = s.has_min_speed;
  d.max_speed = s.max_speed;
  d.has_max_speed = s.has_max_speed;
  d.edge = s.edge;
  if (d.edge != nullptr) d.edge->inc_ref_count();
}

void ATCFlightSegment::SetUnderlying(ATCNetwork_halfedge* e)
{
  if (edge != nullptr) edge->dec_ref_count();
  edge = e;
  if (edge != nullptr) edge->inc_ref_count();
}

ATCFlightRoute::ATCFlightRoute(const ATCFlightRoute& o) { Copy(*this, o); }

ATCFlightRoute& ATCFlightRoute::operator=(const ATCFlightRoute& o)
{
  if (this == &o) return *this;
  Clear();
  Copy(*this, o);
  return *this;
}

ATCFlightRoute::~ATCFlightRoute() { Clear(); }

ATCFlightRoute& ATCFlightRoute::StartEdit()
{
  ++depth_;
  editing_ = true;
  return *this;
}

void ATCFlightRoute::FinishEdit(ATCAircraft& aircraft)
{
  // With two brackets open, the first call takes depth_ from 2 to 1 and returns; the second
  // reaches 0 and estimates. Each call needs its own StartEdit.
  if (--depth_ != 0) return;
  editing_ = false;
  if (IsEmpty()) return;
  UpdateAltEst(aircraft);
  UpdateETAs(aircraft);
}

void ATCFlightRoute::Attach(ATCWaypoint* w, ATCFlightSegment* s)
{
  w->next = s;
  s->src = w;
}

void ATCFlightRoute::Attach(ATCFlightSegment* s, ATCWaypoint* w)
{
  s->dst = w;
  w->prev = s;
}

void ATCFlightRoute::Detach(ATCWaypoint* w, ATCFlightSegment* s)
{
  w->next = nullptr;
  s->src = nullptr;
}

void ATCFlightRoute::Detach(ATCFlightSegment* s, ATCWaypoint* w)
{
  s->dst = nullptr;
  w->prev = nullptr;
}

bool ATCFlightRoute::IsValidWaypoint(const ATCWaypoint* w) const
{
  if (w == nullptr) return false;
  for (const ATCWaypoint* p = start_; p != nullptr; p = p->GetNextPt())
    if (p == w) return true;
  return false;
}

bool ATCFlightRoute::IsValidSegment(const ATCFlightSegment* s) const
{
  if (s == nullptr) return false;
  for (const ATCWaypoint* p = start_; p != nullptr && p->next != nullptr; p = p->GetNextPt())
    if (p->next == s) return true;
  return false;
}

void ATCFlightRoute::CreateChain(const std::vector<Point2>& pts, ATCWaypoint*& first, ATCWaypoint*& last)
{
  // Three points give three waypoints and two default segments, and one point gives first equal to
  // last. No points leave both null, which the inserting methods test.
  first = last = nullptr;
  for (const Point2& p : pts) {
    auto* w = new ATCWaypoint(p.x, p.y);
    if (last != nullptr) {
      auto* s = new ATCFlightSegment;
      Attach(last, s);
      Attach(s, w);
    } else {
      first = w;
    }
    last = w;
  }
}

void ATCFlightRoute::InsertBack(const std::vector<Point2>& pts)
{
  ATCWaypoint *first, *last;
  CreateChain(pts, first, last);
  if (first == nullptr) return;
  if (end_ == nullptr) {
    start_ = first;
    end_ = last;
    return;
  }
  auto* s = new ATCFlightSegment;
  Attach(end_, s);
  Attach(s, first);
  end_ = last;
}

void ATCFlightRoute::InsertFront(const std::vector<Point2>& pts)
{
  ATCWaypoint *first, *last;
  CreateChain(pts, first, last);
  if (first == nullptr) return;
  if (start_ == nullptr) {
    start_ = first;
    end_ = last;
    return;
  }
  auto* s = new ATCFlightSegment;
  Attach(last, s);
  Attach(s, start_);
  start_ = first;
}

void ATCFlightRoute::Replace(const std::vector<Point2>& pts)
{
  // An empty list leaves an existing route as it was.
  if (!IsEmpty() && pts.empty()) return;
  Clear();
  CreateChain(pts, start_, end_);
}

ATCFlightSegment* ATCFlightRoute::Splice(ATCWaypoint* a, ATCWaypoint* b, const std::vector<Point2>& pts)
{
  // a must come before b in this chain, since both links are followed unchecked. Cutting both ends
  // leaves the removed piece ending on a null dst, so DeleteChain stops before b. For adjacent
  // points, cut_first and cut_last are the same segment.
  ATCFlightSegment* cut_first = a->next;
  ATCFlightSegment* cut_last = b->prev;
  Detach(a, cut_first);
  Detach(cut_last, b);
  DeleteChain(cut_first);
  ATCWaypoint *first, *last;
  CreateChain(pts, first, last);
  if (first == nullptr) {
    auto* s = new ATCFlightSegment;
    Attach(a, s);
    Attach(s, b);
    return s;
  }
  auto* s1 = new ATCFlightSegment;
  Attach(a, s1);
  Attach(s1, first);
  auto* s2 = new ATCFlightSegment;
  Attach(last, s2);
  Attach(s2, b);
  return s2;
}

ATCWaypoint* ATCFlightRoute::Split(ATCFlightSegment* s, double lon, double lat)
{
  auto* w = new ATCWaypoint(lon, lat);
  // Copying s gives the second half its attributes and its own reference on the edge. old_dst has
  // to be read before Attach(s, w) overwrites s->dst; s stays as the first half.
  auto* rest = new ATCFlightSegment(*s);
  ATCWaypoint* old_dst = s->dst;
  Attach(s, w);
  Attach(w, rest);
  Attach(rest, old_dst);
  return w;
}

void ATCFlightRoute::TrimFront(ATCWaypoint* w)
{
  if (w == start_ || w == nullptr) return;
  // Past the test above, w must belong to this route so that a segment leads to it. Detaching
  // clears that segment's dst, which ends the loop below before it reaches w.
  ATCFlightSegment* before = w->prev;
  Detach(before, w);
  // Free from the old start through the segment that led to w.
  for (ATCWaypoint* p = start_; p != nullptr;) {
    ATCFlightSegment* s = p->next;
    delete p;
    if (s == nullptr) break;
    p = s->dst;
    delete s;
  }
  start_ = w;
}

void ATCFlightRoute::TrimBack(ATCWaypoint* w)
{
  if (w == end_ || w == nullptr) return;
  ATCFlightSegment* after = w->next;
  Detach(w, after);
  DeleteChain(after);
  end_ = w;
}

void ATCFlightRoute::DeleteChain(ATCWaypoint* w)
{
  while (w != nullptr) {
    // next has to be read before w is deleted, and dst before s is.
    ATCFlightSegment* s = w->next;
    delete w;
    if (s == nullptr) return;
    w = s->dst;
    delete s;
  }
}

void ATCFlightRoute::DeleteChain(ATCFlightSegment* s)
{
  if (s == nullptr) return;
  ATCWaypoint* w = s->dst;
  delete s;
  DeleteChain(w);
}

void ATCFlightRoute::Clear()
{
  if (start_ != nullptr && end_ != nullptr) DeleteChain(start_);
  start_ = end_ = nullptr;
}

void ATCFlightRoute::Swap(ATCFlightRoute& other)
{
  // editing_ and depth_ stay with each object, so an open bracket still closes on the route it was
  // opened on.
  std::swap(start_, other.start_);
  std::swap(end_, other.end_);
}

void ATCFlightRoute::Copy(ATCFlightRoute& d, const ATCFlightRoute& s)
{
  d.editing_ = s.editing_;
  d.depth_ = s.depth_;
  d.start_ = d.end_ = nullptr;
  if (s.IsEmpty()) return;
  ATCWaypoint* last = nullptr;
  for (const ATCWaypoint* p = s.start_; p != nullptr; p = p->GetNextPt()) {
    auto* w = new ATCWaypoint(*p);
    // The copied waypoint brings links into the source chain; they are cleared here and rebuilt by
    // Attach.
    w->prev = w->next = nullptr;
    if (last == nullptr) {
      d.start_ = w;
    } else {
      auto* seg = new ATCFlightSegment(*p->prev);
      Attach(last, seg);
      Attach(seg, w);
    }
    last = w;
  }
  d.end_ = last;
}

void ATCFlightRoute::PrintRouting() const
{
  std::printf("Routing is currently: ");
  for (const ATCWaypoint* p = start_; p != nullptr; p = p->GetNextPt()) {
    std::printf("|%s|", p->name.c_str());
    if (p->next != nullptr) std::printf("---%s---", p->next->name.c_str());
  }
  std::printf("\n");
}

void ATCFlightRoute::PrintAltEst() const
{
  std::printf("Altitude estimates are currently:\n");
  // Estimates are in metres: 1000 prints as 3280.8 ft, and a waypoint without an estimate (-1) as
  // -3.3 ft.
  for (const ATCWaypoint* p = start_; p != nullptr; p = p->GetNextPt())
    std::printf("|%1.1f ft", p->alt_est * 3.28084);
  std::printf("\n");
}

ATCRouteEdit::ATCRouteEdit(ATCAircraft& aircraft) : aircraft_(aircraft) { aircraft_.route.StartEdit(); }

ATCRouteEdit::~ATCRouteEdit() { aircraft_.route.FinishEdit(aircraft_); }
