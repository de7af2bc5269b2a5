// Flight-plan files: the common text header of version 3, the destination
// and displayed entries, then one line per entry 0 to 499 with its kind,
// identifier, altitude, latitude and longitude, each value followed by one
// blank.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <string_view>
#include <vector>

#include "files/file_ops.h"
#include "files/file_ops_output.h"
#include "files/id_lookup.h"
#include "files/package_paths.h"
#include "shell/alerts.h"
#include "shell/shell_globals.h"
#include "sim/fms_plan.h"
#include "utl/ascii_case.h"
#include "utl/xmap.h"
#include "veh/veh.h"

namespace {

constexpr int fms_id_chars = fms_text_size - 1;
constexpr int fms_kind_empty = 0;
constexpr int fms_kind_old_lat_lon = 13;  // older files write latitude/longitude points so
constexpr std::size_t extension_bytes = 3;
constexpr const char* empty_id = "----";
constexpr const char* temp_suffix = ".tmp";
constexpr std::size_t lookup_name_bytes = 500;  // what get_index_from_id may write
constexpr int fms_versions[] = {fms_file_version, 0};

void report(const std::string& path)
{
  __MACIBM_alert(0, "I could not deal with this flight plan file!", path, veh.empty() ? "" : veh[0].acf_path_rel,
                 "", t_warn, "OOPS_h/xfms", 262);
}

// The file as the opener names it: the extension in lower case.
std::string stored_name(std::string path)
{
  for (std::size_t i = path.size() > extension_bytes ? path.size() - extension_bytes : 0; i < path.size(); ++i)
    path[i] = ascii_lower(path[i]);
  return path;
}

// The words of a line, split at blanks and tabs.
std::vector<std::string_view> words_of(std::string_view line)
{
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while (at < line.size()) {
    while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) ++at;
    const std::size_t start = at;
    while (at < line.size() && line[at] != ' ' && line[at] != '\t') ++at;
    if (at > start) words.push_back(line.substr(start, at - start));
  }
  return words;
}

// The non-blank lines of the body, without their line ends.
std::vector<std::string_view> lines_of(const char* begin, const char* end)
{
  std::vector<std::string_view> lines;
  std::string_view rest(begin, static_cast<std::size_t>(end - begin));
  while (!rest.empty()) {
    const std::size_t eol = rest.find('\n');
    std::string_view line = rest.substr(0, eol);
    rest = eol == std::string_view::npos ? std::string_view() : rest.substr(eol + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.find_first_not_of(" \t") != std::string_view::npos) lines.push_back(line);
  }
  return lines;
}

std::string_view without_plus(std::string_view w) { return !w.empty() && w[0] == '+' ? w.substr(1) : w; }

bool whole_int(std::string_view w, std::int32_t& out)
{
  w = without_plus(w);
  const auto r = std::from_chars(w.data(), w.data() + w.size(), out);
  return r.ec == std::errc() && r.ptr == w.data() + w.size();
}

bool whole_float(std::string_view w, float& out)
{
  w = without_plus(w);
  const auto r = std::from_chars(w.data(), w.data() + w.size(), out);
  return r.ec == std::errc() && r.ptr == w.data() + w.size() && std::isfinite(out);
}

// One entry line into entry i of plan; false when it is malformed.
bool read_entry(std::string_view line, xfms_class& plan, int i)
{
  const std::vector<std::string_view> w = words_of(line);
  if (w.size() < 5) return false;
  if (!whole_int(w[0], plan.fms_type[i])) return false;
  fms_set_text(plan.fms_id[i], w[1]);
  return whole_float(w[2], plan.fms_alt[i]) && whole_float(w[3], plan.fms_lat[i]) &&
         whole_float(w[4], plan.fms_lon[i]);
}

// A latitude/longitude point names itself by its position; anything else
// takes the position, elevation and name of the nearest item of its kind
// and identifier in the navigation data (0 and the old reference and name
// when there is none).
void resolve_entry(xfms_class& plan, int i)
{
  if (plan.fms_type[i] == fms_kind_empty) return;
  if (plan.fms_type[i] == fms_kind_old_lat_lon) plan.fms_type[i] = id_kind_lat_lon;
  if (plan.fms_type[i] == id_kind_lat_lon) {
    plan.fms_found_type[i] = id_kind_lat_lon;
    plan.fms_ref[i] = 0;
    plan.fms_ele[i] = 0.0f;
    char id[fms_text_size];
    std::snprintf(id, sizeof id, "%+06.3f,%+07.3f", static_cast<double>(plan.fms_lat[i]),
                  static_cast<double>(plan.fms_lon[i]));
    fms_set_text(plan.fms_id[i], id);
    fms_set_text(plan.fms_name[i], id);
    return;
  }
  int ref = 0;
  char name[lookup_name_bytes] = {};
  plan.fms_found_type[i] =
      get_index_from_id(plan.fms_id[i], plan.fms_type[i], &ref, plan.fms_lat[i], plan.fms_lon[i], &plan.fms_lat[i],
                        &plan.fms_lon[i], &plan.fms_ele[i], name);
  if (plan.fms_found_type[i] == 0) return;
  plan.fms_ref[i] = ref;
  fms_set_text(plan.fms_name[i], name);
}

