#pragma once
// Watches a log file that a running program appends to, and remembers when
// each of its lines first appeared: the program writes no times of its own.
#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "e2e/program_runner.h"

class log_watch {
 public:
  explicit log_watch(std::string path) : path_(std::move(path)), t0_(std::chrono::steady_clock::now())
  {
    thread_ = std::thread([this] {
      while (!stop_) {
        poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
      }
    });
  }
  ~log_watch()
  {
    stop_ = true;
    thread_.join();
  }
  log_watch(const log_watch&) = delete;
  log_watch& operator=(const log_watch&) = delete;

  // Seconds from the watch's start to the first line holding `text`; -1 when
  // none has appeared.
  double seen_at(const std::string& text) const
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    for (const auto& [line, at] : lines_)
      if (line.find(text) != std::string::npos) return at;
    return -1.0;
  }
  // The line after the first one holding `text`, and when it appeared.
  std::pair<std::string, double> line_after(const std::string& text) const
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    for (std::size_t i = 0; i + 1 < lines_.size(); ++i)
      if (lines_[i].first.find(text) != std::string::npos) return lines_[i + 1];
    return {"", -1.0};
  }
  double now() const { return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0_).count(); }

 private:
  // Complete lines only; a file that starts afresh (the program truncates
  // it as it starts) starts the list afresh.
  void poll()
  {
    const std::string text = read_file(path_);
    const double at = now();
    const std::lock_guard<std::mutex> lock(mutex_);
    if (text.size() < read_) lines_.clear(), read_ = 0;
    for (std::size_t end; (end = text.find('\n', read_)) != std::string::npos; read_ = end + 1)
      lines_.emplace_back(text.substr(read_, end - read_), at);
  }

  const std::string path_;
  const std::chrono::steady_clock::time_point t0_;
  mutable std::mutex mutex_;
  std::vector<std::pair<std::string, double>> lines_;
  std::size_t read_ = 0;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};
