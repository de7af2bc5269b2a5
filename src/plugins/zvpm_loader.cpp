#include "plugins/zvpm_loader.h"

#include <dlfcn.h>

#include <cstdio>
#include <mutex>

#include "plugins/zvdatarefs.h"
#include "plugins/zvpm_bridge.h"
#include "plugins/zvpm_hooks.h"
#include "shell/alerts.h"
#include "shell/shared_constants.h"
#include "shell/shell_globals.h"

void* zvpmDLL = nullptr;
void* widgetDLL = nullptr;
const std::string ZVPMLibName = rsrc_path + "plugins/ZVPM.so";
const std::string WidgetLibName = rsrc_path + "plugins/ZVWidgets.so";
char gBuildInfoStringSim[256] = {};
char gBuildInfoStringZVPM[256] = {};

namespace {

void print_dlerror()
{
  if (const char* why = dlerror())
    std::printf("dlerror: %s\n", why);
}

// Both libraries are required: without them the program cannot go on. The
// alert names the glue source and line that users' reports have always quoted.
void* load_required(const std::string& install_folder, const std::string& name, int report_line)
{
  void* library = ZVLoadDLL((install_folder + name).c_str());
  if (!library)
    __MACIBM_alert(0, "You are missing a required plugin support file:", name,
                   "You must have all the plugin support files installed!",
                   "Please re-run the installer or updater to get this file.", t_exit,
                   "Plugins/glue/ZVPluginGlue", report_line);
  return library;
}

}  // namespace

void* ZVLoadDLL(const char* path)
{
  void* library = dlopen(path, RTLD_NOW | RTLD_GLOBAL);
  if (!library)
    print_dlerror();
  return library;
}

void* ZVFindSymbol(void* library, const char* symbol)
{
  if (!library)
    return nullptr;
  void* address = dlsym(library, symbol);
  if (!address)
    print_dlerror();
  return address;
}

void ZVUnloadDLL(void* library)
{
  if (library)
    dlclose(library);
}

void ZVPInitializePlugins(const char* install_folder)
{
  plg.disable_cockpit_object = 0;
  plg.disable_twosided_fuselage = 0;
  std::snprintf(gBuildInfoStringSim, sizeof gBuildInfoStringSim, "%s %s", __DATE__, __TIME__);

  const std::string folder = install_folder;
  zvpmDLL = load_required(folder, ZVPMLibName, 125);
  widgetDLL = load_required(folder, WidgetLibName, 135);

  // A symbol the manager lacks leaves its global as it was: a hook stays
  // null (its forwarder answers the default) and a data-reference entry
  // point keeps its stand-in, so no caller jumps through a null pointer.
  for (const zvpm_entry_point& entry : zvpm_entry_points)
    if (void* address = ZVFindSymbol(zvpmDLL, entry.symbol)) entry.bind(address);

  if (!zvpmInitializePlugins) return;
  ZVP_fill_hooks();
  ZVDataRefs_InitStaticData();
  // A manager without the register entry point still has the stand-in,
  // which takes nothing: registration is then skipped in effect.
  const int registered = ZVDataRefs_Register();
  {
    std::lock_guard<std::mutex> lock(g_log_stream_lock);
    xer << "Data references registered: " << registered << "\n";
  }

  // The manager keeps the text, so it gets a copy of its own.
  static std::string folder_text;
  folder_text = folder;
  zvpmInitializePlugins(folder_text.c_str(), &zvpmHooks, zvpmDLL);
}
