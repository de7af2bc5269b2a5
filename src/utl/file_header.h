#pragma once
// The common header of the program's own file formats, read by
// xmap_class::check_file and written by ouf_open. The two header forms are
// ouf_type_text (10001) and ouf_type_binary (10000).
#include "files/file_ops_output.h"

// Byte-order letters: upper case opens a text header, lower case a binary
// one ("i": low byte first, the byte order of this platform).
inline constexpr char header_order_ibm = 'I';
inline constexpr char header_order_apple = 'A';
inline constexpr char header_binary_ibm = 'i';
inline constexpr char header_binary_apple = 'a';

// Size of the binary header's version field.
inline constexpr int header_version_bytes = 4;
