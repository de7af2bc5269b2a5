/*
 * Loads the plug-ins from the install folder, takes them through start and enable, and unwinds
 * them at shut-down. The one plugin_host instance also holds the callback lists that the hook
 * entry points walk. Those lists point into the loaded libraries, so they must be emptied before
 * the libraries are closed.
 */
#include "plugin_host.h"

#include <dlfcn.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace {

// Appended to the install folder as it stands, so that path must end in a slash.
const char* const plugin_folder = "Resources/plugins/";
// The manager and widget libraries share the folder; they are not plug-ins.
const char* const own_libraries[] = {"ZVPM.so", "ZVWidgets.so"};

template <class F>
F entry(void* library, const char* name)
{
  return reinterpret_cast<F>(dlsym(library, name));
}

std::vector<std::string> plugin_files(const std::string& folder)
{
  std::vector<std::string> files;
  // With the error code, a folder that cannot be opened yields an empty list instead of an
  // exception.
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(folder, ec)) {
    const std::string name = e.path().filename().string();
    if (!e.is_regular_file(ec) || e.path().extension() != ".so") continue;
    if (std::find(std::begin(own_libraries), std::end(own_libraries), name) != std::end(own_libraries)) continue;
    files.push_back(name);
  }
  // Directory order is unspecified; sorting makes the load order, and so the plug-in numbers,
  // repeatable.
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace

void plugin_host::log(const std::string& line) const
{
  if (hooks && hooks->debug_string) hooks->debug_string((line + "\n").c_str());
}

void plugin_host::start_all(const std::string& install_folder)
{
  const std::string folder = install_folder + plugin_folder;
  for (const std::string& file : plugin_files(folder)) {
    // RTLD_NOW makes an unresolved function fail here rather than at its first call, and
    // RTLD_LOCAL keeps one plug-in's symbols from serving later ones.
    void* library = dlopen((folder + file).c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) {
      const char* why = dlerror();
      log("Plugin error: could not load the plugin " + file + ": " + (why ? why : "unknown error"));
      continue;
    }
    const auto start = entry<zvpm_plugin_start_f>(library, "ZVPluginStart");
    loaded_plugin p;
    p.library = library;
    p.file = file;
    p.stop = entry<zvpm_plugin_stop_f>(library, "ZVPluginStop");
    p.enable = entry<zvpm_plugin_enable_f>(library, "ZVPluginEnable");
    p.disable = entry<zvpm_plugin_disable_f>(library, "ZVPluginDisable");
    p.receive = entry<zvpm_plugin_receive_message_f>(library, "ZVPluginReceiveMessage");
    if (!start || !p.stop || !p.enable || !p.disable || !p.receive) {
      log("Plugin error: the plugin " + file + " lacks one of its five entry points and was not loaded.");
      dlclose(library);
      continue;
    }
    char name[zvpm_plugin_text_chars] = {}, signature[zvpm_plugin_text_chars] = {},
         description[zvpm_plugin_text_chars] = {};
    if (!start(name, signature, description)) {
      log("Plugin error: the plugin " + file + " declined to start.");
      dlclose(library);
      continue;
    }
    // Ends the text even if the plug-in filled all 256 characters.
    name[zvpm_plugin_text_chars - 1] = signature[zvpm_plugin_text_chars - 1] = '\0';
    p.name = name;
    p.signature = signature;
    log("Loaded plugin " + file + ": " + p.name + " (" + p.signature + ")");
    plugins.push_back(std::move(p));
  }
  // Enabling waits until every plug-in has started, so each can already find the others by
  // signature. One that answers 0 stays loaded; stop_all then skips its disable but still calls
  // its stop.
  for (loaded_plugin& p : plugins) p.enabled = p.enable() != 0;
}

void plugin_host::stop_all()
{
  for (auto it = plugins.rbegin(); it != plugins.rend(); ++it)
    if (it->enabled) it->disable();
  for (auto it = plugins.rbegin(); it != plugins.rend(); ++it) it->stop();
  forget_callbacks();
  for (auto it = plugins.rbegin(); it != plugins.rend(); ++it) dlclose(it->library);
  plugins.clear();
}

void plugin_host::forget_callbacks()
{
  draws.clear();
  events.clear();
  menus.clear();
  mice.clear();
  wheels.clear();
  keys.clear();
  cursors.clear();
  checks.clear();
  enables.clear();
  camera = {nullptr, nullptr};
  mouse_owner = {nullptr, nullptr};
}

plugin_host& the_plugin_host()
{
  static plugin_host host;
  return host;
}
