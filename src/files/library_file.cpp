/*
 * Reads a package's library file line by line and registers its exports. After the header check,
 * each line is matched against a keyword table, and the matching function reads the rest of it.
 * These functions share one library_reader, so the order of lines matters: a region line changes
 * the state that later export lines pick up. Problems are reported as non-fatal errors.
 */
#include "files/library_file.h"

#include <cstdint>
#include <memory>
#include <string>

#include "files/library.h"
#include "files/library_reader.h"
#include "files/library_regions.h"
#include "files/package_paths.h"
#include "files/paths.h"
#include "files/scenery_errors.h"
#include "files/scenery_packages.h"
#include "utl/xmap.h"

namespace {

constexpr int text_header = 10001;
constexpr int library_versions[] = {800, 0};
const char* const library_type_word = "LIBRARY";
const char* const library_file_name = "library.txt";

// The virtual path (one word) and the real path (the rest of the line).
void take_export_paths(library_reader& r, std::string& virtual_path, std::string& real_path)
{
  r.scanner.TXT_str_scan_space(&virtual_path);
  r.scanner.TXT_str_scan_eoln(&real_path);
  set_path_to_right_dirchars(virtual_path);
  set_path_to_right_dirchars(real_path);
}

// Both kinds of export line end here, so the folder check covers them all. The entry takes the
// region in force at this line; a later REGION line does not change it.
void register_export(library_reader& r, uint32_t flags, const std::string& virtual_path, const std::string& real_path)
{
  if (path_escapes_folder(real_path)) {
    DSF_NonFatalError(r.lib_path, "Library error: the file %s for %s lies outside its scenery package.  Will skip.",
                      real_path.c_str(), virtual_path.c_str());
    return;
  }
  auto entry = std::make_unique<lib_entry>();
  entry->region = r.current_region;
  entry->package = r.package;
  entry->flags = flags;
  entry->path = real_path;
  DSF_RegisterEntry(virtual_path, std::move(entry));
}

// The flags are a template argument so that each variant is a plain function the keyword table can
// point to. The 1 in the flags there is the ratio.
template <uint32_t flags>
void read_export(library_reader& r)
{
  std::string virtual_path, real_path;
  take_export_paths(r, virtual_path, real_path);
  register_export(r, flags, virtual_path, real_path);
}

void read_export_ratio(library_reader& r)
{
  const auto ratio = static_cast<uint32_t>(r.scanner.TXT_int_scan());
  std::string virtual_path, real_path;
  take_export_paths(r, virtual_path, real_path);
  // Such an entry is reported but still registered with the low 24 bits: 16777217 is stored as 1.
  // A negative ratio is caught too, as the unsigned conversion turns -1 into 4294967295.
  if (ratio > lib_ratio_mask)
    DSF_NonFatalError(r.lib_path, "Library error: you cannot have a ratio of more than 2^24 lib items for %s -> %s.",
                      real_path.c_str(), virtual_path.c_str());
  register_export(r, lib_export | (ratio & lib_ratio_mask), virtual_path, real_path);
}

struct keyword_line {
  const char* word;
  void (*read)(library_reader&);
};

// Matched in this order; a keyword counts only when a blank follows it.
const keyword_line keyword_lines[] = {
    {"EXPORT", read_export<lib_export | 1>},
    {"EXPORT_EXTEND", read_export<1>},
    {"EXPORT_EXCLUDE", read_export<lib_exclusive | 1>},
    {"EXPORT_BACKUP", read_export<lib_backup | 1>},
    {"EXPORT_RATIO", read_export_ratio},
    {"REGION", read_region},
    {"REGION_DEFINE", read_region_define},
    {"REGION_RECT", read_region_rect},
    {"REGION_BITMAP", read_region_bitmap},
};

}  // namespace

void DSF_ReadLibraryFile(int package)
{
  const std::string& package_path = scenery_packages[package];
  const std::string lib_path = package_path + library_file_name;

  // Only a file that cannot be opened means "no library"; an empty one is
  // a library with a bad header.
  xmap_class scanner(lib_path);
  if (scanner.fd < 0 && !scanner.begin) return;
  if (scanner.check_file(text_header, library_versions, library_type_word) == 0) {
    DSF_NonFatalError(lib_path, "Incorrect version for scenery library file.  Will skip.");
    return;
  }

  // Region names hold for one file only. The regions themselves stay in their store, because
  // entries already registered may point at them.
  dsf_regions.clear();
  // No region is in force at first, so exports before the first REGION line apply everywhere. The
  // reader holds references to the scanner and the package path and must not outlive them.
  library_reader reader{scanner, package, package_path, lib_path};
  while (!scanner.at_end()) {
    bool matched = false;
    for (const keyword_line& k : keyword_lines) {
      if (scanner.TXT_str_scan_match(k.word, 0, 0)) {
        k.read(reader);
        matched = true;
        break;
      }
    }
    // A line without a known keyword is passed over silently; this moves the cursor to the next
    // one.
    if (!matched) scanner.TXT_str_scan_eoln(nullptr);
  }
  scanner.close();
}
