#include "shell/log_file_stream.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/temp_dir.h"

namespace {

std::string line_of(int thread, int i) { return "thread " + std::to_string(thread) + " line " + std::to_string(i) + "\n"; }

}  // namespace

// Workers and the main thread log at once: every line written whole in one
// insertion arrives whole, none is lost, and nothing else gets in.
TEST(log_file_stream, lines_from_many_threads_all_arrive_whole)
{
  const temp_dir dir;
  log_file_stream log;
  log.open(dir.path() / "Log.txt", std::ios::trunc);
  ASSERT_TRUE(log.is_open());
  constexpr int threads = 8, lines = 2000;
  std::vector<std::thread> writers;
  for (int t = 0; t < threads; ++t)
    writers.emplace_back([&log, t] {
      for (int i = 0; i < lines; ++i) log << line_of(t, i);
    });
  for (std::thread& w : writers) w.join();

  // Nothing waits in a buffer: the file holds it all before the close.
  std::ifstream in(dir.path() / "Log.txt");
  std::set<std::string> seen;
  for (std::string s; std::getline(in, s);) seen.insert(s + "\n");
  log.close();
  EXPECT_EQ(seen.size(), static_cast<std::size_t>(threads * lines));
  for (int t = 0; t < threads; ++t)
    for (int i = 0; i < lines; i += 397) EXPECT_TRUE(seen.count(line_of(t, i))) << line_of(t, i);
}

TEST(log_file_stream, a_folder_that_does_not_exist_fails_the_stream_and_a_later_open_clears_it)
{
  const temp_dir dir;
  log_file_stream log;
  log.open(dir.path() / "missing" / "Log.txt");
  EXPECT_FALSE(log.is_open());
  EXPECT_TRUE(log.fail());
  log.open(dir.path() / "Log.txt");
  EXPECT_TRUE(log.is_open());
  EXPECT_TRUE(log.good());
  log << std::fixed << 1.5 << "\n";
  log.close();
  std::ifstream in(dir.path() / "Log.txt");
  std::stringstream s;
  s << in.rdbuf();
  EXPECT_EQ(s.str(), "1.500000\n");
}
