#pragma once
// The add-on store: the catalog downloaded once per run, the products
// bought in this run, and window 21 that shows them.
#include <string>
#include <vector>

#include "net/stor_product.h"
#include "shell/shared_constants.h"

// Where a bought product's file lands once its digest matched.
extern const std::string stor_owned_path;

class stor_class {
 public:
  std::vector<product_class> catalog;
  std::vector<product_class> owned;
  // Per catalog entry, the MD5 digest the catalog gives for its file
  // (32 hexadecimal digits), empty when it gives none.
  std::vector<std::string> catalog_digest;
  // The store's web server, host[:port]; nothing is fetched while it is empty.
  std::string server;

  // Window 21, once per frame while it is the current window.
  void stor_wind();
  // Its "Explain" and "Upload" tabs: how selling works, and the seller's form.
  void stor_wind_explain();
  void stor_wind_upload();
  // Downloads and loads the catalog; 100 once loaded, else the progress.
  int stor_wind_background();
  // Fetches the bought products' files, one at a time, and installs each
  // whose digest matches; once per frame while the window is shown.
  void stor_install_background();
  // Buys catalog entry `index`: owned from now on, and its file is fetched.
  void buy_catalog_entry(int index);
  // Whether a product with this product number was bought.
  bool is_owned(int prod_num) const;

  // Download state, kept for the run.
  int download_done = 0;
  int dir_download_percent = 0;
  float retry_at = 0.0f;      // real time before which a failed download is not tried again
  float retry_delay = 0.0f;   // seconds, doubling after every failure
  std::vector<int> pending;   // catalog entries whose file is still to fetch
};

extern stor_class stor;

// One picture row of the seller's form: a chosen PNG of exactly size x size
// goes into pixels, which are drawn beside the path field.
void load_texture(float x, float y, std::string label, std::string help, std::string* path, unsigned char* pixels, float size);
// The seller's form's record and its certification boxes, for tests.
product_class& stor_upload_record();
int* stor_upload_boxes();
