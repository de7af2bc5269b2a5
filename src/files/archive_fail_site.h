#pragma once
// Where the archive code last failed (source file and line), for the
// failure lines of the log. Process-wide and unguarded: it only feeds the
// log, so a race costs at most a wrong line number.
#include <string>

struct archive_fail_site_rec {
  std::string module;  // source file name without its folders
  int line = 0;
};
extern archive_fail_site_rec g_archive_fail_site;

void archive_note_fail_site(const char* file, int line);

// Records the site and yields the code: `return archive_fail(err);`.
#define archive_fail(code) (archive_note_fail_site(__FILE__, __LINE__), (code))
