// The test plug-in, copied into the install's plug-in folder while a run
// lasts; it writes what it saw to "Output/sample_plugin.txt".
#pragma once

#include <filesystem>
#include <string>

#include "e2e/program_runner.h"

inline const std::string plugin_copy = install_dir + "Resources/plugins/sample_plugin.so";
inline const std::string plugin_notes = install_dir + "Output/sample_plugin.txt";
// Orders for the plug-in, one a line (see the plug-in's source).
inline const std::string plugin_orders = install_dir + "Output/sample_plugin_in.txt";

class installed_plugin {
 public:
  installed_plugin()
  {
    std::filesystem::remove(plugin_notes);
    std::filesystem::remove(plugin_orders);
    // A copy a killed run left behind may be a hard link shared with the
    // other lanes' install folders: unlink it rather than write through it.
    std::filesystem::remove(plugin_copy);
    std::filesystem::copy_file(ZV_SAMPLE_PLUGIN, plugin_copy);
  }
  ~installed_plugin()
  {
    std::filesystem::remove(plugin_copy);
    std::filesystem::remove(plugin_orders);
    std::filesystem::remove(install_dir + "Output/sample_plugin.obj");
  }
  installed_plugin(const installed_plugin&) = delete;
  installed_plugin& operator=(const installed_plugin&) = delete;
};
