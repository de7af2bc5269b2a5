/*
 * Builds 7z files through libarchive and zip files through minizip, and moves whole files to and
 * from strings. Both archive writers open the output, write each entry in list order as header,
 * bytes and end, then close. A failed ASSERT returns from the writer only, so the calling test
 * runs on.
 */
#include "support/archive_builders.h"

#include <archive.h>
#include <archive_entry.h>
#include <gtest/gtest.h>
#include <zip.h>
#include <zlib.h>

#include <fstream>
#include <iterator>

void write_test_7z(const std::string& path, const std::vector<test_7z_entry>& entries)
{
  struct archive* a = archive_write_new();
  ASSERT_EQ(archive_write_set_format_7zip(a), ARCHIVE_OK);
  ASSERT_EQ(archive_write_open_filename(a, path.c_str()), ARCHIVE_OK);
  for (const test_7z_entry& e : entries) {
    struct archive_entry* entry = archive_entry_new();
    archive_entry_set_pathname(entry, e.name.c_str());
    archive_entry_set_filetype(entry, e.folder ? AE_IFDIR : AE_IFREG);
    archive_entry_set_perm(entry, e.folder ? 0755 : 0644);
    // Set before the header is written, because libarchive's 7z writer takes no more data for an
    // entry than its declared size.
    archive_entry_set_size(entry, static_cast<la_int64_t>(e.bytes.size()));
    EXPECT_EQ(archive_write_header(a, entry), ARCHIVE_OK) << archive_error_string(a);
    if (!e.bytes.empty()) {
      EXPECT_EQ(archive_write_data(a, e.bytes.data(), e.bytes.size()), static_cast<la_ssize_t>(e.bytes.size()));
    }
    archive_entry_free(entry);
  }
  EXPECT_EQ(archive_write_close(a), ARCHIVE_OK) << archive_error_string(a);
  archive_write_free(a);
}

void write_test_zip(const std::string& path, const std::vector<test_zip_entry>& entries)
{
  zipFile z = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
  ASSERT_NE(z, nullptr);
  for (const test_zip_entry& e : entries) {
    // Zeroing leaves dosDate at 0, which makes minizip build the timestamp from tmz_date.
    zip_fileinfo zi{};
    zi.tmz_date.tm_year = static_cast<uInt>(e.year);
    zi.tmz_date.tm_mon = static_cast<uInt>(e.month);
    zi.tmz_date.tm_mday = static_cast<uInt>(e.day);
    zi.tmz_date.tm_hour = static_cast<uInt>(e.hour);
    zi.tmz_date.tm_min = static_cast<uInt>(e.minute);
    zi.tmz_date.tm_sec = static_cast<uInt>(e.second);
    zi.external_fa = e.external_fa;
    // Method 0 stores the bytes unchanged; the last argument, 0, leaves zip64 off for the entry.
    ASSERT_EQ(zipOpenNewFileInZip64(z, e.name.c_str(), &zi, nullptr, 0, nullptr, 0, nullptr,
                                    e.stored ? 0 : Z_DEFLATED, Z_DEFAULT_COMPRESSION, 0),
              ZIP_OK);
    if (!e.bytes.empty()) {
      ASSERT_EQ(zipWriteInFileInZip(z, e.bytes.data(), static_cast<unsigned>(e.bytes.size())), ZIP_OK);
    }
    ASSERT_EQ(zipCloseFileInZip(z), ZIP_OK);
  }
  ASSERT_EQ(zipClose(z, nullptr), ZIP_OK);
}

std::string noise_bytes(size_t n, uint32_t seed)
{
  std::string s(n, '\0');
  // The product wraps at 32 bits, and the + 1 starts seed 0 at 1, since xorshift never leaves
  // zero.
  uint32_t x = seed * 2654435761u + 1;
  for (char& c : s) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    c = static_cast<char>(x);
  }
  return s;
}

std::string read_whole(const std::string& path)
{
  // A file that does not open gives an empty string.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write_whole(const std::string& path, const std::string& bytes)
{
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}
