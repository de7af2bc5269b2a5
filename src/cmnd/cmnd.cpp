/*
 * Stores commands as index-aligned vectors and runs them by index. The constructor loads the
 * program's table and then its aliases; later additions go through the same append step, which
 * keeps the vectors the same length. Name lookups use two maps guarded by lookup_lock, while
 * listing, completion and running read the vectors without it and so belong on the main thread. A
 * press, hold or release first updates the shared hold clock or the held count, then passes
 * through run_phase, which places the built-in action between two calls of the plug-in hook.
 */
#include "cmnd/cmnd.h"

#include <algorithm>
#include <mutex>
#include <sstream>
#include <unordered_set>

#include "cmnd/app_command_table.h"
#include "plugins/zvpm_command_hook.h"
#include "sim/xtim.h"

// Built during static initialisation from a constant-initialised table, so it does not depend on
// the order in which source files are initialised. A static initialiser in another file has no
// such guarantee that this object already exists.
cmnd_class cmnd;

namespace {

// The entry append writes into names. The constructor overwrites it for the table's commands, so
// it stays only on commands added afterwards.
constexpr const char* added_cmd_name = "DYNAMIC";

// Folds the letters A to Z only, without consulting the locale; any other byte, including those of
// multi-byte characters, passes through unchanged.
char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Works on its own copy, so the caller's string keeps its case.
std::string lowered(std::string s)
{
  std::transform(s.begin(), s.end(), s.begin(), lower);
  return s;
}

}  // namespace

float CMND_hold_multiplier(float held_sec) { return std::clamp(1.0f + 3.0f * (held_sec - 1.0f), 1.0f, 4.0f); }

// Fills the empty registry so that row i of the table becomes command i. It calls append without
// the lock, since no other thread can be using an object still under construction.
cmnd_class::cmnd_class()
{
  const app_command_table& table = APP_command_table();
  const auto n = static_cast<size_t>(table.count);
  names.reserve(n);
  paths.reserve(n);
  descriptions.reserve(n);
  flags.reserve(n);
  held_count.reserve(n);
  actions.reserve(n);
  // Twice the table size leaves room for as many added commands again before the map has to
  // rehash.
  first_index.reserve(n * 2);
  for (size_t i = 0; i < n; ++i) {
    const default_command_rec& r = table.commands[i];
    // Must come before the next two lines: append creates entry i in every vector, with a default
    // name and flags that those lines then replace.
    append(r.path, r.description);
    names[i] = r.name;
    flags[i] = r.flags;
  }
  // Aliases go in after the commands they point to. When an old name occurs twice in the list, the
  // later row wins, and the index is stored without a range check.
  for (int i = 0; i < table.alias_count; ++i) alias_cmd(table.aliases[i].old_name, table.aliases[i].index);
}

// Expects the caller to hold lookup_lock, shared or exclusive, because it takes none itself. On
// failure it returns false and leaves index as it was.
bool cmnd_class::find(const std::string& name, int32_t& index) const
{
  // Aliases are tried first, so an alias spelt like an existing path hides that path from every
  // lookup by name.
  if (const auto a = aliases.find(name); a != aliases.end()) {
    index = a->second;
    return true;
  }
  if (const auto p = first_index.find(name); p != first_index.end()) {
    index = p->second;
    return true;
  }
  return false;
}

int32_t cmnd_class::get_cmnd_by_name(const std::string& name) const
{
  // A shared lock lets several threads look names up at once while keeping out a thread that is
  // changing either map.
  std::shared_lock lock(lookup_lock);
  int32_t index = 0;
  return find(name, index) ? index : 0;
}

void cmnd_class::alias_cmd(const std::string& old_name, int32_t index)
{
  // Exclusive, because inserting may rebalance the map that other threads are searching.
  std::unique_lock lock(lookup_lock);
  aliases.insert_or_assign(old_name, index);
}

