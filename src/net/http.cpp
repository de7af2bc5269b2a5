#include "net/http.h"

#include "net/http_fetch.h"

http_class http;

// An empty host is a switched-off check: it fails at once, as a server that
// cannot be reached does.
int http_class::net_check(int slot, const std::string& host, const std::string& path, const std::string& local_file,
                          const http_fetch_limits& limits)
{
  if (host.empty()) return http_failed;
  return http_fetch_check(slot, host, path, local_file, limits);
}
