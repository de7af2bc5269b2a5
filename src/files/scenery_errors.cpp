/*
 * Turns a fault found in scenery data into a log line and a user alert, and decides whether the
 * program may go on. The variadic forms format their text and end in one shared non-fatal report,
 * which finds the owning package, alerts if that package has not yet done so, and then logs. The
 * two fatal entry points first ask whether the file lies in a custom package and, if so, take that
 * same route. The package arrays are shared state that the scan must have filled; log writes here
 * hold the stream lock.
 */
#include "files/scenery_errors.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <mutex>

#include "files/scenery_packages.h"
#include "shell/alerts.h"
#include "shell/shell_globals.h"
#include "ui/wins.h"
#include "utl/xmap.h"

namespace {

const char* const head_line = "Error loading the scenery package:";
const char* const see_log_line = "Please see the log.txt file for detailed error information.";

std::string format_message(const char* fmt, va_list args)
{
  // One extra byte holds the terminator, so text beyond 4095 characters is cut.
  char buf[dsf_error_message_max + 1];
  std::vsnprintf(buf, sizeof buf, fmt, args);
  return buf;
}

// True for the one report that first marks the package as having shown an
// alert; reports may race from several loader threads.
bool first_report_of(int package)
{
  // The exchange returns the old value, so of several racing threads exactly one sees 0 and raises
  // the alert.
  return std::atomic_ref<int32_t>(package_problems[package]).exchange(1) == 0;
}

// The one decision for faults that would end the program: a file of a
// package under "Custom Scenery" is third-party data, which must not stop
// the simulator; anything else is the install's own.
bool in_custom_package(const std::string& path)
{
  const int package = DSF_attribute_path(path);
  // The index is tested first because -1 must not reach the array; a file of no package therefore
  // counts as the install's own, and its fault is fatal.
  return package >= 0 && package_is_custom[package] == 1;
}

void report_nonfatal(const char* src_file, int src_line, const std::string& file_path, int line_num,
                     const std::string& message)
{
  // A file outside the packages has no flag to remember it by, so it alerts on each report.
  const int package = DSF_attribute_path(file_path);
  if (package < 0)
    __MACIBM_alert(0, head_line, file_path, "The scenery may not look correct.", see_log_line, t_warn,
                   src_file, src_line);
  else if (first_report_of(package))
    __MACIBM_alert(wins.cur_win, head_line, scenery_packages[package], "The scenery may not look correct.",
                   see_log_line, t_warn, src_file, src_line);

  // Appended piece by piece: GCC 12 warns falsely on ":" + std::string at -O2.
  std::string line = file_path;
  if (line_num >= 0) line.append(":").append(std::to_string(line_num));
  line.append(":").append(message).append("\n");

  std::lock_guard<std::mutex> lock(g_log_stream_lock);
  xer.flush();
  xer << line;
  xer.flush();
}

}  // namespace

int DSF_attribute_path(const std::string& path)
{
  for (size_t i = 0; i < scenery_packages.size(); ++i) {
    const std::string& pkg = scenery_packages[i];
    // Package "Custom Scenery/A/" compares 17 characters, and its closing slash keeps "Custom
    // Scenery/AB/x.dsf" from matching.
    const size_t n = std::min(pkg.size(), path.size());
    if (pkg.compare(0, n, path, 0, n) == 0) return static_cast<int>(i);
  }
  return -1;
}

void __DSF_NonFatalError(const char* src_file, int src_line, const char* path, int line_num,
                         const char* fmt, va_list args)
{
  report_nonfatal(src_file, src_line, path ? path : "", line_num, format_message(fmt, args));
}

void __DSF_NonFatalError(const char* src_file, int src_line, const xmap_class& scanner, const char* fmt, ...)
{
  va_list args;
  va_start(args, fmt);
  __DSF_NonFatalError(src_file, src_line, scanner.path.c_str(), scanner.TXT_line_num(), fmt, args);
  va_end(args);
}

void __DSF_NonFatalError(const char* src_file, int src_line, const std::string& path, const char* fmt, ...)
{
  va_list args;
  va_start(args, fmt);
  // The -1 selects the va_list form, since an int cannot stand for the format pointer of the
  // variadic ones.
  __DSF_NonFatalError(src_file, src_line, path.c_str(), -1, fmt, args);
  va_end(args);
}

void __DSF_NonFatalError(const char* src_file, int src_line, const char* path, const char* fmt, ...)
{
  va_list args;
  va_start(args, fmt);
  __DSF_NonFatalError(src_file, src_line, path, -1, fmt, args);
  va_end(args);
}

void __DSF_PackageFault(const char* src_file, int src_line, const std::string& path, int line_num,
                        const std::string& line1, const std::string& line2, const std::string& line3,
                        const std::string& line4)
{
  if (!in_custom_package(path)) {
    __MACIBM_alert(0, line1, line2, line3, line4, t_exit, src_file, src_line);
    return;
  }
  std::string message;
  // Empty lines are skipped and leave no double space: "a", "", "b", "" become "a b".
  for (const std::string* l : {&line1, &line2, &line3, &line4})
    if (!l->empty()) message.append(message.empty() ? "" : " ").append(*l);
  report_nonfatal(src_file, src_line, path, line_num, message);
}

void __DSF_FatalError(const char* src_file, int src_line, const char* path, const char* fmt, ...)
{
  va_list args;
  va_start(args, fmt);
  // Formatted once, before the branch, because both outcomes use the text.
  const std::string message = format_message(fmt, args);
  va_end(args);

  const std::string file_path = path ? path : "";
  if (in_custom_package(file_path)) {
    report_nonfatal(src_file, src_line, file_path, -1, message);
    return;
  }
  const char* src_name = src_file ? src_file : "";
  if (const char* slash = std::strrchr(src_name, '/')) src_name = slash + 1;
  {
    // The block ends the lock before the alert is raised.
    std::lock_guard<std::mutex> lock(g_log_stream_lock);
    xer << "***Error with scenery file \"" << file_path << "\" (" << src_name << ": " << src_line << ".)\n  "
        << message << "\n";
    xer.flush();
  }

  const int package = DSF_attribute_path(file_path);
  if (package >= 0) {
    // Marks the package as shown, so a later non-fatal report of it only logs.
    std::atomic_ref<int32_t>(package_problems[package]).store(1);
    __MACIBM_alert(0, head_line, scenery_packages[package],
                   "Zarvex cannot run with this package installed - You may need to reinstall Zarvex.", see_log_line,
                   t_exit, src_file, src_line);
  } else {
    __MACIBM_alert(0, head_line, file_path, "Zarvex cannot run with this corrupt file.", see_log_line, t_exit,
                   src_file, src_line);
  }
  std::lock_guard<std::mutex> lock(g_log_stream_lock);
  xer.flush();
}
