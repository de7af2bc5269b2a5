#pragma once
// Tagged allocation: `new ("site", __LINE__) T` names the allocation site.
// The tag and line are a hook for allocation tracking and are not recorded;
// the memory comes from the C heap. Blocks from these forms are released
// with the ordinary delete.
#include <cstddef>
#include <new>

void* operator new(std::size_t size, const char* tag, int line);
void* operator new[](std::size_t size, const char* tag, int line);
void* operator new(std::size_t size, const std::nothrow_t&, const char* tag, int line) noexcept;
void* operator new[](std::size_t size, const std::nothrow_t&, const char* tag, int line) noexcept;

// Called only when the constructor of a tagged new throws.
void operator delete(void* block, const char* tag, int line) noexcept;
void operator delete[](void* block, const char* tag, int line) noexcept;
void operator delete(void* block, const std::nothrow_t&, const char* tag, int line) noexcept;
void operator delete[](void* block, const std::nothrow_t&, const char* tag, int line) noexcept;
