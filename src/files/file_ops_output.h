#pragma once
// Opening an output file of the program's own formats with the common
// header, the header that xmap_class::check_file reads back.
#include <fstream>
#include <string>

inline constexpr int ouf_type_binary = 10000;  // "i" and a 4-byte version
inline constexpr int ouf_type_text = 10001;    // the lines "I" and the version line

// The copyright text that stands for none.
inline const std::string no_copyright_string = "no-copyright-string";

// Opens path (relative to the install folder; the last three bytes, the
// extension, are lower-cased) and writes the header. A missing folder is
// created (one level) and the open tried once more. A bad type or a path
// that is not relative to the install folder is fatal; a file that cannot
// be opened is reported and gives false. The stream stays with the caller.
bool ouf_open(std::ofstream& out, const std::string& path, int type, int version,
              const std::string& copyright);

// The name a file is written under before it replaces path.
std::string ouf_temp_path(const std::string& path);
// Ends a file opened with ouf_open under ouf_temp_path(path): when every
// write went through, it is renamed over path; otherwise, or when the
// rename fails, it is removed and reported, and path keeps what it held.
bool ouf_replace(std::ofstream& out, const std::string& path);
