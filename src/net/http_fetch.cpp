#include "net/http_fetch.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include "files/file_ops.h"
#include "net/http_response.h"
#include "shell/alerts.h"
#include "shell/shell_globals.h"

namespace {

using clock_type = std::chrono::steady_clock;

// The longest silence from the server before the transfer fails, whatever
// is left of its deadline.
constexpr std::chrono::milliseconds io_timeout = std::chrono::seconds(20);
constexpr std::size_t read_chunk = 16 * 1024;

struct transfer {
  std::string host, path, file;
  http_fetch_limits limits;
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
// Hosts whose name lookup failed, and when: requests to them fail at once,
// without a thread and without a log line, until the retry delay has
// passed, so a network that comes up later is found again.
std::map<std::string, clock_type::time_point> g_unknown_hosts;  // under g_slots_lock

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

// The wait allowed for the next step: the I/O timeout, or less when the
// deadline is nearer. Zero once the deadline has passed. Rounded up, so a
// wait cut short by the deadline never ends before it.
std::chrono::milliseconds wait_before(clock_type::time_point deadline)
{
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - clock_type::now());
  return std::clamp(left, std::chrono::milliseconds(0), io_timeout);
}

// -1 when the host cannot be reached; lookup_failed tells whether its name
// was not found at all. Connecting and sending wait no longer than
// wait_before allows at the start.
int connect_to(const std::string& host_port, clock_type::time_point deadline, bool& lookup_failed)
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
    const long long wait_ms = std::max<long long>(wait_before(deadline).count(), 1);
    timeval tv{static_cast<time_t>(wait_ms / 1000), static_cast<suseconds_t>(wait_ms % 1000 * 1000)};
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

constexpr long long deadline_passed = -2;

// Bytes received (> 0), 0 when the server closed, -1 on an error or a silence
// of io_timeout, deadline_passed once the deadline has come.
long long receive(int fd, char* buf, std::size_t size, clock_type::time_point deadline)
{
  for (;;) {
    const std::chrono::milliseconds wait = wait_before(deadline);
    if (wait.count() == 0) return deadline_passed;
    pollfd p{fd, POLLIN, 0};
    const int ready = ::poll(&p, 1, static_cast<int>(wait.count()));
    if (ready < 0 && errno == EINTR) continue;
    if (ready < 0) return -1;
    if (ready == 0) return wait < io_timeout || clock_type::now() >= deadline ? deadline_passed : -1;
    const ssize_t n = ::recv(fd, buf, size, MSG_DONTWAIT);
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) continue;
    return n;
  }
}

// The body goes to a side file that replaces the local file only once it is
// complete, so a failed transfer never leaves a partial file under the
// name, nor overwrites what an earlier one saved there.
class part_file {
 public:
  explicit part_file(std::string file) : file_(std::move(file)), part_(file_ + ".part") {}
  ~part_file()
  {
    if (out_) std::fclose(out_);
    if (opened_) std::remove(part_.c_str());
  }
  part_file(const part_file&) = delete;
  part_file& operator=(const part_file&) = delete;

  // The local file's folder is made when it is missing (the preferences
  // folder of a fresh install, for one).
  bool open()
  {
    out_ = std::fopen(part_.c_str(), "wb");
    if (!out_) {
      make_folder(path_folder_part(file_));
      out_ = std::fopen(part_.c_str(), "wb");
    }
    opened_ = out_ != nullptr;
    return opened_;
  }
  bool is_open() const { return out_ != nullptr; }
  bool write(const std::string& data) { return std::fwrite(data.data(), 1, data.size(), out_) == data.size(); }
  bool commit()
  {
    if (!out_) return false;
    const bool closed = std::fclose(out_) == 0;
    out_ = nullptr;
    if (!closed || std::rename(part_.c_str(), file_.c_str()) != 0) return false;
    opened_ = false;
    return true;
  }

 private:
  std::string file_, part_;
  FILE* out_ = nullptr;
  bool opened_ = false;
};

void log_failure(const transfer& t, const std::string& text)
{
  if (!t.quiet) xer_write(text);
}

std::string duration_text(std::chrono::milliseconds d)
{
  const long long ms = d.count();
  return ms % 1000 == 0 ? std::to_string(ms / 1000) + " s" : std::to_string(ms) + " ms";
}

// Runs on the transfer's own thread.
int run_transfer(transfer& t)
{
  const clock_type::time_point deadline = clock_type::now() + t.limits.deadline;
  const std::string where = " for " + t.host + t.path + "\n";
  bool lookup_failed = false;
  fd_owner sock(connect_to(t.host, deadline, lookup_failed));
  if (lookup_failed) {
    std::lock_guard<std::mutex> lock(g_slots_lock);
    g_unknown_hosts[t.host] = clock_type::now();
  }
  if (sock.get() < 0) return http_fetch_failed;
  std::string host_only = t.host.substr(0, t.host.rfind(':'));
  if (!send_all(sock.get(), "GET " + t.path + " HTTP/1.0\r\nHost: " + host_only + "\r\nConnection: close\r\n\r\n"))
    return http_fetch_failed;

  using stage = http_response_reader::stage;
  http_response_reader reader(t.limits.max_bytes);
  part_file out(t.file);
  std::string body;
  char chunk[read_chunk];
  while (reader.current() == stage::head || reader.current() == stage::body) {
    const long long n = receive(sock.get(), chunk, sizeof chunk, deadline);
    if (n == deadline_passed) {
      log_failure(t, "HTTP transfer not done within " + duration_text(t.limits.deadline) + where);
      return http_fetch_failed;
    }
    if (n < 0) return http_fetch_failed;
    if (n == 0)
      reader.finish();
    else
      reader.feed(std::string_view(chunk, static_cast<std::size_t>(n)), body);
    if (reader.status() != 0 && reader.status() != 200) {
      log_failure(t, "HTTP error " + std::to_string(reader.status()) + where);
      return http_fetch_failed;
    }
    if (reader.current() == stage::failed) {
      log_failure(t, "HTTP " + reader.error() + where);
      return http_fetch_failed;
    }
    if (reader.current() != stage::head && !out.is_open()) {
      t.total_len = reader.content_length();
      if (!out.open()) return http_fetch_failed;
    }
    if (out.is_open() && !out.write(body)) return http_fetch_failed;
    body.clear();
    t.received = reader.body_size();
  }
  return out.commit() ? http_fetch_done : http_fetch_failed;
}

}  // namespace

int http_fetch_check(int slot, const std::string& host, const std::string& path, const std::string& local_file,
                     const http_fetch_limits& limits)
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
  t->limits = limits;
  t->quiet = same_request;
  const auto unknown = g_unknown_hosts.find(host);
  if (unknown != g_unknown_hosts.end() && clock_type::now() - unknown->second >= http_lookup_retry_delay)
    g_unknown_hosts.erase(unknown);
  else if (unknown != g_unknown_hosts.end()) {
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
