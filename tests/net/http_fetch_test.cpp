// The HTTP fetch against a one-shot server on the loopback address.
#include "net/http_fetch.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>
#include <vector>

#include "shell/shell_globals.h"
#include "support/alert_catcher.h"
#include "support/temp_dir.h"

namespace {

// Accepts one connection per answer on 127.0.0.1, in turn: reads the
// request head, answers (a canned text, or a function writing to the
// connection) and closes.
class one_shot_server {
 public:
  using talker = std::function<void(int fd)>;
  explicit one_shot_server(std::string answer) : one_shot_server(std::vector<std::string>{std::move(answer)}) {}
  explicit one_shot_server(const std::vector<std::string>& answers)
  {
    for (const std::string& a : answers)
      answers_.push_back([a](int c) { ::send(c, a.data(), a.size(), MSG_NOSIGNAL); });
    start();
  }
  explicit one_shot_server(talker talk) : answers_{std::move(talk)} { start(); }
  ~one_shot_server()
  {
    // Answers a test did not ask for must not keep it waiting in accept.
    ::shutdown(fd_, SHUT_RDWR);
    thread_.join();
    ::close(fd_);
  }
  std::string host() const { return "127.0.0.1:" + std::to_string(port_); }
  const std::string& request() const { return request_; }

 private:
  void start()
  {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::listen(fd_, 1);
    socklen_t len = sizeof a;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
    port_ = ntohs(a.sin_port);
    thread_ = std::thread([this] {
      for (const talker& answer : answers_) {
        const int c = ::accept(fd_, nullptr, nullptr);
        if (c < 0) return;
        char buf[1024];
        request_.clear();
        while (request_.find("\r\n\r\n") == std::string::npos) {
          const ssize_t n = ::recv(c, buf, sizeof buf, 0);
          if (n <= 0) break;
          request_.append(buf, static_cast<std::size_t>(n));
        }
        answer(c);
        ::close(c);
      }
    });
  }

