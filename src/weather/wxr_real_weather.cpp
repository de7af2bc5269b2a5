#include "weather/wxr_real_weather.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "apt/apt_tables.h"
#include "net/http.h"
#include "net/inet_roles.h"
#include "shell/shell_globals.h"
#include "sim/what.h"
#include "sim/xtim.h"
#include "utl/xmap.h"
#include "weather/wxr_region.h"

namespace {

constexpr unsigned char blank_ca = 0xCA;
// A line closer than this to the end of the data is never a report.
constexpr std::size_t report_tail = 6;
// The hourly files run to a few megabytes; a slow line gets time for them.
constexpr http_fetch_limits rwx_limits{std::chrono::seconds(120), 32LL << 20};

bool blank(char c) { return c == ' ' || static_cast<unsigned char>(c) == blank_ca; }
bool line_end(char c) { return c == '\r' || c == '\n'; }

int utc_hour_now()
{
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  return utc.tm_hour;
}

void read_file(std::vector<metar_line_struct>& out)
{
  out.clear();
  xmap_class map(app_path + rwx_local_file);
  if (!map.begin || map.end <= map.begin) return;
  out = rwx_read_reports(std::string_view(map.begin, static_cast<std::size_t>(map.end - map.begin)));
}

void poll(wxr_region_class& r, rwx_state& st)
{
  const http_fetch_progress p = http_fetch_get_progress(rwx_http_slot);
  if (p.total_len > 0)
    r.rwx_percent_done = static_cast<float>(static_cast<double>(p.received) * 100.0 / static_cast<double>(p.total_len));
  else
    r.rwx_percent_done = p.total_len < 0 ? -1.0f : 0.0f;

  const int result = http.net_check(rwx_http_slot, st.server, st.file, st.disk, rwx_limits);
  if (result == http_done) {
    // An empty answer must not replace the reports of the last good file.
    std::error_code ec;
    const auto got = std::filesystem::file_size(st.disk, ec);
    if (!ec && got > 0)
      std::filesystem::rename(st.disk, app_path + rwx_local_file, ec);
    else
      std::filesystem::remove(st.disk, ec);
    if (ec) xer_write("ERROR: the real-weather file could not be kept: " + ec.message() + "\n");
    st.read_file_now = 1;
    st.retry_delay = 0.0f;
    r.rwx_next_time = xtim.real_elapsed_time + rwx_schedule_sec;
    r.wxr_regen_all = r.wxr_changed = 1;
    r.rwx_downloading = 0;
    // An empty file of this hour: the server has not collected it yet, so
    // later fetches ask for the hour before.
    if (http_fetch_get_progress(rwx_http_slot).total_len == 0 && st.offset == -1) st.offset = -2;
  } else if (result == http_failed) {
    // The client has logged why. A server that is down is not asked again
    // every tick: the wait doubles up to the hourly schedule.
    st.retry_delay = st.retry_delay <= 0.0f ? rwx_first_retry_sec : std::min(2.0f * st.retry_delay, rwx_schedule_sec);
    r.rwx_next_time = xtim.real_elapsed_time + st.retry_delay;
    r.rwx_downloading = 0;
    r.rwx_percent_done = 0.0f;
  }
}

void start(wxr_region_class& r, rwx_state& st)
{
  if (rwx_server.empty()) {
    static bool told = false;
    if (!told) xer_write("Real weather is not fetched: no METAR server is set (\"_rwx_server\").\n");
    told = true;
    // Look again at the next scheduled download, so the weather window
    // counts down to that rather than below zero.
    r.rwx_next_time = xtim.real_elapsed_time + rwx_schedule_sec;
    return;
  }
  st.server = rwx_server;
  st.file = rwx_file_for_hour(utc_hour_now(), st.offset);
  // Fetched beside the good file, which it replaces only when complete.
  st.disk = app_path + rwx_local_file + ".download";
  r.rwx_downloading = 1;
}

}  // namespace

rwx_state& rwx_download_state()
{
  static rwx_state st;
  return st;
}

std::string rwx_file_for_hour(int utc_hour, int offset)
{
  int h = (utc_hour + offset) % 24;
  if (h < 0) h += 24;
  const char digits[] = {static_cast<char>('0' + h / 10), static_cast<char>('0' + h % 10), '\0'};
  return std::string(rwx_cycles_folder) + digits + "Z.TXT";
}

std::vector<metar_line_struct> rwx_read_reports(std::string_view data)
{
  std::vector<metar_line_struct> out;
  const std::size_t size = data.size();
  if (size <= report_tail) return out;
  for (std::size_t pos = 0; pos + report_tail < size; ++pos) {
    if (pos != 0 && !line_end(data[pos - 1])) continue;
    std::size_t id = pos;
    if (line_end(data[id])) ++id;
    if (data.substr(id, 5) == "METAR" || data.substr(id, 5) == "SPECI") id += 6;
    if (id + 4 >= size || blank(data[id]) || !blank(data[id + 4])) continue;
    // Go on after the identifier's first character, so a CR LF pair does
    // not find the same report twice.
    pos = id;
    const auto hit = apt_icao_hash.find(apt_icao_key(data.substr(id, 4)));
    if (hit == apt_icao_hash.end() || hit->second < 0 || hit->second >= static_cast<int>(vec_apt.size())) continue;
    const vec_apt_struct& apt = vec_apt[static_cast<std::size_t>(hit->second)];
    if (apt.runways.empty()) continue;
    std::size_t text = id;
    while (text < size && (data[text] == '\t' || data[text] == ' ')) ++text;
    std::size_t stop = text;
    while (stop < size && data[stop] != '\0' && !line_end(data[stop])) ++stop;
    out.push_back({static_cast<float>(apt.runways.front().ctr_lon), apt.elevation_mtr,
                   static_cast<float>(apt.runways.front().ctr_lat), std::string(data.substr(text, stop - text))});
  }
  return out;
}

void wxr_region_class::wxr_region_per_frame()
{
  rwx_state& st = rwx_download_state();
  if (inet_any_in_use(inet_my_master)) wxr_init_type = wxr_init_master;

  if (what.this_machine_runs_fm() && wxr_init_type == wxr_init_real && rwx_download_selected &&
      xtim.real_tick[tick_0_05s]) {
    if (rwx_downloading)
      poll(*this, st);
    else if (xtim.real_elapsed_time > rwx_next_time)
      start(*this, st);
  }

  if (st.read_file_now) {
    st.read_file_now = 0;
    read_file(metar_lines);
  }
}