// The one place where a command comes into being. Every index-aligned vector must grow by exactly
// one entry here; a new per-command vector needs its own push in this function, or indexes stop
// matching. After construction the caller must hold lookup_lock exclusively, since first_index
// changes too.
int32_t cmnd_class::append(const std::string& path, const std::string& description)
{
  // The size before the push is the new index: with 933 commands stored, numbered 0 to 932, the
  // next one becomes 933.
  const auto index = static_cast<int32_t>(paths.size());
  names.emplace_back(added_cmd_name);
  paths.push_back(path);
  descriptions.push_back(description);
  flags.push_back(cmnd_flag_always);
  held_count.push_back(0);
  // Starts with all three phases empty. Growing this vector can move the stored actions, which
  // matters when an action that is running adds a command.
  actions.emplace_back();
  // A later command of the same path is stored but never found.
  first_index.try_emplace(path, index);
  return index;
}

int32_t cmnd_class::add_cmd(const std::string& path, const std::string& description)
{
  // Taken here and not in append, because find_or_add calls append with the lock already held and
  // a shared_mutex cannot be locked twice by one thread.
  std::unique_lock lock(lookup_lock);
  return append(path, description);
}

int32_t cmnd_class::find_or_add(const std::string& path, const std::string& description)
{
  // Held exclusively from the search to the append, so no other change can slip in between and
  // create the same path twice. The private find is used because get_cmnd_by_name would try to
  // lock the same mutex again.
  std::unique_lock lock(lookup_lock);
  int32_t index = 0;
  return find(path, index) ? index : append(path, description);
}

// Compares the prefix as plain text, so a folder should be given with its trailing slash: "sim/"
// yields entries such as "none/" and "operation/", whereas "sim/engines" without the slash yields
// just "/". Aliases are not listed. The prefix must not be an element of out, which is cleared
// before the prefix is read.
void cmnd_class::get_cmds_in_path(const std::string& prefix, std::vector<std::string>& out) const
{
  out.clear();
  std::unordered_set<std::string> listed;
  for (const std::string& p : paths) {
    // A path equal to the prefix is skipped as well, since nothing would be left of it to list.
    if (p.size() <= prefix.size() || p.compare(0, prefix.size(), prefix) != 0) continue;
    // Searches from the end of the prefix, so only the next level is cut out. For prefix "sim/"
    // and path "sim/none/none" the slash is at 8 and the length is 8 + 1 - 4 = 5, giving "none/";
    // with no further slash the rest is a command name and is taken whole.
    const size_t slash = p.find('/', prefix.size());
    std::string entry = slash == std::string::npos ? p.substr(prefix.size())
                                                   : p.substr(prefix.size(), slash + 1 - prefix.size());
    // The set stores its own copy, so entry can still be moved into out. It only answers whether
    // an entry was seen before; out itself keeps the order.
    if (listed.insert(entry).second) out.push_back(std::move(entry));
  }
}

// Words may match anywhere in the path and in any order: "toggle gear" finds
// "sim/flight_controls/landing_gear_toggle". Only paths are searched, not descriptions or aliases.
void cmnd_class::get_cmnds_by_filter(const std::string& filter, std::vector<std::string>& out) const
{
  std::vector<std::string> words;
  std::istringstream in(lowered(filter));
  // Extraction skips runs of blanks, so no empty word arises. A blank filter gives no words at
  // all, and the test below then accepts every path.
  for (std::string w; in >> w;) words.push_back(std::move(w));

  out.clear();
  for (const std::string& p : paths) {
    // Only the comparison uses the lowered copy; the result receives the path in its stored
    // spelling, which the case-sensitive lookup needs.
    const std::string path = lowered(p);
    if (std::all_of(words.begin(), words.end(),
                    [&](const std::string& w) { return path.find(w) != std::string::npos; }))
      out.push_back(p);
  }
}

// Narrows one candidate against each further match. With the built-in table, "sim/operation/q"
// matches quicktime_record_toggle and quit and becomes "sim/operation/qui". Unlike the filter
// search it is case-sensitive. A return of 1 does not mean that text is now a complete command,
// nor that it grew.
int cmnd_class::tab_complete_cmnd(std::string& text) const
{
  const std::string* candidate = nullptr;
  size_t common = 0;
  for (const std::string& p : paths) {
    if (p.size() < text.size() || p.compare(0, text.size(), text) != 0) continue;
    // The first match alone would complete in full; each later match can only shorten that. The
    // pointer into paths stays valid because nothing is added during the loop.
    if (!candidate) {
      candidate = &p;
      common = p.size();
      continue;
    }
    // Limiting the range to the smaller of common and p's length keeps both strings in bounds: the
    // candidate has at least common characters, since common starts at its length and never grows.
    const auto diff = std::mismatch(p.begin(), p.begin() + static_cast<std::ptrdiff_t>(std::min(common, p.size())),
                                    candidate->begin());
    // Never drops below the length of text, because both strings begin with it.
    common = static_cast<size_t>(diff.first - p.begin());
  }
  if (!candidate) return 0;
  text = candidate->substr(0, common);
  return 1;
}

