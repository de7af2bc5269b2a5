#pragma once
// The families of hold actions that CMND_register_hold_actions registers,
// and what they share.
#include <functional>
#include <string>

#include "cmnd/cmnd.h"

void register_hold_flight_controls();
void register_hold_autopilot();
void register_hold_instruments();

// Gives the built-in command at path its hold action.
void on_hold(const std::string& path, std::function<void()> action);

// How far a control moving at rate units per second goes in this frame of
// the hold, with the hold's acceleration.
inline float hold_move(float rate) { return rate * cmnd.hold_step; }

// The seconds the three autopilot-disconnect commands have been held in
// all, over the whole run; the "DISC" message goes out when it passes 2.
extern float cmnd_disconnect_time;
