#pragma once
// Predicted losses of separation between airborne ATC aircraft: a board
// of aircraft with private copies of their routes, and a checker that
// finds the earliest window in which two of them are closer than 5 NM and
// 500 ft at once. Times are total running time, seconds.
#include <utility>
#include <vector>

#include "atc/atc_flight_route.h"
#include "atc/utl_interval.h"

class ATCAircraft;
class ATCController;

inline constexpr double atc_sep_horizontal_mtr = 9260.0;
inline constexpr double atc_sep_horizontal_sq = 85747600.0;
inline constexpr float atc_sep_vertical_mtr = 152.4f;

class ATCBoard {
 public:
  virtual ~ATCBoard() = default;
  std::vector<std::pair<ATCAircraft*, ATCFlightRoute>> pieces;

  std::pair<ATCAircraft*, ATCFlightRoute>* FindPiece(ATCAircraft* aircraft);
  // The segment of the aircraft's route copy flown at time.
  virtual bool FindByTime(ATCAircraft* aircraft, double time, ATCFlightSegment** out);
};

// Empties the board and gives it every ATC aircraft with a copy of its
// route.
void ATCMakeBoard(ATCBoard& board);
// Swaps each board route with its aircraft's: the aircraft flies the
// board's route, the board keeps the old one.
void ATCApplyBoard(ATCBoard& board);

class ATCConflict {
 public:
  virtual double GetTime() const = 0;
  virtual int CountResolutions() const = 0;
  // Changes the board by one of the resolutions; true when it could.
  virtual bool ApplyResolution(int index, ATCBoard& board) = 0;
  // The checker hands conflicts to callers who delete them through this type.
  virtual ~ATCConflict() = default;
};

class ATCInAirConflict : public ATCConflict {
 public:
  ATCInAirConflict(ATCController* c, ATCAircraft* a, ATCAircraft* b, double start, double end)
      : controller(c), first(a), second(b), start_time(start), end_time(end)
  {
  }
  double GetTime() const override { return start_time; }
  int CountResolutions() const override { return 2; }
  // Climbs the first aircraft (index 0) or the second by 304 m, from
  // shortly before the conflict to its end, on the board's route copy.
  bool ApplyResolution(int index, ATCBoard& board) override;

  ATCController* controller;
  ATCAircraft* first;
  ATCAircraft* second;
  double start_time;
  double end_time;
};

// Scores a conflict-free board; higher is better.
class ATCScoreEvaluator {
 public:
  virtual ~ATCScoreEvaluator() = default;
  virtual double Evaluate(const ATCBoard& board, double time) = 0;
};

class ATCConflictChecker {
 public:
  virtual ~ATCConflictChecker() = default;
  virtual ATCConflict* FindFirstConflict(const ATCBoard& board, double look_ahead) = 0;
};

class ATCInAirConflictChecker : public ATCConflictChecker {
 public:
  explicit ATCInAirConflictChecker(ATCController* c) : controller(c) {}

  // The caller owns the conflict; null when there is none.
  ATCConflict* FindFirstConflict(const ATCBoard& board, double look_ahead) override;
  // Times at which two segments flown together cross the vertical and the
  // horizontal minimum; a count of -1 means at every time.
  void FindRoots(const ATCFlightSegment* a, const ATCFlightSegment* b, int* vertical_count, double* vertical_roots,
                 int* horizontal_count, double* horizontal_roots) const;
  void FindConflictInterval(ATCAircraft* first, ATCAircraft* second, const ATCFlightSegment* a,
                            const ATCFlightSegment* b, int vertical_count, const double* vertical_roots,
                            int horizontal_count, const double* horizontal_roots, UTL_interval<double>& windows) const;

  ATCController* controller;
};