// Replaces all three phases at once, so a phase left empty in a loses any action it had. Call it
// before the single-phase setters, not after them.
void cmnd_class::set_actions(int32_t index, cmnd_actions a)
{
  if (is_command(index)) actions[static_cast<size_t>(index)] = std::move(a);
}

void cmnd_class::set_press(int32_t index, std::function<void()> action)
{
  // The range check comes before the cast, which would turn a negative index into a huge one.
  if (is_command(index)) actions[static_cast<size_t>(index)].press = std::move(action);
}

void cmnd_class::set_hold(int32_t index, std::function<void()> action)
{
  if (is_command(index)) actions[static_cast<size_t>(index)].hold = std::move(action);
}

void cmnd_class::set_release(int32_t index, std::function<void()> action)
{
  if (is_command(index)) actions[static_cast<size_t>(index)].release = std::move(action);
}

// Clears the hold clock before the action runs, and counts the press first, so a press action
// already sees its own command as held. The clock is shared by all commands, so pressing a second
// one also restarts the acceleration of one still held.
void cmnd_class::begin_cmnd(int32_t index)
{
  if (!is_command(index)) return;
  hold_seconds = 0.0f;
  ++held_count[static_cast<size_t>(index)];
  app_press_one(index);
}

// Computes the step for this frame before the hold action runs, as that action takes its amount
// from hold_step. With a frame of 0.02 s that brings the hold to 1.5 s, the factor is 2.5 and the
// step 0.05.
void cmnd_class::continue_cmnd(int32_t index)
{
  if (!is_command(index)) return;
  const float frame = xtim.smoothed_frame_period;
  // Added first, so the multiplier already includes the current frame.
  hold_seconds += frame;
  hold_step = frame * CMND_hold_multiplier(hold_seconds);
  app_press_always(index);
}

void cmnd_class::end_cmnd(int32_t index)
{
  if (!is_command(index)) return;
  hold_seconds = 0.0f;
  // The test keeps the count from going below zero when a release arrives without a press; the
  // release action runs in that case too. It also runs on each release while another source still
  // holds the command down.
  if (held_count[static_cast<size_t>(index)] > 0) --held_count[static_cast<size_t>(index)];
  app_release_one(index);
}

// Shared body of the three phases. The member pointer selects which action to run, and down and up
// describe the phase to the hook: 1, 0 for a press, 0, 0 for a hold frame and 0, 1 for a release.
// The hook's last argument is 1 before the action and 0 after it.
int32_t cmnd_class::run_phase(int32_t index, std::function<void()> cmnd_actions::*action, int down, int up)
{
  if (!is_command(index)) return 0;
  // An answer of 0 suppresses only the built-in action; the after call below is still made.
  if (ZVPCommandHook(index, down, up, 1) != 0) {
    // A copy: the action may add commands, which moves the table.
    const std::function<void()> act = actions[static_cast<size_t>(index)].*action;
    // Calling an empty std::function throws, and a command without an action for this phase is
    // normal.
    if (act) act();
  }
  // Read after the action, which may just have set it, and cleared at once so that the next phase
  // reports to the hook again. An action that also runs another command should set the flag last,
  // otherwise the inner command's phase consumes it.
  if (skip_after_call) {
    skip_after_call = false;
    return 0;
  }
  return ZVPCommandHook(index, down, up, 0);
}

// These three run a phase directly, without touching the held count or the hold clock; begin_cmnd,
// continue_cmnd and end_cmnd do that bookkeeping first and then call them.
int32_t cmnd_class::app_press_one(int32_t index) { return run_phase(index, &cmnd_actions::press, 1, 0); }

int32_t cmnd_class::app_press_always(int32_t index) { return run_phase(index, &cmnd_actions::hold, 0, 0); }

int32_t cmnd_class::app_release_one(int32_t index) { return run_phase(index, &cmnd_actions::release, 0, 1); }
