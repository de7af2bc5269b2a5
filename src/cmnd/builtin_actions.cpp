/*
 * Attaches the built-in behaviour to commands already in the registry by running the registration
 * of each command family in turn; the table must be loaded first, because actions are stored by
 * command index.
 */
#include "cmnd/builtin_actions.h"

void CMND_register_builtin_actions()
{
  // Release and hold actions go in before the press ones. The registry keeps one action per phase
  // of a command, so if two families set the same phase of the same command through its setters,
  // the call further down this list wins.
  CMND_register_release_actions();
  CMND_register_hold_actions();
  CMND_register_hold_engines();
  CMND_register_press_operation();
  CMND_register_press_flight_controls();
  CMND_register_press_engines();
  CMND_register_press_systems();
  CMND_register_press_autopilot();
  CMND_register_press_radios();
  CMND_register_press_gps();
  CMND_register_press_weapons();
}
