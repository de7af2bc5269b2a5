#pragma once
// One add-on store product: a fixed record that is also the product file.
#include <cstdint>
#include <string>

inline constexpr int product_file_bytes = 164504;
inline constexpr int product_logo_edge = 64;
inline constexpr int product_shot_edge = 128;
inline constexpr int product_shots = 3;

class product_class {
 public:
  std::int32_t file_vers = 0;
  std::int32_t vend_num = 0;
  std::int32_t prod_num = 0;
  std::int32_t prod_vers = 0;
  char company_name[30] = {};
  char product_name[30] = {};
  char product_des1[260] = {};
  char product_des2[400] = {};
  std::int32_t addon_kind = 0;  // 0 airplane, 1 scenery, 2 other
  float rating = 0.0f;          // stars 0 to 5, set by the store's operator
  float price = 0.0f;           // US dollars
  unsigned char reserved_a[8] = {};
  std::int32_t date_rank = 0;   // listing date; smaller lists first
  unsigned char reserved_b[4000] = {};
  // Pictures as RGB rows, bottom row first.
  unsigned char logo_rgb[product_logo_edge * product_logo_edge * 3] = {};
  unsigned char shot_rgb[product_shots][product_shot_edge * product_shot_edge * 3] = {};

  // write 1: saves the record as the file (version 1), 1 on success, 0
  // when the file could not be written whole (an older file stays). write
  // 0: loads the file, 1 on success; a missing, wrongly sized or
  // wrong-version file gives 0, the last zeroing the record.
  int io_product(std::string path, int write);
  // Draws this product's row at height y (rate_mode 1 in the rate tab).
  void show_product(float y, int rate_mode);
  // Appends a copy of the product to the owned list.
  void buy_product();
};

// "vend_000012_prod_000345_vers_000002.pro" for vendor 12, product 345, version 2.
void get_prod_file_name(int vend_num, int prod_num, int prod_vers, std::string* name);
// The record's bytes as stored, field by field, and back; `from_bytes`
// force-terminates every text field.
void product_to_bytes(const product_class& p, unsigned char* out);
void product_from_bytes(product_class& p, const unsigned char* in);
// Draws an n x n RGB picture, bottom row first, with its lower left corner at (x, y).
void plot_texture(const unsigned char* rgb, float x, float y, int n);
