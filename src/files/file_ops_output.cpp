/*
 * Opens output files with a standard header and swaps finished files into place. ouf_open checks
 * the type and path, then tries to open the file, making its folder and trying once more if that
 * fails. For a replacement, the caller opens the name from ouf_temp_path, writes the content and
 * passes the stream with the final path to ouf_replace.
 */
#include "files/file_ops_output.h"

#include <cstdint>
#include <filesystem>
#include <system_error>
#include <locale>

#include "utl/ascii_case.h"
#include "files/file_ops.h"
#include "files/package_paths.h"
#include "shell/alerts.h"
#include "shell/shell_globals.h"
#include "utl/file_header.h"

namespace {

constexpr size_t extension_length = 3;

// Output must stay inside the install folder: no absolute path, no copy of
// the install folder's own path, and no ".." that climbs above it.
bool is_install_relative(const std::string& path)
{
  // The install path is refused anywhere in the string, not just at its start.
  if (!app_path.empty() && path.find(app_path) != std::string::npos) return false;
  return !path_escapes_folder(path);
}

void write_text_header(std::ofstream& out, int version, const std::string& copyright)
{
  out << header_order_ibm << '\n' << version;
  if (copyright.empty() || copyright == no_copyright_string)
    out << " version";
  else
    out << ' ' << copyright;
  out << '\n';
}

void write_binary_header(std::ofstream& out, int version)
{
  // Unsigned shifts write the low byte first on any host: version 1100 is 0x44C and begins 4C 04.
  const auto v = static_cast<uint32_t>(version);
  char bytes[1 + header_version_bytes] = {header_binary_ibm};
  for (int i = 0; i < header_version_bytes; ++i) bytes[1 + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
  out.write(bytes, sizeof bytes);
}

bool open_with_header(std::ofstream& out, const std::string& full, int type, int version,
                      const std::string& copyright)
{
  // The stream may come from an earlier failed attempt, so its state is cleared before closing,
  // and again after, since a failed close sets the fail bit.
  out.clear();
  if (out.is_open()) out.close();
  out.clear();
  if (type == ouf_type_binary) {
    out.open(full, std::ios::out | std::ios::trunc | std::ios::binary);
    if (out.is_open()) write_binary_header(out, version);
  } else {
    out.open(full, std::ios::out | std::ios::trunc);
    // Set before the header is written, so that a global locale cannot add digit grouping or a
    // decimal comma. Fixed notation then prints 1234567.0 as 1234567.000000 rather than
    // 1.23457e+06.
    out.imbue(std::locale::classic());
    out.setf(std::ios::fixed, std::ios::floatfield);
    if (out.is_open()) write_text_header(out, version, copyright);
  }
  return out.is_open() && out.good();
}

}  // namespace

bool ouf_open(std::ofstream& out, const std::string& path, int type, int version, const std::string& copyright)
{
  if (type != ouf_type_binary && type != ouf_type_text)
    MACIBM_alert(0, "Bad ouf_open type!", path, "", "", t_crash);
  if (!is_install_relative(path))
    MACIBM_alert(0, "ouf_open: We are getting a file string that is not Velmora relative!",
                 "This is illegal! All paths must be Velmora relative!", "The path in question is:", path,
                 t_crash);

  std::string full = full_path_of(path);
  // Lower-cases the last three bytes, so "Plane.ACF" is created as "Plane.acf".
  if (full.size() > extension_length)
    for (size_t i = full.size() - extension_length; i < full.size(); ++i) full[i] = ascii_lower(full[i]);

  if (open_with_header(out, full, type, version, copyright)) return true;
  // The result is not needed, as the second open shows whether it helped. Only the last folder
  // level is made.
  make_folder(path_folder_part(path));
  if (open_with_header(out, full, type, version, copyright)) return true;

  MACIBM_alert(0,
               "I could not save the file! Could the directory that the file sits in be missing? Or flagged as "
               "READ-ONLY by the operating system? (Windows machines typically do this).",
               full, "Could the file be flagged as read-only? This happens in Windows if you copy it from a CD!",
               "Try putting this app in the background and then flag the file as NOT read-only, or creating the "
               "folder listed in the path above.",
               t_warn);
  return false;
}

// The suffix is already lower case, so ouf_open leaves it unchanged. The temporary file sits
// beside its target, which lets a rename replace it without copying.
std::string ouf_temp_path(const std::string& path) { return path + ".tmp"; }

bool ouf_replace(std::ofstream& out, const std::string& path)
{
  out.flush();
  // Flushing first makes buffered write errors show here, before the old file can be replaced.
  const bool written = out.good();
  out.close();
  const std::string temp = full_path_of(ouf_temp_path(path));
  std::error_code ec;
  if (written) std::filesystem::rename(temp, full_path_of(path), ec);
  // Both tests are needed: when writing failed, the rename was skipped and ec is still clear.
  if (written && !ec) return true;
  std::filesystem::remove(temp, ec);
  MACIBM_alert(0, "I could not save the file!", full_path_of(path), "The file was left as it was.", "", t_warn);
  return false;
}
