/*
 * Keeps one process-wide record of the latest archive failure, overwritten by each new note.
 */
#include "files/archive_fail_site.h"

#include <cstring>

archive_fail_site_rec g_archive_fail_site;

void archive_note_fail_site(const char* file, int line)
{
  const char* slash = std::strrchr(file, '/');
  g_archive_fail_site.module = slash ? slash + 1 : file;
  g_archive_fail_site.line = line;
}
