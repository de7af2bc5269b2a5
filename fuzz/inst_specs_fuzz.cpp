// Feeds arbitrary bytes to the instrument spec file reader. The first byte
// picks the kind of file (tape, digit window, per-type pairs), the second
// which one of its list; the rest is the file. Tapes and digit windows are
// read by the panel build's pass over every spec file, a per-type file on
// its own, as that pass reads it.
#include <filesystem>

#include "fuzz_input.h"
#include "fuzz_install.h"
#include "panel/inst_specs.h"
#include "utl/xmap.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  fuzz_throw_on_fatal_alerts();
  if (size < 2) return 0;
  const char* path = nullptr;
  const type_spec_file& type = type_spec_files[data[1] % type_spec_files.size()];
  const int kind = data[0] % 3;
  switch (kind) {
    case 0: path = tape_spec_files[data[1] % tape_spec_files.size()].path; break;
    case 1: path = digit_window_files[data[1] % digit_window_files.size()].path; break;
    default: path = type.path; break;
  }
  const std::string rel = std::string("Resources/bitmaps/") + path;
  fuzz_install::get().put(rel, data + 2, size - 2);
  try {
    if (kind == 2) {
      xmap_class scanner;
      init_cus_specs(&scanner, type.type, type.path, type.pair_count);
    } else {
      init_tapes_specs();
    }
  } catch (const fuzz_fatal_alert&) {
  }
  std::filesystem::remove(fuzz_install::get().root() / rel);
  return 0;
}
