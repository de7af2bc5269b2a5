#include "files/archive_7z.h"

#include <gtest/gtest.h>

#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "support/archive_builders.h"
#include "files/file_error.h"
#include "install_folder_fixture.h"

namespace {

// Well above every entry these tests unpack.
constexpr std::size_t roomy = std::size_t{16} << 20;

void put_le(std::string& s, uint64_t v, int bytes)
{
  for (int i = 0; i < bytes; ++i) s += static_cast<char>(v >> (8 * i));
}

// A 7z number: as many leading one bits in the first byte as bytes follow.
void put_number(std::string& s, uint64_t v)
{
  int extra = 0;
  while (extra < 8 && v >> (7 * (extra + 1)) != 0) ++extra;
  const unsigned high = extra < 8 ? static_cast<unsigned>(v >> (8 * extra)) : 0;
  s += static_cast<char>(((0xff00u >> extra) & 0xff) | high);
  put_le(s, v, extra);
}

uint32_t crc_of(const std::string& s)
{
  return static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(s.data()), static_cast<uInt>(s.size())));
}

// An archive of one stored file "f" holding content, whose header states
// it unpacks to claimed bytes: written by hand, as a forger would.
std::string forged_7z(const std::string& content, uint64_t claimed)
{
  std::string header = "\x01\x04\x06";  // header, main streams, pack info
  put_number(header, 0);  // packed data right after the start header
  put_number(header, 1);
  header += '\x09';
  put_number(header, content.size());
  header += std::string("\x00\x07\x0b", 3);  // end; unpack info, folders
  put_number(header, 1);
  header += std::string("\x00\x01\x01\x00\x0c", 5);  // inline; one coder, id size 1, copy; unpack sizes
  put_number(header, claimed);
  header += std::string("\x00\x08\x00\x00", 4);  // end; sub-streams, one per folder; end
  header += std::string("\x05\x01\x11\x05\x00" "f" "\x00\x00\x00\x00\x00", 11);  // files: one, named "f"

  std::string start;
  put_le(start, content.size(), 8);
  put_le(start, header.size(), 8);
  put_le(start, crc_of(header), 4);
  std::string out("7z\xbc\xaf\x27\x1c\x00\x04", 8);
  put_le(out, crc_of(start), 4);
  return out + start + content + header;
}

class Archive7z : public install_folder_test {
 protected:
  std::string abs(const std::string& rel) const { return (tmp.path() / rel).string(); }

  // Unpacks to memory, hands back the bytes and frees the buffer.
  int to_mem(const std::string& rel, std::string* bytes = nullptr, std::size_t max_size = roomy)
  {
    char* begin = reinterpret_cast<char*>(1);
    char* end = reinterpret_cast<char*>(1);
    const int err = p7z_to_mem(rel, &begin, &end, max_size);
    std::unique_ptr<char, decltype(&std::free)> owned(begin, &std::free);
    if (err != 0) {
      EXPECT_EQ(begin, nullptr);
      EXPECT_EQ(end, nullptr);
    } else if (bytes) {
      *bytes = std::string(begin, end);
    }
    return err;
  }
};

TEST_F(Archive7z, SingleEntryToMemoryRoundTrips)
{
  for (const std::string& content : {std::string(), std::string("abc"), noise_bytes(300000)}) {
    write_test_7z(abs("tile.7z"), {{"tile.dsf", content}});
    std::string got = "untouched";
    ASSERT_EQ(to_mem("tile.7z", &got), 0) << content.size();
    EXPECT_EQ(got, content);
  }
}

TEST_F(Archive7z, ToMemoryRefusesWhatIsNotOneEntry)
{
  write_test_7z(abs("two.7z"), {{"a", "1"}, {"b", "2"}});
  EXPECT_EQ(to_mem("two.7z"), err_zip_open);
  write_test_7z(abs("folder_and_file.7z"), {{"d", "", true}, {"d/a", "1"}});
  EXPECT_EQ(to_mem("folder_and_file.7z"), err_zip_open);
  EXPECT_EQ(to_mem("missing.7z"), 2);
  put("plain.txt", "this is no archive at all");
  EXPECT_EQ(to_mem("plain.txt"), err_zip_open);
}

TEST_F(Archive7z, TruncatedOrDamagedArchiveGivesAnError)
{
  const std::string content = noise_bytes(100000, 7);
  write_test_7z(abs("good.7z"), {{"tile.dsf", content}});
  const std::string whole = read_whole(abs("good.7z"));
  for (size_t keep : {size_t{0}, size_t{10}, size_t{32}, whole.size() / 2, whole.size() - 20, whole.size() - 1}) {
    write_whole(abs("cut.7z"), whole.substr(0, keep));
    EXPECT_NE(to_mem("cut.7z"), 0) << "kept " << keep << " of " << whole.size();
  }
  // A damaged byte in the packed data: either the decoder or the CRC notices.
  std::string damaged = whole;
  damaged[whole.size() / 3] = static_cast<char>(damaged[whole.size() / 3] ^ 0x5a);
  write_whole(abs("damaged.7z"), damaged);
  EXPECT_NE(to_mem("damaged.7z"), 0);
}

