/*
 * Exercises the debugging helpers by letting them write into an in-memory C file and comparing the
 * captured text character by character. The stack walks run over hand-built chains of frame
 * records rather than the real stack, so the addresses and line numbers are known beforehand. The
 * last test differs: it calls the init function and then observes its effect on a write to a
 * broken pipe.
 */
#include "utl/debug_support.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Collects what a function writes to a C file.
class memory_file {
 public:
  // Members are initialised in declaration order, so data_ and size_ already hold their defaults
  // when open_memstream gets their addresses. With file_ declared first, those defaults would
  // overwrite what it stored.
  memory_file() : file_(open_memstream(&data_, &size_)) {}
  ~memory_file()
  {
    if (file_) std::fclose(file_);
    // The caller owns the buffer of open_memstream, and it may be freed only after fclose, which
    // can still write to it.
    std::free(data_);
  }
  std::FILE* get() { return file_; }
  std::string text()
  {
    // data_ and size_ are up to date only after a flush or close.
    std::fflush(file_);
    return std::string(data_, size_);
  }

 private:
  char* data_ = nullptr;
  std::size_t size_ = 0;
  std::FILE* file_;
};

const void* addr(std::uintptr_t a) { return reinterpret_cast<const void*>(a); }

}  // namespace

TEST(debug_support, print_symbol_pads_to_eight_hex_digits_and_marks_unknown)
{
  memory_file f;
  print_symbol(f.get(), addr(0xbeef));
  print_symbol(f.get(), addr(0x12345678abcdULL));
  // The backslashes keep the question marks from forming a trigraph.
  EXPECT_EQ(f.text(), "0x0000beef (?\?\?)\n0x12345678abcd (?\?\?)\n");
}

TEST(debug_support, debug_symbol_is_empty)
{
  symbol_info info;
  // Non-zero filling makes sure the empty strings and the 0 come from the call.
  std::memset(&info, 'x', sizeof info);
  UTL_get_debug_symbol(addr(0x1000), &info);
  EXPECT_STREQ(info.module_name, "");
  EXPECT_STREQ(info.source_file, "");
  EXPECT_EQ(info.module_base, 0u);
  EXPECT_EQ(info.source_line, -1);
}

TEST(debug_support, dump_stack_without_frame_or_address_writes_nothing)
{
  memory_file f;
  UTL_dump_stack(f.get(), nullptr, nullptr);
  EXPECT_EQ(f.text(), "");
}

TEST(debug_support, dump_stack_numbers_address_then_outward_frames)
{
  // Records at increasing addresses; the fourth ends the chain.
  stack_frame frames[4] = {};
  for (int i = 0; i < 3; ++i) {
    frames[i].link = &frames[i + 1];
    frames[i].return_address = const_cast<void*>(addr(0x100 + i));
  }
  memory_file f;
  UTL_dump_stack(f.get(), &frames[0], addr(0xff));
  EXPECT_EQ(f.text(),
            "  0) 0x000000ff (?\?\?)\n"
            "  1) 0x00000100 (?\?\?)\n"
            "  2) 0x00000101 (?\?\?)\n"
            "  3) 0x00000102 (?\?\?)\n");
}

TEST(debug_support, dump_stack_stops_at_a_link_that_does_not_lead_outward)
{
  stack_frame frames[3] = {};
  frames[0].link = &frames[1];
  // Frame 0 links to a higher address and is printed; frame 1 links lower, so the walk ends before
  // printing it.
  frames[1].link = &frames[0];  // damaged: points back inward
  memory_file f;
  UTL_dump_stack(f.get(), &frames[0], nullptr);
  EXPECT_EQ(f.text(), "  0) 0x00000000 (?\?\?)\n");
}

TEST(debug_support, dump_stack_writes_at_most_a_hundred_lines)
{
  std::vector<stack_frame> frames(150);
  // 149 linked frames plus the address would make 150 lines, so the limit has to cut the walk
  // after number 99.
  for (std::size_t i = 0; i + 1 < frames.size(); ++i) frames[i].link = &frames[i + 1];
  memory_file f;
  UTL_dump_stack(f.get(), frames.data(), addr(1));
  const std::string text = f.text();
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), debug_stack_max_lines);
  EXPECT_NE(text.find(" 99) "), std::string::npos);
}

TEST(debug_support, dump_hex_pads_the_last_line_in_both_columns)
{
  unsigned char bytes[20];
  for (int i = 0; i < 20; ++i) bytes[i] = static_cast<unsigned char>('A' + i);
  // An unprintable byte, shown as a dot in the text column.
  bytes[1] = 0x01;
  memory_file f;
  dump_hex(f.get(), bytes, 20);
  EXPECT_EQ(f.text(),
            " 41014344 45464748 494A4B4C 4D4E4F50     A.CD EFGH IJKL MNOP\n"
            " 51525354                                QRST               \n");
}

TEST(debug_support, broken_pipe_is_an_error_after_debug_init)
{
  UTL_debug_init();
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  // Without a reader, write raises SIGPIPE, whose default action ends the process. Getting -1 and
  // EPIPE back shows that the signal is no longer deadly.
  close(fds[0]);
  errno = 0;
  EXPECT_EQ(write(fds[1], "x", 1), -1);
  EXPECT_EQ(errno, EPIPE);
  close(fds[1]);
}
