#pragma once
// Real weather: the hourly observation file fetched from a METAR server,
// saved as "METAR.rwx" in the install folder and read into the reports of
// known airports.
#include <string>
#include <string_view>
#include <vector>

// One report of a known airport.
struct metar_line_struct {
  float lon = 0.0f;        // centre of the airport's first runway, degrees
  float elev_mtrs = 0.0f;  // airport elevation, metres above sea level
  float lat = 0.0f;
  std::string line;  // from the station identifier to the end of its line
};

// The reports of the last reading, in file order.
inline std::vector<metar_line_struct> metar_lines;

// Host of the METAR server ("_rwx_server"; may end in ":port"). Empty, the
// default, means real weather is never fetched.
inline std::string rwx_server;

inline constexpr const char* rwx_local_file = "METAR.rwx";
inline constexpr const char* rwx_cycles_folder = "/pub/data/observations/metar/cycles/";
inline constexpr int rwx_http_slot = 0;
inline constexpr float rwx_schedule_sec = 3600.0f;
// The first retry after a failed fetch; each further failure doubles it,
// up to the hourly schedule.
inline constexpr float rwx_first_retry_sec = 30.0f;

// The server path of the file collected in a UTC hour shifted by offset.
std::string rwx_file_for_hour(int utc_hour, int offset);
// Reads the reports of known airports out of the file's contents.
std::vector<metar_line_struct> rwx_read_reports(std::string_view data);

// The download's own state, kept for the life of the process.
struct rwx_state {
  int offset = -1;  // hours added to the UTC hour
  int read_file_now = 1;
  std::string server, file, disk;
  float retry_delay = 0.0f;  // seconds; 0 until a fetch fails
};
rwx_state& rwx_download_state();
