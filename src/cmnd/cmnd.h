#pragma once
// The registry of named commands. A command is known by its path, such as
// "sim/operation/quit", and run by its index, which never changes while the
// process runs. Index 0 is "sim/none/none", which also stands for "no such
// command".
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// What a command does when pressed, each frame while held, and when
// released; an empty action does nothing.
struct cmnd_actions {
  std::function<void()> press;
  std::function<void()> hold;
  std::function<void()> release;
};

class cmnd_class {
 public:
  cmnd_class();

  // The index of the command with exactly this path, or 0.
  int32_t get_cmnd_by_name(const std::string& path) const;

  // Appends a command with no built-in action and returns its index.
  int32_t add_cmd(const std::string& path, const std::string& description);

  // Replaces out with the next level of the command tree under the prefix,
  // in order of first appearance: a folder entry keeps its trailing "/".
  void get_cmds_in_path(const std::string& prefix, std::vector<std::string>& out) const;

  int count() const { return static_cast<int>(paths.size()); }

  // Gives the command at index its actions; an index out of range is
  // ignored.
  void set_actions(int32_t index, cmnd_actions a);
  // Run the command's press, hold or release action; an index out of
  // range does nothing.
  void app_press_one(int32_t index);
  void app_press_always(int32_t index);
  void app_release_one(int32_t index);

  // Seconds the current command has been held; 0 before a single press.
  float hold_time = 0.0f;
  // What a hold action applies in this frame.
  float hold_step = 0.0f;

  // Index-aligned, one entry per command.
  std::vector<std::string> names;
  std::vector<std::string> paths;
  std::vector<std::string> descriptions;
  std::vector<int32_t> flags;
  std::vector<int32_t> held_count;  // the press count per command
  std::vector<cmnd_actions> actions;
};

extern cmnd_class cmnd;
