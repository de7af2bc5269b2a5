// The flight data recorder window (window 12): explains the file format,
// loads a file into the replay and shows its samples as a table.
#include <GL/gl.h>

#include <string>

#include "fm/flt.h"
#include "ogl/ogl_draw.h"
#include "ogl/ogl_number.h"
#include "ogl/ogl_string.h"
#include "shell/shell_globals.h"
#include "sim/snap.h"
#include "sim/xtim.h"
#include "ui/btn_opensave.h"
#include "ui/btn_path_fields.h"
#include "ui/btn_slider.h"
#include "ui/btn_window.h"
#include "ui/wins.h"
#include "utl/translate.h"
#include "windows/fdr_file.h"

namespace {

constexpr int col_instructions = 52, col_values = 56;
constexpr int box_style = 16;
constexpr int file_fdr = 8;
constexpr int cmd_replay_pause = 927;  // "sim/replay/rep_pause"
// Upper end of the horizontal scroll. The table starts at clip_left - x_os, so at the full 5130
// its first column lies at x = -5110.
constexpr float x_os_max = 5130.0f;
constexpr float clip_left = 20.0f, clip_right = 980.0f;
constexpr int rows_shown = 28;

// The instruction lines; an empty entry is an empty line.
const char* const kInstructions[] = {
    "Create a text file with any name you like that ends in '.FDR'.",
    "This is a flight data recorder file, storing data from an actual Flight Data Recorder, or perhaps just a "
    "simulated flight.",
    "See the INSTRUCTIONS folder for a sample FDR file. Here are the allowable FDR entries:",
    "",
    "\t  COMM : any comment",
    "",
    "\t  ACFT : the aircraft file to use, with directory path from Zarvex itself, for example: Aircraft/Heavy "
    "Metal/Boeing 747.acf",
    "\t  TAIL : the tail number of the aircraft, for example: N8141Q. This line must come AFTER the ACFT line.",
    "",
    "\t  TIME : the time of the beginning of the flight, for example: 18:54:32",
    "\t  DATE : the date of the flight, for example: 03/05/02",
    "\t  PRES : the sea-level pressure during the flight in inches HG, for example: 29.92",
    "\t  TEMP : the sea-level temperature during the flight in degrees F, for example: 65",
    "\t  WIND : the wind during the flight in degrees then knots, for example: 230,17",
    "\t  CALI : the ACTUAL takeoff or touchdown longitude, latitude, and elevation in feet for calibration, for "
    "example: -118.34, 34.57, 456. Enter this to calibrate to Zarvex scenery.",
    "",
    "\t  WARN : warning WAV file, with directory path from Zarvex itself, at a given time, for example: "
    "10,aural_alarm.wav",
    "\t  TEXT : spoken text to be read aloud by the computer at a given time, for example: 10,Copilot left the "
    "cockpit here.",
    "\t  MARK : text marker to appear in the time slider at a given time, for example: 10,Approach began here.",
    "\t  EVNT : flight path to be hilighted at a given time for the event duration, for example: 10,5",
    "",
    "\t  DATA : a bunch of comma-delimited floating-point numbers, following the labels in the screen below.",
    "",
    "Once you have clicked below to read in the file, close this window and play the flight in Zarvex with the VCR "
    "buttons at the top of the screen.",
};

void text(int col, float x, float y, const std::string& s) { OGL_string(col, x, y, s, 0.0f, charset_prop, just_left); }

}  // namespace

