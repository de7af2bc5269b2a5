#pragma once
// The registry of named commands. A command is known by its path, such as
// "sim/operation/quit", and run by its index, which never changes while the
// process runs. Index 0 is "sim/none/none", which also stands for "no such
// command".
#include <cstdint>
#include <string>
#include <vector>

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

  // Index-aligned, one entry per command.
  std::vector<std::string> names;
  std::vector<std::string> paths;
  std::vector<std::string> descriptions;
  std::vector<int32_t> flags;
  std::vector<int32_t> held_count;
};

extern cmnd_class cmnd;
