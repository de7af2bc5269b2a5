/*
 * Tests the basic file operations and the recursive copy and delete against real files in a
 * temporary install folder. Relative paths are resolved there through app_path, which the fixture
 * sets. The operations return 0 or a Linux errno value, and the tests compare those numbers and
 * then look at the disk to see what was changed or left alone. The permission test runs its calls
 * in a child process when needed, since the super-user would not be refused.
 */
#include "files/file_ops.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <functional>

#include "files/file_ops_tree.h"
#include "install_folder_fixture.h"

namespace fs = std::filesystem;

TEST(FileOps, FolderPartOfAPath)
{
  // A slash at the very end does not count as the separator if an earlier one exists: "a/b/c/"
  // gives "a/b/". With no earlier slash the path comes back whole, as with "a/", and a bare name
  // gives an empty folder.
  const struct {
    const char* path;
    const char* folder;
  } cases[] = {
      {"a/b/c", "a/b/"}, {"a/b/c/", "a/b/"}, {"/c", "/"}, {"c", ""}, {"", ""}, {"a/", "a/"}, {"/", "/"},
  };
  for (const auto& c : cases) EXPECT_EQ(path_folder_part(c.path), c.folder) << c.path;
}

using FileOpsDisk = install_folder_test;

TEST_F(FileOpsDisk, MakeFolderMakesOneLevelOnly)
{
  // 2 is ENOENT, as the parent a/b is missing, and no part of the path may be left behind. Below,
  // 17 is EEXIST and 20 is ENOTDIR.
  EXPECT_EQ(make_folder("a/b/c/"), 2);
  EXPECT_FALSE(exists("a"));
  EXPECT_EQ(make_folder("a/"), 0);
  EXPECT_EQ(make_folder("a/b"), 0);
  EXPECT_TRUE(dir_exists("a/b/"));
  EXPECT_EQ(make_folder("a/b/"), 17);
  put("file.txt", "x");
  EXPECT_EQ(make_folder("file.txt/sub/"), 20);
}

TEST_F(FileOpsDisk, DeleteFileAndEmptyFolder)
{
  // Appended to app_path, an empty path would name the install folder itself, so it must fail and
  // leave that folder standing.
  EXPECT_EQ(delete_file(""), 2);
  EXPECT_TRUE(fs::exists(tmp.path()));
  put("dir/inner.txt", "x");
  // 39 is ENOTEMPTY: a folder goes only once its contents are gone.
  EXPECT_EQ(delete_file("dir/"), 39);
  EXPECT_EQ(delete_file("dir/inner.txt"), 0);
  EXPECT_EQ(delete_file("dir/inner.txt"), 2);
  EXPECT_EQ(delete_file("dir/"), 0);
  EXPECT_FALSE(exists("dir"));
}

