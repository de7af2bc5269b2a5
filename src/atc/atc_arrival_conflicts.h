#pragma once
// The tower's watch over its arrivals: an aircraft about to land is sent
// around when another arrival will reach a conflicting runway first, or
// when an aircraft the tower does not talk to stands on a runway.
#include "atc/atc_verbal_task.h"

class ATCAircraft;
class ATCControllerCab;

class ATCTaskCheckArrivalConflicts : public ATCVerbalTask {
 public:
  ATCTaskCheckArrivalConflicts(ATCController* c, float first_run)
      : ATCVerbalTask(c, first_run, "CheckArrivalConflicts")
  {
  }
  float RunTask() override;
  bool RequiresAircraft(ATCAircraft*) override { return false; }
  ATCAircraft* GetAircraft() override { return nullptr; }
  bool ReadyToRun() override { return false; }
  bool RequiresRadio() override { return true; }
  int GetTaskPriority() const override { return atc_task_priority::check_arrival_conflicts; }
  float RadioSilenceRequired() override { return ATCTaskRadioSilence(); }

  // The go-around: the arrival leaves the runway queue, flies the missed
  // approach and is handed to the approach controller for it.
  void SendAround(ATCAircraft* arrival);

 private:
  // What is in the arrival's way, or null.
  ATCAircraft* ArrivalInTheWay(ATCAircraft* arrival);
  ATCAircraft* UnknownOnRunway(ATCAircraft* arrival);
  ATCControllerCab& cab();
};
