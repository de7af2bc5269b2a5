#include "dataref_registry.h"

namespace {

constexpr int known_types = zvpm_type_int | zvpm_type_float | zvpm_type_double |
                            zvpm_type_float_array | zvpm_type_int_array | zvpm_type_data;

}  // namespace

zvpm_dataref dataref_registry::add(const char* name, int types, int writable,
                                   const dataref_accessors& accessors)
{
  if (!name || !*name)
    return nullptr;
  std::lock_guard<std::mutex> hold(lock_);
  auto it = by_name_.find(std::string_view(name));
  if (it == by_name_.end()) {
    auto fresh = std::make_unique<record>();
    fresh->name = name;
    it = by_name_.emplace(fresh->name, std::move(fresh)).first;
    issued_.insert(it->second.get());
  } else if (it->second->live) {
    return nullptr;
  }
  record& r = *it->second;
  r.live = true;
  r.binding = {types & known_types, writable ? 1 : 0, accessors};
  return &r;
}

int dataref_registry::remove(zvpm_dataref handle)
{
  std::lock_guard<std::mutex> hold(lock_);
  record* r = const_cast<record*>(live_record(handle));
  if (!r)
    return 0;
  r->live = false;
  r->binding = {};
  return 1;
}

zvpm_dataref dataref_registry::find(const char* name) const
{
  if (!name)
    return nullptr;
  std::lock_guard<std::mutex> hold(lock_);
  auto it = by_name_.find(std::string_view(name));
  if (it == by_name_.end() || !it->second->live)
    return nullptr;
  return it->second.get();
}

std::optional<dataref_binding> dataref_registry::resolve(zvpm_dataref handle) const
{
  std::lock_guard<std::mutex> hold(lock_);
  const record* r = live_record(handle);
  if (!r)
    return std::nullopt;
  return r->binding;
}

const dataref_registry::record* dataref_registry::live_record(zvpm_dataref handle) const
{
  if (!handle || !issued_.count(handle))
    return nullptr;
  const record* r = static_cast<const record*>(handle);
  return r->live ? r : nullptr;
}

dataref_registry& the_registry()
{
  static dataref_registry registry;
  return registry;
}
