#pragma once
// The manager's table of data references: a hash from name to a record of
// accessors. Records are never freed, so a handle stays a valid address for
// the life of the library even after its reference is unregistered; every
// handle that comes in is checked against the records handed out before it
// is used.
#include <cstddef>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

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

// What one call needs of a live reference, copied out so the accessor runs
// without the registry's lock held (an accessor may register references).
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
  // The live reference behind a handle; nothing for null, foreign or
  // unregistered handles.
  std::optional<dataref_binding> resolve(zvpm_dataref handle) const;

 private:
  struct record {
    std::string name;
    bool live;
    dataref_binding binding;
  };
  struct name_hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };

  const record* live_record(zvpm_dataref handle) const;

  mutable std::mutex lock_;
  std::unordered_map<std::string, std::unique_ptr<record>, name_hash, std::equal_to<>> by_name_;
  std::unordered_set<const void*> issued_;
};

dataref_registry& the_registry();