TEST_F(FileOpsDisk, CopyFileKeepsBytesAndPermissions)
{
  // The sizes cover an empty file, exact multiples of 64 KiB and a partial last block. From the
  // second size on, dst.bin already exists and is overwritten.
  for (size_t size : {size_t{0}, size_t{1}, size_t{65536}, size_t{100000}, size_t{131072}}) {
    std::string bytes(size, '\0');
    // With i * 7 alone the bytes would repeat every 256 and a swapped block would go unnoticed.
    // The second term shifts them: byte 0 is 0, while byte 65536 is 65536 / 251 = 261, which is 5
    // modulo 256.
    for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i * 7 + i / 251);
    put("src.bin", bytes);
    chmod((tmp.path() / "src.bin").c_str(), 0640);
    EXPECT_EQ(copy_file("src.bin", "dst.bin"), 0) << size;
    EXPECT_EQ(slurp("dst.bin"), bytes) << size;
    struct stat st{};
    ASSERT_EQ(stat((tmp.path() / "dst.bin").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
  }
}

TEST_F(FileOpsDisk, CopyFileFailuresLeaveFilesAlone)
{
  put("dst.txt", "keep me");
  // The source has to be opened before the target is truncated, or this failure would empty
  // dst.txt.
  EXPECT_EQ(copy_file("missing.txt", "dst.txt"), 2);
  EXPECT_EQ(slurp("dst.txt"), "keep me");
  EXPECT_EQ(copy_file("dst.txt", "no/such/folder/x.txt"), 2);
  // Onto itself: the source must not be truncated.
  EXPECT_EQ(copy_file("dst.txt", "dst.txt"), 22);
  // The same file under its absolute path must also give 22 (EINVAL), so comparing the two path
  // strings would not be enough.
  EXPECT_EQ(copy_file("dst.txt", tmp.str() + "dst.txt"), 22);
  EXPECT_EQ(slurp("dst.txt"), "keep me");
  put("folder/inner.txt");
  // 21 is EISDIR: a folder is no source for the single-file copy.
  EXPECT_EQ(copy_file("folder", "dst.txt"), 21);
  EXPECT_EQ(slurp("dst.txt"), "keep me");
}

TEST_F(FileOpsDisk, RenameAndExistence)
{
  put("f/old.txt", "x");
  EXPECT_EQ(rename_file("f/", "old.txt", "new.txt"), 0);
  EXPECT_EQ(rename_file("f/", "old.txt", "other.txt"), 2);
  EXPECT_EQ(slurp("f/new.txt"), "x");

  EXPECT_TRUE(file_exists("f/new.txt"));
  // A folder is not a file here, and below a file is not a folder, while a link to a folder counts
  // as one.
  EXPECT_FALSE(file_exists("f/"));
  EXPECT_FALSE(file_exists("f/old.txt"));
  EXPECT_TRUE(dir_exists("f/"));
  EXPECT_TRUE(dir_exists("f"));
  EXPECT_FALSE(dir_exists("f/new.txt"));
  EXPECT_FALSE(dir_exists("nothing/"));
  fs::create_directory_symlink(tmp.path() / "f", tmp.path() / "link");
  EXPECT_TRUE(dir_exists("link/"));
}

TEST_F(FileOpsDisk, FreeSpaceOfTheFoldersFileSystem)
{
  // Either output may be null. The file need not exist, but its folder must.
  EXPECT_EQ(get_free_space("any.txt", nullptr, nullptr), 0);
  uint64_t total = 0;
  uint64_t free = 0;
  EXPECT_EQ(get_free_space("any.txt", &total, &free), 0);
  EXPECT_GT(total, 0u);
  EXPECT_LE(free, total);

  uint64_t untouched = 12345;
  EXPECT_EQ(get_free_space("missing/folder/x.txt", &untouched, nullptr), 2);
  // A failed call leaves the outputs as they were.
  EXPECT_EQ(untouched, 12345u);
}

TEST_F(FileOpsDisk, CopyTreeSkipsHiddenNames)
{
  put("src/a.txt", "a");
  put("src/.hidden", "h");
  put("src/sub/b.txt", "b");
  put("src/empty.txt");
  // Leaving out the hidden file does not count as a failure.
  EXPECT_EQ(copy_file_recursive("src", "dst"), 0);
  EXPECT_EQ(slurp("dst/a.txt"), "a");
  EXPECT_EQ(slurp("dst/sub/b.txt"), "b");
  EXPECT_TRUE(exists("dst/empty.txt"));
  EXPECT_FALSE(exists("dst/.hidden"));

  EXPECT_EQ(copy_file_recursive("src/a.txt", "single.txt"), 0);
  EXPECT_EQ(slurp("single.txt"), "a");
  EXPECT_EQ(copy_file_recursive("missing", "nowhere"), 2);
}

TEST_F(FileOpsDisk, CopyTreeIntoItselfIsRefused)
{
  put("src/a.txt", "a");
  // A copy into its own subfolder could keep meeting its own output, so it is refused before the
  // target folder is made.
  EXPECT_EQ(copy_file_recursive("src", "src/inner"), 22);
  EXPECT_EQ(copy_file_recursive("src", "src"), 22);
  EXPECT_FALSE(exists("src/inner"));
}

TEST_F(FileOpsDisk, DeleteTreeRemovesEverythingListed)
{
  put("tree/a.txt", "a");
  put("tree/sub/deeper/b.txt", "b");
  // The item listing gives such a folder kind 3 instead of the folder kind 1, yet its contents
  // have to be deleted too.
  put("tree/old.acf/inside.txt", "a folder named like an aircraft file");
  EXPECT_EQ(recursive_delete_folder("tree/"), 0);
  EXPECT_FALSE(exists("tree"));
}

TEST_F(FileOpsDisk, DeleteTreeStopsAtHiddenNames)
{
  put("tree/a.txt", "a");
  put("tree/.hidden", "h");
  // The hidden file keeps the folder from being empty, hence 39. What was deleted before that,
  // here a.txt, is not restored.
  EXPECT_EQ(recursive_delete_folder("tree/"), 39);
  EXPECT_FALSE(exists("tree/a.txt"));
  EXPECT_TRUE(exists("tree/.hidden"));
}

TEST_F(FileOpsDisk, DeleteTreeNeverFollowsLinksOut)
{
  put("outside/precious.txt", "keep");
  put("tree/a.txt", "a");
  fs::create_directory_symlink(tmp.path() / "outside", tmp.path() / "tree" / "link");
  // The link itself is removed, but the files behind it stay.
  EXPECT_EQ(recursive_delete_folder("tree/"), 0);
  EXPECT_FALSE(exists("tree"));
  EXPECT_EQ(slurp("outside/precious.txt"), "keep");
}

TEST_F(FileOpsDisk, DeleteTreeOfBadPathsGivesTheErrorNumber)
{
  put("file.txt", "x");
  EXPECT_EQ(recursive_delete_folder("file.txt/"), 20);
  EXPECT_EQ(recursive_delete_folder("missing/"), 2);
  EXPECT_TRUE(exists("file.txt"));
}

// Runs f with the rights of an ordinary user: in a child that drops them
// when the tests run as the super-user, whom permission bits do not bind.
std::vector<int> as_ordinary_user(const std::function<std::vector<int>()>& f)
{
  if (geteuid() != 0) return f();
  int fds[2];
  if (pipe(fds) != 0) return {};
  const pid_t child = fork();
  if (child == 0) {
    close(fds[0]);
    constexpr uid_t nobody = 65534;
    // The group goes first, since after setuid the process no longer has the right to change it.
    // On failure nothing is written, and the parent gets an empty result.
    if (setgid(nobody) != 0 || setuid(nobody) != 0) _exit(1);
    const std::vector<int> r = f();
    const ssize_t n = write(fds[1], r.data(), r.size() * sizeof(int));
    // _exit skips the exit handlers and destructors inherited from the test process.
    _exit(n == static_cast<ssize_t>(r.size() * sizeof(int)) ? 0 : 1);
  }
  // The parent has to close its own write end, or the read loop would never see the end of the
  // pipe.
  close(fds[1]);
  std::vector<int> r;
  int v = 0;
  while (read(fds[0], &v, sizeof v) == static_cast<ssize_t>(sizeof v)) r.push_back(v);
  close(fds[0]);
  waitpid(child, nullptr, 0);
  return r;
}

TEST_F(FileOpsDisk, PermissionErrorsComeBackAsNumbers)
{
  put("locked/a.txt", "a");
  // The ordinary user must be able to enter the install folder, so that only the 0555 on "locked"
  // stands in the way.
  chmod(tmp.path().c_str(), 0755);
  chmod((tmp.path() / "locked").c_str(), 0555);
  const std::vector<int> results = as_ordinary_user([] {
    return std::vector<int>{delete_file("locked/a.txt"), make_folder("locked/sub/"),
                            recursive_delete_folder("locked/"), copy_file("locked/a.txt", "locked/b.txt"),
                            rename_file("locked/", "a.txt", "c.txt")};
  });
  EXPECT_EQ(results, (std::vector<int>{13, 13, 13, 2, 13}));
  EXPECT_EQ(slurp("locked/a.txt"), "a");
  // Gives the write permission back so that the folder's contents can be removed again.
  chmod((tmp.path() / "locked").c_str(), 0755);
}
