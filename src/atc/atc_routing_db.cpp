/*
 * Hands out route networks by type, airport and qualifier, reading taxi networks on first request
 * and remembering failed reads. The tables own the networks, so returned pointers last until
 * DeInitialize.
 */
#include "atc/atc_routing_db.h"

#include <array>
#include <memory>
#include <unordered_map>
#include <unordered_set>

#include "apt/apt_taxi_routes.h"
#include "atc/atc_network.h"
#include "atc/atc_utils.h"

ATCRoutingDb gRoutingDb;

namespace {

constexpr int network_types = 4;

std::array<std::unordered_map<std::string, std::unique_ptr<ATCNetwork>>, network_types> gNetworks;
// Keys whose airport file section held no usable taxi routes: asking again
// would read the same file to the same end.
std::unordered_set<std::string> gNoTaxiRoutes;

}  // namespace

ATCNetwork* ATCRoutingDb::GetNetwork(ATCNetworkType type, const std::string& airport, const std::string& qualifier)
{
  if (type < 0 || type >= network_types) return nullptr;
  // The separator keeps "AB" with "C" apart from "A" with "BC".
  const std::string key = airport + "\n" + qualifier;
  auto& table = gNetworks[static_cast<std::size_t>(type)];
  if (const auto it = table.find(key); it != table.end()) return it->second.get();
  if (type != ATCNetwork_Taxi || gNoTaxiRoutes.count(key) != 0) return nullptr;
  const int apt = ATCUtilsGetAptByIcao(airport, nullptr);
  // Not remembered as a failure, so an unknown airport is looked up again next time.
  if (apt < 0) return nullptr;
  auto net = std::make_unique<ATCNetwork>();
  if (!IO_apt_more_taxi_route(apt, *net)) {
    gNoTaxiRoutes.insert(key);
    return nullptr;
  }
  ATCNetwork* out = net.get();
  table.emplace(key, std::move(net));
  return out;
}

void ATCRoutingDb::DeInitialize()
{
  for (auto& table : gNetworks) table.clear();
  // Forgetting the failures too lets the next request read the airport again.
  gNoTaxiRoutes.clear();
}
