#pragma once
// A look at a 7z archive's header before libarchive reads it. libarchive
// allocates and walks arrays as long as the counts the header declares
// (files, streams, folders), before it sees whether the header holds that
// many records: a few kilobytes of compressed header can declare a hundred
// million empty files and cost gigabytes. This walk reads the same
// structure up to the file list, decoding an LZMA-compressed header itself,
// and refuses counts and sizes beyond the limits below, so libarchive only
// ever sees headers whose arrays are small.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

// The most a header may take, stored or once decoded. A tile archive's
// header is a few hundred bytes; an archive of many thousands of files
// stays below a megabyte.
inline constexpr std::size_t p7z_header_max_bytes = std::size_t{16} << 20;
// The most files, folders or streams of any kind a header may declare.
inline constexpr std::uint64_t p7z_header_max_count = 65536;

// Whether the header of the archive in the open file stays within the
// limits. On false, why names the first fault. The file position is left
// anywhere: the caller seeks before reading on.
bool p7z_header_fits(std::FILE* file, std::string* why = nullptr);

// The same walk over a header already in memory (the bytes after the start
// header's offset), for the one whose first byte says it is plain; used by
// the walk itself and by tests.
bool p7z_plain_header_fits(const unsigned char* data, std::size_t size, std::string* why = nullptr);