  std::vector<talker> answers_;
  std::string request_;
  int fd_ = -1;
  int port_ = 0;
  std::thread thread_;
};

// Polls like the frame does, with a generous bound so a stuck transfer
// fails the test instead of hanging it.
int poll_until_finished(int slot, const std::string& host, const std::string& path, const std::string& file,
                        const http_fetch_limits& limits = {})
{
  for (int i = 0; i < 3000; ++i) {
    const int r = http_fetch_check(slot, host, path, file, limits);
    if (r != http_fetch_running) return r;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return http_fetch_running;
}

std::string slurp(const std::string& p)
{
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

struct fetch_case {
  const char* name;
  const char* answer;
  int result;
  const char* body;  // the file written, or null for none
  long long total;
  const char* log;  // the first log line's start, or "" for none
};

class HttpFetch : public ::testing::TestWithParam<fetch_case> {};

TEST_P(HttpFetch, WritesOnlyCompleteBodies)
{
  const fetch_case c = GetParam();
  temp_dir dir;
  xer.open(dir.str() + "Log.txt", std::ios::out | std::ios::trunc);
  const std::string file = dir.str() + "out.txt";
  one_shot_server server(c.answer);
  const int slot = 100 + static_cast<int>(std::hash<std::string>()(c.name) % 1000);
  EXPECT_EQ(poll_until_finished(slot, server.host(), "/_lookup_10_/server_list_10.txt", file), c.result);
  EXPECT_EQ(server.request().rfind("GET /_lookup_10_/server_list_10.txt HTTP/1.0\r\nHost: 127.0.0.1\r\n", 0), 0u)
      << server.request();
  if (c.body) {
    EXPECT_EQ(slurp(file), c.body);
    const http_fetch_progress p = http_fetch_get_progress(slot);
    EXPECT_EQ(p.total_len, c.total);
    EXPECT_EQ(p.received, static_cast<long long>(std::string(c.body).size()));
  } else {
    EXPECT_FALSE(std::filesystem::exists(file));
  }
  EXPECT_FALSE(std::filesystem::exists(file + ".part"));
  xer.close();
  const std::string log = slurp(dir.str() + "Log.txt");
  if (*c.log)
    EXPECT_EQ(log.rfind(std::string(c.log) + " for " + server.host() + "/", 0), 0u) << log;
  else
    EXPECT_EQ(log, "");
  // A success stays with the request (no second connection is made); after
  // a failure the next call starts the transfer anew.
  const int again = c.result == http_fetch_done ? http_fetch_done : http_fetch_running;
  EXPECT_EQ(http_fetch_check(slot, server.host(), "/_lookup_10_/server_list_10.txt", file), again);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HttpFetch,
    ::testing::Values(
        fetch_case{"WithLength", "HTTP/1.1 200 OK\r\ncontent-length: 5\r\n\r\nhello", http_fetch_done, "hello", 5, ""},
        fetch_case{"WithoutLength", "HTTP/1.0 200 OK\r\nServer: x\r\n\r\nno length", http_fetch_done, "no length", -1,
                   ""},
        fetch_case{"Chunked",
                   "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n"
                   "5;part=1\r\nhello\r\n7\r\n, world\r\n0\r\nX-Checksum: none\r\n\r\n",
                   http_fetch_done, "hello, world", -1, ""},
        fetch_case{"NotFound", "HTTP/1.1 404 Not Found\r\nContent-Length: 3\r\n\r\nnope", http_fetch_failed, nullptr, 0,
                   "HTTP error 404"},
        fetch_case{"CutShort", "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nonly this", http_fetch_failed, nullptr,
                   0, "HTTP answer cut short"},
        fetch_case{"LengthOf19Digits", "HTTP/1.1 200 OK\r\nContent-Length: 1000000000000000000\r\n\r\nx",
                   http_fetch_failed, nullptr, 0, "HTTP bad Content-Length \"1000000000000000000\""},
        fetch_case{"BadChunkFraming", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello!!\r\n0\r\n\r\n",
                   http_fetch_failed, nullptr, 0, "HTTP chunk not followed by CRLF"},
        fetch_case{"NotHttp", "garbage\r\n\r\n", http_fetch_failed, nullptr, 0,
                   "HTTP answer without an HTTP status line"}),
    [](const ::testing::TestParamInfo<fetch_case>& i) { return std::string(i.param.name); });

// The first call after a failed result starts a new transfer; a retry that
// fails again adds nothing to the log.
TEST(HttpFetchRequest, AFailureIsReportedOnceThenTheRequestStartsAnew)
{
  temp_dir dir;
  xer.open(dir.str() + "Log.txt", std::ios::out | std::ios::trunc);
  const std::string file = dir.str() + "list.txt";
  const std::string not_found = "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n";
  one_shot_server server({not_found, not_found, "HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\nlist"});
  EXPECT_EQ(poll_until_finished(7, server.host(), "/list", file), http_fetch_failed);
  EXPECT_EQ(poll_until_finished(7, server.host(), "/list", file), http_fetch_failed);
  EXPECT_EQ(poll_until_finished(7, server.host(), "/list", file), http_fetch_done);
  EXPECT_EQ(slurp(file), "list");
  xer.close();
  const std::string log = slurp(dir.str() + "Log.txt");
  EXPECT_EQ(log, "HTTP error 404 for " + server.host() + "/list\nHTTP transfer failed: " + server.host() + "/list\n");
}

// A fresh install has no preferences folder yet for the server list.
TEST(HttpFetchRequest, TheLocalFilesMissingFolderIsMade)
{
  temp_dir dir;
  const std::string file = dir.str() + "preferences/server_list_10.txt";
  one_shot_server server("HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\nlist");
  EXPECT_EQ(poll_until_finished(8, server.host(), "/_lookup_10_/server_list_10.txt", file), http_fetch_done);
  EXPECT_EQ(slurp(file), "list");
}

// A server that keeps sending, slowly or without end, is cut off by the
// transfer's limits, and what an earlier transfer saved at the path stays.
void expect_cut_off(int slot, one_shot_server::talker talk, const http_fetch_limits& limits,
                    const std::string& log_start)
{
  temp_dir dir;
  xer.open(dir.str() + "Log.txt", std::ios::out | std::ios::trunc);
  const std::string file = dir.write("list.txt", "saved before").string();
  one_shot_server server(std::move(talk));
  EXPECT_EQ(poll_until_finished(slot, server.host(), "/list", file, limits), http_fetch_failed);
  EXPECT_EQ(slurp(file), "saved before");
  EXPECT_FALSE(std::filesystem::exists(file + ".part"));
  xer.close();
  const std::string where = " for " + server.host() + "/list\n";
  EXPECT_EQ(slurp(dir.str() + "Log.txt"), log_start + where + "HTTP transfer failed: " + server.host() + "/list\n");
}

bool send_text(int c, const std::string& text) { return ::send(c, text.data(), text.size(), MSG_NOSIGNAL) > 0; }

TEST(HttpFetchLimits, ADrippingServerMeetsTheDeadline)
{
  http_fetch_limits limits;
  limits.deadline = std::chrono::milliseconds(300);
  expect_cut_off(
      20,
      [](int c) {
        // A byte at a time until the client hangs up; bounded, so a client
        // that never does fails the test instead of hanging it.
        if (!send_text(c, "HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n")) return;
        for (int i = 0; i < 1000 && send_text(c, "x"); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
      },
      limits, "HTTP transfer not done within 300 ms");
}

TEST(HttpFetchLimits, AnEndlessBodyMeetsTheCap)
{
  http_fetch_limits limits;
  limits.max_bytes = 100 * 1024;
  expect_cut_off(
      21,
      [](int c) {
        if (!send_text(c, "HTTP/1.1 200 OK\r\n\r\n")) return;
        const std::string block(16 * 1024, 'x');
        for (int i = 0; i < 4096 && send_text(c, block); ++i) {
        }
      },
      limits, "HTTP body over 102400 bytes");
}

TEST(HttpFetchRequest, SlotWithoutTransferShowsNoProgress)
{
  const http_fetch_progress p = http_fetch_get_progress(99999);
  EXPECT_EQ(p.total_len, 0);
  EXPECT_EQ(p.received, 0);
}

TEST(HttpFetchRequest, HostWithSlashOrRelativePathIsACrash)
{
  alert_catcher catcher;
  EXPECT_THROW(http_fetch_check(5, "host.example/", "/a", "x"), alert_catcher::fatal);
  EXPECT_THROW(http_fetch_check(5, "host.example", "a", "x"), alert_catcher::fatal);
  EXPECT_EQ(catcher.alerts().size(), 2u);
}

}  // namespace
