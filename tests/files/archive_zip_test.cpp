/*
 * Checks the unpacking of zip archives into a folder, the bounded reading of one entry, and the
 * packing of a file into a zip. Archives come from write_test_zip and are unpacked in the
 * fixture's temporary folder; forged ones are written soundly first and then patched in place.
 * Results are judged by return code, by content, mode, date and link target on disk, and in two
 * tests by the log text sent through the shared stream xer. Packing is checked by unpacking its
 * output again, and its fatal alerts are caught as exceptions.
 */
#include "files/archive_zip.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "support/archive_builders.h"
#include "files/archive_limits.h"
#include "files/archive_zip_write.h"
#include "files/file_error.h"
#include "install_folder_fixture.h"
#include "support/alert_catcher.h"

namespace fs = std::filesystem;

namespace {

// Zip entries made on Unix keep the file mode in the upper 16 bits of their external attributes:
// S_IFREG | 0755 is 0x81ed, so the field becomes 0x81ed0000.
constexpr uint32_t unix_mode(uint32_t mode) { return mode << 16; }
// Marks an entry as a symbolic link; the entry's content is then the link's target.
constexpr uint32_t link_attrs = unix_mode(S_IFLNK | 0777);

// Sets the uncompressed size every header of a one-entry archive states,
// local and central alike, as a forged archive would.
void claim_size(std::string& zip, uint32_t size)
{
  // The uncompressed size sits 22 bytes into a local header and 24 into a central one. The search
  // takes the first match of each signature, which is enough with a single entry. Both must be
  // patched for the archive to tell one consistent story.
  const struct {
    const char* signature;
    size_t size_at;
  } headers[] = {{"PK\x03\x04", 22}, {"PK\x01\x02", 24}};
  for (const auto& h : headers) {
    const size_t at = zip.find(h.signature);
    ASSERT_NE(at, std::string::npos) << h.size_at;
    // Lowest byte first: a claim of 3 GiB, 0xc0000000, is written as 00 00 00 c0.
    for (int i = 0; i < 4; ++i) zip[at + h.size_at + i] = static_cast<char>(size >> (8 * i));
  }
}

class ArchiveZip : public install_folder_test {
 protected:
  std::string abs(const std::string& rel) const { return (tmp.path() / rel).string(); }
  // A stored entry "f" holding content whose headers claim claimed bytes.
  void forge(const std::string& rel, const std::string& content, uint32_t claimed) const
  {
    test_zip_entry e{"f", content};
    // Stored, so the content lies in the archive as it is, and only the size fields are changed
    // afterwards.
    e.stored = true;
    write_test_zip(abs(rel), {e});
    std::string bytes = read_whole(abs(rel));
    claim_size(bytes, claimed);
    write_whole(abs(rel), bytes);
  }
  mode_t mode_of(const std::string& rel) const
  {
    // Zeroed first, so a file that isn't there yields mode 0 and fails the comparison with a real
    // mode.
    struct stat st {};
    stat(abs(rel).c_str(), &st);
    return st.st_mode & 0777;
  }
};

TEST_F(ArchiveZip, InstallerFolderFileAndMacJunk)
{
  write_test_zip(abs("in.zip"), {{"Installer/", ""},
                                 {"Installer/setup", "#!/bin/sh\n", unix_mode(S_IFREG | 0755)},
                                 {"__MACOSX/Installer/._setup", "fork"}});
  put("out/keep", "");
  std::string first = "before";
  ASSERT_EQ(zip_to_file("in.zip", "out/", &first, 0, archive_installer_entry_max), 0);
  // The string receives the first entry's name as stored in the archive, trailing slash included,
  // even though that entry is a folder.
  EXPECT_EQ(first, "Installer/");
  EXPECT_TRUE(fs::is_directory(tmp.path() / "out/Installer"));
  EXPECT_EQ(slurp("out/Installer/setup"), "#!/bin/sh\n");
  EXPECT_EQ(mode_of("out/Installer/setup"), 0755u);
  EXPECT_FALSE(exists("out/__MACOSX"));
  EXPECT_EQ(zip_to_file("in.zip", "out/", nullptr, 0, archive_installer_entry_max), 0);  // folders that exist are fine
}

TEST_F(ArchiveZip, FileWithoutItsFolderFails)
{
  write_test_zip(abs("in.zip"), {{"dir/file", "x"}});
  put("out/keep", "");
  xer.open(abs("Log.txt"), std::ios::trunc);
  EXPECT_EQ(zip_to_file("in.zip", "out/", nullptr, 0, archive_installer_entry_max), 2);
  // Closing flushes the stream; only then is the whole log in the file for slurp to read.
  xer.close();
  const std::string log = slurp("Log.txt");
  // One failure is reported at two levels, first for the file that couldn't be written and then
  // for the archive as a whole. The number after "line = " is left out of the match, so the test
  // survives edits to the source.
  EXPECT_NE(log.find("Zip to file failed with error 2. file = archive_zip.cpp line = "), std::string::npos) << log;
  EXPECT_NE(log.find(". inFile=out/dir/file.\n"), std::string::npos) << log;
  EXPECT_NE(log.find("UNZIP zip_to_file failed with err=2\n"), std::string::npos) << log;
  EXPECT_NE(log.find("Zip to file failed with error err = 2. file = archive_zip.cpp line = "), std::string::npos);
  EXPECT_NE(log.find(". zip_file=" + abs("in.zip") + ", out_dir=out/.\n"), std::string::npos) << log;
}

TEST_F(ArchiveZip, UseNameWritesTheFileUnderTheGivenName)
{
  write_test_zip(abs("in.zip"), {{"long/path/setup.run", "payload"}});
  put("out/keep", "");
  std::string name = "setup";
  ASSERT_EQ(zip_to_file("in.zip", "out/", &name, 1, archive_installer_entry_max), 0);
  EXPECT_EQ(slurp("out/setup"), "payload");
  // With the flag at 1 the string goes in as the name to write and comes back as the entry's own
  // name in the archive. The 7z counterpart returns the path of the written file instead.
  EXPECT_EQ(name, "long/path/setup.run");
}

TEST_F(ArchiveZip, ModeAndDateOnlyWhenAttributesAreStored)
{
  write_test_zip(abs("in.zip"), {{"plain", "a"}, {"unix", "b", unix_mode(S_IFREG | 0644)}});
  put("out/keep", "");
  const time_t before = std::time(nullptr);
  ASSERT_EQ(zip_to_file("in.zip", "out/", nullptr, 0, archive_installer_entry_max), 0);
  struct stat plain {}, unix_file {};
  ASSERT_EQ(stat(abs("out/plain").c_str(), &plain), 0);
  ASSERT_EQ(stat(abs("out/unix").c_str(), &unix_file), 0);
  // The entry without attributes keeps the time of its writing. One second of slack allows for
  // file times that lag slightly behind std::time.
  EXPECT_GE(plain.st_mtime, before - 1);
  EXPECT_EQ(unix_file.st_mode & 0777, 0644u);
  // Zip dates are local time without a zone, so the expected value goes through mktime. Months
  // count from 0, which makes 5 June, and tm_isdst of -1 leaves the question of summer time to the
  // library.
  std::tm t{};
  t.tm_year = 2001 - 1900;
  t.tm_mon = 5;
  t.tm_mday = 17;
  t.tm_hour = 12;
  t.tm_min = 30;
  t.tm_sec = 10;  // zip dates keep even seconds
  t.tm_isdst = -1;
  EXPECT_EQ(unix_file.st_mtime, std::mktime(&t));
}

TEST_F(ArchiveZip, SymbolicLinkEntryReplacesAFile)
{
  write_test_zip(abs("in.zip"), {{"a/", ""}, {"a/link", "../b", link_attrs}});
  // A link can't be created over an existing name, so the old file has to be removed first.
  put("out/a/link", "old file");
  ASSERT_EQ(zip_to_file("in.zip", "out/", nullptr, 0, archive_installer_entry_max), 0);
  // The target out/b doesn't exist, so the link dangles. is_symlink looks at the link itself and
  // isn't bothered by that.
  ASSERT_TRUE(fs::is_symlink(tmp.path() / "out/a/link"));
  EXPECT_EQ(fs::read_symlink(tmp.path() / "out/a/link"), "../b");
}

TEST_F(ArchiveZip, EscapingEntriesAreSkipped)
{
  const std::string outside = tmp.str() + "abs_target";
  // Links are judged by where they lead. From out/a, "../../b" leaves out and is dropped, while
  // "../b" is out/b and stays. "back" is the subtle one: read as text, "dot/.." is out, but dot is
  // a link to out, so following it ends in the parent folder.
  write_test_zip(abs("in.zip"), {{"../x", "1"},
                                 {"a/../../y", "2"},
                                 {outside, "3"},
                                 {"../evil/", ""},
                                 {"a/", ""},
                                 {"b/", ""},
                                 {"a/up", "/etc", link_attrs},
                                 {"a/far", "../../b", link_attrs},
                                 {"a/in", "../b", link_attrs},
                                 {"a/in/through", "4"},
                                 {"dot", ".", link_attrs},
                                 {"back", "dot/..", link_attrs},
                                 {"ok", "6"}});
  put("out/keep", "");
  ASSERT_EQ(zip_to_file("in.zip", "out/", nullptr, 0, archive_installer_entry_max), 0);
  for (const char* gone : {"x", "y", "abs_target", "evil", "z", "out/a/up", "out/a/far", "out/back"})
    EXPECT_FALSE(exists(gone)) << gone;
  EXPECT_TRUE(fs::is_symlink(tmp.path() / "out/a/in"));
  // Written through the accepted link a/in, so the entry a/in/through lands in out/b.
  EXPECT_EQ(slurp("out/b/through"), "4");
  EXPECT_TRUE(fs::is_symlink(tmp.path() / "out/dot"));
  EXPECT_EQ(slurp("out/ok"), "6");
}

TEST_F(ArchiveZip, DamagedCrcIsReportedAndNothingWritten)
{
  const std::string content = "the quick brown fox jumps over the lazy dog";
  test_zip_entry e{"fox.txt", content};
  // Stored, so that "quick" can be found in the raw bytes and changed without upsetting a decoder.
  // Sizes still agree, and the CRC alone tells the difference.
  e.stored = true;
  write_test_zip(abs("in.zip"), {e});
  std::string bytes = read_whole(abs("in.zip"));
  const size_t at = bytes.find("quick");
  ASSERT_NE(at, std::string::npos);
  bytes[at] = 'Q';
  write_whole(abs("in.zip"), bytes);
  put("out/keep", "");
  EXPECT_EQ(zip_to_file("in.zip", "out/", nullptr, 0, archive_installer_entry_max), UNZ_CRCERROR);
  EXPECT_FALSE(exists("out/fox.txt"));
}

TEST_F(ArchiveZip, MissingOrTruncatedArchive)
{
  put("out/keep", "");
  EXPECT_EQ(zip_to_file("missing.zip", "out/", nullptr, 0, archive_installer_entry_max), err_zip_open);
  write_test_zip(abs("in.zip"), {{"a", noise_bytes(20000)}, {"b", noise_bytes(20000, 2)}});
  const std::string whole = read_whole(abs("in.zip"));
  // A zip keeps its central directory and end record at the tail. The end record takes at least 22
  // bytes, so even the cut of 10 breaks it, and no cut leaves an archive that can be listed.
  for (size_t keep : {size_t{0}, size_t{30}, whole.size() / 2, whole.size() - 10}) {
    write_whole(abs("cut.zip"), whole.substr(0, keep));
    EXPECT_NE(zip_to_file("cut.zip", "out/", nullptr, 0, archive_installer_entry_max), 0) << keep;
  }
}

TEST_F(ArchiveZip, EntryClaimingMoreThanTheLimitIsRefusedAndLogged)
{
  // 3 GiB still fits the 32-bit size field, whose top is just below 4 GiB, so no zip64 record is
  // needed.
  forge("in.zip", "tiny", 3u << 30);
  put("out/keep", "");
  xer.open(abs("Log.txt"), std::ios::trunc);
  EXPECT_EQ(zip_to_file("in.zip", "out/", nullptr, 0, archive_installer_entry_max), err_zip_short_read);
  xer.close();
  EXPECT_FALSE(exists("out/f"));
  const std::string log = slurp("Log.txt");
  EXPECT_NE(log.find("Zip to file failed with error 20002. file = archive_zip.cpp line = "), std::string::npos) << log;
  EXPECT_NE(log.find("Zip to file failed with error err = 20002."), std::string::npos) << log;
}

TEST_F(ArchiveZip, EntryReadFollowsTheDataNotTheClaim)
{
  // The read column shows what stays in the buffer after an error. A claim over the limit is
  // refused before reading and leaves it empty; a claim of 64 MiB passes the limit, and the four
  // bytes that came are kept although the result is an error.
  const struct {
    uint32_t claimed;
    size_t limit;
    int result;
    std::string read;
  } cases[] = {
      {3u << 30, archive_installer_entry_max, err_zip_short_read, ""},  // refused unread
      {64u << 20, archive_installer_entry_max, err_zip_short_read, "tiny"},  // the data stops short
      {4, 4, 0, "tiny"},
      {4, 3, err_zip_short_read, ""},
  };
  for (const auto& c : cases) {
    forge("in.zip", "tiny", c.claimed);
    // The owner closes the handle at the end of each round, or when an ASSERT returns early,
    // before forge rewrites the same file.
    std::unique_ptr<void, int (*)(unzFile)> zip(unzOpen64(abs("in.zip").c_str()), &unzClose);
    ASSERT_NE(zip, nullptr);
    ASSERT_EQ(unzGoToFirstFile(zip.get()), UNZ_OK);
    unz_file_info64 info{};
    ASSERT_EQ(unzGetCurrentFileInfo64(zip.get(), &info, nullptr, 0, nullptr, 0, nullptr, 0), UNZ_OK);
    // Confirms that the forged size is what the zip library reports, without which the cases below
    // would prove nothing.
    ASSERT_EQ(info.uncompressed_size, c.claimed);
    std::vector<char> bytes;
    EXPECT_EQ(unzip_read_current(zip.get(), info, c.limit, bytes), c.result) << c.claimed;
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), c.read) << c.claimed;
    // Room for what came, never for what was claimed.
    EXPECT_LE(bytes.capacity(), size_t{1} << 20) << c.claimed;
  }
}

