/*
 * Keeps the flight entries: log_entry opens a slot for a flight, log_build adds each frame's time
 * and landings to the slot at count, and log_io moves the whole book to or from a text file. The
 * index count is shared by all of them and can be -1 after a read, so log_entry has to run before
 * a flight has a slot of its own. The flag writable guards the file: a read clears it first, and
 * it comes back when the file proves absent or log_clear has run.
 */
#include "windows/book.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "apt/apt_tables.h"
#include "files/file_ops_output.h"
#include "fm/flt.h"
#include "shell/alerts.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "utl/xmap.h"
#include "veh/veh.h"

// Some 20000 strings sit inside the object, so it belongs in static storage; a local copy could
// overrun the stack.
book_class book;

namespace {

constexpr float empty_entry_hours = 0.05f;
constexpr float instrument_visibility = 3.0f;
constexpr double night_before_hour = 5.0, night_after_hour = 19.0;
constexpr float bounce_seconds = 60.0f;
constexpr int entry_code = 2;
constexpr int end_code = 99;
constexpr int file_version = 1;
// Written for an empty text so that every field of a record reads back.
constexpr const char* empty_field = "-";

void limit_alert()
{
  MACIBM_alert(0, "Too many logbook entries! (Zarvex allows 5000)",
               "Throw away your logbook file in your logbook folder!",
               "Or, if you want to keep a record of your flights, rename it to the dates it was in use or something like "
               "that.",
               "That way, you can keep your old logbook saved and Zarvex will start a new one, just like pilots save old "
               "logbooks.",
               t_warn);
}

std::string nearest_airport()
{
  const int a = stg.current_apt;
  return a >= 0 && static_cast<std::size_t>(a) < vec_apt.size() ? std::string(vec_apt[static_cast<std::size_t>(a)].icao)
                                                                 : std::string();
}

std::string aircraft_name(const std::string& file)
{
  const std::size_t slash = file.rfind('/');
  std::string name = slash == std::string::npos ? file : file.substr(slash + 1);
  // Cuts a dot only when exactly three characters follow it: "Aircraft/Jet/Jet.acf" gives "Jet",
  // while "Jet.json" stays whole.
  if (name.size() > 4 && name[name.size() - 4] == '.') name.resize(name.size() - 4);
  return name;
}

std::string field_out(const std::string& s) { return s.empty() ? empty_field : s; }
// A text that really is "-" also comes back empty; the six dashes of a blank tail number do not.
std::string field_in(const std::string& s) { return s == empty_field ? std::string() : s; }

}  // namespace

void book_class::log_build()
{
  if (mnw.replay_state != 0 || flt.empty()) return;
  static bool first = true;
  // These carry over from one entry to the next, so a touchdown is judged against the last one
  // even if log_entry ran in between.
  static int was_onground = 0;
  static float last_touchdown_time = 0.0f;
  static int last_loc_apt_wrl = 0;
  static float trip_time = 0.0f;
  static bool touched_down = false;

  const flt_class& f = flt[0];
  if (first) {
    was_onground = f.onground_any;
    first = false;
  }
  // Count may still be -1 here; the clamp books such time in slot 0, which the next log_entry
  // resets.
  const auto c = static_cast<std::size_t>(std::clamp(count, 0, book_entries - 1));
  const float dt = xtim.frame_period / 3600.0f;
  if (f.wxr.visibility_sm < instrument_visibility) instr_time[c] += dt;
  const double hour = xtim.local_time_sec / 3600.0;
  if (hour < night_before_hour || hour > night_after_hour) night_time[c] += dt;
  total_time[c] += dt;
  if (f.onground_any == 0) trip_time += dt;

  // True just on the frame where ground contact begins, so rolling along the runway adds nothing.
  if (f.onground_any != 0 && was_onground == 0) {
    if (!touched_down) {
      // The first touchdown after start only sets where and when.
      last_touchdown_time = xtim.total_running_time;
      last_loc_apt_wrl = stg.current_apt;
      touched_down = true;
    }
    // Measured from the last counted landing: after one at 1000 s, a touch at 1030 s is a bounce
    // and leaves the time alone, while one at 1061 s counts.
    if (last_touchdown_time < xtim.total_running_time - bounce_seconds) {
      ++landings[c];
      arr[c] = nearest_airport();
      last_touchdown_time = xtim.total_running_time;
    }
    // Air time gathered since the last change of airport becomes cross-country time; landing where
    // the trip began leaves trip_time adding up.
    if (stg.current_apt != last_loc_apt_wrl) {
      xcountry_time[c] += trip_time;
      trip_time = 0.0f;
      last_loc_apt_wrl = stg.current_apt;
    }
  }
  was_onground = f.onground_any;
}

