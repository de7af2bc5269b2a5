#pragma once
// Process-wide globals of the shell that many subsystems share.
#include <fstream>
#include <mutex>
#include <string>
#include <string_view>

#include "shell/shared_constants.h"

inline constexpr int path_buffer_size = 500;

extern std::ofstream xer;  // "Log.txt"
extern std::ofstream cyc;  // "Cycle Dump.txt"
extern std::ofstream dat;  // "Data.txt"

// Serialises writes to the three streams above: most come from the main
// thread, a few from workers (loader-context failures, thread reports).
extern std::mutex g_log_stream_lock;

// Appends text to Log.txt under g_log_stream_lock, from any thread.
void xer_write(std::string_view text);

extern std::string app_path;  // the install folder, ending in "/"
extern int app_done;          // set to 1 to end the frame loop
extern int ogl_inited;        // 1 once the window and interface can draw

extern float randrat[randrat_size];
extern float lookup_sin[361];
extern float lookup_cos[361];

// Settings kept in the main preference file. Fields are added by the
// subsystems that use them.
struct stg_record {
  int current_apt = 0;      // index into the airport table
  int navaids_edited = 0;   // set by the map window, read at shut-down
  int fixes_edited = 0;
  int num_acf = 4;          // "_num_acf"
  int save_preferences = 1; // "_save_preferences"
};
extern stg_record stg;

// Fills randrat (seeded with 1, the same every run), then reseeds the C
// library generator from the time of day for int_rand; fills the sine and
// cosine tables.
void MACIBM_fill_tables();

// Copies src into a 500-character buffer; a text of 500 characters or more
// raises a t_crash alert.
void C_to_C(const char* src, char dst[path_buffer_size]);
