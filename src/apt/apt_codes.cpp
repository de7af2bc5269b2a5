/*
 * Turns a code read from the airport file into its stored value, by position in a dense table or
 * by a search through pairs. A code with no entry is reported with the airport's identifier, and
 * the caller's default is returned in its place.
 */
#include "apt/apt_codes.h"

#include <mutex>

#include "apt/apt_tables.h"
#include "files/scenery_errors.h"
#include "shell/shell_globals.h"
#include "utl/xmap.h"

namespace {

const char* icao_of(int airport)
{
  return airport >= 0 && static_cast<std::size_t>(airport) < vec_apt.size()
             ? vec_apt[static_cast<std::size_t>(airport)].icao
             : "";
}

}  // namespace

int translate_code(int code, const int* table, int count, int default_value, const char* what, int airport,
                   const char* path, const xmap_class& file)
{
  // The code is itself the index, so with 16 entries 15 is the last one accepted.
  if (code >= 0 && code < count) return table[code];
  const char* id = icao_of(airport);
  DSF_NonFatalError(path,
                    "An apt.dat enumeration is out of range: %s.  Expected a code less than %d but got %d.  "
                    "Airport is %s.  File is %s.",
                    what, count, code, id, path);
  file.TXT_xer_line();
  return default_value;
}

int translate_code_sparse(int code, const int* table, int count, int default_value, const char* what, int airport,
                          const char* path, const xmap_class& file)
{
  // Stepping by two compares codes and never values; an odd last integer is ignored.
  for (int i = 0; i + 1 < count; i += 2)
    if (table[i] == code) return table[i + 1];
  DSF_NonFatalError(path, "An apt.dat enumeration is out of range: %s.  The code is %d.  Airport is %s.  File is %s.",
                    what, code, icao_of(airport), path);
  file.TXT_xer_line();
  return default_value;
}
