// The search for conflict-free routes, with a scripted checker, and the
// climb that resolves an in-air conflict.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "atc/atc_check_for_conflict.h"
#include "atc/atc_deconflict.h"
#include "atc_test_aircraft.h"
#include "sim/xtim.h"
#include "support/default_airports.h"

namespace {

// A level route east along 47.5 N over the given longitudes.
struct level_flight : test_aircraft {
  level_flight(std::vector<double> lons, float alt)
  {
    pos = {lons.front(), 47.5, alt};
    on_ground = false;
    kias = 250.0f;
    std::vector<Point2> pts;
    for (double lon : lons) pts.push_back({lon, 47.5});
    route.StartEdit();
    route.InsertBack(pts);
    for (ATCWaypoint* w = route.GetStart(); w->GetNextSeg() != nullptr; w = w->GetNextPt()) {
      w->GetNextSeg()->alt_low = w->GetNextSeg()->alt_high = alt;
    }
    route.FinishEdit(*this);
  }
};

// A conflict whose resolutions raise one piece's first segment by 1 m, a
// mark the scripted checker reads.
struct marked_conflict : ATCConflict {
  marked_conflict(double t, int n) : time(t), count(n) {}
  double GetTime() const override { return time; }
  int CountResolutions() const override { return count; }
  bool ApplyResolution(int index, ATCBoard& board) override
  {
    board.pieces[static_cast<std::size_t>(index)].second.GetStart()->GetNextSeg()->alt_high += 1.0f;
    return true;
  }
  double time;
  int count;
};

bool marked(const ATCBoard& b, int i)
{
  const auto& r = b.pieces[static_cast<std::size_t>(i)].second;
  return r.GetStart()->GetNextSeg()->alt_high != 1000.0f;
}

struct scripted_checker : ATCConflictChecker {
  std::function<ATCConflict*(const ATCBoard&)> script;
  int calls = 0;
  ATCConflict* FindFirstConflict(const ATCBoard& b, double) override
  {
    ++calls;
    return script(b);
  }
};

struct two_flights {
  level_flight a{{-122.5, -122.3}, 1000.0f}, b{{-122.3, -122.1}, 1000.0f};
  ATCBoard board;
  ATCMovementsEvaluator evaluator;
  scripted_checker checker;
  two_flights()
  {
    set_earth_frame(-122.3f, 47.5f);
    board.pieces.push_back({&a, a.route});
    board.pieces.push_back({&b, b.route});
  }
};

TEST(AtcDeconflict, the_search_keeps_the_first_branch_that_ends_free)
{
  struct search_case {
    const char* what;
    std::function<ATCConflict*(const ATCBoard&)> script;
    bool free;
    bool first_marked, second_marked;
  } cases[] = {
      {"no conflict", [](const ATCBoard&) -> ATCConflict* { return nullptr; }, true, false, false},
      {"both resolutions work: the first wins",
       [](const ATCBoard& b) -> ATCConflict* {
         return marked(b, 0) || marked(b, 1) ? nullptr : new marked_conflict(100.0, 2);
       },
       true, true, false},
      {"only the second works",
       [](const ATCBoard& b) -> ATCConflict* {
         if (marked(b, 1)) return nullptr;
         return marked(b, 0) ? new marked_conflict(150.0, 0) : new marked_conflict(100.0, 2);
       },
       true, false, true},
      {"both lead to a later conflict with no way out",
       [](const ATCBoard& b) -> ATCConflict* {
         return new marked_conflict(marked(b, 0) || marked(b, 1) ? 200.0 : 100.0, marked(b, 0) || marked(b, 1) ? 0 : 2);
       },
       false, false, false},
      {"a resolution that makes an earlier conflict fails",
       [](const ATCBoard& b) -> ATCConflict* {
         return marked(b, 0) || marked(b, 1) ? new marked_conflict(50.0, 2) : new marked_conflict(100.0, 2);
       },
       false, false, false},
      {"a conflict already under way",
       [](const ATCBoard&) -> ATCConflict* { return new marked_conflict(10.0, 2); }, false, false, false},
  };
  for (const search_case& c : cases) {
    two_flights f;
    f.checker.script = c.script;
    EXPECT_EQ(ATCDeconflict(f.board, f.checker, f.evaluator, 20.0, 60.0), c.free) << c.what;
    EXPECT_EQ(marked(f.board, 0), c.first_marked) << c.what;
    EXPECT_EQ(marked(f.board, 1), c.second_marked) << c.what;
  }
}

struct options : ATCRequest {
  int n = 0;
  int CountOptions() override { return n; }
  bool ApplyOption(int index, ATCBoard& board) override
  {
    board.pieces[static_cast<std::size_t>(index)].second.GetStart()->GetNextSeg()->alt_high += 1.0f;
    return true;
  }
};

TEST(AtcDeconflict, a_request_takes_the_first_alternative_that_ends_free)
{
  two_flights f;
  f.checker.script = [](const ATCBoard& b) -> ATCConflict* {
    return marked(b, 1) ? nullptr : new marked_conflict(100.0, 0);
  };
  options none;
  EXPECT_FALSE(ATCDoRequest(f.board, none, f.checker, f.evaluator, 20.0, 60.0));
  options two;
  two.n = 2;
  EXPECT_TRUE(ATCDoRequest(f.board, two, f.checker, f.evaluator, 20.0, 60.0));
  EXPECT_FALSE(marked(f.board, 0));
  EXPECT_TRUE(marked(f.board, 1));
}

TEST(AtcDeconflict, the_climb_starts_where_there_is_room_and_ends_with_the_conflict)
{
  set_earth_frame(-122.3f, 47.5f);
  xtim.total_running_time = 1000.0f;
  // Legs of about 8 nm; a jet climbs 304 m in 2.5 nm.
  level_flight a({-122.6, -122.4, -122.2, -122.0}, 3000.0f);
  ATCBoard board;
  board.pieces.push_back({&a, a.route});
  ATCFlightRoute& copy = board.pieces[0].second;
  const ATCWaypoint* w1 = copy.GetStart()->GetNextPt();
  const float t_leg2 = (w1->GetETA() + w1->GetNextPt()->GetETA()) / 2.0f;
  const float t_leg3 = (w1->GetNextPt()->GetETA() + copy.GetEnd()->GetETA()) / 2.0f;
  ATCInAirConflict c(nullptr, &a, nullptr, t_leg2, t_leg3);
  ASSERT_TRUE(c.ApplyResolution(0, board));
  std::vector<float> alts;
  for (const ATCWaypoint* w = copy.GetStart(); w->GetNextSeg() != nullptr; w = w->GetNextPt())
    alts.push_back(w->GetNextSeg()->alt_high);
  // The climb's start 2.5 nm before the second leg falls within 3 nm of
  // its first waypoint, so the second leg is raised, up to the third,
  // where the conflict ends; the route the aircraft flies is unchanged.
  EXPECT_EQ(alts, (std::vector<float>{3000.0f, 3304.0f, 3000.0f}));
  EXPECT_EQ(a.route.GetStart()->GetNextSeg()->GetNextSeg()->alt_high, 3000.0f);

  // No room before a conflict on the first leg: climb from the start.
  ATCBoard near;
  near.pieces.push_back({&a, a.route});
  ATCInAirConflict now(nullptr, &a, nullptr, a.route.GetStart()->GetETA() + 1.0f, t_leg2);
  testing::internal::CaptureStdout();
  ASSERT_TRUE(now.ApplyResolution(0, near));
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Conflict occured earlier than we could do anything about it!\n");
  EXPECT_EQ(near.pieces[0].second.GetStart()->GetNextSeg()->alt_high, 3304.0f);
}

}  // namespace

