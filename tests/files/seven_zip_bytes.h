#pragma once
// 7z archives written byte by byte, as a forger would: numbers, the start
// header around a header and its packed data, and an LZMA-encoded header.
#include <lzma.h>
#include <zlib.h>

#include <cstdint>
#include <string>

namespace seven_zip_bytes {

inline void put_le(std::string& s, std::uint64_t v, int bytes)
{
  for (int i = 0; i < bytes; ++i) s += static_cast<char>(v >> (8 * i));
}

// A 7z number: as many leading one bits in the first byte as bytes follow.
inline void put_number(std::string& s, std::uint64_t v)
{
  int extra = 0;
  while (extra < 8 && v >> (7 * (extra + 1)) != 0) ++extra;
  const unsigned high = extra < 8 ? static_cast<unsigned>(v >> (8 * extra)) : 0;
  s += static_cast<char>(((0xff00u >> extra) & 0xff) | high);
  put_le(s, v, extra);
}

inline std::uint32_t crc_of(const std::string& s)
{
  return static_cast<std::uint32_t>(
      crc32(0, reinterpret_cast<const Bytef*>(s.data()), static_cast<uInt>(s.size())));
}

// The signature and start header, then packed, then header.
inline std::string archive_around(const std::string& packed, const std::string& header)
{
  std::string start;
  put_le(start, packed.size(), 8);
  put_le(start, header.size(), 8);
  put_le(start, crc_of(header), 4);
  std::string out("7z\xbc\xaf\x27\x1c\x00\x04", 8);
  put_le(out, crc_of(start), 4);
  return out + start + packed + header;
}

// A plain header of one stored file "f" of `stored` bytes whose folder
// states it unpacks to claimed bytes.
inline std::string one_file_header(std::uint64_t stored, std::uint64_t claimed)
{
  std::string header = "\x01\x04\x06";  // header, main streams, pack info
  put_number(header, 0);                // packed data right after the start header
  put_number(header, 1);
  header += '\x09';
  put_number(header, stored);
  header += std::string("\x00\x07\x0b", 3);  // end; unpack info, folders
  put_number(header, 1);
  header += std::string("\x00\x01\x01\x00\x0c", 5);  // inline; one coder, id size 1, copy; unpack sizes
  put_number(header, claimed);
  header += std::string("\x00\x08\x00\x00", 4);  // end; sub-streams, one per folder; end
  header += std::string("\x05\x01\x11\x05\x00" "f" "\x00\x00\x00\x00\x00", 11);  // files: one, named "f"
  return header;
}

// LZMA of bytes in the raw form a 7z folder holds; props gets the coder's
// five property bytes.
inline std::string lzma_raw(const std::string& bytes, std::string& props)
{
  lzma_options_lzma opt;
  lzma_lzma_preset(&opt, 6);
  opt.dict_size = 1 << 16;
  lzma_filter filters[2] = {{LZMA_FILTER_LZMA1, &opt}, {LZMA_VLI_UNKNOWN, nullptr}};
  std::uint8_t p[5] = {};
  lzma_properties_encode(&filters[0], p);
  props.assign(reinterpret_cast<const char*>(p), 5);
  lzma_stream strm = LZMA_STREAM_INIT;
  if (lzma_raw_encoder(&strm, filters) != LZMA_OK) return std::string();
  std::string out(bytes.size() + bytes.size() / 2 + 4096, '\0');
  strm.next_in = reinterpret_cast<const std::uint8_t*>(bytes.data());
  strm.avail_in = bytes.size();
  strm.next_out = reinterpret_cast<std::uint8_t*>(out.data());
  strm.avail_out = out.size();
  while (lzma_code(&strm, LZMA_FINISH) == LZMA_OK) {
  }
  out.resize(out.size() - strm.avail_out);
  lzma_end(&strm);
  return out;
}

// An archive of packed data followed by plain_header compressed with LZMA,
// as 7-Zip writes its archives.
inline std::string with_encoded_header(const std::string& packed, const std::string& plain_header)
{
  std::string props;
  const std::string squeezed = lzma_raw(plain_header, props);
  std::string header = "\x17\x06";  // encoded header: pack info
  put_number(header, packed.size());
  put_number(header, 1);
  header += '\x09';
  put_number(header, squeezed.size());
  header += std::string("\x00\x07\x0b", 3);
  put_number(header, 1);
  header += std::string("\x00\x01\x23\x03\x01\x01\x05", 7);  // inline; one coder: LZMA with 5 property bytes
  header += props;
  header += '\x0c';
  put_number(header, plain_header.size());
  header += std::string("\x0a\x01", 2);  // the decoded header's CRC
  put_le(header, crc_of(plain_header), 4);
  header += std::string("\x00\x00", 2);
  return archive_around(packed + squeezed, header);
}

}  // namespace seven_zip_bytes
