/*
 * Checks the unpacking of 7z archives to memory and to a folder, and the walk over a header that
 * judges its counts and sizes. The tests write their archives into the fixture's temporary folder:
 * sound ones through the archive builders or libarchive, forged ones byte by byte with
 * seven_zip_bytes. Some are then cut, damaged or given false sizes, and result codes, unpacked
 * bytes and files on disk are compared. Builders get full paths from abs, while the unpacking
 * calls take names relative to that folder. The table of header limits goes straight to
 * p7z_header_fits through an in-memory FILE.
 */
#include "files/archive_7z.h"

#include <archive.h>
#include <archive_entry.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "support/archive_builders.h"
#include "support/captured_log.h"
#include "files/archive_7z_header.h"
#include "files/file_error.h"
#include "install_folder_fixture.h"
#include "seven_zip_bytes.h"

namespace {

// Well above every entry these tests unpack.
constexpr std::size_t roomy = std::size_t{16} << 20;

// An archive of one stored file "f" holding content, whose header states
// it unpacks to claimed bytes.
std::string forged_7z(const std::string& content, uint64_t claimed)
{
  // The true length goes in as the packed size and claimed as the unpacked one, so the two can
  // disagree: "tiny" with a claim of 5 promises one byte more than there is.
  return seven_zip_bytes::archive_around(content, seven_zip_bytes::one_file_header(content.size(), claimed));
}

class Archive7z : public install_folder_test {
 protected:
  std::string abs(const std::string& rel) const { return (tmp.path() / rel).string(); }

