/*
 * Runs the controller's one-shot answers through gATCControllerLink. Every path of both RunTask
 * methods returns finished, also when there is no link, so a task that could do nothing is not
 * tried again.
 */
#include "atc/atc_request_tasks.h"

#include "atc/atc_aircraft.h"

namespace {
constexpr float finished = -1.0f;
}  // namespace

float ATCTaskAnswerRequest::RunTask()
{
  if (gATCControllerLink != nullptr) gATCControllerLink->HandleRequest(controller, request, aircraft);
  return finished;
}

int ATCTaskAnswerRequest::GetTaskPriority() const
{
  return PriorityFor(atc_task_priority::request_user, atc_task_priority::request);
}

float ATCTaskHandleRunwayChange::RunTask()
{
  if (gATCControllerLink == nullptr || aircraft == nullptr) return finished;
  switch (gATCControllerLink->GetRole(controller)) {
    case atc_link_role_ground:
    case atc_link_role_tower: gATCControllerLink->RerouteTaxi(controller, aircraft); break;
    case atc_link_role_approach:
    case atc_link_role_centre:
      // Emptying and refilling share one edit, so FinishEdit comes only after the new approach
      // segments are in place.
      aircraft->route.StartEdit();
      aircraft->route.Clear();
      gATCControllerLink->InsertApproachSegments(controller, aircraft);
      aircraft->route.FinishEdit(*aircraft);
      break;
    default: break;
  }
  return finished;
}

int ATCTaskHandleRunwayChange::GetTaskPriority() const
{
  return PriorityFor(atc_task_priority::request_user, atc_task_priority::request);
}
