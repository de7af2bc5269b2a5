// The add-on store: product files, the catalog fetched from a loopback
// server, buying with the digest check, and the window drawn for real.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>
#include <vector>

#include "files/file_digest.h"
#include "net/stor.h"
#include "sim/xtim.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

// Serves files by path on 127.0.0.1 until destroyed, one connection at a time.
class store_server {
 public:
  // Binds to port 0, so the system picks a free port and tests running side by side do not
  // collide; getsockname then tells which one it was. The socket is already listening when the
  // constructor returns, so a client may connect at once.
  explicit store_server(std::map<std::string, std::string> files) : files_(std::move(files))
  {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::listen(fd_, 4);
    socklen_t len = sizeof a;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
    port_ = ntohs(a.sin_port);
    thread_ = std::thread([this] {
      for (;;) {
        const int c = ::accept(fd_, nullptr, nullptr);
        // accept fails once the destructor shuts the socket down, and that is how the thread ends.
        if (c < 0) return;
        std::string req;
        char buf[1024];
        // A request may arrive in pieces, so it is read until the blank line that ends its headers
        // or until the client stops sending.
        while (req.find("\r\n\r\n") == std::string::npos) {
          const ssize_t n = ::recv(c, buf, sizeof buf, 0);
          if (n <= 0) break;
          req.append(buf, static_cast<size_t>(n));
        }
        // Skips the four characters of "GET " and takes everything up to the next space, which is
        // the path.
        const std::string path = req.substr(4, req.find(' ', 4) - 4);
        requests.push_back(path);
        const auto f = files_.find(path);
        const std::string answer =
            f == files_.end() ? std::string("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n")
                              : "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(f->second.size()) + "\r\n\r\n" + f->second;
        ::send(c, answer.data(), answer.size(), MSG_NOSIGNAL);
        ::close(c);
      }
    });
  }
  ~store_server()
  {
    ::shutdown(fd_, SHUT_RDWR);
    // The shutdown before this wakes the thread out of accept. Joining before the close keeps the
    // thread from using a descriptor number that has already been given up.
    thread_.join();
    ::close(fd_);
  }
  std::string host() const { return "127.0.0.1:" + std::to_string(port_); }
  std::vector<std::string> requests;

 private:
  std::map<std::string, std::string> files_;
  int fd_ = -1;
  int port_ = 0;
  std::thread thread_;
};

