#pragma once
// ATC's store of route networks by type and key. An airport's taxi network
// is read from the airport file on first request and kept until
// DeInitialize; callers share it and never delete it. Main thread.
#include <cstdint>
#include <string>

class ATCNetwork;

enum ATCNetworkType : std::int32_t {
  ATCNetwork_Type0 = 0,
  ATCNetwork_Type1 = 1,
  ATCNetwork_Type2 = 2,
  ATCNetwork_Taxi = 3,
};

class ATCRoutingDb {
 public:
  bool Initialize() { return true; }
  // Destroys every network and forgets which airports had no taxi routes:
  // the networks point into the airport table they were read from, so a
  // re-read of the table must be followed by fresh reads.
  void DeInitialize();
  // The network stored under airport "\n" qualifier; for the taxi type it
  // is read first when missing. Null for an unknown airport, one without
  // taxi routes (remembered, so the file is not read again for it), or a
  // type that is never filled.
  ATCNetwork* GetNetwork(ATCNetworkType type, const std::string& airport, const std::string& qualifier);
};

extern ATCRoutingDb gRoutingDb;
