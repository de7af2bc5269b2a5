#pragma once
// What a controller's task loop needs of a task: the tasks themselves
// (checks, nags, request answers) belong to ATC's traffic code, which
// makes them through gATCTaskMaker.
#include <functional>

class ATCAircraft;
class ATCController;

class ATCVerbalTask {
 public:
  ATCVerbalTask(ATCController* controller_, ATCAircraft* aircraft_, float due)
      : controller(controller_), aircraft(aircraft_), next_run(due)
  {
  }
  virtual ~ATCVerbalTask() = default;
  ATCVerbalTask(const ATCVerbalTask&) = delete;
  ATCVerbalTask& operator=(const ATCVerbalTask&) = delete;

  // Below 0: finished; otherwise seconds until the next run.
  virtual float RunTask() = 0;
  virtual bool RequiresRadio() const { return false; }
  // Seconds of silence the frequency needs before the task may speak.
  virtual float RadioSilenceRequired() const { return 0.0f; }
  // Lower runs first among tasks due together.
  virtual int Priority() const { return 0; }

  ATCController* controller;
  ATCAircraft* aircraft;
  float next_run;  // running time, seconds
  bool marked_for_delete = false;
};

// The tasks a controller asks for, by name.
enum ATCTaskKind : int {
  ATCTaskCheckDepartureConflicts_kind,
  ATCTaskCheckArrivalConflicts_kind,
  ATCTaskCheckForInAirHandoff_kind,
  ATCTaskCheckBasicCompliance_kind,
  ATCTaskCheckSquawkCodeNag_kind,
  ATCTaskCheckCourseProgress_kind,
  ATCTaskCheckForContactNag_kind,
  ATCTaskCheckForReadbackNag_kind,
  ATCTaskVerballyHandoff_kind,
  ATCTaskRequestIFRClearance_kind,
  ATCTaskRequestTaxiDep_kind,
  ATCTaskRequestVisAppClearance_kind,
  ATCTaskHandleCheckin_kind,
};

// Makes a task of a kind for controller and aircraft, first due at due;
// other is the target controller of a hand-off. Null: no such task.
using ATCTaskMaker =
    std::function<ATCVerbalTask*(ATCTaskKind, ATCController*, ATCAircraft*, float due, ATCController* other)>;

// Until the traffic code installs its own, the maker answers the pilot's
// requests and hand-offs with one-shot tasks and makes no monitoring task.
extern ATCTaskMaker gATCTaskMaker;
