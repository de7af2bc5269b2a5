#pragma once
// Process-wide globals of the shell that many subsystems share.
#include <cstddef>
#include <fstream>
#include <mutex>
#include <string>
#include <string_view>

#include "prefs/stls.h"
#include "shell/log_file_stream.h"
#include "shell/shared_constants.h"
#include "shell/shell_records.h"

extern log_file_stream xer;  // "Log.txt"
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
extern int ot_inited;         // the network layer is started

// Where the widget that drew a sub-window put it, for placing the next one.
extern float wx, wy, wx1, wy1, wx2, wy2, wx3, wy3, wx4, wy4, wx5, wy5;

// The 16 MiB work buffer for decoding and composing pictures, on a 16-byte
// boundary inside its storage, and the size of the picture it holds.
inline constexpr std::size_t scratch_array_size = 16 * 1024 * 1024;
inline constexpr std::size_t scratch_array_alignment = 16;
extern unsigned char scratch_array_storage[scratch_array_size + scratch_array_alignment - 1];
extern unsigned char* scratch_array;
extern int scratch_dx;
extern int scratch_dy;

// The pixels of the panel images, one per cockpit array, in three sets;
// the panel builder owns them.
extern unsigned char* cockpit_array[num_cockpit_arrays];
extern unsigned char* cockpit_array_1[num_cockpit_arrays];
extern unsigned char* cockpit_array_mix[num_cockpit_arrays];

// Set by the keyboard handling, cleared by the frame pump every frame.
extern int return_hit;
extern int escape_hit;
extern int delete_hit;

// 1 from the start of a window until the next world frame: the start-up
// screen draws meanwhile.
extern int plot_init_lights;

extern float randrat[randrat_size];
extern float lookup_sin[361];
extern float lookup_cos[361];

extern mnw_record mnw;
extern ren_record ren;
extern stg_record stg;
extern magv_class magv;
extern plg_record plg;


// Copies src into a 500-character buffer; a text of 500 characters or more
// raises a t_crash alert. A null source gives the empty text.
void C_to_C(const char* src, char dst[path_buffer_size]);
