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
#include <sstream>
#include <thread>
#include <vector>

#include "shell/shell_globals.h"
#include "support/alert_catcher.h"
#include "support/temp_dir.h"

namespace {

// Accepts one connection per canned answer on 127.0.0.1, in turn: reads
// the request head, sends the answer and closes.
class one_shot_server {
 public:
  explicit one_shot_server(std::string answer) : one_shot_server(std::vector<std::string>{std::move(answer)}) {}
  explicit one_shot_server(std::vector<std::string> answers) : answers_(std::move(answers))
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
      for (const std::string& answer : answers_) {
        const int c = ::accept(fd_, nullptr, nullptr);
        if (c < 0) return;
        char buf[1024];
        request_.clear();
        while (request_.find("\r\n\r\n") == std::string::npos) {
          const ssize_t n = ::recv(c, buf, sizeof buf, 0);
          if (n <= 0) break;
          request_.append(buf, static_cast<std::size_t>(n));
        }
        ::send(c, answer.data(), answer.size(), MSG_NOSIGNAL);
        ::close(c);
      }
    });
  }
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
  std::vector<std::string> answers_;
  std::string request_;
  int fd_ = -1;
  int port_ = 0;
  std::thread thread_;
};

// Polls like the frame does, with a generous bound so a stuck transfer
// fails the test instead of hanging it.
int poll_until_finished(int slot, const std::string& host, const std::string& path, const std::string& file)
{
  for (int i = 0; i < 3000; ++i) {
    const int r = http_fetch_check(slot, host, path, file);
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
};

class HttpFetch : public ::testing::TestWithParam<fetch_case> {};

TEST_P(HttpFetch, WritesOnlyCompleteBodies)
{
  const fetch_case c = GetParam();
  temp_dir dir;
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
  // A success stays with the request (no second connection is made); after
  // a failure the next call starts the transfer anew.
  const int again = c.result == http_fetch_done ? http_fetch_done : http_fetch_running;
  EXPECT_EQ(http_fetch_check(slot, server.host(), "/_lookup_10_/server_list_10.txt", file), again);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HttpFetch,
    ::testing::Values(
        fetch_case{"WithLength", "HTTP/1.1 200 OK\r\ncontent-length: 5\r\n\r\nhello", http_fetch_done, "hello", 5},
        fetch_case{"WithoutLength", "HTTP/1.0 200 OK\r\nServer: x\r\n\r\nno length", http_fetch_done, "no length", -1},
        fetch_case{"NotFound", "HTTP/1.1 404 Not Found\r\nContent-Length: 3\r\n\r\nnope", http_fetch_failed, nullptr, 0},
        fetch_case{"CutShort", "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nonly this", http_fetch_failed, nullptr, 0},
        fetch_case{"NotHttp", "garbage\r\n\r\n", http_fetch_failed, nullptr, 0}),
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
