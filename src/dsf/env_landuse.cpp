/*
 * Parses the land-use text table into two maps, number to texture path and number to record
 * position, when the table is first asked for. Later calls hand out the same process-wide object
 * by mutable reference, so an entry a caller adds stays for the rest of the run.
 */
#include "dsf/env_landuse.h"

#include "shell/alerts.h"
#include "shell/shared_constants.h"
#include "utl/file_header.h"
#include "utl/xmap.h"

namespace {

const std::string table_rel = "terrain/land_use.txt";
constexpr int table_versions[] = {3, 0};
constexpr int skipped_lines = 4;

void skip_separators(xmap_class& f)
{
  while (f.cur < f.end && (*f.cur == ' ' || *f.cur == '\t' || *f.cur == '\r' || *f.cur == '\n' || *f.cur == 0))
    ++f.cur;
}

void read_table(env_landuse_table& t)
{
  // Set before the file is checked, so a failed read is not tried again by the next call.
  t.land_use_inited = true;
  const std::string path = bmp_path + table_rel;
  xmap_class f(path);
  if (f.check_file(ouf_type_text, table_versions) == 0) {
    MACIBM_alert(0, "Could not open the land_use7 file!", "You should re-install Zarvex!", "Exact path is:", path,
                 t_crash);
    return;
  }
  for (int n = 0; n < skipped_lines; ++n) f.TXT_str_scan_eoln();
  for (int n = 0; n < env_landuse_records; ++n) {
    f.TXT_str_scan_space();
    const int number = f.TXT_int_scan();
    std::string name;
    f.TXT_str_scan_space(&name);
    skip_separators(f);
    if (number < 0 || number > env_landuse_max) {
      MACIBM_alert(0, "Invalid land-use!", "A 'land_use7.txt' file is corrupted!",
                   "Re-install it or revert to backup of it!", path, t_crash);
      return;
    }
    // The first record of a number wins. A repeat still uses up a position, so the records after
    // it rank one higher.
    t.landuse_path.emplace(number, bmp_path + "terrain/" + name + "0_000");
    t.landuse_rank.emplace(number, n);
  }
}

}  // namespace

env_landuse_table& env_landuse()
{
  static env_landuse_table table;
  if (!table.land_use_inited) read_table(table);
  return table;
}