TEST_F(ArchiveZip, FileToZipRoundTripsBytesModeAndName)
{
  // The long run of one letter gives the packer something to shrink, so a packed file smaller than
  // the source shows that the data was compressed.
  const std::string content = noise_bytes(150000, 9) + std::string(50000, 'z');
  put("src/data.bin", content);
  ::chmod(abs("src/data.bin").c_str(), 0640);
  ASSERT_EQ(file_to_zip("src/data.bin", abs("packed.zip")), 0);
  EXPECT_LT(read_whole(abs("packed.zip")).size(), content.size());
  put("out/keep", "");
  std::string first;
  ASSERT_EQ(zip_to_file("packed.zip", "out/", &first, 0, archive_installer_entry_max), 0);
  // Only the file's own name is stored; the folder src is dropped.
  EXPECT_EQ(first, "data.bin");
  EXPECT_EQ(slurp("out/data.bin"), content);
  EXPECT_EQ(mode_of("out/data.bin"), 0640u);
}

TEST_F(ArchiveZip, FileToZipOfMissingOrEmptySourceIsFatal)
{
  put("empty", "");
  for (const char* source : {"missing", "empty"}) {
    // Turns a fatal alert into a C++ exception, so reaching ADD_FAILURE means that file_to_zip
    // returned normally. An empty source raises the same alert as a missing one, and no archive is
    // created for either.
    alert_catcher catcher;
    try {
      file_to_zip(source, abs("never.zip"));
      ADD_FAILURE() << source;
    } catch (const alert_catcher::fatal& f) {
      EXPECT_EQ(f.message.lines[0], "!srcFile.exists()");
      EXPECT_EQ(f.message.kind, t_crash);
    }
  }
  EXPECT_FALSE(exists("never.zip"));
}

}  // namespace
