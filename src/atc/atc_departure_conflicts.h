#pragma once
// The tower's release of departures: the first aircraft of a hold queue is
// cleared onto the runway for take-off, or across it, once nothing on the
// runway or near it is in its way.
#include "atc/atc_verbal_task.h"

class ATCAircraft;
class ATCControllerCab;

class ATCTaskCheckDepartureConflicts : public ATCVerbalTask {
 public:
  ATCTaskCheckDepartureConflicts(ATCController* c, float first_run)
      : ATCVerbalTask(c, first_run, "CheckDepartureConflicts")
  {
  }
  float RunTask() override;
  bool RequiresAircraft(ATCAircraft*) override { return false; }
  ATCAircraft* GetAircraft() override { return nullptr; }
  bool ReadyToRun() override { return true; }
  bool RequiresRadio() override { return true; }
  int GetTaskPriority() const override { return atc_task_priority::check_departure_conflicts; }
  float RadioSilenceRequired() override { return ATCTaskRadioSilence(); }

  // moving is the aircraft about to use the runway, taxiing one on the
  // ground near it.
  bool IsTaxiConflict(ATCAircraft* moving, ATCAircraft* taxiing);

 private:
  bool ActiveQueueConflict(ATCAircraft* departure);
  bool NordoConflict(ATCAircraft* departure);
  ATCControllerCab& cab();
};
