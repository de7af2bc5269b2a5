#pragma once
// The registry of named commands. A command is known by its path, such as
// "sim/operation/quit", and run by its index, which never changes while the
// process runs: the built-in commands hold 0 to 932 in table order, added
// ones follow. Index 0 is "sim/none/none", which also stands for "no such
// command".
#include <cstdint>
#include <functional>
#include <map>
#include <shared_mutex>
#include <string>
#include <unordered_map>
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
  cmnd_class(const cmnd_class&) = delete;
  cmnd_class& operator=(const cmnd_class&) = delete;

  // The index of an old name or of the lowest command with exactly this
  // path, else 0. Safe on worker threads while the main thread adds.
  int32_t get_cmnd_by_name(const std::string& name) const;

  // Makes old_name resolve to index, replacing an earlier entry.
  void alias_cmd(const std::string& old_name, int32_t index);

  // Appends a command with no built-in action and returns its index; an
  // existing path is not looked for.
  int32_t add_cmd(const std::string& path, const std::string& description);

  // The command a name already resolves to (also "sim/none/none" itself),
  // else a new command added with the description. For code that gives a
  // built-in command its action, so the action lands on the table's index.
  int32_t find_or_add(const std::string& path, const std::string& description);

  // Replaces out with the next level of the command tree under the prefix,
  // in order of first appearance: a folder entry keeps its trailing "/".
  void get_cmds_in_path(const std::string& prefix, std::vector<std::string>& out) const;

  // Replaces out with every path, in index order, that holds each blank-
  // separated word of the filter, ignoring letter case.
  void get_cmnds_by_filter(const std::string& filter, std::vector<std::string>& out) const;

  // Extends text to the longest beginning shared by all paths that begin
  // with it; 1 when any path did, else 0 with text unchanged.
  int tab_complete_cmnd(std::string& text) const;

  int count() const { return static_cast<int>(paths.size()); }

  // Gives the command at index its built-in actions; an index out of range
  // is ignored.
  void set_actions(int32_t index, cmnd_actions a);
  // Give one phase its action, leaving the other phases as they are, so
  // that each family of actions can be registered on its own.
  void set_press(int32_t index, std::function<void()> action);
  void set_hold(int32_t index, std::function<void()> action);
  void set_release(int32_t index, std::function<void()> action);

  // Set by the few press actions that return without telling the plug-in
  // hook afterwards; the phase handler then returns 0 and clears it.
  bool skip_after_call = false;

  // What every source of commands calls: a press, once per frame while
  // held, and a release. Indexes the registry did not hand out do nothing.
  void begin_cmnd(int32_t index);
  void continue_cmnd(int32_t index);
  void end_cmnd(int32_t index);

  // One phase of a command between the plug-in hook's before and after
  // calls; the built-in action runs unless the before call answers 0.
  // Returns the after call's answer.
  int32_t app_press_one(int32_t index);
  int32_t app_press_always(int32_t index);
  int32_t app_release_one(int32_t index);

  // Seconds the current hold has lasted; any press or release restarts it.
  float hold_seconds = 0.0f;
  // The accelerated frame time a hold action applies in this frame.
  float hold_step = 0.0f;

  // Index-aligned, one entry per command.
  std::vector<std::string> names;
  std::vector<std::string> paths;
  std::vector<std::string> descriptions;
  std::vector<int32_t> flags;
  std::vector<int32_t> held_count;  // how many sources hold it down
  std::map<std::string, int32_t, std::less<>> aliases;

 private:
  bool is_command(int32_t index) const { return index >= 0 && index < count(); }
  bool find(const std::string& name, int32_t& index) const;
  int32_t append(const std::string& path, const std::string& description);
  int32_t run_phase(int32_t index, std::function<void()> cmnd_actions::*action, int down, int up);

  std::vector<cmnd_actions> actions;
  // Path to its lowest index, so a lookup is not a walk of every path.
  std::unordered_map<std::string, int32_t> first_index;
  // Lookups come from worker threads too; additions happen on the main
  // thread only, which alone touches the vectors.
  mutable std::shared_mutex lookup_lock;
};

extern cmnd_class cmnd;

// The factor by which a hold action's step grows with the seconds held:
// 1 for the first second, then linearly up to 4 at two seconds.
float CMND_hold_multiplier(float held_sec);
