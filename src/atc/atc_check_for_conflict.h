#pragma once
// The in-air conflict step: every aircraft's route is copied onto a board,
// the deconfliction search resolves the board's conflicts within the next
// minute, and a resolved board becomes the aircraft's routes. It leaves
// the frequency's silence to a concrete task, so it is abstract.
#include "atc/atc_verbal_task.h"

class ATCTaskCheckForConflict : public ATCVerbalTask {
 public:
  ATCTaskCheckForConflict(ATCController* c, float first_run) : ATCVerbalTask(c, first_run, "CheckForConflicts") {}
  float RunTask() override;
  bool RequiresAircraft(ATCAircraft*) override { return false; }
  ATCAircraft* GetAircraft() override { return nullptr; }
  bool ReadyToRun() override { return false; }
  bool RequiresRadio() override { return true; }
  int GetTaskPriority() const override { return atc_task_priority::check_for_conflict; }
};
