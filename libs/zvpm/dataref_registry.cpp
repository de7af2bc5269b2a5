/*
 * Keeps data references under lasting names and turns their handles back into live accessor
 * bindings. Adding, removing and finding by name take the mutex, while resolve relies on atomics
 * alone. That works because add publishes in a fixed order with release stores that the readers
 * acquire: the chunk pointer, then the count, then the binding.
 */
#include "dataref_registry.h"

namespace {

constexpr int known_types = zvpm_type_int | zvpm_type_float | zvpm_type_double | zvpm_type_float_array |
                            zvpm_type_int_array | zvpm_type_data;

}  // namespace

zvpm_dataref dataref_registry::handle_of(std::size_t index)
{
  // Index 0 becomes 0x15 and index 1024 becomes 0x4015. Adding one leaves number 0 unused, so
  // record_of can refuse it.
  return reinterpret_cast<zvpm_dataref>(((static_cast<std::uintptr_t>(index) + 1) << tag_bits) | tag);
}

dataref_registry::record* dataref_registry::record_of(zvpm_dataref handle) const
{
  const auto value = reinterpret_cast<std::uintptr_t>(handle);
  if ((value & ((std::uintptr_t{1} << tag_bits) - 1)) != tag) return nullptr;
  const std::uintptr_t number = value >> tag_bits;
  // Acquiring the count guarantees that the chunk pointer for every number within it is visible.
  if (number == 0 || number > count_.load(std::memory_order_acquire)) return nullptr;
  const std::size_t index = number - 1;
  record* chunk = chunks_[index >> chunk_bits].load(std::memory_order_acquire);
  return &chunk[index & (chunk_size - 1)];
}

zvpm_dataref dataref_registry::add(const char* name, int types, int writable, const dataref_accessors& accessors)
{
  if (!name || !*name) return nullptr;
  std::lock_guard<std::mutex> hold(lock_);
  auto it = by_name_.find(std::string_view(name));
  if (it == by_name_.end()) {
    const std::size_t index = count_.load(std::memory_order_relaxed);
    if (index >= max_chunks * chunk_size) return nullptr;
    if ((index & (chunk_size - 1)) == 0) {
      owned_chunks_.push_back(std::make_unique<record[]>(chunk_size));
      chunks_[index >> chunk_bits].store(owned_chunks_.back().get(), std::memory_order_release);
    }
    // The name must be written before the count grows, since the count makes the record reachable.
    chunks_[index >> chunk_bits].load(std::memory_order_relaxed)[index & (chunk_size - 1)].name = name;
    count_.store(index + 1, std::memory_order_release);
    it = by_name_.emplace(name, index).first;
  }
  // A removed name keeps its record, so adding it again revives the same handle.
  record* r = record_of(handle_of(it->second));
  if (r->binding.load(std::memory_order_relaxed)) return nullptr;
  bindings_.push_back(std::make_unique<dataref_binding>(dataref_binding{types & known_types, writable ? 1 : 0, accessors}));
  r->binding.store(bindings_.back().get(), std::memory_order_release);
  return handle_of(it->second);
}

int dataref_registry::remove(zvpm_dataref handle)
{
  std::lock_guard<std::mutex> hold(lock_);
  record* r = record_of(handle);
  if (!r || !r->binding.load(std::memory_order_relaxed)) return 0;
  r->binding.store(nullptr, std::memory_order_release);
  return 1;
}

zvpm_dataref dataref_registry::find(const char* name) const
{
  if (!name) return nullptr;
  std::lock_guard<std::mutex> hold(lock_);
  auto it = by_name_.find(std::string_view(name));
  if (it == by_name_.end()) return nullptr;
  const zvpm_dataref h = handle_of(it->second);
  // Removed names stay in the map; the binding alone tells whether one is live.
  return record_of(h)->binding.load(std::memory_order_acquire) ? h : nullptr;
}

const dataref_binding* dataref_registry::resolve(zvpm_dataref handle) const
{
  const record* r = record_of(handle);
  return r ? r->binding.load(std::memory_order_acquire) : nullptr;
}

dataref_registry& the_registry()
{
  static dataref_registry registry;
  return registry;
}
