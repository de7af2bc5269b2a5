#pragma once
// Calls from the simulator's frame, views, aircraft loading and shut-down
// into the plug-in manager, each with the no-plug-in answer when the
// manager lacks the hook.
#include "plugins/zvpm_bridge.h"
#include <string>

// The number of aircraft slots, from 0 up, the simulator flies itself out
// of `count` in use: `count` without a manager, else the manager's answer
// kept within 1..count. Safe from the flight-model workers.
int ZVPGetNumberPlanesToHandle(int count, int unused);
// Offers the camera to the plug-ins; 0 when one placed it (the seven values
// are then its), 1 to let the simulator place it.
int ZVPCameraHook(double* x, double* y, double* z, double* pitch, double* heading, double* roll,
                  double* zoom_factor);
// Lets the manager rewrite the aircraft file path (relative to the install
// folder) that slot is about to load. A rewritten path outside the install
// folder is refused with a line in "Log.txt" and the path kept.
void ZVPUpdatePlaneNameAndPath(int slot, std::string& path);
// Stops the manager when it is bound, then closes both libraries.
void ZVPShutdownPlugins();
