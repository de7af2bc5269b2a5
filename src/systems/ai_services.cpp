/*
 * Passes the computer pilot's fuel requests on to the aircraft's fuel object and returns the
 * shared autopilot to its basic roll and pitch modes with nothing armed.
 */
#include "fm/flt.h"
#include "systems/ai_pilot.h"
#include "systems/otto.h"

namespace {
constexpr int fuel_all_tanks = -9;
}

float ai_fuel_on_board(const flt_class& f) { return f.fuel.m_fuel_now_tot(fuel_all_tanks); }

void ai_keep_half_fuel(flt_class& f) { f.fuel.fuel_plane(0.5f); }

void ai_switch_user_autopilot_off()
{
  // Skipped when the mode is already 0; everything below is reset regardless.
  if (otto.autopilot_mode != 0) otto.change_level(0);
  otto.disconnect_time = -999.0f;
  otto.disconnect_count = 0;
  otto.set_mode(ott_rol);
  otto.set_mode(ott_pit);
  otto.flight_director_pitch = 0.0f;
  otto.flight_director_roll = 0.0f;
  otto.hnav_armed = 0;
  otto.altitude_hold_armed = 0;
  otto.vnav_armed = 0;
  otto.approach_armed = 0;
  otto.backcourse_on = 0;
  otto.fms_on = 0;
  otto.control_wheel_steering = 0;
  otto.vnav_arm_time = 0.0f;
}
