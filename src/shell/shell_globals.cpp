/*
 * Defines the state the program shares: log and dump streams, install path, key flags, lookup
 * tables, scratch buffers and the records. xer_write puts a text into the log under a lock, and
 * C_to_C makes bounded copies into fixed path buffers, which the stg_record constructor uses for
 * its starting paths. The scratch pointer and those paths are set during static initialisation,
 * before main runs.
 */
#include "shell/shell_globals.h"

#include <sys/time.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "shell/alerts.h"

log_file_stream xer;
std::ofstream cyc;
std::ofstream dat;
std::mutex g_log_stream_lock;

void xer_write(std::string_view text)
{
  // The stream's buffer locks single calls; this lock covers the whole insertion, including the
  // stream's own state. Code that writes to xer directly is not held off by it.
  std::lock_guard<std::mutex> lock(g_log_stream_lock);
  xer << text;
}

std::string app_path;
int app_done = 0;
int ogl_inited = 0;
int ot_inited = 0;

float wx = 0, wy = 0, wx1 = 0, wy1 = 0, wx2 = 0, wy2 = 0, wx3 = 0, wy3 = 0, wx4 = 0, wy4 = 0, wx5 = 0, wy5 = 0;

namespace {

unsigned char* first_aligned(unsigned char* storage)
{
  const auto address = reinterpret_cast<std::uintptr_t>(storage);
  // With an alignment of 16, an address with remainder 5 gets a pad of 11; the outer modulo turns
  // a pad of 16 into 0 for an address already aligned.
  const std::uintptr_t pad = (scratch_array_alignment - address % scratch_array_alignment) % scratch_array_alignment;
  return storage + pad;
}

}  // namespace

// The extra bytes equal the largest possible pad, so scratch_array_size bytes always remain behind
// the aligned pointer.
unsigned char scratch_array_storage[scratch_array_size + scratch_array_alignment - 1];
// The address is fixed, so it is set here rather than left null until
// start-up: nothing can use the buffer before it is aligned.
unsigned char* scratch_array = first_aligned(scratch_array_storage);
int scratch_dx = 0;
int scratch_dy = 0;

unsigned char* cockpit_array[num_cockpit_arrays] = {};
unsigned char* cockpit_array_1[num_cockpit_arrays] = {};
unsigned char* cockpit_array_mix[num_cockpit_arrays] = {};

int return_hit = 0;
int escape_hit = 0;
int delete_hit = 0;
int plot_init_lights = 0;

float randrat[randrat_size];
float lookup_sin[361];
float lookup_cos[361];

mnw_record mnw;
ren_record ren;
stg_record stg;
magv_class magv;
plg_record plg;

stg_record::stg_record()
{
  const std::pair<char*, const char*> start_paths[] = {
      {rel_path_x15, "Aircraft/Zarvexs/X-15/X-15.ACF"},
      {rel_rel_path_nasa747, "Aircraft/Heavy Metal/B747-100 NASA/B747-100 NASA.acf"},
      {rel_path_shuttle, "Aircraft/Space Ships/Shuttle/Orbiter.acf"},
      {rel_path_tow, "Aircraft/General Aviation/StinsonL5/L5.acf"},
      {rel_path_ref_air, "Aircraft/Heavy Metal/KC-10/KC-10.acf"},
      {rel_path_ref_navy, "Aircraft/Heavy Metal/KC-10/KC-10.acf"},
      {rel_path_carry, "Aircraft/Heavy Metal/B-52G NASA/B-52G NASA.acf"},
      {rel_path_sit_1, "not yet selected"},
      {rel_path_sit_2, "not yet selected"},
      {rel_path_sit_3, "not yet selected"},
  };
  for (const auto& [dst, src] : start_paths) C_to_C(src, dst);
}

void C_to_C(const char* src, char dst[path_buffer_size])
{
  // Null and empty sources both leave an empty string.
  if (src == nullptr || src[0] == 0) {
    dst[0] = 0;
    return;
  }
  // Equal length is refused too, because the terminating zero needs a byte: the longest path that
  // fits has path_buffer_size - 1 characters.
  if (std::strlen(src) >= static_cast<size_t>(path_buffer_size))
  {
    __MACIBM_alert(0, "String too long!", src, "", "", t_crash, "GenH/hl_string", __LINE__);
    return;  // the alert ends the program; never copy past the buffer
  }
  std::strcpy(dst, src);
}
