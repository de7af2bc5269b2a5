#include "net/http_fetch.h"

#include <netdb.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <thread>

#include "files/file_ops.h"
#include "shell/alerts.h"
#include "shell/shell_globals.h"

namespace {

constexpr int io_timeout_s = 20;
constexpr std::size_t max_header_bytes = 64 * 1024;
constexpr std::size_t read_chunk = 16 * 1024;

struct transfer {
  std::string host, path, file;
  // A retry of a request that failed before: its failure is not logged
  // again, so polling every frame cannot grow the log without bound.
  bool quiet = false;
  bool failure_reported = false;  // under g_slots_lock
  std::atomic<int> state{http_fetch_running};
  std::atomic<long long> total_len{0};
  std::atomic<long long> received{0};
};

std::mutex g_slots_lock;
std::map<int, std::shared_ptr<transfer>> g_slots;
// Hosts whose name lookup failed: every later request to them fails at
// once, without a thread and without a log line.
std::set<std::string> g_unknown_hosts;  // under g_slots_lock

class fd_owner {
 public:
  explicit fd_owner(int fd) : fd_(fd) {}
  ~fd_owner()
  {
    if (fd_ >= 0) ::close(fd_);
  }
  fd_owner(const fd_owner&) = delete;
  fd_owner& operator=(const fd_owner&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

// -1 when the host cannot be reached; lookup_failed tells whether its name
// was not found at all.
int connect_to(const std::string& host_port, bool& lookup_failed)
{
  std::string host = host_port, port = "80";
  const std::size_t colon = host_port.rfind(':');
  if (colon != std::string::npos) {
    host = host_port.substr(0, colon);
    port = host_port.substr(colon + 1);
  }
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  lookup_failed = getaddrinfo(host.c_str(), port.c_str(), &hints, &found) != 0;
  if (lookup_failed) return -1;
  int fd = -1;
  for (addrinfo* a = found; a && fd < 0; a = a->ai_next) {
    fd = ::socket(a->ai_family, a->ai_socktype, a->ai_protocol);
    if (fd < 0) continue;
    timeval tv{io_timeout_s, 0};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
    if (::connect(fd, a->ai_addr, a->ai_addrlen) != 0) {
      ::close(fd);
      fd = -1;
    }
  }
  freeaddrinfo(found);
  return fd;
}

bool send_all(int fd, const std::string& data)
{
  std::size_t sent = 0;
  while (sent < data.size()) {
    const ssize_t n = ::send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return false;
    sent += static_cast<std::size_t>(n);
  }
  return true;
}

// The value of a header (name compared without case) in the header block,
// or empty.
std::string header_value(const std::string& headers, const std::string& name)
{
  std::size_t pos = 0;
  while ((pos = headers.find("\r\n", pos)) != std::string::npos) {
    pos += 2;
    if (headers.size() - pos < name.size() + 1) break;
    bool same = true;
    for (std::size_t i = 0; i < name.size() && same; ++i)
      same = std::tolower(static_cast<unsigned char>(headers[pos + i])) == std::tolower(static_cast<unsigned char>(name[i]));
    if (!same || headers[pos + name.size()] != ':') continue;
    std::size_t v = pos + name.size() + 1;
    while (v < headers.size() && headers[v] == ' ') ++v;
    return headers.substr(v, headers.find("\r\n", v) - v);
  }
  return std::string();
}

bool parse_length(const std::string& s, long long& out)
{
  if (s.empty() || s.size() > 18) return false;
  long long v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  out = v;
  return true;
}

// The local file's folder is made when it is missing (the preferences folder
// of a fresh install, for one).
FILE* open_for_writing(const std::string& file)
{
  if (FILE* out = std::fopen(file.c_str(), "wb")) return out;
  make_folder(path_folder_part(file));
  return std::fopen(file.c_str(), "wb");
}

void log_failure(const transfer& t, const std::string& text)
{
  if (!t.quiet) xer_write(text);
}

// Runs on the transfer's own thread. The body goes to a side file that
// replaces local_file only once it is complete.
int run_transfer(transfer& t)
{
  bool lookup_failed = false;
  fd_owner sock(connect_to(t.host, lookup_failed));
  if (lookup_failed) {
    std::lock_guard<std::mutex> lock(g_slots_lock);
    g_unknown_hosts.insert(t.host);
  }
  if (sock.get() < 0) return http_fetch_failed;
  std::string host_only = t.host.substr(0, t.host.rfind(':'));
  if (!send_all(sock.get(), "GET " + t.path + " HTTP/1.0\r\nHost: " + host_only + "\r\nConnection: close\r\n\r\n"))
    return http_fetch_failed;

  std::string buf;
  char chunk[read_chunk];
  std::size_t head_end;
  while ((head_end = buf.find("\r\n\r\n")) == std::string::npos) {
    if (buf.size() > max_header_bytes) return http_fetch_failed;
    const ssize_t n = ::recv(sock.get(), chunk, sizeof chunk, 0);
    if (n <= 0) return http_fetch_failed;
    buf.append(chunk, static_cast<std::size_t>(n));
  }
  const std::string headers = buf.substr(0, head_end + 2);
  int code = 0;
  if (std::sscanf(headers.c_str(), "HTTP/%*d.%*d %d", &code) != 1 || code != 200) {
    log_failure(t, "HTTP error " + std::to_string(code) + " for " + t.host + t.path + "\n");
    return http_fetch_failed;
  }
  long long total = -1;
  if (!parse_length(header_value(headers, "Content-Length"), total)) total = -1;
  t.total_len = total;

  const std::string part = t.file + ".part";
  FILE* out = open_for_writing(part);
  if (!out) return http_fetch_failed;
  bool ok = true;
  auto write = [&](const char* p, std::size_t n) {
    ok = ok && std::fwrite(p, 1, n, out) == n;
    t.received += static_cast<long long>(n);
  };
  write(buf.data() + head_end + 4, buf.size() - head_end - 4);
  for (;;) {
    const ssize_t n = ::recv(sock.get(), chunk, sizeof chunk, 0);
    if (n == 0) break;
    if (n < 0) {
      ok = false;
      break;
    }
    write(chunk, static_cast<std::size_t>(n));
  }
  ok = (std::fclose(out) == 0) && ok && (total < 0 || t.received == total);
  if (!ok || std::rename(part.c_str(), t.file.c_str()) != 0) {
    std::remove(part.c_str());
    return http_fetch_failed;
  }
  return http_fetch_done;
}

}  // namespace

int http_fetch_check(int slot, const std::string& host, const std::string& path, const std::string& local_file)
{
  if (host.empty() || host.back() == '/' || path.empty() || path.front() != '/') {
    MACIBM_alert(0, "Bad HTTP request!", host, path, "", t_crash);
    return http_fetch_failed;
  }
  std::lock_guard<std::mutex> lock(g_slots_lock);
  std::shared_ptr<transfer>& t = g_slots[slot];
  const bool same_request = t && t->host == host && t->path == path && t->file == local_file;
  if (same_request) {
    const int state = t->state.load();
    // A failure is reported once; the call after it tries again.
    if (state != http_fetch_failed || !t->failure_reported) {
      t->failure_reported = state == http_fetch_failed;
      return state;
    }
  }

  t = std::make_shared<transfer>();
  t->host = host;
  t->path = path;
  t->file = local_file;
  t->quiet = same_request;
  if (g_unknown_hosts.count(host)) {
    t->state = http_fetch_failed;
    t->failure_reported = true;
    return http_fetch_failed;
  }
  std::thread([job = t] {
    const int result = run_transfer(*job);
    if (result == http_fetch_failed) log_failure(*job, "HTTP transfer failed: " + job->host + job->path + "\n");
    job->state = result;
  }).detach();
  return http_fetch_running;
}

http_fetch_progress http_fetch_get_progress(int slot)
{
  std::lock_guard<std::mutex> lock(g_slots_lock);
  const auto it = g_slots.find(slot);
  if (it == g_slots.end() || !it->second) return {};
  return {it->second->total_len.load(), it->second->received.load()};
}
