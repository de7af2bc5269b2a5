#pragma once
// The one-shot tasks that carry a controller's answer to a pilot's request,
// to a check-in after a hand-off, and to a change of runways: each runs
// once, in turn with the controller's other tasks, and is deleted.
#include "atc/atc_controller_link.h"
#include "atc/atc_verbal_task.h"

// A request answered by the controller's handling of it.
class ATCTaskAnswerRequest : public ATCAircraftVerbalTask {
 public:
  ATCTaskAnswerRequest(ATCController* c, ATCAircraft* a, float first_run, const char* name_, ATCPilotRequest request_)
      : ATCAircraftVerbalTask(c, a, first_run, name_), request(request_)
  {
  }
  float RunTask() override;
  int GetTaskPriority() const override;

  ATCPilotRequest request;
};

class ATCTaskRequestIFRClearance : public ATCTaskAnswerRequest {
 public:
  ATCTaskRequestIFRClearance(ATCController* c, ATCAircraft* a, float first_run)
      : ATCTaskAnswerRequest(c, a, first_run, "RequestIFRClearance", atc_req_ifr_clearance)
  {
  }
};

class ATCTaskRequestTaxiDep : public ATCTaskAnswerRequest {
 public:
  ATCTaskRequestTaxiDep(ATCController* c, ATCAircraft* a, float first_run)
      : ATCTaskAnswerRequest(c, a, first_run, "RequestTaxiDep", atc_req_taxi_dep)
  {
  }
};

class ATCTaskRequestVisAppClearance : public ATCTaskAnswerRequest {
 public:
  ATCTaskRequestVisAppClearance(ATCController* c, ATCAircraft* a, float first_run)
      : ATCTaskAnswerRequest(c, a, first_run, "RequestVisAppClearance", atc_req_vis_app)
  {
  }
};

class ATCTaskHandleCheckin : public ATCTaskAnswerRequest {
 public:
  ATCTaskHandleCheckin(ATCController* c, ATCAircraft* a, float first_run)
      : ATCTaskAnswerRequest(c, a, first_run, "HandleCheckin", atc_req_checkin)
  {
  }
};

// The aircraft's runway was taken away: ground and tower re-plan its taxi,
// approach and centre give it a fresh approach.
class ATCTaskHandleRunwayChange : public ATCAircraftVerbalTask {
 public:
  ATCTaskHandleRunwayChange(ATCController* c, ATCAircraft* a, float first_run)
      : ATCAircraftVerbalTask(c, a, first_run, "HandleRunwayChange")
  {
  }
  float RunTask() override;
  int GetTaskPriority() const override;
};
