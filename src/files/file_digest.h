#pragma once
// MD5 digests of files and of buffers of any length.
#include <sys/types.h>  // md5.h uses the BSD integer names
#include <md5.h>

#include <cstdint>
#include <string>

// The digest of a whole file (relative to the install folder, or absolute)
// as 32 lower-case hexadecimal digits into out. 20006 when the file is
// missing, unreadable or empty; out is then left alone.
int calc_file_md5(const std::string& path, std::string& out);

// Adds len bytes to a running MD5 computation, in pieces of at most 65535
// bytes; the same as one update over the whole buffer.
void MD5UpdateWide(MD5_CTX* ctx, const void* bytes, uint32_t len);
