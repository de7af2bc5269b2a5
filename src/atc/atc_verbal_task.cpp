#include "atc/atc_verbal_task.h"

#include "atc/atc_controller.h"

namespace {

// A task that runs once on an open frequency: the answer to a request.
class one_shot_task : public ATCVerbalTask {
 public:
  one_shot_task(ATCTaskKind kind_, ATCController* c, ATCAircraft* a, float due, ATCController* other_)
      : ATCVerbalTask(c, a, due), kind(kind_), other(other_)
  {
  }
  bool RequiresRadio() const override { return true; }
  float RunTask() override
  {
    switch (kind) {
      case ATCTaskVerballyHandoff_kind: controller->VerballyHandoff(aircraft, other); break;
      case ATCTaskRequestIFRClearance_kind: controller->HandleClearanceRequest(aircraft); break;
      case ATCTaskRequestTaxiDep_kind: controller->HandleTaxiDepRequest(aircraft); break;
      case ATCTaskHandleCheckin_kind: controller->PostHandoffCheckin(aircraft); break;
      case ATCTaskRequestVisAppClearance_kind: controller->HandleVisAppRequest(aircraft); break;
      default: break;
    }
    return -1.0f;
  }

 private:
  ATCTaskKind kind;
  ATCController* other;
};

ATCVerbalTask* make_request_task(ATCTaskKind kind, ATCController* c, ATCAircraft* a, float due, ATCController* other)
{
  switch (kind) {
    case ATCTaskVerballyHandoff_kind:
    case ATCTaskRequestIFRClearance_kind:
    case ATCTaskRequestTaxiDep_kind:
    case ATCTaskHandleCheckin_kind:
    case ATCTaskRequestVisAppClearance_kind: return new one_shot_task(kind, c, a, due, other);
    default: return nullptr;
  }
}

}  // namespace

ATCTaskMaker gATCTaskMaker = make_request_task;
