/*
 * Carries an alert's text from the place it is raised to the place it is dealt with. Report either
 * raises the alert or, on a worker thread, logs it and ends the process; LogAndContinue just
 * writes it to the log. Both logging paths print their text through log_lines.
 */
#include "shell/exce_class.h"

#include <cstdlib>
#include <utility>

#include "shell/alerts.h"
#include "shell/finishup.h"
#include "shell/shell_globals.h"
#include "shell/thread_wrapper.h"

exce_class::exce_class() : file("no exception"), line(0), kind(t_crash) {}

exce_class::exce_class(std::string l1, std::string l2, std::string l3, std::string l4, const char* file,
                       int line, int kind)
    : line1(std::move(l1)),
      line2(std::move(l2)),
      line3(std::move(l3)),
      line4(std::move(l4)),
      file(file),
      line(line),
      kind(kind)
{
}

void exce_class::MakeFatal() { kind = t_crash; }

// Takes no lock itself: both callers already hold g_log_stream_lock, which is not recursive.
void exce_class::log_lines() const
{
  xer << line1 << "\n" << line2 << "\n" << line3 << "\n" << line4 << "\n";
  xer.flush();
}

void exce_class::Report() const
{
  if (THREAD_is_inited() && !THREAD_is_main_thread()) {
    {
      // The block releases the lock before MACIBM_finishup, which takes the same mutex to close
      // the log and would otherwise block for ever.
      std::lock_guard<std::mutex> lock(g_log_stream_lock);
      xer << "EXCEPTION REPORTED FROM THREAD!!  File: " << file << ", line " << line << ".\n";
      log_lines();
    }
    app_done = 1;
    MACIBM_finishup(1);
    std::exit(1);
  }
  __MACIBM_alert(0, line1, line2, line3, line4, kind, file, line);
}

void exce_class::LogAndContinue() const
{
  std::lock_guard<std::mutex> lock(g_log_stream_lock);
  xer << "Logging " << (kind == t_lang ? "non-fatal" : "fatal") << " Exception thrown from file: " << file
      << ", line " << line << ".\n";
  log_lines();
}
