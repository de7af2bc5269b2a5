/*
 * Finds the running program through its link in /proc and cuts the path down to the folder on
 * request. Failures fall back to "./", and file names are set to be case-sensitive in either case.
 */
#include "shell/app_path.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "files/case_sensitivity.h"

namespace {
constexpr int link_buffer = 500;
}

void MACIBM_set_app_path(std::string* out, int keep_program_name)
{
  char proc_link[64];
  std::snprintf(proc_link, sizeof proc_link, "/proc/%d/exe", static_cast<int>(getpid()));
  char buf[link_buffer] = {};
  // readlink adds no terminator and cuts long paths silently, so a completely filled 499 bytes
  // counts as too long.
  const ssize_t n = readlink(proc_link, buf, link_buffer - 1);
  std::string path;
  if (n < 0) {
    std::printf("WARNING: could not find the running program (is /proc mounted?); assuming it runs from its own folder.\n");
    std::printf("readlink: %s (%d)\n", std::strerror(errno), errno);
    path = "./";
  } else if (n >= link_buffer - 1) {
    std::printf("WARNING: the program is stored too deeply in the file system; assuming it runs from its own folder.\n");
    path = "./";
  } else {
    path.assign(buf, static_cast<size_t>(n));
  }
  g_case_sensitive = 1;

  if (!keep_program_name && path != "./") {
    size_t end = path.size();
    if (end > 2 && path.back() == '/') --end;
    // Searching from before a trailing slash turns "/opt/app/run" into "/opt/app/".
    const size_t slash = end == 0 ? std::string::npos : path.rfind('/', end - 1);
    path = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
  }
  *out = path;
}