namespace {

// Level at alt over the given points, at 250 knots.
struct flight_over : test_aircraft {
  flight_over(const char* name_, std::vector<Point2> pts, float alt)
  {
    name = name_;
    pos = {pts.front().x, pts.front().y, alt};
    on_ground = false;
    kias = 250.0f;
    route.StartEdit();
    route.InsertBack(pts);
    for (ATCWaypoint* w = route.GetStart(); w->GetNextSeg() != nullptr; w = w->GetNextPt())
      w->GetNextSeg()->alt_low = w->GetNextSeg()->alt_high = alt;
    route.FinishEdit(*this);
  }
  float highest() const
  {
    float h = 0.0f;
    for (const ATCWaypoint* w = route.GetStart(); w->GetNextSeg() != nullptr; w = w->GetNextPt())
      h = std::max(h, w->GetNextSeg()->alt_high);
    return h;
  }
};

// The in-air step leaves the frequency's silence to a concrete task.
struct in_air_check : ATCTaskCheckForConflict {
  in_air_check() : ATCTaskCheckForConflict(nullptr, 0.0f) {}
  float RadioSilenceRequired() override { return 0.0f; }
};

bool board_has_conflict()
{
  ATCBoard board;
  ATCMakeBoard(board);
  ATCInAirConflictChecker checker(nullptr);
  std::unique_ptr<ATCConflict> c(checker.FindFirstConflict(board, xtim.total_running_time + 60.0));
  return c != nullptr;
}

TEST(AtcDeconflict, the_conflict_task_climbs_one_of_two_converging_aircraft)
{
  set_earth_frame(-122.3f, 47.5f);
  xtim.total_running_time = 1000.0f;
  // One eastbound and one northbound, both over the crossing in about
  // three minutes at the same height.
  flight_over east("east", {{-122.6, 47.5}, {-122.45, 47.5}, {-122.3, 47.5}, {-122.15, 47.5}, {-122.0, 47.5}}, 3000.0f);
  flight_over north("north", {{-122.3, 47.3}, {-122.3, 47.4}, {-122.3, 47.5}, {-122.3, 47.6}, {-122.3, 47.7}},
                    3000.0f);
  ASSERT_TRUE(board_has_conflict());
  in_air_check task;
  EXPECT_EQ(task.GetTaskPriority(), 5);
  EXPECT_EQ(task.name, "CheckForConflicts");
  testing::internal::CaptureStdout();
  EXPECT_EQ(task.RunTask(), 10.0f);
  testing::internal::GetCapturedStdout();
  // One of them flies the resolved route, 304 m higher over the crossing;
  // the other keeps its own.
  const float east_top = east.highest(), north_top = north.highest();
  EXPECT_EQ(std::min(east_top, north_top), 3000.0f);
  EXPECT_EQ(std::max(east_top, north_top), 3304.0f);
  EXPECT_FALSE(board_has_conflict());

  // Nothing left to resolve: the routes stay as they are.
  const float before = std::max(east.highest(), north.highest());
  EXPECT_EQ(task.RunTask(), 10.0f);
  EXPECT_EQ(std::max(east.highest(), north.highest()), before);
}

}  // namespace
