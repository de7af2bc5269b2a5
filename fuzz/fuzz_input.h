#pragma once
// Shared by the decoder targets: the fuzzer's bytes as a scanner over
// memory, and fatal alerts turned into an exception the target catches, so
// a refused file ends the run of one input instead of the process.
#include <cstddef>
#include <cstdint>
#include <stdexcept>

#include "shell/alerts.h"
#include "utl/xmap.h"

struct fuzz_fatal_alert : std::runtime_error {
  using std::runtime_error::runtime_error;
};

inline void fuzz_throw_on_fatal_alerts()
{
  static const bool installed = [] {
    MACIBM_set_alert_handler([](const alert_message& m) {
      if (m.kind == t_exit || m.kind == t_crash) throw fuzz_fatal_alert(m.lines[0]);
    });
    return true;
  }();
  (void)installed;
}

// The bytes belong to the fuzzer, not to a mapping; the scanner must let
// go of them before it is destroyed.
class fuzz_scanner {
 public:
  fuzz_scanner(const std::uint8_t* data, std::size_t size)
  {
    scanner.is_resource = 1;
    scanner.begin = scanner.cur = reinterpret_cast<const char*>(data);
    scanner.end = scanner.begin + size;
  }
  ~fuzz_scanner() { scanner.begin = scanner.cur = scanner.end = nullptr; }
  fuzz_scanner(const fuzz_scanner&) = delete;
  fuzz_scanner& operator=(const fuzz_scanner&) = delete;

  xmap_class scanner;
};
