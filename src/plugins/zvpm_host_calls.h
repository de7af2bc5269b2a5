#pragma once
// Calls from the simulator's frame and shut-down into the plug-in manager.

// The number of aircraft slots the simulator moves itself out of `count`.
int ZVPGetNumberPlanesToHandle(int count, int flags);
// Stops the manager when it is bound, then unloads both libraries.
void ZVPShutdownPlugins();
