#include "hwr_undo.h"

#include <deque>
#include <optional>
#include <string>
#include <utility>

#include "panel_editor/zav_panel_cmnds.h"
#include "veh/veh.h"

namespace {

constexpr std::size_t max_undo_steps = 40;

// What an undo step gives back: the plain values of the design in slot 0,
// which every parameter screen edits.
struct undo_record {
  std::string name;
  veh_plain_block design;
  panel_undo_state panel;  // the instrument records, in the panel windows
};

struct undo_state {
  std::deque<undo_record> undo, redo;
  std::optional<undo_record> in_progress;
};

undo_state& history()
{
  static undo_state state;
  return state;
}

veh_plain_block& edited() { return veh[0]; }

undo_record snapshot(const std::string& name)
{
  undo_record r{name, edited(), {}};
  panel_saveundo(r.panel);
  return r;
}

void put_back(const undo_record& r)
{
  edited() = r.design;
  panel_restoreundo(r.panel);
}

// Moves the newest record of from back into the design, keeping the
// present state on to under the same name.
void step(std::deque<undo_record>& from, std::deque<undo_record>& to)
{
  if (from.empty() || veh.empty()) return;
  undo_record back = std::move(from.back());
  from.pop_back();
  to.push_back(snapshot(back.name));
  put_back(back);
}

}  // namespace

void UNDO_BeginCommand(const char* name)
{
  if (veh.empty()) return;
  history().in_progress = snapshot(name != nullptr ? name : "");
}

void UNDO_CompleteCommand()
{
  undo_state& h = history();
  if (h.in_progress) h.undo.push_back(std::move(*h.in_progress));
  h.in_progress.reset();
  h.redo.clear();
  while (h.undo.size() > max_undo_steps) h.undo.pop_front();
}

int UNDO_command_in_progress() { return history().in_progress ? 1 : 0; }

void UNDO_AbortCommand()
{
  undo_state& h = history();
  if (h.in_progress && !veh.empty()) put_back(*h.in_progress);
  h.in_progress.reset();
}

void UNDO_Undo() { step(history().undo, history().redo); }
void UNDO_Redo() { step(history().redo, history().undo); }

void UNDO_PurgeUndo()
{
  history().undo.clear();
  history().redo.clear();
}

int UNDO_undo_count() { return static_cast<int>(history().undo.size()); }
int UNDO_redo_count() { return static_cast<int>(history().redo.size()); }
