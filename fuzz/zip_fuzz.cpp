// Feeds arbitrary bytes to the zip unpacker as an archive, and checks what
// the installer relies on: nothing is written outside the target folder.
#include <cstdlib>
#include <filesystem>

#include "files/archive_zip.h"
#include "fuzz_input.h"
#include "fuzz_install.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  fuzz_throw_on_fatal_alerts();
  const fuzz_install& install = fuzz_install::get();
  // Deep enough that an entry climbing a few levels out still lands where
  // the check below sees it.
  const fs::path out = install.root() / "d1" / "d2" / "d3" / "unpacked";
  std::error_code ec;
  fs::remove_all(install.root(), ec);
  install.put("update.zip", data, size);
  fs::create_directories(out);
  try {
    zip_to_file((install.root() / "update.zip").string(), out.string() + "/", nullptr, 0, 1 << 20);
  } catch (const fuzz_fatal_alert&) {
  }
  for (fs::path level = out; level != install.root(); level = level.parent_path())
    for (const fs::directory_entry& e : fs::directory_iterator(level.parent_path()))
      if (e.path() != level && e.path().filename() != "update.zip") std::abort();
  return 0;
}
