#pragma once
// One radio transmission: who speaks to whom and the phrase calls it holds
// (".contact(%s|%d|%d)" and the like), which the speech turns into words.
#include <cstdint>
#include <string>
#include <vector>

class ATCAircraft;
class ATCController;

class ATCTxon {
 public:
  ATCTxon() = default;
  ATCTxon(ATCController* from_, ATCAircraft* to_) : from(from_), to(to_) {}

  bool IsEmpty() const { return calls.empty(); }
  void Add(const std::string& call) { calls.push_back(call); }

  void ContactController(const std::string& facility, int role, int freq);
  void IssueAltimeter(const std::string& station, int setting);
  void IssueAltimeter(int setting);
  void ClearedIFR(const std::string& destination, const std::string& route, int alt_ft);
  void Squawk(int code);
  void GateHold();
  void ClearedVisApp(const std::string& runway);
  void ClearedLanding(const std::string& runway);
  void ClearedTakeoff(const std::string& runway);
  void TaxiRwy(const std::string& runway, const std::string& taxiways);
  void FlyHeading(float heading);
  void ClimbMaintain(int alt_ft);
  void DescendMaintain(int alt_ft);

  // The calls joined by blanks, for the log and the radio text.
  std::string Text() const;

  ATCController* from = nullptr;
  ATCAircraft* to = nullptr;
  std::vector<std::string> calls;
};
