#include "plugins/zvpm_host_calls.h"

#include "plugins/zvpm_bridge.h"
#include "plugins/zvpm_loader.h"

zvpm_planes_to_handle_f zvpmGetNumberPlanesToHandle = nullptr;

int ZVPGetNumberPlanesToHandle(int count, int)
{
  if (!zvpmGetNumberPlanesToHandle) return count;
  const int answer = zvpmGetNumberPlanesToHandle(count);
  // The user's aircraft is always the simulator's own.
  if (answer <= 0) return 1;
  return answer > count ? count : answer;
}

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