void book_class::log_entry()
{
  if (mnw.replay_state != 0) return;
  // The negative test comes first because count is used as an index right after it. With count 4,
  // a total of 0.03 hours reuses slot 4 and 0.06 moves on to slot 5.
  if (count < 0 || total_time[static_cast<std::size_t>(count)] > empty_entry_hours)
    count = std::clamp(count + 1, 0, book_entries - 1);
  if (count >= book_entries - 1) limit_alert();
  const auto c = static_cast<std::size_t>(count);
  // The first flight is placed before the first frame has read the date.
  xtim.read_calendar();
  date[c] = xtim.cal_year * 10000 + xtim.cal_month * 100 + xtim.cal_day;
  const veh_class* v = veh.empty() ? nullptr : &veh[0];
  const std::string tail_number = v != nullptr ? std::string(v->acf_tailnum) : std::string();
  // Six blanks are not an empty text, so field_out would let them through; dashes keep something
  // readable in the column.
  tail[c] = tail_number == "      " ? "------" : tail_number;
  acf_type[c] = v != nullptr ? aircraft_name(v->acf_path_rel) : std::string();
  dep[c] = arr[c] = nearest_airport();
  landings[c] = 0;
  total_time[c] = night_time[c] = instr_time[c] = xcountry_time[c] = 0.0f;
}

void book_class::log_clear()
{
  writable = true;
  // Count 0 with a zeroed total makes the log_entry call below reuse slot 0 instead of moving to
  // slot 1.
  count = 0;
  date.fill(0);
  landings.fill(0);
  total_time.fill(0.0f);
  night_time.fill(0.0f);
  instr_time.fill(0.0f);
  xcountry_time.fill(0.0f);
  for (auto* texts : {&tail, &acf_type, &dep, &arr})
    for (std::string& s : *texts) s.clear();
  log_entry();
}

void book_class::log_io(int mode)
{
  if (mode == 1) {
    if (!writable) return;
    std::ofstream out;
    if (!ouf_open(out, path, ouf_type_text, file_version, no_copyright_string)) return;
    const int last = std::min(count, book_entries - 1);
    for (int i = 0; i <= last; ++i) {
      const auto e = static_cast<std::size_t>(i);
      // Anything above 0.05 prints as at least 0.1 with %4.1f, so an entry written here still
      // counts as flown when it is read back.
      if (total_time[e] <= empty_entry_hours) continue;
      char numbers[96];
      std::snprintf(numbers, sizeof numbers, "%6d  %6s  %6s  %2d  %4.1f  %4.1f  %4.1f  %4.1f  ",
                    std::clamp(date[e], 0, 999999), field_out(dep[e]).c_str(), field_out(arr[e]).c_str(),
                    landings[e], static_cast<double>(total_time[e]), static_cast<double>(night_time[e]),
                    static_cast<double>(instr_time[e]), static_cast<double>(xcountry_time[e]));
      char tail_text[64];
      std::snprintf(tail_text, sizeof tail_text, "%6s  ", field_out(tail[e]).c_str());
      // The aircraft type goes last because it may contain spaces; the reader takes it up to the
      // end of the line.
      out << entry_code << ' ' << numbers << tail_text << field_out(acf_type[e]) << '\n';
    }
    out << end_code << '\n';
    return;
  }

  writable = false;
  xmap_class in(path);
  if (in.begin == nullptr) {
    writable = true;  // a new logbook
    return;
  }
  constexpr int versions[] = {file_version, 0};
  if (in.check_file(ouf_type_text, versions) == 0) return;
  log_clear();
  // log_clear has just put the present flight in slot 0; -1 lets the first record of the file
  // overwrite it.
  count = -1;
  while (!in.at_end() && in.TXT_int_scan() == entry_code) {
    // The clamp keeps a long file inside the arrays: record 5001 lands in slot 4999 again.
    count = std::clamp(count + 1, 0, book_entries - 1);
    const auto e = static_cast<std::size_t>(count);
    date[e] = in.TXT_int_scan();
    std::string text;
    in.TXT_str_scan_space(&text);
    dep[e] = field_in(text);
    in.TXT_str_scan_space(&text);
    arr[e] = field_in(text);
    landings[e] = in.TXT_int_scan();
    total_time[e] = in.TXT_flt_scan();
    night_time[e] = in.TXT_flt_scan();
    instr_time[e] = in.TXT_flt_scan();
    xcountry_time[e] = in.TXT_flt_scan();
    in.TXT_str_scan_space(&text);
    tail[e] = field_in(text);
    in.TXT_str_scan_eoln(&text);
    acf_type[e] = field_in(text);
  }
  if (count > book_entries - 2) limit_alert();
}
