#include "plugins/zvpm_host_calls.h"

#include "plugins/zvpm_bridge.h"
#include "plugins/zvpm_loader.h"

// The manager offers no way yet to take aircraft over, so the simulator
// moves all of them.
int ZVPGetNumberPlanesToHandle(int count, int) { return count; }

void ZVPShutdownPlugins()
{
  if (zvpmShutdownPlugins) zvpmShutdownPlugins();
  zvpmShutdownPlugins = nullptr;
  zvpmInitializePlugins = nullptr;
  zvpmEventHook = nullptr;
  ZVUnloadDLL(zvpmDLL);
  zvpmDLL = nullptr;
  ZVUnloadDLL(widgetDLL);
  widgetDLL = nullptr;
}
