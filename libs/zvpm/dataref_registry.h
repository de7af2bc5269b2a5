#pragma once
// The manager's table of data references. A handle is not an address: it
// encodes the record's index with a tag, so a handle that comes in is
// checked with one comparison against the number of records handed out,
// and a read or write takes no lock. Records and the accessor sets bound to
// them are never freed while the library is loaded, so a reader that found
// a binding may use it even while another thread unregisters it.
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "plugins/zvpm_types.h"

struct dataref_accessors {
  zvpm_get_int_f get_int = nullptr;
  zvpm_set_int_f set_int = nullptr;
  zvpm_get_float_f get_float = nullptr;
  zvpm_set_float_f set_float = nullptr;
  zvpm_get_double_f get_double = nullptr;
  zvpm_set_double_f set_double = nullptr;
  zvpm_get_int_array_f get_int_array = nullptr;
  zvpm_set_int_array_f set_int_array = nullptr;
  zvpm_get_float_array_f get_float_array = nullptr;
  zvpm_set_float_array_f set_float_array = nullptr;
  zvpm_get_bytes_f get_bytes = nullptr;
  zvpm_set_bytes_f set_bytes = nullptr;
  void* read_ref = nullptr;
  void* write_ref = nullptr;
};

// What one call needs of a live reference; immutable once made.
struct dataref_binding {
  int types;
  int writable;
  dataref_accessors accessors;
};

class dataref_registry {
 public:
  // Null for an empty name or a name that is already registered: the first
  // owner keeps it until it unregisters.
  zvpm_dataref add(const char* name, int types, int writable, const dataref_accessors& accessors);
  // 1 when the handle named a live reference, which is now gone.
  int remove(zvpm_dataref handle);
  zvpm_dataref find(const char* name) const;
  // The live reference behind a handle; null for null, foreign or
  // unregistered handles. Any thread, no lock.
  const dataref_binding* resolve(zvpm_dataref handle) const;

 private:
  struct record {
    std::string name;
    std::atomic<const dataref_binding*> binding{nullptr};
  };
  static constexpr std::size_t chunk_bits = 10;
  static constexpr std::size_t chunk_size = std::size_t{1} << chunk_bits;
  static constexpr std::size_t max_chunks = 1024;  // a million references
  static constexpr std::uintptr_t tag_bits = 4;
  static constexpr std::uintptr_t tag = 0x5;

  static zvpm_dataref handle_of(std::size_t index);
  record* record_of(zvpm_dataref handle) const;

  mutable std::mutex lock_;  // for adding, removing and finding by name
  struct name_hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, std::size_t, name_hash, std::equal_to<>> by_name_;
  std::array<std::atomic<record*>, max_chunks> chunks_{};
  std::atomic<std::size_t> count_{0};
  std::vector<std::unique_ptr<record[]>> owned_chunks_;
  // Every binding ever made: a reader may still hold one that was replaced.
  std::vector<std::unique_ptr<dataref_binding>> bindings_;
};

dataref_registry& the_registry();
