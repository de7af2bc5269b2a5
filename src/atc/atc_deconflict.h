#pragma once
// The search for a conflict-free set of routes: the first conflict of a
// board is resolved each way it can be on a copy of the board, each result
// checked again, and the best-scoring conflict-free board kept.
#include "atc/atc_conflict.h"

// A request that offers several alternatives to try on a board.
class ATCRequest {
 public:
  virtual ~ATCRequest() = default;
  virtual int CountOptions() = 0;
  virtual bool ApplyOption(int index, ATCBoard& board) = 0;
};

// Every board scores the same.
class ATCMovementsEvaluator : public ATCScoreEvaluator {
 public:
  double Evaluate(const ATCBoard& board, double time) override;
};

// True when the board is (now) free of conflicts, its pieces replaced by
// the best resolved board; false, the board unchanged, when no resolution
// works. Conflicts before earliest (seconds) cannot be resolved.
bool ATCDeconflict(ATCBoard& board, ATCConflictChecker& checker, ATCScoreEvaluator& evaluator, double earliest,
                   double look_ahead);
// The same search over each alternative of the request.
bool ATCDoRequest(ATCBoard& board, ATCRequest& request, ATCConflictChecker& checker, ATCScoreEvaluator& evaluator,
                  double earliest, double look_ahead);
