#include "shell/alerts.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "shell/alert_box.h"
#include "shell/exce_class.h"
#include "shell/finishup.h"
#include "shell/shell_globals.h"
#include "shell/thread_wrapper.h"
#include "utl/cmdline.h"
#include "utl/debug_support.h"
#include "utl/mem_dump.h"

namespace {

constexpr const char* crash_reason = "MACIBM_alert (with code t_crash)";

alert_handler_t g_alert_handler;
int in_alert = 0;

void write_entry(std::ostream& out, const std::string (&lines)[4], const std::string& location, bool leading_blank)
{
  if (leading_blank) out << "\n";
  for (const std::string& l : lines) out << l << "\n";
  out << location << "\n";
  out.flush();
}

void write_log_entry(const std::string (&lines)[4], const std::string& location, bool leading_blank)
{
  std::lock_guard<std::mutex> lock(g_log_stream_lock);
  write_entry(xer, lines, location, leading_blank);
}

// A fatal end exits non-zero, so scripts and users can tell it from a
// clean quit.
[[noreturn]] void end_after_alert(int kind)
{
  MACIBM_finishup(0);
  app_done = 1;
  if (kind == t_crash) std::abort();
  std::exit(1);
}

}  // namespace

std::string MACIBM_alert_location(const char* file, int line)
{
  const char* name = file ? file : "";
  if (const char* slash = std::strrchr(name, '/')) name = slash + 1;
  return "(" + std::string(name) + ":" + std::to_string(line) + ")";
}

void MACIBM_set_alert_handler(alert_handler_t handler) { g_alert_handler = std::move(handler); }

void __MACIBM_alert(int back_window, const std::string& line1, const std::string& line2,
                    const std::string& line3, const std::string& line4, int kind,
                    const char* file, int line)
{
  // Nothing is shown off the main thread: the main thread reports it in its
  // next frame (and a test handler sees it there).
  if (THREAD_is_inited() && !THREAD_is_main_thread()) {
    THREAD_send_exception(exce_class(line1, line2, line3, line4, file ? file : "", line, kind));
    return;
  }

  if (g_alert_handler) {
    g_alert_handler(alert_message{back_window, {line1, line2, line3, line4}, kind, file ? file : "", line});
    return;
  }

  const std::string lines[4] = {line1, line2, line3, line4};
  const std::string location = MACIBM_alert_location(file, line);

  if (kind == t_crash) {
    if (FILE* crawl = std::fopen("stack_crawl.txt", "a")) {
      UTL_dump_stack(crawl, nullptr, nullptr);
      std::fclose(crawl);
    }
  }

  // Unattended runs log the message, print it for whoever reads the run's
  // output, and never wait for a click.
  if (cmdline.has_option("--fps_test") || cmdline.has_option("--qa_script")) {
    write_log_entry(lines, location, false);
    write_entry(std::cout, lines, location, false);
    if (kind == t_exit || kind == t_crash) {
      // _Exit drops what the C streams still buffer; the output must hold
      // everything up to the alert.
      std::fflush(nullptr);
      std::_Exit(1);
    }
    return;
  }

  const int old_in_alert = in_alert;
  in_alert = 1;

  // No window to draw a box in yet: the message goes to standard output.
  if (!ogl_inited || old_in_alert) {
    std::cout << "Velmora Error:\n";
    for (const std::string& l : lines) std::cout << l << "\n\n";
    std::cout << "Sorry.\n";
    std::cout.flush();
  }

  if (!old_in_alert && ogl_inited) {
    const bool has_text = !(line1.empty() && line2.empty() && line3.empty() && line4.empty());
    if (has_text) {
      MACIBM_alert_reset_gl();
      MACIBM_alert_box(back_window, lines, location, kind);
    }
  }

  if (old_in_alert) {
    if (kind == t_warn || kind == t_crash) dump_mem_stats(crash_reason);
    write_log_entry(lines, location, true);
    MACIBM_finishup(0);
    app_done = 1;
    std::abort();
  }

  switch (kind) {
    case t_lang:
      in_alert = 0;
      return;
    case t_warn:
      write_log_entry(lines, location, true);
      in_alert = 0;
      return;
    default:
      if (kind == t_crash) dump_mem_stats(crash_reason);
      write_log_entry(lines, location, true);
      end_after_alert(kind);
  }
}
