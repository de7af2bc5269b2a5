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
  void ClmbPd(int ft);
  void DescPd(int ft);
  void ClmbNowAltClmbPd(int now_ft, int then_ft);
  void DescNowAltDescPd(int now_ft, int then_ft);
  void MaintainBlockAlt(int low_ft, int high_ft);
  void CrossAtAlt(const std::string& fix, int ft);
  void ClmbNowCross(const std::string& fix, int ft);
  void DescNowCross(const std::string& fix, int ft);
  void CmAltCrossAtAboveAlt(int ft, const std::string& fix, int cross_ft);
  void DmAltCrossAtBelowAlt(int ft, const std::string& fix, int cross_ft);
  void ClmbPdCrossAtAboveAlt(int ft, const std::string& fix, int cross_ft);
  void DescPdCrossAtBelowAlt(int ft, const std::string& fix, int cross_ft);
  void ClmbNowAltCrossAtAlt(int ft, const std::string& fix, int cross_ft);
  void DescNowAltCrossAtAlt(int ft, const std::string& fix, int cross_ft);
  void ClmbNowAltCrossBetweenAlt(int ft, const std::string& fix, int low_ft, int high_ft);
  void DescNowAltCrossBetweenAlt(int ft, const std::string& fix, int low_ft, int high_ft);
  void MaintainBlockCrossAtAlt(int low_ft, int high_ft, const std::string& fix, int ft);
  void MaintainBlockCrossBetweenAlt(int low_ft, int high_ft, const std::string& fix, int cross_low, int cross_high);
  void Speed(int kt);
  void SpeedBetween(int low, int high);
  void SpeedFastAbove(int kt);
  void SpeedSlowBelow(int kt);

  // The calls joined by blanks, for the log and the radio text.
  std::string Text() const;

  ATCController* from = nullptr;
  ATCAircraft* to = nullptr;
  std::vector<std::string> calls;
};
