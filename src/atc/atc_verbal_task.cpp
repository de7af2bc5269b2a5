/*
 * Supplies the answers shared by tasks about one aircraft: whether they may run, whether they need
 * the frequency, the silence to wait for and their priority.
 */
#include "atc/atc_verbal_task.h"

#include <cstdlib>

#include "atc/atc_aircraft.h"
#include "atc/atc_globals.h"
#include "atc/atc_controller_link.h"

namespace {
constexpr float two_to_the_31 = 2147483648.0f;
}  // namespace

float ATCTaskRadioSilence() { return 2.0f + 2.0f * (static_cast<float>(std::rand()) / two_to_the_31); }

bool ATCAircraftVerbalTask::ReadyToRun() { return aircraft != nullptr && aircraft->checkin_due == 0.0f; }

bool ATCAircraftVerbalTask::RequiresRadio()
{
  // Without a link the role is taken as 0; roles outside delivery to tower need the radio only for
  // gP0Aircraft.
  const int role = gATCControllerLink != nullptr ? gATCControllerLink->GetRole(controller) : 0;
  if (role >= atc_link_role_delivery && role <= atc_link_role_tower) return true;
  return aircraft == gP0Aircraft;
}

float ATCAircraftVerbalTask::RadioSilenceRequired() { return ATCTaskRadioSilence(); }

int ATCAircraftVerbalTask::PriorityFor(int user, int other) const { return aircraft == gP0Aircraft ? user : other; }
