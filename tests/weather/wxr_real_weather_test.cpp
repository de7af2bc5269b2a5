// Real weather: the hourly file's name, reading its reports, and fetching it
// from a server on the loopback address.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "apt/apt_tables.h"
#include "net/inet.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "support/captured_log.h"
#include "support/temp_dir.h"
#include "weather/wxr_real_weather.h"
#include "weather/wxr_region.h"

namespace {

// Answers every connection on 127.0.0.1 with the same canned reply until
// destroyed, counting the requests.
class canned_server {
 public:
  // The socket is bound and listening before the thread starts, so a client may connect as soon as
  // the constructor returns. The thread holds this pointer, so the object has to stay in place
  // until its destructor has joined the thread.
  explicit canned_server(std::string reply) : reply_(std::move(reply))
  {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    // Zeroing the address leaves the port at 0, which lets the system choose a free one;
    // getsockname then reports which it was.
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::listen(fd_, 4);
    socklen_t len = sizeof a;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
    port_ = ntohs(a.sin_port);
    thread_ = std::thread([this] {
      for (;;) {
        const int c = ::accept(fd_, nullptr, nullptr);
        // A failing accept is the way out of the loop, and the destructor brings it about.
        if (c < 0) return;
        std::string head;
        char buf[1024];
        // A request may arrive in several pieces, so reading goes on until the blank line that
        // ends its header. A closed or failed connection ends it too.
        while (head.find("\r\n\r\n") == std::string::npos) {
          const ssize_t n = ::recv(c, buf, sizeof buf, 0);
          if (n <= 0) break;
          head.append(buf, static_cast<std::size_t>(n));
        }
        last_path_ = head.substr(0, head.find('\r'));
        // Counted before the reply is sent, so a test that has seen the transfer finish also sees
        // its request counted. The counter is atomic because the test reads it from another
        // thread.
        ++requests_;
        ::send(c, reply_.data(), reply_.size(), MSG_NOSIGNAL);
        ::close(c);
      }
    });
  }
  // The order matters: shutdown wakes the thread blocked in accept, join waits for it to leave,
  // and only then is the descriptor closed. Without the shutdown the join would wait forever.
  ~canned_server()
  {
    ::shutdown(fd_, SHUT_RDWR);
    thread_.join();
    ::close(fd_);
  }
  std::string host() const { return "127.0.0.1:" + std::to_string(port_); }
  int requests() const { return requests_; }

