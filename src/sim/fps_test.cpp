/*
 * Advances a frame-rate measurement by one step per call of test_fps. test_phase runs from 0
 * (warm-up) through the measured phases 1 to 3 to phase_done, and run_phases decides on each frame
 * whether one starts or ends. With a replay loaded the phases are skipped and one span up to the
 * replay's end is measured. Both ways keep the start of the current span in last_frame and
 * last_time. The program ends through app_done or, when a rate is required, through end_process.
 */
#include "sim/fps_test.h"

#include <cstdlib>
#include <locale>
#include <mutex>
#include <sstream>

#include "cmnd/cmnd.h"
#include "cmnd/cmnd_keystroke.h"
#include "ogl/ogl_screenshot.h"
#include "plugins/zvpm_bridge.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "utl/c_locale.h"
#include "utl/cmdline.h"
#include "views/zoom.h"

int32_t g_fps_test = 0;
float g_has_fps_test_movie = 0.0f;
float g_pic_interval = 0.0f;
float g_last_pic_time = 0.0f;

namespace {

constexpr int32_t warm_up_frames = 30;
constexpr int32_t movie_start_frame = 10;
constexpr float phase_sec = 30.0f;
constexpr int32_t phase_done = 4;

// Where the far still-spot variant puts the camera target, metres (x, up, z).
constexpr double still_spot_dx = -6000.0;
constexpr double still_spot_dy = 3000.0;
constexpr double still_spot_dz = -6000.0;
constexpr float twelve_hours_sec = 43200.0f;

int32_t total_frames = 0;
// With last_time, marks where the running span began. end_phase briefly turns both into the span's
// length, then sets them as the next phase's start.
int32_t last_frame = 0;
float last_time = 0.0f;
int32_t test_phase = 0;

// Releases the log lock on return, so end_process can take the same non-recursive mutex
// afterwards.
void write_log(const std::string& text, bool flush)
{
  std::lock_guard<std::mutex> lock(g_log_stream_lock);
  xer << text;
  if (flush) xer.flush();
}

// Pauses the simulation and switches the flight model off, when the
// plug-in manager offers the tunable.
void pause_without_flight_model()
{
  xtim.sim_speed = 0.0f;
  if (const zvpm_dataref kill_fm = zvpmFindDataRef("sim/private/controls/perf/kill_fm"))
    zvpmSetDataf(kill_fm, 1.0f);
}

// A test number of 213 gives 213 / 100 = 2 and 2 % 10 = 2, so the clock moves twelve hours.
void apply_variant()
{
  switch ((g_fps_test / 100) % 10) {
    case 1:
      zoom.poke_zoom(cmnd.get_cmnd_by_name("sim/view/still_spot"), 0);
      zoom.spot_x += still_spot_dx;
      zoom.spot_y += still_spot_dy;
      zoom.spot_z += still_spot_dz;
      zoom.cam_x = zoom.spot_x;
      zoom.cam_y = zoom.spot_y;
      zoom.cam_z = zoom.spot_z;
      break;
    case 2:
      xtim.zulu_time_sec += twelve_hours_sec;
      break;
    default:
      break;
  }
}

void start_first_phase(float now)
{
  last_frame = total_frames;
  test_phase = 1;
  last_time = now;
  if (cmdline.has_option("--require_fps")) pause_without_flight_model();
  apply_variant();
}

// Ends the process at once: the frame loop's shut-down is skipped, so only
// the log is flushed.
[[noreturn]] void end_process(int status)
{
  {
    std::lock_guard<std::mutex> lock(g_log_stream_lock);
    xer.flush();
  }
  std::_Exit(status);
}

// Must run after end_phase's subtractions and before it resets the marks, while last_time is a
// duration and last_frame a count. 900 frames in 30 s measure 30, which meets a required 30, since
// only a larger requirement fails. Both outcomes end the process, so it does not return.
void check_required_rate()
{
  const float required = static_cast<float>(utl_atof(cmdline.get_option("--require_fps").c_str()));
  const float measured = static_cast<float>(last_frame) / last_time;
  if (required > measured) {
    std::ostringstream line;
    line.imbue(std::locale::classic());
    line << "FRAMERATE TEST FAILED: required fps=" << required << " measured fps=" << measured << "\n";
    write_log(line.str(), true);
    end_process(1);
  }
  end_process(0);
}

void end_phase(float now)
{
  last_time = now - last_time;
  last_frame = total_frames - last_frame;
  write_log(fps_result_line(test_phase, last_time, last_frame), true);

  switch (test_phase) {
    case 1:
      if (cmdline.has_option("--require_fps")) check_required_rate();
      last_frame = total_frames;
      last_time = now;
      CMND_press_once(cmnd.get_cmnd_by_name("sim/view/forward_with_nothing"));
      test_phase = 2;
      break;
    case 2:
      last_time = now;
      last_frame = total_frames;
      pause_without_flight_model();
      test_phase = 3;
      break;
    case 3:
      last_frame = total_frames;
      last_time = now;
      test_phase = phase_done;
      app_done = 1;
      break;
    default:
      break;
  }
}

void run_phases(float now)
{
  if (total_frames > warm_up_frames && test_phase == 0)
    start_first_phase(now);
  else if (test_phase > 0 && test_phase < phase_done && now - last_time > phase_sec)
    end_phase(now);
}

}  // namespace

std::string fps_result_line(int phase, float duration, int32_t frames)
{
  std::ostringstream line;
  // A user's locale could otherwise put a decimal comma or digit grouping into the line.
  line.imbue(std::locale::classic());
  line << "FRAMERATE TEST phase " << phase << ":time=" << duration << "frames=" << frames
       << "fps=" << static_cast<float>(frames) / duration << "\n";
  return line.str();
}

// Clears only the counters private to the test; the g_ settings stay. g_last_pic_time is set again
// by the next test_fps call, which finds total_frames at 0.
void fps_test_reset()
{
  total_frames = 0;
  last_frame = 0;
  last_time = 0.0f;
  test_phase = 0;
}

void test_fps()
{
  const float now = xtim.real_elapsed_time;
  if (total_frames == 0) {
    total_frames = 1;
    g_last_pic_time = now;
  } else if (++total_frames == movie_start_frame && g_has_fps_test_movie != 0.0f) {
    last_frame = movie_start_frame;
    last_time = now;
  }

  if (g_has_fps_test_movie == 0.0f) run_phases(now);

  if (g_pic_interval > 0.0f && now - g_last_pic_time > g_pic_interval) {
    OGL_screenshot(1);
    // Steps by the interval rather than to now, so a late frame does not shift later shots: with 5
    // s, one taken at 5.3 leaves the next due at 10.
    g_last_pic_time += g_pic_interval;
  }

  if (g_has_fps_test_movie > 0.0f && xtim.total_running_time >= g_has_fps_test_movie) {
    write_log(fps_result_line(1, now - last_time, total_frames - last_frame), false);
    app_done = 1;
  }
}
