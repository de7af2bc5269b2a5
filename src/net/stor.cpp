/*
 * Fetches the store's catalog, keeps what is bought and installs the bought files.
 * stor_wind_background and stor_install_background are meant to be called repeatedly; a call polls
 * net_check at most once and returns, so a download can span many calls. Buying puts a catalog
 * index into pending, and the file is moved to the Owned folder once its MD5 digest matches. Both
 * downloads share retry_at, so a failure of one also holds up the other.
 */
#include "net/stor.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "files/file_digest.h"
#include "files/paths.h"
#include "net/http.h"
#include "shell/shared_constants.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "utl/xmap.h"

const std::string stor_owned_path = stor_path + "Owned/";
stor_class stor;

namespace {

constexpr int catalog_slot = 2;
constexpr int product_slot = 3;
constexpr int catalog_version = 1;
const std::string server_folder = "/_add_on_store_/";
// A failed download waits this long before the next try, doubling each
// time up to the limit, so an unreachable server is not asked 20 times a second.
constexpr float first_retry_sec = 5.0f;
constexpr float max_retry_sec = 300.0f;

// Successive failures wait 5, 10, 20, 40, 80, 160 and then 300 seconds, as 320 is over the limit.
void back_off(stor_class& s)
{
  s.retry_delay = s.retry_delay <= 0.0f ? first_retry_sec : std::min(s.retry_delay * 2.0f, max_retry_sec);
  s.retry_at = xtim.real_elapsed_time + s.retry_delay;
}

std::string first_word(const std::string& text)
{
  const size_t b = text.find_first_not_of(" \t");
  if (b == std::string::npos) return {};
  // With no blank after the word, npos minus b is a huge count, which substr cuts at the end of
  // the text.
  return text.substr(b, text.find_first_of(" \t", b) - b);
}

void read_catalog(stor_class& s)
{
  xmap_class file(stor_path + "catalog.txt");
  if (!file.begin) return;
  if (file.TXT_int_scan() != catalog_version) return;
  file.TXT_str_scan_eoln();
  while (!file.at_end()) {
    const int vend = file.TXT_int_scan();
    const int prod = file.TXT_int_scan();
    const int vers = file.TXT_int_scan();
    std::string rest;
    file.TXT_str_scan_eoln(&rest);
    // Tested after the rest of the line is read, so a bad line is passed over whole.
    if (vend < 1 || prod < 1 || vers < 1) continue;
    std::string name;
    get_prod_file_name(vend, prod, vers, &name);
    product_class p;
    if (!p.io_product(stor_path + name, 0)) continue;
    // The two vectors grow together, so one index serves both; a product file that does not load
    // adds to neither.
    s.catalog.push_back(p);
    s.catalog_digest.push_back(first_word(rest));
  }
}

}  // namespace

int stor_class::stor_wind_background()
{
  if (xtim.real_tick[tick_0_05s] && !download_done && xtim.real_elapsed_time >= retry_at) {
    const http_fetch_progress pr = http_fetch_get_progress(catalog_slot);
    dir_download_percent = pr.total_len > 0 ? static_cast<int>(100.0 * static_cast<double>(pr.received) / static_cast<double>(pr.total_len)) : 0;
    const int r = http.net_check(catalog_slot, server, server_folder + "catalog.txt", stor_path + "catalog.txt");
    if (r == http_done) {
      download_done = 1;
      read_catalog(*this);
    } else if (r == http_failed) {
      back_off(*this);
    }
  }
  if (download_done) return dir_download_percent = 100;
  // Stays at 99 until net_check reports the end, even when all bytes have arrived.
  return dir_download_percent = std::clamp(dir_download_percent, 0, 99);
}

bool stor_class::is_owned(int prod_num) const
{
  return std::any_of(owned.begin(), owned.end(), [&](const product_class& p) { return p.prod_num == prod_num; });
}

void stor_class::buy_catalog_entry(int index)
{
  if (index < 0 || index >= static_cast<int>(catalog.size())) return;
  catalog[static_cast<size_t>(index)].buy_product();
  // Without a digest there is nothing to check a download against, so
  // nothing is fetched.
  if (static_cast<size_t>(index) < catalog_digest.size() && !catalog_digest[static_cast<size_t>(index)].empty())
    pending.push_back(index);
}

void stor_class::stor_install_background()
{
  if (pending.empty() || xtim.real_elapsed_time < retry_at) return;
  // The front entry stays in pending while its download runs or fails, so the next call takes up
  // the same file.
  const product_class& p = catalog[static_cast<size_t>(pending.front())];
  std::string name;
  get_prod_file_name(p.vend_num, p.prod_num, p.prod_vers, &name);
  const std::string fetched = stor_path + "downloads/" + name;
  const int r = http.net_check(product_slot, server, server_folder + name, fetched);
  if (r == http_running) return;
  if (r == http_failed) {
    back_off(*this);
    return;
  }
  std::string digest;
  const std::string& want = catalog_digest[static_cast<size_t>(pending.front())];
  std::error_code ec;
  std::string from = fetched, folder = stor_owned_path;
  set_path_to_full(from);
  set_path_to_full(folder);
  if (calc_file_md5(fetched, digest) == 0 && digest == want) {
    // The rename below needs the folder to exist.
    std::filesystem::create_directories(folder, ec);
    std::filesystem::rename(from, folder + name, ec);
    if (ec) xer << "The bought add-on " << name << " could not be moved into " << stor_owned_path << ": " << ec.message() << "\n";
  } else {
    xer << "The bought add-on " << name << " does not match its catalog digest and was not installed.\n";
    std::filesystem::remove(from, ec);
  }
  // Reached after a mismatch too, so that purchase is not fetched again. Clearing the delay makes
  // the next failure start at 5 seconds.
  pending.erase(pending.begin());
  retry_delay = 0.0f;
}

void product_class::buy_product() { stor.owned.push_back(*this); }
