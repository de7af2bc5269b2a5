#pragma once
// The program's exception: the four lines of an alert, where it was raised
// and its alert kind. It is how an alert, or anything escaping a thread
// function, on another thread reaches the main thread.
#include <string>

class exce_class {
 public:
  // Four empty lines, file "no exception", line 0, kind t_crash.
  exce_class();
  // `file` must be a string constant that lives as long as the program.
  exce_class(std::string line1, std::string line2, std::string line3, std::string line4, const char* file,
             int line, int kind);
  virtual ~exce_class() = default;
  exce_class(const exce_class&) = default;
  exce_class& operator=(const exce_class&) = default;

  void MakeFatal();
  // On the main thread (or before the thread layer is up) raises the alert;
  // on any other thread only logs it, then shuts down and exits with 0.
  void Report() const;
  // Logs it to "Log.txt" and returns.
  void LogAndContinue() const;

  std::string line1;
  std::string line2;
  std::string line3;
  std::string line4;
  const char* file;
  int line;
  int kind;

 private:
  void log_lines() const;
};