  // Unpacks to memory, hands back the bytes and frees the buffer.
  int to_mem(const std::string& rel, std::string* bytes = nullptr, std::size_t max_size = roomy)
  {
    // Both pointers start at a value that is not null, so the null checks after a failure hold
    // only if p7z_to_mem has reset them itself.
    char* begin = reinterpret_cast<char*>(1);
    char* end = reinterpret_cast<char*>(1);
    const int err = p7z_to_mem(rel, &begin, &end, max_size);
    // The caller owns the buffer and releases it with free, not delete. Wrapping it before the
    // result is looked at covers the failing and the succeeding path alike; unique_ptr doesn't
    // call its deleter on null.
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
    // Starts non-empty so that the empty entry, too, has to replace it before the comparison can
    // hold.
    std::string got = "untouched";
    ASSERT_EQ(to_mem("tile.7z", &got), 0) << content.size();
    EXPECT_EQ(got, content);
  }
}

TEST_F(Archive7z, ToMemoryRefusesWhatIsNotOneEntry)
{
  write_test_7z(abs("two.7z"), {{"a", "1"}, {"b", "2"}});
  EXPECT_EQ(to_mem("two.7z"), err_zip_open);
  // A folder counts as an entry here: this archive holds a single file and is refused all the
  // same.
  write_test_7z(abs("folder_and_file.7z"), {{"d", "", true}, {"d/a", "1"}});
  EXPECT_EQ(to_mem("folder_and_file.7z"), err_zip_open);
  // A missing archive gives 2, which keeps it apart from a file that is there but can't be read as
  // a one-entry archive.
  EXPECT_EQ(to_mem("missing.7z"), 2);
  put("plain.txt", "this is no archive at all");
  EXPECT_EQ(to_mem("plain.txt"), err_zip_open);
}

TEST_F(Archive7z, TruncatedOrDamagedArchiveGivesAnError)
{
  const std::string content = noise_bytes(100000, 7);
  write_test_7z(abs("good.7z"), {{"tile.dsf", content}});
  const std::string whole = read_whole(abs("good.7z"));
  // A 7z file opens with a 32-byte start header and keeps its main header at the end. The cuts
  // leave nothing, part of the start header, exactly the start header, half the file, and a file
  // whose end header has lost 20 bytes or one.
  for (size_t keep : {size_t{0}, size_t{10}, size_t{32}, whole.size() / 2, whole.size() - 20, whole.size() - 1}) {
    write_whole(abs("cut.7z"), whole.substr(0, keep));
    EXPECT_NE(to_mem("cut.7z"), 0) << "kept " << keep << " of " << whole.size();
  }
  // A damaged byte in the packed data: either the decoder or the CRC notices.
  std::string damaged = whole;
  // XOR with a nonzero mask changes the byte whatever it was, so the copy is sure to differ from
  // the good archive.
  damaged[whole.size() / 3] = static_cast<char>(damaged[whole.size() / 3] ^ 0x5a);
  write_whole(abs("damaged.7z"), damaged);
  EXPECT_NE(to_mem("damaged.7z"), 0);
}

TEST_F(Archive7z, EntryOverTheLimitIsRefused)
{
  const std::string content = noise_bytes(5000, 4);
  write_test_7z(abs("pack.7z"), {{"a", content}});
  put("out/keep", "");
  // The limit is inclusive: 4999 refuses the 5000-byte entry and leaves no file behind, and 5000
  // lets it through. The placeholder put beforehand is there so that the folder out exists.
  EXPECT_EQ(p7z_to_file("pack.7z", "out/", nullptr, 0, content.size() - 1), err_zip_short_read);
  EXPECT_FALSE(exists("out/a"));
  ASSERT_EQ(p7z_to_file("pack.7z", "out/", nullptr, 0, content.size()), 0);
  EXPECT_EQ(slurp("out/a"), content);
}

TEST_F(Archive7z, ForgedSizeIsHeldToTheLimitAndToTheData)
{
  // The data is "tiny", four bytes, in each case. A claim must pass two tests: it may not exceed
  // the limit (4 against 3 fails, 4 against 4 passes), and the data must fill it, so 5 fails by
  // one byte even with plenty of room.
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
    // Stays empty when unpacking fails, as to_mem assigns only on success; the comparison below
    // counts on that.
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
  // With the flag at 0 the string is output only. It ends up as the full path of the last entry
  // written, here "empty", not of the first.
  EXPECT_EQ(name, tmp.str() + "out/empty");
}

TEST_F(Archive7z, ToFileNeedsTheFoldersAndCanRename)
{
  write_test_7z(abs("pack.7z"), {{"sub/one.txt", "one"}});
  put("out/keep", "");
  // The entry's own folder, out/sub, isn't there and isn't made for it, hence the 2. With the flag
  // at 1 the given name stands in for the whole entry path, so the same archive unpacks without
  // that folder.
  EXPECT_EQ(p7z_to_file("pack.7z", "out/", nullptr, 0, roomy), 2);
  std::string name = "renamed.txt";
  ASSERT_EQ(p7z_to_file("pack.7z", "out/", &name, 1, roomy), 0);
  EXPECT_EQ(slurp("out/renamed.txt"), "one");
  // The string works both ways: a bare file name goes in, the full path of the written file comes
  // out.
  EXPECT_EQ(name, tmp.str() + "out/renamed.txt");
  EXPECT_EQ(p7z_to_file("missing.7z", "out/", nullptr, 0, roomy), 2);
}

TEST_F(Archive7z, ToFileSkipsEntriesThatEscapeTheFolder)
{
  const std::string outside = tmp.str() + "abs_target";
  // Dots alone don't condemn an entry; where the path ends up does. "a/../../y" climbs one level
  // above out and is skipped, while "a/../fine" comes back to out itself and is written as
  // out/fine. Skipped entries don't turn the result into an error.
  write_test_7z(abs("evil.7z"),
                {{"../x", "1"}, {"a/../../y", "2"}, {outside, "3"}, {"a/../fine", "4"}, {"ok", "5"}});
  // Makes the folder a exist, so that a path such as a/../fine can be followed through it.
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
  // Half the file loses the header at its end as well as packed data, so the test asks for a
  // nonzero result and no particular code.
  write_whole(abs("cut.7z"), whole.substr(0, whole.size() / 2));
  put("out/keep", "");
  EXPECT_NE(p7z_to_file("cut.7z", "out/", nullptr, 0, roomy), 0);
}

using namespace seven_zip_bytes;

// A header whose main streams hold one stored folder of one byte, and then
// what the case adds.
std::string one_folder_then(const std::string& tail)
{
  std::string h = "\x01\x04\x06";
  put_number(h, 0);
  put_number(h, 1);
  // The length is passed because the bytes include zeros; built from the bare literal, the string
  // would end at the first one.
  h += std::string("\x09\x01\x00\x07\x0b\x01\x00\x01\x01\x00\x0c\x01\x00", 13);
  return h + tail;
}

// Joins before, n as put_number writes it, and after. Pieces that contain zero bytes must come in
// as strings built with an explicit length, as the callers do.
std::string numbered(const std::string& before, std::uint64_t n, const std::string& after)
{
  std::string s = before;
  put_number(s, n);
  return s + after;
}

long peak_rss_kb()
{
  // ru_maxrss is a high-water mark, in kilobytes on Linux, and never falls. The difference of two
  // readings is therefore the growth beyond the earlier peak, not the memory in use.
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss;
}

TEST_F(Archive7z, AnLzmaEncodedHeaderIsRead)
{
  // Shows that an encoded header is accepted when its content is in order, so the refusals of
  // encoded headers further down are owed to their counts.
  write_whole(abs("encoded.7z"), with_encoded_header("tiny", one_file_header(4, 4)));
  std::string got;
  ASSERT_EQ(to_mem("encoded.7z", &got), 0);
  EXPECT_EQ(got, "tiny");
}

// Four million empty files fit in half a megabyte of header bits, which
// LZMA squeezes to a few hundred bytes; libarchive made a table of them
// all (some 330 MB) before reading a single record.
TEST_F(Archive7z, AHeaderOfMillionsOfFilesIsRefusedBeforeItCostsMemory)
{
  constexpr std::uint64_t files = 4'000'000;
  std::string plain = numbered("\x01\x05", files, "\x0e");
  // The stated length is 500001 bytes for 4,000,000 files: 500000 bytes of set bits, one per file,
  // and the zero byte after them.
  put_number(plain, files / 8 + 1);
  plain += std::string(files / 8, '\xff') + '\0' + std::string("\x00\x00", 2);
  const std::string archive = with_encoded_header("", plain);
  // Keeps the premise honest: with under 8 KiB on disk, large memory growth could only come from
  // what the header claims.
  ASSERT_LT(archive.size(), 8192u);
  write_whole(abs("millions.7z"), archive);
  const captured_log log;
  // Read after the archive is built, so the half megabyte of plain header isn't counted. The bound
  // below is 64 MiB, far under the cost of a full table.
  const long before = peak_rss_kb();
  EXPECT_EQ(to_mem("millions.7z"), err_zip_open);
  EXPECT_LT(peak_rss_kb() - before, 64 * 1024);
  EXPECT_NE(log.text().find("millions.7z refused: too many files"), std::string::npos) << log.text();
}

TEST_F(Archive7z, HeaderCountsAndSizesBeyondTheLimitsAreRefused)
{
  const std::uint64_t over = p7z_header_max_count + 1;
  const std::string start_of_folder = std::string("\x01\x04\x07\x0b\x01\x00", 6);
  // Each row is judged by the walk alone. The largest allowed count passes and one more is
  // refused, so that limit is inclusive. The packed-stream and coder rows end right after their
  // number: the walk has to refuse on the count itself, since reading on would run out of header.
  const struct {
    const char* name;
    std::string archive;
    const char* why;  // empty: accepted
  } cases[] = {
      {"one stored file", forged_7z("tiny", 4), ""},
      {"the most files", archive_around("", numbered("\x01\x05", p7z_header_max_count, std::string(2, '\0'))), ""},
      {"one file more", archive_around("", numbered("\x01\x05", over, std::string(2, '\0'))), "too many files"},
      {"a hundred million files", archive_around("", numbered("\x01\x05", 100'000'000, std::string(2, '\0'))), "too many files"},
      {"folders", archive_around("", numbered("\x01\x04\x07\x0b", over, std::string(1, '\0'))), "too many folders"},
      {"packed streams", archive_around("", numbered(std::string("\x01\x04\x06\x00", 4), over, "")), "too many packed streams"},
      {"sub-streams", archive_around("x", one_folder_then(numbered("\x08\x0d", over, std::string(2, '\0')))), "too many streams"},
      {"coders", archive_around("", numbered(start_of_folder, 33, "")), "too many coders"},
      {"LZMA dictionary of 4 GiB",
       archive_around("", start_of_folder + std::string("\x01\x23\x03\x01\x01\x05\x5d\xff\xff\xff\xff", 11)),
       "too much memory"},
      {"LZMA2 dictionary of 4 GiB", archive_around("", start_of_folder + std::string("\x01\x21\x21\x01\x28", 5)),
       "too much memory"},
      {"header cut short", archive_around("", std::string("\x01\x05", 2)), "ends early"},
      {"encoded header of millions of files", with_encoded_header("", numbered("\x01\x05", 5'000'000, std::string(2, '\0'))),
       "too many files"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // fmemopen wants a writable buffer and the table is const, hence the copy. It must outlive the
    // FILE, which reads from it directly.
    std::string bytes = c.archive;
    std::FILE* f = fmemopen(bytes.data(), bytes.size(), "rb");
    ASSERT_NE(f, nullptr);
    std::string why;
    const bool fits = p7z_header_fits(f, &why);
    std::fclose(f);
    EXPECT_EQ(fits, *c.why == 0);
    EXPECT_NE(why.find(c.why), std::string::npos) << why;
  }
}

TEST_F(Archive7z, AHeaderClaimingMoreThanTheFileHoldsIsRefused)
{
  std::string a = forged_7z("tiny", 4);
  for (const std::uint64_t size : {std::uint64_t{1} << 30, std::uint64_t{1000}}) {
    SCOPED_TRACE(size);
    std::string b = a;
    // The start header keeps the size of the end header in the eight bytes from 20 on, lowest byte
    // first: 1000 becomes e8 03 and six zeros. Both sizes reach past the end of this small
    // archive.
    for (int i = 0; i < 8; ++i) b[20 + i] = static_cast<char>(size >> (8 * i));
    std::FILE* f = fmemopen(b.data(), b.size(), "rb");
    std::string why;
    EXPECT_FALSE(p7z_header_fits(f, &why));
    std::fclose(f);
    EXPECT_NE(why, "");
  }
}

// Every compression libarchive writes gives a header the walk accepts: a
// folder, an empty file and files of data, solid in one folder or not.
TEST_F(Archive7z, HeadersOfEveryCompressionPassTheWalk)
{
  const std::string big = noise_bytes(70000, 3);
  for (const char* method : {"store", "deflate", "bzip2", "lzma1", "lzma2", "ppmd"}) {
    SCOPED_TRACE(method);
    const std::string path = abs(std::string(method) + ".7z");
    struct archive* a = archive_write_new();
    ASSERT_EQ(archive_write_set_format_7zip(a), ARCHIVE_OK);
    // The format has to be set first, because the prefix 7zip: addresses the option to that
    // format's writer.
    ASSERT_EQ(archive_write_set_options(a, (std::string("7zip:compression=") + method).c_str()), ARCHIVE_OK);
    ASSERT_EQ(archive_write_open_filename(a, path.c_str()), ARCHIVE_OK);
    const test_7z_entry entries[] = {{"d", "", true}, {"d/empty", ""}, {"d/one.txt", "one"}, {"big.bin", big}};
    for (const test_7z_entry& e : entries) {
      struct archive_entry* entry = archive_entry_new();
      archive_entry_set_pathname(entry, e.name.c_str());
      archive_entry_set_filetype(entry, e.folder ? AE_IFDIR : AE_IFREG);
      archive_entry_set_perm(entry, 0644);
      archive_entry_set_size(entry, static_cast<la_int64_t>(e.bytes.size()));
      archive_entry_set_mtime(entry, 1700000000, 5);
      ASSERT_EQ(archive_write_header(a, entry), ARCHIVE_OK);
      if (!e.bytes.empty()) archive_write_data(a, e.bytes.data(), e.bytes.size());
      archive_entry_free(entry);
    }
    // The 7z writer puts its header in place on closing, so the file is complete, and fit to be
    // opened below, only after this succeeds.
    ASSERT_EQ(archive_write_close(a), ARCHIVE_OK);
    archive_write_free(a);

    std::FILE* f = std::fopen(path.c_str(), "rb");
    std::string why;
    EXPECT_TRUE(p7z_header_fits(f, &why)) << why;
    std::fclose(f);
    // Unpacking needs the target folders to exist, so d is made here under a separate output
    // folder for each method.
    put(std::string("out_") + method + "/d/keep", "");
    ASSERT_EQ(p7z_to_file(std::string(method) + ".7z", std::string("out_") + method + "/", nullptr, 0, roomy), 0);
    EXPECT_EQ(slurp(std::string("out_") + method + "/d/one.txt"), "one");
    EXPECT_EQ(slurp(std::string("out_") + method + "/big.bin"), big);
  }
}

}  // namespace
