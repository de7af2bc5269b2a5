#pragma once
// The HTTP client: numbered transfer slots, each fetching one file.
#include <string>

inline constexpr int http_running = 0;
inline constexpr int http_done = 1;
inline constexpr int http_failed = 2;

class http_class {
 public:
  // Polls (and on the first call starts) the transfer of a slot: host
  // without scheme or slash, path from "/", the local file to write.
  int net_check(int slot, const std::string& host, const std::string& path, const std::string& local_file);
};

extern http_class http;
