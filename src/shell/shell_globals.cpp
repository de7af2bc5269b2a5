#include "shell/shell_globals.h"

#include <sys/time.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "shell/alerts.h"

std::ofstream xer;
std::ofstream cyc;
std::ofstream dat;
std::mutex g_log_stream_lock;

void xer_write(std::string_view text)
{
  std::lock_guard<std::mutex> lock(g_log_stream_lock);
  xer << text;
}

std::string app_path;
int app_done = 0;
int ogl_inited = 0;

float randrat[randrat_size];
float lookup_sin[361];
float lookup_cos[361];

stg_record stg;

void MACIBM_fill_tables()
{
  srand(1);
  for (float& r : randrat)
    r = static_cast<float>(static_cast<double>(rand()) / 2147483648.0 * 0.9999);
  timeval tv{};
  gettimeofday(&tv, nullptr);
  srand(static_cast<unsigned>(tv.tv_sec * 1000000 + tv.tv_usec));

  for (int d = 0; d <= 360; ++d) {
    const double rad = d * M_PI / 180.0;
    lookup_sin[d] = static_cast<float>(std::sin(rad));
    lookup_cos[d] = static_cast<float>(std::cos(rad));
  }
}

void C_to_C(const char* src, char dst[path_buffer_size])
{
  if (src == nullptr || src[0] == 0) {
    dst[0] = 0;
    return;
  }
  if (std::strlen(src) >= static_cast<size_t>(path_buffer_size))
    __MACIBM_alert(0, "String too long!", src, "", "", t_crash, "GenH/hl_string", __LINE__);
  std::strcpy(dst, src);
}
