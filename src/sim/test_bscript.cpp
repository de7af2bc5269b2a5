#include "sim/test_bscript.h"

#include <mutex>
#include <string>

#include "cmnd/cmnd.h"
#include "cmnd/cmnd_keystroke.h"
#include "placement/load_region.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "utl/data_ref.h"
#include "views/zoom.h"

xmap_class bscript;
float bscript_next_time = -1.0f;
int32_t bscript_frames = 0;

namespace {

// Keywords whose line may end right after them; the others need a blank
// before their arguments.
constexpr int may_end_line = 1;

enum class line_end { go_on, wait };

line_end run_wait(float now)
{
  bscript_next_time = now + bscript.TXT_flt_scan();
  return line_end::wait;
}

line_end run_next_frame(float now)
{
  bscript_next_time = now;
  return line_end::wait;
}

line_end run_cmnd(float)
{
  std::string path;
  bscript.TXT_str_scan_space(&path);
  // Index 0 is the registry's "no such command".
  const int32_t cmd = cmnd.get_cmnd_by_name(path);
  if (cmd > 0) CMND_keystroke(cmd);
  return line_end::go_on;
}

line_end run_dref(float)
{
  std::string name;
  bscript.TXT_str_scan_space(&name);
  const data_ref ref(name.c_str());
  const float value = bscript.TXT_flt_scan();
  ref.set(value);
  return line_end::go_on;
}

line_end run_look(float)
{
  const float x = bscript.TXT_flt_scan();
  const float y = bscript.TXT_flt_scan();
  const float z = bscript.TXT_flt_scan();
  const float heading = bscript.TXT_flt_scan();
  const float pitch = bscript.TXT_flt_scan();
  // The target too, or the view update would pull the camera away again.
  zoom.cam_x = zoom.spot_x = x;
  zoom.cam_y = zoom.spot_y = y;
  zoom.cam_z = zoom.spot_z = z;
  zoom.cam_psi = zoom.head_psi = zoom.head_psi_now = heading;
  zoom.cam_the = zoom.head_the = zoom.head_the_now = pitch;
  return line_end::go_on;
}

line_end run_reload(float)
{
  load_region(nullptr, 0.0f, 0.0f, scenery_shift_explicit);
  return line_end::go_on;
}

line_end run_timer_start(float)
{
  bscript_frames = 0;
  return line_end::go_on;
}

line_end run_timer_stop(float)
{
  std::string name;
  bscript.TXT_str_scan_space(&name);
  {
    std::lock_guard<std::mutex> lock(g_log_stream_lock);
    xer << "TIMER: " << name << " " << bscript_frames << "\n";
    xer.flush();
  }
  bscript_frames = 0;
  return line_end::go_on;
}

struct keyword {
  const char* word;
  int line_end_ok;
  line_end (*run)(float now);
};

// Tested in this order on every line.
constexpr keyword keywords[] = {
    {"WAIT", 0, run_wait},
    {"NEXT_FRAME", may_end_line, run_next_frame},
    {"CMND", 0, run_cmnd},
    {"DREF", 0, run_dref},
    {"LOOK", 0, run_look},
    {"RELOAD", may_end_line, run_reload},
    {"TIMER_START", may_end_line, run_timer_start},
    {"TIMER_STOP", 0, run_timer_stop},
};

// Runs the line at the read position and moves past it; a line with no
// keyword is a comment.
line_end run_line(float now)
{
  line_end result = line_end::go_on;
  for (const keyword& k : keywords)
    if (bscript.TXT_str_scan_match(k.word, k.line_end_ok)) {
      result = k.run(now);
      break;
    }
  bscript.TXT_str_scan_eoln();
  return result;
}

}  // namespace

bool bscript_has_lines() { return bscript.begin != nullptr && bscript.cur < bscript.end; }

void test_bscript()
{
  ++bscript_frames;
  const float now = xtim.real_elapsed_time;
  if (now < bscript_next_time) return;
  while (bscript_has_lines())
    if (run_line(now) == line_end::wait) return;
}
