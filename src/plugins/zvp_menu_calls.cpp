/*
 * Passes plug-in requests for menus, alerts, speech, logging and data files to the simulator's own
 * services. Null texts become empty strings, except in the log call, which ignores them. The only
 * state kept here is the counter that gives each appended menu item its command code.
 */
#include "plugins/zvp_menu_calls.h"

#include <climits>
#include <string>

#include "files/paths.h"
#include "prefs/pref_class.h"
#include "prefs/scan_class.h"
#include "shell/alerts.h"
#include "shell/shell_globals.h"
#include "shell/show_init.h"
#include "sim/load_sitmov.h"
#include "sim/snap.h"
#include "sound/soun.h"
#include "ui/mbar.h"

int g_plugin_code = -1;

namespace {

constexpr int menu_place_stride = 300;
constexpr int situation_kind = 1, replay_kind = 2;
constexpr int situation_io = 14, replay_io = 15;
constexpr int situation_menu = 301, replay_menu = 304;

std::string text_of(const char* t) { return t ? t : ""; }

std::string native_path(const char* path)
{
  // The path must not be null; callers test that first.
  std::string p = path;
  set_path_to_right_dirchars(p);
  return p;
}

}  // namespace

int ZVCreateMenu(int parent_menu, int parent_item, const char* title)
{
  const int id = menu_get_unused_id();
  if (id < 0) return -1;
  const std::string t = text_of(title);
  if (t.empty()) xer_write("WARNING: a plugin has created a menu with no title.  This is illegal.\n");
  // Packs the parent's place into one number: item 2 of menu 7 is 7 * 300 + 2 = 2102, and 0 means
  // no parent. An item number of 300 or more would collide with the next menu's places.
  mbar.mbar_create_menu(id, parent_menu >= 1 ? parent_menu * menu_place_stride + parent_item : 0, t);
  return id;
}

int ZVAppendMenu(int menu, int item, const char* title, int)
{
  const int code = g_plugin_code;
  // Codes run downwards from -1. The test against INT_MIN comes before the subtraction, which
  // would otherwise overflow, and restarts the count at -1.
  g_plugin_code = code > INT_MIN && code - 1 <= 0 ? code - 1 : -1;
  mbar.mbar_append_menu_item(menu, item, code, text_of(title));
  return code;
}

void ZVSetMenuTitle(int menu, int item, const char* title, int) { mbar.mbar_rename_menu_item(menu, item, text_of(title)); }

void ZVRemoveMenuItem(int menu, int item) { mbar.mbar_remove_menu_item(menu, item); }

void ZVDestroyMenu(int menu) { mbar.mbar_nuke_menu(menu); }

void ZVDisplayModalAlert(const char* l1, const char* l2, const char* l3, const char* l4)
{
  __MACIBM_alert(0, text_of(l1), text_of(l2), text_of(l3), text_of(l4), t_warn, "From Plugins", 1);
}

void ZVDisplayInitString(const char* text) { MACIBM_show_init(text_of(text)); }

void ZVSpeakString(const char* text) { soun.SPEECH_speakstring(text_of(text), 1); }

void ZVDebugString(const char* text)
{
  if (!text) return;
  xer_write(text);
  // Flushed on every call, so the text is not left in a buffer if the plug-in then crashes.
  xer.flush();
}

int ZVLoadDataFile(int kind, const char* path)
{
  if (kind == situation_kind) return path ? load_sitmov(situation_menu, situation_io, native_path(path)) : 0;
  if (kind != replay_kind) return 0;
  // A null path is valid for a replay: it clears the recorded path and counts as success. For a
  // situation it fails.
  if (!path) {
    snap[0].zero_path();
    return 1;
  }
  return load_sitmov(replay_menu, replay_io, native_path(path));
}

int ZVSaveDataFile(int kind, const char* path)
{
  // Saving needs a path for both kinds.
  if ((kind != situation_kind && kind != replay_kind) || !path) return 0;
  return pref.IO_sta(kind == situation_kind ? situation_io : replay_io, scan_write, native_path(path).c_str());
}
