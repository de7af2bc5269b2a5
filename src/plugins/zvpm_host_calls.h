#pragma once
// Calls from the simulator's frame and shut-down into the plug-in manager.

// The manager's answer to how many of `count` aircraft slots the simulator
// moves itself; null while no manager that answers is loaded.
using zvpm_planes_to_handle_f = int (*)(int count);
extern zvpm_planes_to_handle_f zvpmGetNumberPlanesToHandle;

// The number of aircraft slots the simulator moves itself out of `count`:
// `count` without a manager, else the manager's answer kept within 1..count.
int ZVPGetNumberPlanesToHandle(int count, int flags);
// Stops the manager when it is bound, then unloads both libraries.
void ZVPShutdownPlugins();