void flt_class::fldr_wind()
{
  // Static, so the path and both scroll positions carry over from one frame's call to the next.
  static std::string fdr_path;
  static float x_os = 0.0f;
  static int f_cen = 0;
  const int f_dim = fdr_info.records;

  // 1. Frame, boxes and scroll bars.
  BTN_fillwin(1, 24);
  float nx = 0.0f, ny = 0.0f;
  BTN_subwin(0.0f, box_style, 10.0f, 10.0f, 980.0f, 410.0f, "", &nx, &ny);
  // Kept before the next BTN_subwin call, which is handed the same nx and ny. The upper box, the
  // horizontal slider and the header lines are all placed from it.
  const float low_ref = ny;
  const float top = wins.box_dy - 28.0f;
  BTN_subwin(0.0f, box_style, 10.0f, low_ref + 20.0f, 980.0f, top - (low_ref + 20.0f), "", &nx, &ny);
  const float up_ref = top + 10.0f;
  BTN_horz_slider(20.0f, low_ref, 960.0f, 85, 0.0f, x_os_max, &x_os, 1, "", "");
  BTN_vert_slider(0, 1005.0f, 20.0f, 410.0f, 0, f_dim, &f_cen);

  // 2. Instructions, header values, the label band.
  float y = up_ref - 25.0f;
  // An empty entry draws nothing but still lowers y. The 24 entries take 240 units, leaving y at
  // up_ref - 265 and the file field below at up_ref - 290, so adding or removing an entry moves
  // that field too.
  for (const char* line : kInstructions) {
    if (*line != '\0') text(col_instructions, 15.0f, y, UTL_translate_string(line));
    y -= 10.0f;
  }
  const std::string header[][2] = {
      {"file version:", ""},
      {"aircraft:", fdr_info.acft},
      {"tail number:", fdr_info.tail},
      {"time, local:", fdr_info.time},
      {"date:", fdr_info.date},
      {"SEA-LEVEL press, inch HG:", fdr_info.pres},
      {"SEA-LEVEL temp, deg F:", fdr_info.temp},
      {"wind:", fdr_info.wind},
  };
  float hy = low_ref - 25.0f;
  for (const auto& row : header) {
    text(col_values, 15.0f, hy, UTL_translate_string(row[0]));
    // The first row is recognised by its address, which works only because row is a reference into
    // header; a copied row would never match.
    if (&row == &header[0])
      OGL_number(col_values, 160.0f, hy, 1.0f, 3, 0, charset_prop, sf_plain, just_left);
    else
      text(col_values, 160.0f, hy, row[1]);
    // The wider step sets the version apart: the rows lie 0, 20, 30 and so on down to 80 units
    // below the first.
    hy -= &row == &header[0] ? 20.0f : 10.0f;
  }
  // The band spans y 295 to 315, and the label row of the table is drawn at 305 - 10 = 295, on top
  // of it.
  OGL_grayrect(15.0f, 295.0f, 983.0f, 315.0f, 0.5f);

  // 3. The file field; only the browse button loads.
  if (BTN_select_path_stl(120.0f, y - 25.0f, opensave_open, file_fdr, fdr_path, 40,
                          UTL_translate_string("Flight Data Recorder file"), 280.0f, 0))
    load_fdr_file(fdr_path);

  // 4, 5. The table, clipped to its columns.
  descrip_str = UTL_translate_string("Move the mouse over any column to see its description.");
  // OpenGL keeps points where ax + by + cz + d >= 0, so these planes keep x - 20 >= 0 and 980 - x
  // >= 0.
  const GLdouble left_plane[] = {1.0, 0.0, 0.0, -clip_left}, right_plane[] = {-1.0, 0.0, 0.0, clip_right};
  glClipPlane(GL_CLIP_PLANE0, left_plane);
  glClipPlane(GL_CLIP_PLANE1, right_plane);
  glEnable(GL_CLIP_PLANE0);
  glEnable(GL_CLIP_PLANE1);
  snap_class& record = snap[0];
  float row_y = 305.0f;
  // Row -1 is the label row. It is exempt from the scroll test below, so it stays on top at any
  // scroll position.
  for (int r = -1; r < fdr_info.records; ++r) {
    const int d = r - f_cen;
    // Skipped rows leave before row_y is lowered and so take no space. With f_cen at 100, samples
    // 99 to 127 are drawn, sample 99 at y = 285.
    if (r >= 0 && (d < -1 || d > rows_shown - 1)) continue;
    if (r >= 0) {
      // The header's count and the record's size are separate numbers, so the index is checked
      // before snap_get uses it.
      if (r >= record.size()) continue;
      shot_struct shot;
      record.snap_get(r, shot);
      // handle_line is given no sample, so this recall must come first for the row to show sample
      // r.
      record.snap_recall(0, shot, shot, 0.0f, 1);
    }
    row_y -= 10.0f;
    handle_line(nullptr, r < 0 ? 1 : 0, clip_left - x_os, row_y, 0.0f);
  }
  // Left enabled, the planes would also cut whatever is drawn after the table.
  glDisable(GL_CLIP_PLANE0);
  glDisable(GL_CLIP_PLANE1);

  // 6, 7. The help text; the replay held paused at the start.
  OGL_string(col_values, 600.0f, 405.0f, descrip_str, 350.0f, charset_prop, just_left);
  // Repeated on each call, so the replay is put back to time zero and paused for as long as this
  // window is being drawn.
  mnw.replay_state = cmd_replay_pause;
  xtim.total_running_time = 0.0f;
}