 private:
  std::string reply_;
  std::string last_path_;
  std::atomic<int> requests_{0};
  int fd_ = -1;
  int port_ = 0;
  std::thread thread_;
};

std::string ok_reply(const std::string& body)
{
  return "HTTP/1.0 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

// Two known airports besides the empty entry 0; a third without runways.
void known_airports()
{
  // Entry 0 has no identifier in the hash, and entry 3 has one but no runway to give it a
  // position. Reports for either must be dropped, in the second case although the lookup succeeds.
  vec_apt.assign(4, vec_apt_struct{});
  vec_apt[1].elevation_mtr = 5.0f;
  vec_apt[1].runways.resize(1);
  vec_apt[1].runways[0].ctr_lon = -71.0;
  vec_apt[1].runways[0].ctr_lat = 42.4;
  vec_apt[2].elevation_mtr = 1000.0f;
  vec_apt[2].runways.resize(1);
  vec_apt[2].runways[0].ctr_lon = 8.5;
  vec_apt[2].runways[0].ctr_lat = 47.5;
  // Entries left by an earlier test, such as EGLL at index 0, would otherwise still be found.
  apt_icao_hash.clear();
  apt_icao_hash[apt_icao_key("KBOS")] = 1;
  apt_icao_hash[apt_icao_key("LSZH")] = 2;
  apt_icao_hash[apt_icao_key("XNRW")] = 3;
}

// Five reports among date lines and blank lines. With the airports above three remain: KBOS twice
// and LSZH. EGLL is not in the hash and XNRW has no runway.
const std::string cycle_file =
    "2026/12/19 05:00\n"
    "KBOS 190454Z 27015G25KT 10SM FEW050 12/06 A2992\n"
    "\n"
    "2026/12/19 05:20\n"
    "METAR LSZH 190520Z 24010KT 9999 BKN030 M05/M10 Q1013\n"
    "\n"
    "2026/12/19 05:30\n"
    "EGLL 190530Z 22008KT 9999 SCT020 08/04 Q1020\n"
    "XNRW 190530Z 22008KT 9999 SCT020 08/04 Q1020\n"
    "SPECI KBOS 190540Z 28020KT 3SM RA OVC010 10/09 A2980\n";

TEST(RealWeatherFile, NamesTheHourBeforeTheCurrentOne)
{
  // The hour wraps past midnight, so 0 with an offset of -1 gives 23, and it is written with two
  // digits.
  EXPECT_EQ(rwx_file_for_hour(0, -1), "/pub/data/observations/metar/cycles/23Z.TXT");
  EXPECT_EQ(rwx_file_for_hour(14, -1), "/pub/data/observations/metar/cycles/13Z.TXT");
  EXPECT_EQ(rwx_file_for_hour(1, -2), "/pub/data/observations/metar/cycles/23Z.TXT");
  EXPECT_EQ(rwx_file_for_hour(9, 0), "/pub/data/observations/metar/cycles/09Z.TXT");
}

TEST(RealWeatherFile, KeepsReportsOfKnownAirportsOnly)
{
  known_airports();
  const std::vector<metar_line_struct> got = rwx_read_reports(cycle_file);
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[0].line, "KBOS 190454Z 27015G25KT 10SM FEW050 12/06 A2992");
  // The position is that of the airport's first runway, and the elevation comes from the airport
  // table.
  EXPECT_FLOAT_EQ(got[0].lon, -71.0f);
  EXPECT_FLOAT_EQ(got[0].lat, 42.4f);
  EXPECT_FLOAT_EQ(got[0].elev_mtrs, 5.0f);
  // The prefix is dropped: the text starts at the identifier.
  EXPECT_EQ(got[1].line, "LSZH 190520Z 24010KT 9999 BKN030 M05/M10 Q1013");
  EXPECT_FLOAT_EQ(got[1].elev_mtrs, 1000.0f);
  // The later KBOS report stays as an entry of its own, in file order, and does not replace the
  // first.
  EXPECT_EQ(got[2].line.substr(0, 12), "KBOS 190540Z");
}

TEST(RealWeatherFile, TheFirstAirportOfTheTableGetsItsReport)
{
  known_airports();
  vec_apt[0].elevation_mtr = 25.0f;
  vec_apt[0].runways.resize(1);
  vec_apt[0].runways[0].ctr_lon = -0.46;
  vec_apt[0].runways[0].ctr_lat = 51.47;
  // Index 0 is a valid airport here, so the lookup has to tell a hit on 0 from a missing
  // identifier.
  apt_icao_hash[apt_icao_key("EGLL")] = 0;
  const std::vector<metar_line_struct> got = rwx_read_reports(cycle_file);
  ASSERT_EQ(got.size(), 4u);
  EXPECT_EQ(got[2].line.substr(0, 12), "EGLL 190530Z");
  EXPECT_FLOAT_EQ(got[2].elev_mtrs, 25.0f);
  EXPECT_FLOAT_EQ(got[2].lat, 51.47f);
}

TEST(RealWeatherFile, LineEndsDoNotChangeTheList)
{
  known_airports();
  std::string crlf;
  // Each line end becomes a carriage return and a line feed. The texts must still match exactly,
  // so no carriage return may stay on a report.
  for (char c : cycle_file) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  const auto lf = rwx_read_reports(cycle_file), dos = rwx_read_reports(crlf);
  ASSERT_EQ(dos.size(), lf.size());
  for (std::size_t i = 0; i < lf.size(); ++i) EXPECT_EQ(dos[i].line, lf[i].line);
}

TEST(RealWeatherFile, ALineInTheLastSixBytesIsNoReport)
{
  known_airports();
  // The report starts at offset 2 of 7 bytes, leaving 5, so it is not taken. In the next case 7
  // bytes are left from the same offset and it is.
  EXPECT_TRUE(rwx_read_reports("x\nKBOS ").empty());
  EXPECT_EQ(rwx_read_reports("x\nKBOS 1\n").size(), 1u);
  EXPECT_TRUE(rwx_read_reports("").empty());
}

// The region in real-weather mode with the download selected, the install
// folder in a temporary folder, and the 20-per-second tick on every call.
class RealWeatherDownload : public ::testing::Test {
 protected:
  void SetUp() override
  {
    known_airports();
    app_path = dir.str();
    // The reset comes before the mode and download settings, because it would wipe them.
    wxr_region_master_reference = wxr_region_class(0);
    r().wxr_init_type = wxr_init_real;
    r().rwx_download_selected = 1;
    rwx_download_state() = rwx_state{};
    metar_lines.clear();
    // The clock starts at 10 seconds, the base of the schedule times expected below.
    xtim.real_elapsed_time = 10.0f;
  }
  void TearDown() override
  {
    rwx_server.clear();
    rwx_download_state() = rwx_state{};
    metar_lines.clear();
    app_path = app_path_was;
    xtim.real_tick[tick_0_05s] = 0;
    wxr_region_master_reference = wxr_region_class(0);
  }
  static wxr_region_class& r() { return wxr_region_master_reference; }
  void tick()
  {
    // The flag is raised again on each call, so one call stands for one tick whatever the real
    // time.
    xtim.real_tick[tick_0_05s] = 1;
    r().wxr_region_per_frame();
  }
  // Ticks until the transfer has ended, at most a few seconds.
  void tick_until_idle()
  {
    // The first tick has to come before the loop: until it has started a transfer, rwx_downloading
    // is 0 and the loop would end at once. The sleeps give the server thread real time to answer,
    // up to 500 times 10 ms.
    tick();
    for (int i = 0; i < 500 && r().rwx_downloading; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      tick();
    }
    ASSERT_EQ(r().rwx_downloading, 0);
  }
  // Returns an empty string when the file does not exist.
  std::string local_file() const
  {
    std::ifstream in(dir.path() / "METAR.rwx", std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  temp_dir dir;
  // Initialised when the fixture is constructed, before SetUp points app_path at the temporary
  // folder.
  std::string app_path_was = app_path;
};

TEST_F(RealWeatherDownload, FetchesReadsAndSchedulesTheNextHour)
{
  canned_server server(ok_reply(cycle_file));
  rwx_server = server.host();
  tick();  // starts: the transfer goes out at the next tick
  EXPECT_EQ(r().rwx_downloading, 1);
  // The first 36 characters are the folder. The hour after them depends on when the test runs, so
  // it is not compared.
  EXPECT_EQ(rwx_download_state().file.substr(0, 36), "/pub/data/observations/metar/cycles/");
  tick_until_idle();
  EXPECT_EQ(local_file(), cycle_file);
  EXPECT_EQ(metar_lines.size(), 3u);
  EXPECT_FLOAT_EQ(r().rwx_next_time, 10.0f + 3600.0f);
  EXPECT_EQ(r().wxr_regen_all, 1);
  EXPECT_EQ(r().wxr_changed, 1);
  // The grid then fills from the nearest station.
  wxr_envelope_class e;
  e.wxr_env_fill_env(8.4f, 47.4f);
  // LSZH is the nearest station; its -5 C at 1000 m becomes about 1.56 C at sea level.
  EXPECT_NEAR(e.temperature_sealevel_c, -5.0f + 2.0f * 1000.0f * 3.28084f / 1000.0f, 0.01f);
  // Nothing more until the hour has passed.
  xtim.real_elapsed_time = 3000.0f;
  // 3000 is still short of the 3610 seconds scheduled above, so this tick must not start a
  // transfer.
  tick();
  EXPECT_EQ(r().rwx_downloading, 0);
  EXPECT_EQ(server.requests(), 1);
}

TEST_F(RealWeatherDownload, AFailureKeepsTheGoodFileAndBacksOff)
{
  {
    // The temporary stream is closed at the end of this statement, so the whole file is on disk
    // before the first tick reads it.
    std::ofstream(dir.path() / "METAR.rwx", std::ios::binary) << cycle_file;
  }
  // The error reply has a body, which must not end up in the local file.
  canned_server server("HTTP/1.0 503 Service Unavailable\r\nContent-Length: 4\r\n\r\nbusy");
  rwx_server = server.host();
  tick();  // the file left by the last run is read at once
  EXPECT_EQ(metar_lines.size(), 3u);
  tick_until_idle();
  EXPECT_EQ(local_file(), cycle_file);
  EXPECT_EQ(metar_lines.size(), 3u);
  EXPECT_FLOAT_EQ(r().rwx_next_time, 10.0f + rwx_first_retry_sec);
  tick();  // no retry at once
  EXPECT_EQ(r().rwx_downloading, 0);
  EXPECT_EQ(server.requests(), 1);

  // Each further failure waits twice as long, up to the hour.
  float expected = rwx_first_retry_sec;
  for (int round = 0; round < 9; ++round) {
    // One second past the due time makes the retry start on the next tick. The new wait is counted
    // from this moment and not from the old due time.
    xtim.real_elapsed_time = r().rwx_next_time + 1.0f;
    const float now = xtim.real_elapsed_time;
    tick_until_idle();
    expected = std::min(2.0f * expected, rwx_schedule_sec);
    EXPECT_FLOAT_EQ(r().rwx_next_time, now + expected) << round;
  }
  // Makes sure that nine doublings were enough to reach the cap, so the loop did test it.
  EXPECT_FLOAT_EQ(expected, rwx_schedule_sec);
  EXPECT_EQ(local_file(), cycle_file);
}

TEST_F(RealWeatherDownload, AnEmptyAnswerKeepsTheGoodFileAndAsksAnHourEarlier)
{
  {
    std::ofstream(dir.path() / "METAR.rwx", std::ios::binary) << cycle_file;
  }
  // The transfer itself succeeds but brings no reports, so it must not replace the good file.
  canned_server server(ok_reply(""));
  rwx_server = server.host();
  tick();
  tick_until_idle();
  EXPECT_EQ(local_file(), cycle_file);
  EXPECT_EQ(metar_lines.size(), 3u);
  // An offset of -2 asks for the file one hour before the usual one.
  EXPECT_EQ(rwx_download_state().offset, -2);
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "METAR.rwx.download"));
}

TEST_F(RealWeatherDownload, NoServerMeansNoFetch)
{
  captured_log log;
  rwx_server.clear();
  for (int i = 0; i < 3; ++i) tick();
  EXPECT_EQ(r().rwx_downloading, 0);
  EXPECT_TRUE(metar_lines.empty());  // and no file: no error either
  EXPECT_NE(log.text().find("no METAR server is set"), std::string::npos);
  // The weather window's countdown stays ahead of the clock.
  for (const float now : {10.0f, 500.0f, 3700.0f, 9000.0f}) {
    xtim.real_elapsed_time = now;
    tick();
    EXPECT_GT(r().rwx_next_time - xtim.real_elapsed_time, 0.0f) << now;
  }
  EXPECT_EQ(r().rwx_downloading, 0);
}

TEST_F(RealWeatherDownload, AnExternalVisualTakesTheMastersWeather)
{
  inet.in_use[39] = 1;
  tick();
  // Cleared straight after the tick because inet is global and TearDown does not reset it.
  inet.in_use[39] = 0;
  EXPECT_EQ(r().wxr_init_type, wxr_init_master);
}

}  // namespace
