/*
 * Checks the in-memory debug log, where each write becomes one string made of a level letter, a
 * tag and the formatted message. Writers append to a global vector under a lock, and the tests
 * read it through a copy taken under the same lock. Writing happens between a start and a stop,
 * which the fixture supplies for each test.
 */
#include "utl/debug_log.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "utl/critical_section.h"

namespace {

class DebugLog : public ::testing::Test {
 protected:
  void SetUp() override { zarvex_log_start(); }
  void TearDown() override { zarvex_log_stop(); }

  static std::vector<std::string> lines()
  {
    // The guard is released only after the returned copy has been made, so no writer can change
    // the vector during the copying.
    UTL_critical_section_guard guard(&gDebugLogLock);
    return gVecDebugLog;
  }
};

TEST_F(DebugLog, LinesCarryPrefixTagAndMessageInOrder)
{
  zarvex_log_write(zarvex_log_warning, "ATC", "Rewrote %s %s's freq: %d to %d for being in conflict!", "KSEA", "Tower",
                   11830, 11850);
  // Newlines are stored as given: none is added to the other lines and none is stripped here.
  zarvex_log_write(zarvex_log_debug, "ATC", "queue\n");
  zarvex_log_write(zarvex_log_info, "ATC", "a\nb");
  zarvex_log_write(zarvex_log_error, "ATC", "%s", "");
  const std::vector<std::string> expected = {
      "W/ATC: Rewrote KSEA Tower's freq: 11830 to 11850 for being in conflict!",
      "D/ATC: queue\n",
      "I/ATC: a\nb",
      "E/ATC: ",
  };
  EXPECT_EQ(lines(), expected);
}

TEST_F(DebugLog, LongLinesAreCutTo4095Characters)
{
  // The limit covers the whole line. "I/ATC: " takes 7 characters and leaves 4088 for the message.
  // An overlong tag takes all that remains after "I/", 4093 characters, and the message is lost.
  const std::string long_text(5000, 'm');
  zarvex_log_write(zarvex_log_info, "ATC", "%s", long_text.c_str());
  zarvex_log_write(zarvex_log_info, long_text.c_str(), "%s", "message");
  const std::string exact(4095 - 7, 'm');  // fills the buffer with "I/ATC: "
  zarvex_log_write(zarvex_log_info, "ATC", "%s", exact.c_str());

  const std::vector<std::string> got = lines();
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[0], "I/ATC: " + long_text.substr(0, 4095 - 7));
  EXPECT_EQ(got[1], "I/" + long_text.substr(0, 4093));
  EXPECT_EQ(got[2], "I/ATC: " + exact);
}

TEST_F(DebugLog, WritersOnSeveralThreadsEachStoreWholeLines)
{
  constexpr int threads = 8;
  constexpr int per_thread = 300;
  std::vector<std::thread> writers;
  for (int t = 0; t < threads; ++t)
    writers.emplace_back([t] {
      for (int i = 0; i < per_thread; ++i) zarvex_log_write(zarvex_log_info, "T", "thread %d line %d", t, i);
    });
  for (std::thread& w : writers) w.join();

  const std::vector<std::string> got = lines();
  ASSERT_EQ(got.size(), std::size_t(threads * per_thread));
  // Each thread's lines are complete and in that thread's own order.
  std::vector<int> next(threads, 0);
  for (const std::string& line : got) {
    int t = -1, i = -1;
    ASSERT_EQ(std::sscanf(line.c_str(), "I/T: thread %d line %d", &t, &i), 2) << line;
    // The thread number is used as an index into next, so it is checked first.
    ASSERT_TRUE(t >= 0 && t < threads) << line;
    // Lines of different threads may interleave, but each thread has to count up from 0 without
    // gaps or repeats.
    EXPECT_EQ(i, next[t]++) << line;
    // sscanf ignores text after the last number, so the line is rebuilt and compared in full to
    // catch mixed output.
    EXPECT_EQ(line, "I/T: thread " + std::to_string(t) + " line " + std::to_string(i));
  }
}

TEST_F(DebugLog, RestartingStartsEmpty)
{
  zarvex_log_write(zarvex_log_info, "ATC", "before");
  zarvex_log_stop();
  zarvex_log_start();
  EXPECT_TRUE(lines().empty());
  zarvex_log_write(zarvex_log_info, "ATC", "after");
  EXPECT_EQ(lines(), std::vector<std::string>{"I/ATC: after"});
}

}  // namespace
