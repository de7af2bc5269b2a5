#pragma once
// The simulator's clocks: real time, the frame times, simulated running and
// flight time, the time of day and the day of the year, the chronometer, the
// Hobbs meter, the computer's date and the tick flags that let other code
// work at fixed rates without timers of its own.
#include <cstdint>
#include <ctime>
#include <string>

inline constexpr int xtim_tick_count = 9;
// Indices of sim_tick and real_tick, longest period first.
enum xtim_tick : int {
  tick_10s,
  tick_5s,
  tick_2s,
  tick_1s,
  tick_0_5s,
  tick_0_2s,
  tick_0_1s,
  tick_0_05s,
  tick_0_025s
};
inline constexpr float xtim_tick_period[xtim_tick_count] = {10.0f, 5.0f, 2.0f, 1.0f, 0.5f, 0.2f, 0.1f, 0.05f, 0.025f};

// The frame-time clamp: 999.9 to 19.9 frames per second.
inline constexpr float xtim_min_frame_time = 0.0010001f;
inline constexpr float xtim_max_frame_time = 0.0502513f;

inline constexpr float xtim_seconds_per_day = 86400.0f;
inline constexpr int xtim_days_per_year = 365;
inline constexpr int xtim_days_in_month[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Brings a time of day into 0 to 86400 (86400 itself stays).
float wrap_day(float t);
// Brings a chronometer time into 0 to 3600 (3600 itself stays).
float wrap_hour(float t);

// "Jan " to "Dec " translated for 0 to 11, "Jan " again for 12 (the first
// month of the next year), empty for anything else.
std::string month_name(int m);

class xtim_class {
 public:
  int first_frame = 1;  // 1 until the first application update of a flight has run
  int frame_count = 0;  // one per xtim_update
  int cal_year = 0;     // the computer's UTC date: years since 2000
  int cal_month = 0;    // 1 to 12
  int cal_day = 0;      // 1 to 31
  float ground_speed = 1.0f;  // "sim/time/ground_speed" multiplier
  float sim_speed = 1.0f;     // "sim/time/sim_speed"; 0 is paused
  // Real frame time, seconds: each live frame 3/4 of its old value plus
  // 1/4 of the last frame's duration, clamped.
  float smoothed_frame_period = 0.02f;
  // Simulated seconds per frame ("sim/operation/misc/frame_rate_period"):
  // the real frame time times the simulation speed, clamped; 0 paused.
  float frame_period = 0.02f;
  float measured_frame_time = 0.0f;  // lightly smoothed, never clamped
  float frame_time_low = 0.02f;      // decaying low- and high-water marks
  float frame_time_high = 0.02f;
  float real_elapsed_time = 0.0f;   // seconds since the first xtim_update
  float total_running_time = 0.0f;  // "sim/time/total_running_time_sec"; the replay clock in replay
  float total_flight_time = 0.0f;   // "sim/time/total_flight_time_sec"
  // "sim/network/misc/network_time_sec": real seconds since start, the clock
  // that networked machines and speech timing share.
  float network_time_sec = 0.0f;
  float zulu_time_sec = 8280.0f;    // 02:18
  float timer_elapsed_time_sec = 0.0f;  // chronometer timer, wraps every hour
  float hobbs_time = 0.0f;
  float local_time_sec = 65880.0f;  // 18:18
  int use_system_time = 0;          // "_use_sys_time": follow the computer's clock
  float gmt_correction_hours = 0.0f;  // "_hours_offset", added to the longitude's zone
  float local_date_days = 90.0f;      // day of the year, 0 = 1 January
  int timer_is_running = 0;
  int timer_is_GMT = 0;
  float date_shown_until = 0.0f;  // the chronometer shows the date until this running time
  // Set for one frame when the period of that index has passed since the
  // flag last fired, on the simulated running time and on the real time.
  int sim_tick[xtim_tick_count] = {};
  int real_tick[xtim_tick_count] = {};

  // Microseconds since the first use of the clock helpers.
  static std::uint64_t microsecs();
  // Microseconds since the previous reading kept at *reading (or, given
  // null, in one shared stopwatch), which becomes now.
  static std::uint64_t del_time(std::uint64_t* reading = nullptr);

  // Advances everything by one frame on the computer's clock and date.
  void xtim_update();
  // The same with the clock reading, seconds, and the UTC date given.
  void xtim_update_at(double clock_sec, const std::tm& utc);
  // Sets the calendar fields from the UTC date given.
  void set_calendar(const std::tm& utc);
  // The calendar fields from the computer's clock, unless a frame has set
  // them already: what is dated before the first frame reads them here.
  void read_calendar();

  // Whole hours from zulu to local time at the user aircraft's longitude.
  int zone_hours() const;
  // The time-zone conversions; each program defines its own.
  float zulu_from_locl() const;
  float locl_from_zulu() const;
  // Month index (0-based; 12 past December) and day of month of local_date_days.
  void current_month_day(int& month, int& day) const;
  static void xtim_hrs_min_sec(float t, float& h, float& m, float& s);

  // The date and time window (window 5): sliders for the local time of day
  // and the day of the year, clock tracking and the time-zone correction.
  // The zulu time follows the local time on every frame it is open.
  void xtim_wind();

  // Frame profiler: with the timer dump of mnw on, writes the stage and its
  // time since the stopwatch's last reading to Log.txt, and with
  // end_of_line the frame's total and the line end.
  void profile_chart(const std::string& stage, int end_of_line);

 private:
  void advance_frame_time();
  void advance_ticks();
  void advance_mouse();
  void pulse_colours();
  // Each program defines its own clock advance; the editors, which fly
  // nothing, call advance_editor_clocks.
  void advance_sim_clocks();
  void advance_editor_clocks();
  void follow_system_time(const std::tm& utc);
  void roll_date();

  double start_time = -1.0;  // clock seconds at the first update
  float last_time_FM = 0.0f;
  float last_time_UI = 0.0f;
  float last_time_GL = 0.0f;
  float sim_ot[xtim_tick_count] = {};
  float act_ot[xtim_tick_count] = {};
  bool have_prev_locl = false;
  float prev_locl_time = 0.0f;
  float mx = 999.0f;
  float my = 999.0f;
};

extern xtim_class xtim;
