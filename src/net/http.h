#pragma once
// The HTTP client: numbered transfer slots, each fetching one file.
#include <string>

#include "net/http_fetch.h"

inline constexpr int http_running = 0;
inline constexpr int http_done = 1;
inline constexpr int http_failed = 2;

class http_class {
 public:
  // Polls (and on the first call starts) the transfer of a slot: host
  // without scheme or slash, path from "/", the local file to write, and
  // how long and how large the transfer may be.
  int net_check(int slot, const std::string& host, const std::string& path, const std::string& local_file,
                const http_fetch_limits& limits = {});
};

extern http_class http;
