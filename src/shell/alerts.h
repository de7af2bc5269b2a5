#pragma once
// The one error-report path of all three programs.
#include <functional>
#include <string>

enum alert_kind_t {
  t_lang = 0,   // the first-start language choice
  t_warn = 1,   // report, then return to the caller
  t_exit = 2,   // report, shut down, exit with status 1
  t_crash = 3,  // dump, report, shut down, abort
};

// Shows (or logs, in test runs) up to four message lines. t_exit and
// t_crash never return to the caller.
void __MACIBM_alert(int back_window, const std::string& line1, const std::string& line2,
                    const std::string& line3, const std::string& line4, int kind,
                    const char* file, int line);

#define MACIBM_alert(back_window, l1, l2, l3, l4, kind) \
  __MACIBM_alert((back_window), (l1), (l2), (l3), (l4), (kind), __FILE__, __LINE__)

// Asks whether to save changes to `what` before it is lost: 1 "Save",
// 2 "Don't Save", 3 cancelled ("Cancel" or Escape, offered only when
// can_cancel is nonzero, or the box's window no longer being current).
int MACIBM_nuke_alert(std::string what, int can_cancel);

// "(file:line)" with the folders of the file removed.
std::string MACIBM_alert_location(const char* file, int line);

// One alert as handed to a replacement handler.
struct alert_message {
  int back_window;
  std::string lines[4];
  int kind;
  std::string file;
  int line;
};

// Replaces what the alert does, for unit tests that must observe alerts
// without the process ending. A handler for t_exit or t_crash must not
// return (it throws, typically). An empty function restores the default.
using alert_handler_t = std::function<void(const alert_message&)>;
void MACIBM_set_alert_handler(alert_handler_t handler);