TEST_F(Archive7z, EntryOverTheLimitIsRefused)
{
  const std::string content = noise_bytes(5000, 4);
  write_test_7z(abs("pack.7z"), {{"a", content}});
  put("out/keep", "");
  EXPECT_EQ(p7z_to_file("pack.7z", "out/", nullptr, 0, content.size() - 1), err_zip_short_read);
  EXPECT_FALSE(exists("out/a"));
  ASSERT_EQ(p7z_to_file("pack.7z", "out/", nullptr, 0, content.size()), 0);
  EXPECT_EQ(slurp("out/a"), content);
}

TEST_F(Archive7z, ForgedSizeIsHeldToTheLimitAndToTheData)
{
  const struct {
    uint64_t claimed;
    std::size_t limit;
    int result;
  } cases[] = {
      {4, 4, 0},
      {4, 3, err_zip_short_read},
      {3ull << 30, std::size_t{512} << 20, err_zip_short_read},  // over the limit: refused unread
      {64u << 20, std::size_t{512} << 20, err_zip_short_read},   // the data stops short of the claim
      {5, roomy, err_zip_short_read},
  };
  for (const auto& c : cases) {
    write_whole(abs("forged.7z"), forged_7z("tiny", c.claimed));
    std::string got;
    EXPECT_EQ(to_mem("forged.7z", &got, c.limit), c.result) << c.claimed;
    EXPECT_EQ(got, c.result == 0 ? "tiny" : "") << c.claimed;
  }
}

TEST_F(Archive7z, ToFileWritesEveryFileIntoExistingFolders)
{
  const std::string big = noise_bytes(70000, 3);
  write_test_7z(abs("pack.7z"), {{"sub", "", true}, {"sub/one.txt", "one"}, {"two.bin", big}, {"empty", ""}});
  put("out/sub/old.txt", "x");
  std::string name;
  ASSERT_EQ(p7z_to_file("pack.7z", "out/", &name, 0, roomy), 0);
  EXPECT_EQ(slurp("out/sub/one.txt"), "one");
  EXPECT_EQ(slurp("out/two.bin"), big);
  EXPECT_TRUE(exists("out/empty"));
  EXPECT_EQ(name, tmp.str() + "out/empty");
}

TEST_F(Archive7z, ToFileNeedsTheFoldersAndCanRename)
{
  write_test_7z(abs("pack.7z"), {{"sub/one.txt", "one"}});
  put("out/keep", "");
  EXPECT_EQ(p7z_to_file("pack.7z", "out/", nullptr, 0, roomy), 2);
  std::string name = "renamed.txt";
  ASSERT_EQ(p7z_to_file("pack.7z", "out/", &name, 1, roomy), 0);
  EXPECT_EQ(slurp("out/renamed.txt"), "one");
  EXPECT_EQ(name, tmp.str() + "out/renamed.txt");
  EXPECT_EQ(p7z_to_file("missing.7z", "out/", nullptr, 0, roomy), 2);
}

TEST_F(Archive7z, ToFileSkipsEntriesThatEscapeTheFolder)
{
  const std::string outside = tmp.str() + "abs_target";
  write_test_7z(abs("evil.7z"),
                {{"../x", "1"}, {"a/../../y", "2"}, {outside, "3"}, {"a/../fine", "4"}, {"ok", "5"}});
  put("out/a/keep", "");
  ASSERT_EQ(p7z_to_file("evil.7z", "out/", nullptr, 0, roomy), 0);
  EXPECT_FALSE(exists("x"));
  EXPECT_FALSE(exists("y"));
  EXPECT_FALSE(exists("abs_target"));
  EXPECT_EQ(slurp("out/fine"), "4");
  EXPECT_EQ(slurp("out/ok"), "5");
}

TEST_F(Archive7z, ToFileStopsAtDamage)
{
  write_test_7z(abs("good.7z"), {{"a", noise_bytes(50000)}});
  const std::string whole = read_whole(abs("good.7z"));
  write_whole(abs("cut.7z"), whole.substr(0, whole.size() / 2));
  put("out/keep", "");
  EXPECT_NE(p7z_to_file("cut.7z", "out/", nullptr, 0, roomy), 0);
}

}  // namespace
