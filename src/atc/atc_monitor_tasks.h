#pragma once
// What a controller keeps watching of the aircraft it owns: altitude and
// speed compliance, whether it leaves the airspace, whether it checked in,
// read back and set its transponder. Each task reschedules itself.
#include <string>

#include "atc/atc_verbal_task.h"

class ATCFlightSegment;

// The gate every compliance check passes: true at most once per 10 s per
// aircraft and check; next is the aircraft's own check time.
bool ATCCheckGate(float& next, float now);
// Re-issues the altitude clearance of an aircraft that is off it and not
// correcting; true when it did.
bool ATCMonitorAltitude(ATCController* controller, ATCAircraft& aircraft, float now);
// Adds a speed phrase to phrases for an aircraft outside its speed limits
// that is not correcting; true when it did.
bool ATCMonitorSpeed(ATCAircraft& aircraft, float now, std::string& phrases);
// On course: heading along the leg and within max_nm of it, or turned
// back toward it. An aircraft between course checks is on course.
bool ATCIsAircraftOnCourse(ATCAircraft& aircraft, float max_nm, float now);
bool ATCIsAircraftPastCurrentSegment(ATCAircraft& aircraft);

// Moves the aircraft along its route: advances it past each segment's end,
// tells it when it strays, and gives a landed aircraft its taxi to a gate.
class ATCTaskCheckCourseProgress : public ATCAircraftVerbalTask {
 public:
  ATCTaskCheckCourseProgress(ATCController* c, ATCAircraft* a, float first_run)
      : ATCAircraftVerbalTask(c, a, first_run, "InspectCourseProgressTask")
  {
  }
  float RunTask() override;
  int GetTaskPriority() const override;

 private:
  float vectors(ATCFlightSegment& s, std::string& phrases);
  void taxi(ATCFlightSegment& s);
  void runway(ATCFlightSegment& s);
};

// The delay before the next course check after a turn of angle degrees.
float ATCTurnDelaySec(float angle);

class ATCTaskCheckBasicCompliance : public ATCAircraftVerbalTask {
 public:
  ATCTaskCheckBasicCompliance(ATCController* c, ATCAircraft* a, float first_run)
      : ATCAircraftVerbalTask(c, a, first_run, "CheckBasicCompliance")
  {
  }
  float RunTask() override;
  int GetTaskPriority() const override;
};

class ATCTaskCheckForInAirHandoff : public ATCAircraftVerbalTask {
 public:
  ATCTaskCheckForInAirHandoff(ATCController* c, ATCAircraft* a, float first_run)
      : ATCAircraftVerbalTask(c, a, first_run, "CheckForInAirHandoffTask")
  {
  }
  float RunTask() override;
  int GetTaskPriority() const override;
};

// The speaking controller tells the aircraft whom to contact.
class ATCTaskVerballyHandoff : public ATCAircraftVerbalTask {
 public:
  ATCTaskVerballyHandoff(ATCController* target, ATCController* speaker, ATCAircraft* a, float first_run)
      : ATCAircraftVerbalTask(speaker, a, first_run, "ExecuteContactNagFavor"), targetController(target)
  {
  }
  float RunTask() override;
  int GetTaskPriority() const override { return atc_task_priority::verbally_handoff; }

  ATCController* targetController;
};

class ATCTaskCheckForContactNag : public ATCAircraftVerbalTask {
 public:
  ATCTaskCheckForContactNag(ATCController* c, ATCAircraft* a, float first_run)
      : ATCAircraftVerbalTask(c, a, first_run, "CheckForContactNag")
  {
  }
  float RunTask() override;
  int GetTaskPriority() const override { return atc_task_priority::contact_nag; }
};

class ATCTaskCheckForReadbackNag : public ATCAircraftVerbalTask {
 public:
  ATCTaskCheckForReadbackNag(ATCController* c, ATCAircraft* a, float first_run)
      : ATCAircraftVerbalTask(c, a, first_run, "CheckForReadbackNag")
  {
  }
  float RunTask() override;
  int GetTaskPriority() const override;
};

class ATCTaskCheckSquawkCodeNag : public ATCAircraftVerbalTask {
 public:
  ATCTaskCheckSquawkCodeNag(ATCController* c, ATCAircraft* a, float first_run)
      : ATCAircraftVerbalTask(c, a, first_run, "CheckSquawkCodeNag")
  {
  }
  float RunTask() override;
  int GetTaskPriority() const override;
};
