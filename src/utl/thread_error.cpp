/*
 * Turns a system error number into a crash alert, showing it as a floating-point value such as
 * err=11.000000.
 */
#include "utl/thread_error.h"

#include <cstdio>

#include "shell/alerts.h"

void UTL_thread_os_error(const char* first_line, int err, int check_line)
{
  char err_line[64];
  std::snprintf(err_line, sizeof err_line, "err=%f", static_cast<double>(err));
  __MACIBM_alert(0, first_line, err_line, "", "", t_crash, "UTL_thread", check_line);
}
