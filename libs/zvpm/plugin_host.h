#pragma once
// The manager's list of loaded plug-ins and the callbacks they registered.
// Main thread only, except planes_to_handle, which keeps no state.
#include <string>
#include <vector>

#include "zvpm_plugin.h"

struct loaded_plugin {
  void* library = nullptr;
  std::string file;
  std::string name;
  std::string signature;
  zvpm_plugin_stop_f stop = nullptr;
  zvpm_plugin_enable_f enable = nullptr;
  zvpm_plugin_disable_f disable = nullptr;
  zvpm_plugin_receive_message_f receive = nullptr;
  bool enabled = false;
};

struct plugin_host {
  const zvpm_host_callbacks* hooks = nullptr;
  std::vector<loaded_plugin> plugins;
  struct draw_entry {
    int phase;
    zvpm_draw_callback_f callback;
    void* refcon;
  };
  struct event_entry {
    zvpm_event_callback_f callback;
    void* refcon;
  };
  struct menu_entry {
    zvpm_menu_handler_f handler;
    void* refcon;
  };
  template <class F>
  struct input_entry {
    F callback;
    void* refcon;
  };
  std::vector<draw_entry> draws;
  std::vector<event_entry> events;
  std::vector<menu_entry> menus;
  std::vector<input_entry<zvpm_mouse_callback_f>> mice;
  std::vector<input_entry<zvpm_wheel_callback_f>> wheels;
  std::vector<input_entry<zvpm_key_callback_f>> keys;
  std::vector<input_entry<zvpm_cursor_callback_f>> cursors;
  std::vector<input_entry<zvpm_check_menu_callback_f>> checks;
  std::vector<input_entry<zvpm_menu_enabled_callback_f>> enables;
  input_entry<zvpm_camera_callback_f> camera{nullptr, nullptr};
  // The callback that took the press in progress, sent its release.
  input_entry<zvpm_mouse_callback_f> mouse_owner{nullptr, nullptr};

  // Forgets every callback the plug-ins registered.
  void forget_callbacks();

  // Loads and starts every plug-in of folder + "Resources/plugins/".
  void start_all(const std::string& install_folder);
  void stop_all();
  void log(const std::string& line) const;
};

plugin_host& the_plugin_host();
