/*
 * Converts a DDS header between raw bytes and dds_header by walking one table of offsets and
 * member pointers. A new field needs a struct member, a table row and a new count in the
 * assertion.
 */
#include "tex/dds_header.h"

#include <algorithm>
#include <iterator>

#include "utl/le_bytes.h"

namespace {

struct dds_field {
  std::size_t offset;
  std::uint32_t dds_header::*member;
};

constexpr dds_field dds_fields[] = {
    {0, &dds_header::magic},        {4, &dds_header::size},       {8, &dds_header::flags},
    {12, &dds_header::height},      {16, &dds_header::width},     {20, &dds_header::linear_size},
    {24, &dds_header::depth},       {28, &dds_header::mipmap_count},
    {76, &dds_header::pf_size},     {80, &dds_header::pf_flags},  {84, &dds_header::pf_fourcc},
    {108, &dds_header::caps1},
};

// Checked at compile time, so the size test in DDS_read_header covers each offset in the table.
constexpr bool fields_inside_header()
{
  for (const dds_field& f : dds_fields)
    if (f.offset % 4 != 0 || f.offset + 4 > dds_header_bytes) return false;
  return true;
}
static_assert(fields_inside_header());
static_assert(std::size(dds_fields) == 12);

}  // namespace

bool DDS_read_header(const unsigned char* bytes, std::size_t size, dds_header& h)
{
  if (bytes == nullptr || size < dds_header_bytes) return false;
  for (const dds_field& f : dds_fields) h.*f.member = UTL_get_le32(bytes + f.offset);
  return true;
}

void DDS_write_header(const dds_header& h, unsigned char (&out)[dds_header_bytes])
{
  // Clearing comes first because the table covers only 48 of the 128 bytes.
  std::fill(std::begin(out), std::end(out), 0);
  for (const dds_field& f : dds_fields) UTL_put_le32(out + f.offset, h.*f.member);
}
