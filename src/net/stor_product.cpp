/*
 * Converts a product record to and from its file of 164504 bytes. Both directions walk the same
 * table of fields, so the layout stands in one place, and numbers are stored low byte first on
 * every host. io_product adds the file handling: a save goes through a temporary file, and a load
 * checks size and version before it copies any field.
 */
#include "net/stor_product.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <vector>

#include "files/paths.h"
#include "utl/number_text.h"
#include "utl/xmap.h"

namespace {

enum field_type { f_int, f_float, f_text, f_bytes };

// Where a member lies in the file and how to reach it in the record. size is used for text and
// bytes; numbers are always 4 bytes.
struct field {
  int offset;
  int size;
  field_type type;
  void* (*at)(product_class&);
};

// Each member gets its own function, but all have one signature, so members of different types fit
// in one table. For an array the result points at its first byte.
template <auto member>
void* address(product_class& p)
{
  return &(p.*member);
}

// The product file: one table walked by the reader and the writer.
const field fields[] = {
    {0, 4, f_int, address<&product_class::file_vers>},
    {4, 4, f_int, address<&product_class::vend_num>},
    {8, 4, f_int, address<&product_class::prod_num>},
    {12, 4, f_int, address<&product_class::prod_vers>},
    {16, 30, f_text, address<&product_class::company_name>},
    {46, 30, f_text, address<&product_class::product_name>},
    {76, 260, f_text, address<&product_class::product_des1>},
    {336, 400, f_text, address<&product_class::product_des2>},
    {736, 4, f_int, address<&product_class::addon_kind>},
    {740, 4, f_float, address<&product_class::rating>},
    {744, 4, f_float, address<&product_class::price>},
    {748, 8, f_bytes, address<&product_class::reserved_a>},
    {756, 4, f_int, address<&product_class::date_rank>},
    {760, 4000, f_bytes, address<&product_class::reserved_b>},
    {4760, 12288, f_bytes, address<&product_class::logo_rgb>},
    {17048, 3 * 49152, f_bytes, address<&product_class::shot_rgb>},
};
// 17048 + 147456 = 164504: the last field must end where the file does. Gaps or overlaps between
// earlier fields are not caught here, so a changed size means moving the offsets after it.
static_assert(17048 + 3 * 49152 == product_file_bytes);

// Shifts make the order independent of the host: 0x01020304 is stored as 04 03 02 01.
void put_le32(unsigned char* p, std::uint32_t v)
{
  for (int k = 0; k < 4; ++k) p[k] = static_cast<unsigned char>((v >> (8 * k)) & 0xFF);
}
std::uint32_t get_le32(const unsigned char* p)
{
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 | static_cast<std::uint32_t>(p[2]) << 16 |
         static_cast<std::uint32_t>(p[3]) << 24;
}

}  // namespace

void product_to_bytes(const product_class& cp, unsigned char* out)
{
  product_class& p = const_cast<product_class&>(cp);
  for (const field& f : fields) {
    void* v = f.at(p);
    unsigned char* o = out + f.offset;
    switch (f.type) {
      case f_int: put_le32(o, static_cast<std::uint32_t>(*static_cast<std::int32_t*>(v))); break;
      case f_float: {
        std::uint32_t u;
        std::memcpy(&u, v, 4);
        put_le32(o, u);
        break;
      }
      case f_text:
        std::memcpy(o, v, static_cast<size_t>(f.size));
        // Ends the text in the output only; the record is left as it is.
        o[f.size - 1] = 0;
        break;
      case f_bytes: std::memcpy(o, v, static_cast<size_t>(f.size)); break;
    }
  }
}

void product_from_bytes(product_class& p, const unsigned char* in)
{
  for (const field& f : fields) {
    void* v = f.at(p);
    const unsigned char* i = in + f.offset;
    switch (f.type) {
      case f_int: *static_cast<std::int32_t*>(v) = static_cast<std::int32_t>(get_le32(i)); break;
      case f_float: {
        const std::uint32_t u = get_le32(i);
        std::memcpy(v, &u, 4);
        break;
      }
      case f_text: {
        char* t = static_cast<char*>(v);
        std::memcpy(t, i, static_cast<size_t>(f.size));
        t[f.size - 1] = 0;  // a field without its NUL ends at the field's end
        break;
      }
      case f_bytes: std::memcpy(v, i, static_cast<size_t>(f.size)); break;
    }
  }
}

int product_class::io_product(std::string path, int write)
{
  if (write) {
    // Relative to the install folder, as the reader takes it.
    set_path_to_full(path);
    // The version is the table's first field, so it must be set before the conversion; the reader
    // refuses any other value.
    file_vers = 1;
    std::vector<unsigned char> bytes(product_file_bytes);
    product_to_bytes(*this, bytes.data());
    // Written beside the old file and moved over it, so a failed write
    // never leaves a cut product file behind.
    const std::string temp = path + ".tmp";
    {
      std::ofstream out(temp, std::ios::binary | std::ios::trunc);
      if (!out) return 0;
      out.write(reinterpret_cast<const char*>(bytes.data()), product_file_bytes);
      // Closing flushes the buffer, so a full disk may show only now; hence the test after it.
      out.close();
      if (!out) {
        std::remove(temp.c_str());
        return 0;
      }
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
      std::remove(temp.c_str());
      return 0;
    }
    return 1;
  }
  xmap_class file(path);
  // The exact size keeps the table's offsets inside the mapping, and a file that fails here leaves
  // the record alone.
  if (!file.begin || file.end - file.begin != product_file_bytes) return 0;
  const auto* in = reinterpret_cast<const unsigned char*>(file.begin);
  if (get_le32(in) != 1) {
    *this = product_class{};
    return 0;
  }
  product_from_bytes(*this, in);
  return 1;
}

// The catalog reader and the installer both build names here, so the local file and the one on the
// server are called the same.
void get_prod_file_name(int vend_num, int prod_num, int prod_vers, std::string* name)
{
  std::string v, p, r;
  int_to_str(vend_num, v, 6, sf_zeros, 0);
  int_to_str(prod_num, p, 6, sf_zeros, 0);
  int_to_str(prod_vers, r, 6, sf_zeros, 0);
  *name = "vend_" + v + "_prod_" + p + "_vers_" + r + ".pro";
}