std::string store_slurp(const fs::path& p)
{
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Plants marks in parts a careless save could lose: one reserved byte, the red channel of the logo
// and the blue channel of the first screenshot.
product_class sample(int vend, int prod, int kind, float rating)
{
  product_class p;
  p.vend_num = vend;
  p.prod_num = prod;
  p.prod_vers = 1;
  p.addon_kind = kind;
  p.rating = rating;
  p.price = 19.95f;
  std::strcpy(p.company_name, "Northwind Models");
  std::strcpy(p.product_name, "Skylark");
  p.reserved_b[17] = 0x5A;
  for (size_t k = 0; k < sizeof p.logo_rgb; k += 3) p.logo_rgb[k] = 200;
  for (size_t k = 0; k < sizeof p.shot_rgb[0]; k += 3) p.shot_rgb[0][k + 2] = 180;
  return p;
}

std::string file_name(const product_class& p)
{
  std::string n;
  get_prod_file_name(p.vend_num, p.prod_num, p.prod_vers, &n);
  return n;
}

class store : public ::testing::Test {
 protected:
  // The store's paths are relative, so the test moves into a temporary folder to keep its files
  // out of the real working directory.
  void SetUp() override
  {
    old_cwd = fs::current_path();
    fs::current_path(dir.path());
    fs::create_directories(stor_path);
    stor = stor_class{};
    xtim.real_elapsed_time = 10.0f;
  }
  void TearDown() override
  {
    stor = stor_class{};
    // Must happen before dir is destroyed, or the process would be left standing in a deleted
    // folder.
    fs::current_path(old_cwd);
  }
  // Frames at the 20-per-second tick until the store says it is done or the bound runs out.
  template <class Done>
  void frames_until(Done done)
  {
    // 500 passes at 5 ms are at least 2.5 seconds of real time and 25 seconds on the store's
    // clock. Running out is not reported here, so callers have to check the condition again
    // themselves.
    for (int i = 0; i < 500 && !done(); ++i) {
      xtim.real_tick[tick_0_05s] = 1;
      xtim.real_elapsed_time += 0.05f;
      stor.stor_wind_background();
      stor.stor_install_background();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    xtim.real_tick[tick_0_05s] = 0;
  }
  temp_dir dir;
  fs::path old_cwd;
};

TEST_F(store, AProductFileKeepsEveryByteAndRefusesWrongSizesAndVersions)
{
  product_class p = sample(12, 345, 1, 4.5f);
  std::string name;
  get_prod_file_name(12, 345, 2, &name);
  EXPECT_EQ(name, "vend_000012_prod_000345_vers_000002.pro");
  ASSERT_EQ(p.io_product("a.pro", 1), 1);
  const std::string bytes = store_slurp("a.pro");
  ASSERT_EQ(bytes.size(), static_cast<size_t>(product_file_bytes));
  // Version 1 and vendor 12 (0x0C) as little-endian words. The length is given because the text
  // holds NULs.
  EXPECT_EQ(bytes.substr(0, 8), std::string("\x01\0\0\0\x0C\0\0\0", 8));
  EXPECT_EQ(bytes.substr(16, 17), std::string("Northwind Models\0", 17));
  EXPECT_EQ(static_cast<unsigned char>(bytes[760 + 17]), 0x5A);
  EXPECT_EQ(static_cast<unsigned char>(bytes[4760]), 200);

  product_class q;
  // The second argument is 1 to save and 0 to load.
  ASSERT_EQ(q.io_product("a.pro", 1 - 1), 1);
  std::vector<unsigned char> a(product_file_bytes), b(product_file_bytes);
  product_to_bytes(p, a.data());
  product_to_bytes(q, b.data());
  EXPECT_EQ(a, b);

  // A file of the wrong size leaves the product as it was, while one of the right size with an
  // unknown version zeroes it. A caller cannot count on the old contents after every failure.
  for (long size : {product_file_bytes - 1L, product_file_bytes + 1L}) {
    std::ofstream(std::to_string(size) + ".pro", std::ios::binary) << std::string(static_cast<size_t>(size), '\x01');
    product_class r = p;
    EXPECT_EQ(r.io_product(std::to_string(size) + ".pro", 0), 0);
    EXPECT_EQ(r.prod_num, 345);  // untouched
  }
  std::string v2 = bytes;
  v2[0] = 2;
  std::ofstream("v2.pro", std::ios::binary) << v2;
  product_class r = p;
  EXPECT_EQ(r.io_product("v2.pro", 0), 0);
  EXPECT_EQ(r.prod_num, 0);  // zeroed
}

TEST_F(store, TextsWithoutTheirEndAreCutAndAFailedWriteIsReported)
{
  std::string bytes(product_file_bytes, '\0');
  bytes[0] = 1;
  // Bytes 16 to 45 are the whole 30-byte company name. Loading has to give up the last character
  // for the NUL, so 29 remain.
  for (int k = 16; k < 46; ++k) bytes[static_cast<size_t>(k)] = 'N';  // no NUL inside the field
  std::ofstream("long.pro", std::ios::binary) << bytes;
  product_class p;
  ASSERT_EQ(p.io_product("long.pro", 0), 1);
  EXPECT_EQ(std::string(p.company_name), std::string(29, 'N'));

  EXPECT_EQ(p.io_product("missing/folder/x.pro", 1), 0);
  ASSERT_EQ(p.io_product("x.pro", 1), 1);
  // A save writes to this name first, so a folder in its place makes the write fail before x.pro
  // is touched.
  fs::create_directory("x.pro.tmp");  // the file beside it cannot be made
  p.prod_num = 99;
  EXPECT_EQ(p.io_product("x.pro", 1), 0);
  product_class kept;
  ASSERT_EQ(kept.io_product("x.pro", 0), 1);
  EXPECT_EQ(kept.prod_num, 0);  // the file saved before is whole and unchanged
}

TEST_F(store, TheCatalogLoadsFromTheServerAndABoughtProductLandsOnlyWithItsDigest)
{
  const product_class good = sample(5, 7, 0, 3.0f), bad = sample(5, 8, 0, 2.0f), unlisted = sample(5, 9, 0, 1.0f);
  ASSERT_EQ(product_class(good).io_product(stor_path + file_name(good), 1), 1);
  // These local files describe the products. The server offers the bought add-ons under the same
  // names, and they land in stor_owned_path instead.
  ASSERT_EQ(product_class(bad).io_product(stor_path + file_name(bad), 1), 1);
  const std::string good_body = "payload of the good add-on", bad_body = "tampered payload";
  MD5_CTX ctx;
  unsigned char sum[16];
  MD5Init(&ctx);
  MD5Update(&ctx, reinterpret_cast<const unsigned char*>(good_body.data()), good_body.size());
  MD5Final(sum, &ctx);
  char hex[33];
  // Each call writes two digits and a NUL that the next pair overwrites, so 16 bytes fill exactly
  // 33 characters.
  for (int k = 0; k < 16; ++k) std::snprintf(hex + 2 * k, 3, "%02x", sum[k]);
  const std::string digest(hex);
  // Both entries carry the digest of the good body, so the second download is complete but does
  // not match. The blank line must be skipped without shifting the entries.
  const std::string catalog = "1\n5 7 1 " + digest + "\n\n5 8 1 " + digest + "\n5 9 0\n";
  store_server server({{"/_add_on_store_/catalog.txt", catalog},
                       {"/_add_on_store_/" + file_name(good), good_body},
                       {"/_add_on_store_/" + file_name(bad), bad_body}});
  stor.server = server.host();
  frames_until([] { return stor.download_done != 0; });
  ASSERT_EQ(stor.stor_wind_background(), 100);
  ASSERT_EQ(stor.catalog.size(), 2u);  // 5 9 0 names no product
  EXPECT_EQ(stor.catalog[0].prod_num, 7);
  EXPECT_EQ(stor.catalog_digest[1], digest);

  stor.buy_catalog_entry(0);
  stor.buy_catalog_entry(1);
  // Ownership counts from the moment of buying, before the file has arrived.
  EXPECT_TRUE(stor.is_owned(7));
  frames_until([] { return stor.pending.empty(); });
  ASSERT_TRUE(stor.pending.empty());
  EXPECT_EQ(store_slurp(stor_owned_path + file_name(good)), good_body);
  EXPECT_FALSE(fs::exists(stor_owned_path + file_name(bad)));  // its digest does not match
  (void)unlisted;
}

TEST_F(store, AFailedCatalogDownloadBacksOffBeforeTryingAgain)
{
  store_server server({});  // every request gets 404
  stor.server = server.host();
  // Waits for both signs: the request has reached the server, and the store has seen the failure
  // and set a later time to retry.
  frames_until([&] { return !server.requests.empty() && stor.retry_at > xtim.real_elapsed_time; });
  const size_t asked = server.requests.size();
  ASSERT_GE(asked, 1u);
  EXPECT_GT(stor.retry_delay, 0.0f);
  for (int i = 0; i < 40; ++i) {  // two seconds of ticks inside the back-off
    xtim.real_tick[tick_0_05s] = 1;
    xtim.real_elapsed_time += 0.05f;
    EXPECT_LT(stor.stor_wind_background(), 100);
  }
  // Gives a request sent too early time to reach the server thread, so that it would show in the
  // count.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(server.requests.size(), asked);
  // Moves the clock just past the retry time instead of waiting the back-off out.
  xtim.real_elapsed_time = stor.retry_at + 0.01f;
  frames_until([&] { return server.requests.size() > asked; });
  EXPECT_GT(server.requests.size(), asked);
}

}  // namespace
