#include "utl/debug_support.h"

#include <cinttypes>
#include <csignal>
#include <cstring>

namespace {

const char* last_path_component(const char* path)
{
  const char* name = path;
  for (const char* p = path; *p; ++p)
    if (*p == '/' || *p == '\\') name = p + 1;
  return name;
}

constexpr int hex_line_bytes = 16;
constexpr int hex_group_bytes = 4;

}  // namespace

void UTL_debug_init() { std::signal(SIGPIPE, SIG_IGN); }

void UTL_get_debug_symbol(const void*, symbol_info* info)
{
  info->module_name[0] = 0;
  info->module_base = 0;
  info->symbol_name[0] = 0;
  info->symbol_address = 0;
  info->source_file[0] = 0;
  info->source_line = -1;
}

int UTL_valid_memory(const void*, int, int, int) { return 1; }

void print_symbol(std::FILE* file, const void* address)
{
  symbol_info info;
  UTL_get_debug_symbol(address, &info);
  const std::uintptr_t where = reinterpret_cast<std::uintptr_t>(address);
  // At least eight digits; a 64-bit address prints whole rather than cut.
  std::fprintf(file, "0x%08" PRIxPTR, where);
  if (info.source_file[0])
    std::fprintf(file, " (%s:%d)", last_path_component(info.source_file), info.source_line);
  if (info.module_base == 0)
    std::fprintf(file, " (?\?\?)\n");
  else if (info.module_name[0])
    std::fprintf(file, " (%s + %" PRIdPTR ")\n", last_path_component(info.module_name),
                 static_cast<std::intptr_t>(where - info.module_base));
  else
    std::fprintf(file, " (0x%08" PRIxPTR " + %" PRIdPTR ")\n", info.module_base,
                 static_cast<std::intptr_t>(where - info.module_base));
}

void UTL_dump_stack(std::FILE* file, const stack_frame* frame, const void* address)
{
  int k = 0;
  if (address) {
    std::fprintf(file, " % 2d) ", k);
    print_symbol(file, address);
    k = 1;
  }
  // A link that does not lead outward means a damaged stack: stop there.
  while (frame && k < debug_stack_max_lines &&
         reinterpret_cast<std::uintptr_t>(frame->link) > reinterpret_cast<std::uintptr_t>(frame)) {
    std::fprintf(file, " % 2d) ", k);
    print_symbol(file, frame->return_address);
    frame = frame->link;
    ++k;
  }
}

void dump_hex(std::FILE* file, const void* data, int bytes)
{
  const unsigned char* p = static_cast<const unsigned char*>(data);
  while (bytes > 0) {
    std::fputc(' ', file);
    for (int i = 0; i < hex_line_bytes; ++i) {
      if (i > 0 && i % hex_group_bytes == 0) std::fputc(' ', file);
      if (i < bytes)
        std::fprintf(file, "%02X", p[i]);
      else
        std::fputs("  ", file);
    }
    std::fputs("    ", file);
    std::fputc(' ', file);
    for (int i = 0; i < hex_line_bytes; ++i) {
      if (i > 0 && i % hex_group_bytes == 0) std::fputc(' ', file);
      if (i < bytes)
        std::fputc(p[i] >= 0x20 && p[i] < 0x7F ? p[i] : '.', file);
      else
        std::fputc(' ', file);
    }
    std::fputc('\n', file);
    p += hex_line_bytes;
    bytes -= hex_line_bytes;
  }
}
