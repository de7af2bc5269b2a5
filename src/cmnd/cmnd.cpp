#include "cmnd/cmnd.h"

#include <unordered_set>

#include "cmnd/default_commands.h"

cmnd_class cmnd;

namespace {
constexpr int32_t added_cmd_flags = 2;
}

cmnd_class::cmnd_class()
{
  const auto n = static_cast<size_t>(default_command_count);
  names.resize(n);
  paths.resize(n);
  descriptions.resize(n);
  flags.resize(n);
  held_count.assign(n, 0);
  actions.resize(n);
  for (size_t i = 0; i < n; ++i) {
    names[i] = default_commands[i].name;
    paths[i] = default_commands[i].path;
    descriptions[i] = default_commands[i].description;
    flags[i] = default_commands[i].flags;
  }
}

int32_t cmnd_class::get_cmnd_by_name(const std::string& path) const
{
  for (size_t i = 0; i < paths.size(); ++i)
    if (paths[i] == path) return static_cast<int32_t>(i);
  return 0;
}

int32_t cmnd_class::add_cmd(const std::string& path, const std::string& description)
{
  const auto index = static_cast<int32_t>(paths.size());
  names.push_back("DYNAMIC");
  paths.push_back(path);
  descriptions.push_back(description);
  flags.push_back(added_cmd_flags);
  held_count.push_back(0);
  actions.emplace_back();
  return index;
}

void cmnd_class::get_cmds_in_path(const std::string& prefix, std::vector<std::string>& out) const
{
  out.clear();
  std::unordered_set<std::string> listed;
  for (const std::string& p : paths) {
    if (p.size() <= prefix.size() || p.compare(0, prefix.size(), prefix) != 0) continue;
    const size_t slash = p.find('/', prefix.size());
    std::string entry = slash == std::string::npos ? p.substr(prefix.size())
                                                   : p.substr(prefix.size(), slash + 1 - prefix.size());
    if (listed.insert(entry).second) out.push_back(std::move(entry));
  }
}

void cmnd_class::set_actions(int32_t index, cmnd_actions a)
{
  if (index >= 0 && index < count()) actions[static_cast<size_t>(index)] = std::move(a);
}

namespace {

void run(const std::vector<cmnd_actions>& actions, int32_t index, std::function<void()> cmnd_actions::*which)
{
  if (index < 0 || static_cast<size_t>(index) >= actions.size()) return;
  // A copy: the action may add commands, which moves the table.
  const std::function<void()> action = actions[static_cast<size_t>(index)].*which;
  if (action) action();
}

}  // namespace

void cmnd_class::app_press_one(int32_t index) { run(actions, index, &cmnd_actions::press); }

void cmnd_class::app_press_always(int32_t index) { run(actions, index, &cmnd_actions::hold); }

void cmnd_class::app_release_one(int32_t index) { run(actions, index, &cmnd_actions::release); }