// The body after the header into plan: the two entry numbers and all 500
// entries; false, with plan half-filled, when anything is missing or
// malformed.
bool read_body(const char* begin, const char* end, xfms_class& plan)
{
  const std::vector<std::string_view> lines = lines_of(begin, end);
  if (lines.size() < 2 + static_cast<std::size_t>(fms_entry_count)) return false;
  std::int32_t entry = 0;
  for (std::size_t l = 0; l < 2; ++l) {
    const std::vector<std::string_view> w = words_of(lines[l]);
    if (w.empty() || !whole_int(w[0], entry)) return false;
  }
  for (int i = 0; i < fms_entry_count; ++i)
    if (!read_entry(lines[2 + static_cast<std::size_t>(i)], plan, i)) return false;
  return true;
}

void read_plan(xfms_class& plan, const std::string& path)
{
  xmap_class map;
  if (!map.retry(path) || map.check_file(ouf_type_text, fms_versions) == 0) {
    report(path);
    return;
  }
  // Filled in a copy, so a refused file leaves the plan as it was.
  auto loaded = std::make_unique<xfms_class>(plan);
  if (!read_body(map.cur, map.end, *loaded)) {
    xer_write("Refused the flight plan " + path + ": it is cut short or holds a malformed line.\n");
    report(path);
    return;
  }
  for (int i = 0; i < fms_entry_count; ++i) resolve_entry(*loaded, i);
  // A loaded plan flies to, and shows, its first entry after the origin.
  loaded->dest_entry = 1;
  loaded->disp_entry = 1;
  plan = *loaded;
}

// An identifier is one word of the line: a blank (or any other character
// that would end the word or the line) becomes "_", here and in the plan.
void make_one_word(char (&id)[fms_text_size])
{
  id[fms_id_chars] = '\0';
  if (id[0] == '\0') std::strcpy(id, empty_id);
  for (int c = 0; c < fms_id_chars && id[c] != '\0'; ++c)
    if (static_cast<unsigned char>(id[c]) <= ' ') id[c] = '_';
}

// Written beside the old file and renamed over it only when complete, so a
// failed write keeps what was there.
void write_plan(xfms_class& plan, const std::string& path)
{
  const std::string final_path = stored_name(path);
  const std::string temp_path = final_path + temp_suffix;
  std::ofstream out;
  if (!ouf_open(out, temp_path, ouf_type_text, fms_file_version, no_copyright_string)) {
    report(path);
    return;
  }
  out << plan.dest_entry << " \n" << plan.disp_entry << " \n";
  for (int i = 0; i < fms_entry_count; ++i) {
    make_one_word(plan.fms_id[i]);
    out << plan.fms_type[i] << ' ' << plan.fms_id[i] << ' ' << plan.fms_alt[i] << ' ' << plan.fms_lat[i] << ' '
        << plan.fms_lon[i] << " \n";
  }
  out.flush();
  const bool written = out.good();
  out.close();
  if (written && !out.fail() && std::rename(full_path_of(temp_path).c_str(), full_path_of(final_path).c_str()) == 0)
    return;
  delete_file(temp_path);
  report(path);
}

}  // namespace

bool fms_path_in_plans_folder(const std::string& path)
{
  if (path.size() <= fms_plans_path.size() || path.compare(0, fms_plans_path.size(), fms_plans_path) != 0)
    return false;
  const std::string name = path.substr(fms_plans_path.size());
  // Separators of other systems and drive letters are not names here.
  if (name.back() == '/' || name.find_first_of(std::string("\\:\0", 3)) != std::string::npos) return false;
  return !path_escapes_folder(name);
}

void xfms_class::io_a_plan(int mode, const std::string& path)
{
  if (mode != 0 && mode != 1) return;
  if (!fms_path_in_plans_folder(path)) {
    xer_write("Refused the flight plan path " + path + ": it is not a file in " + fms_plans_path + ".\n");
    report(path);
    return;
  }
  if (mode == 0)
    read_plan(*this, path);
  else
    write_plan(*this, path);
}
