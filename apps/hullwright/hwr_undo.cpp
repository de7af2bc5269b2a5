#include "hwr_undo.h"

#include <cstring>
#include <utility>

namespace {

constexpr std::size_t max_undo_steps = 40;

struct undo_state {
  std::vector<xundo_t> undo, redo;
  xundo_t command;
  bool in_progress = false;
};

undo_state& history()
{
  static undo_state state;
  return state;
}

// Moves the newest record of from back into the design, keeping the
// present state on to under the same name.
void step(std::vector<xundo_t>& from, std::vector<xundo_t>& to)
{
  if (from.empty()) return;
  xundo_t now;
  now.cmd_name = from.back().cmd_name;
  APP_saveundo(&now);
  to.push_back(std::move(now));
  APP_restoreundo(&from.back());
  from.pop_back();
}

bool newest(const std::vector<xundo_t>& stack, char* name)
{
  if (stack.empty()) return false;
  if (name != nullptr) std::strcpy(name, stack.back().cmd_name.c_str());
  return true;
}

}  // namespace

void UNDO_BeginCommand(const char* name)
{
  undo_state& h = history();
  h.command.cmd_name = name != nullptr ? name : "";
  APP_saveundo(&h.command);
  h.in_progress = true;
}

void UNDO_CompleteCommand()
{
  undo_state& h = history();
  if (h.in_progress) h.undo.push_back(h.command);
  h.redo.clear();
  h.in_progress = false;
  if (h.undo.size() > max_undo_steps)
    h.undo.erase(h.undo.begin(), h.undo.begin() + static_cast<std::ptrdiff_t>(h.undo.size() - max_undo_steps));
}

void UNDO_AbortCommand()
{
  undo_state& h = history();
  if (h.in_progress) APP_restoreundo(&h.command);
  h.in_progress = false;
}

bool UNDO_CommandInProgress() { return history().in_progress; }
void UNDO_Undo() { step(history().undo, history().redo); }
void UNDO_Redo() { step(history().redo, history().undo); }
bool UNDO_HasUndo(char* name) { return newest(history().undo, name); }
bool UNDO_HasRedo(char* name) { return newest(history().redo, name); }

void UNDO_PurgeUndo()
{
  history().undo.clear();
  history().redo.clear();
}

int UNDO_undo_count() { return static_cast<int>(history().undo.size()); }
int UNDO_redo_count() { return static_cast<int>(history().redo.size()); }
