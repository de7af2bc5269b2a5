#pragma once
// The 128-byte header at the start of a DDS file: little-endian 32-bit
// fields at fixed offsets. The reader and the writer walk one field table,
// so the two directions cannot disagree on a position.
#include <cstddef>
#include <cstdint>

constexpr std::size_t dds_header_bytes = 128;

constexpr std::uint32_t dds_magic = 0x20534444;  // "DDS " read as a little-endian word
constexpr std::uint32_t dds_described_size = 124;
constexpr std::uint32_t dds_pixel_format_size = 32;

constexpr std::uint32_t dds_flag_mipmap_count = 0x20000;
constexpr std::uint32_t dds_write_flags = 0x000A1007;  // caps, height, width, pixel format, mipmap count, linear size

constexpr std::uint32_t dds_pf_alpha_pixels = 0x1;
constexpr std::uint32_t dds_pf_fourcc = 0x4;
constexpr std::uint32_t dds_pf_rgb = 0x40;

constexpr std::uint32_t dds_caps1_complex = 0x8;  // also marks colours made for a display gamma of 1.8
constexpr std::uint32_t dds_caps1_mipmap = 0x400000;
constexpr std::uint32_t dds_write_caps1 = 0x00401008;  // complex, texture, mipmap

constexpr std::uint32_t dds_fourcc(const char (&code)[5])
{
  return static_cast<std::uint32_t>(static_cast<unsigned char>(code[0])) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(code[1])) << 8 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(code[2])) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(code[3])) << 24;
}

// The fields this program reads or writes; every other header byte is 0.
struct dds_header {
  std::uint32_t magic = 0;
  std::uint32_t size = 0;
  std::uint32_t flags = 0;
  std::uint32_t height = 0;
  std::uint32_t width = 0;
  std::uint32_t linear_size = 0;
  std::uint32_t depth = 0;
  std::uint32_t mipmap_count = 0;
  std::uint32_t pf_size = 0;
  std::uint32_t pf_flags = 0;
  std::uint32_t pf_fourcc = 0;
  std::uint32_t caps1 = 0;
};

// Fills h from the first dds_header_bytes of bytes; false when fewer bytes
// are given.
bool DDS_read_header(const unsigned char* bytes, std::size_t size, dds_header& h);

// Writes the whole 128-byte header, zero where no field is given.
void DDS_write_header(const dds_header& h, unsigned char (&out)[dds_header_bytes]);
