#pragma once
// One ATC radio transmission: no words, only phrase calls (".name(a|b)")
// that the speaker's voice expands into text and speech samples when the
// radio puts it on the air, plus the calls naming speaker, addressee and the
// speaker's background noise.
#include <cstdint>
#include <string>
#include <vector>

class ATCAircraft;
class ATCController;
struct ATCVoice;

// 1 controller to aircraft, 2 aircraft to controller, 3 readback.
inline constexpr std::int32_t atc_txon_ctl_to_acf = 1;
inline constexpr std::int32_t atc_txon_acf_to_ctl = 2;
inline constexpr std::int32_t atc_txon_readback = 3;

class ATCTxon {
 public:
  // An empty transmission, of nobody to nobody: a place to keep one.
  ATCTxon() = default;
  ATCTxon(ATCAircraft* aircraft, ATCController* controller);
  ATCTxon(ATCController* controller, ATCAircraft* aircraft, bool name_self = false);

  void Init(ATCAircraft* aircraft, ATCController* controller);
  void Init(ATCController* controller, ATCAircraft* aircraft, bool name_self);

  static std::string GetBgWaveAlias(const ATCAircraft* aircraft);
  ATCTxon MakeAcfResponse(ATCAircraft* aircraft) const;

  void GateHold();
  void ClearedIFR(const std::string& dest, const std::string& route, int alt);
  void Squawk(std::uint16_t code);
  void ClearedLand(const std::string& rwy);
  void ClearedTakeoff(const std::string& rwy);
  void OffCourse();
  void ResumeOwnNav();
  void PilotCheckin();
  void WithMe();
  // role as the controller file numbers it (1 delivery ... 5 centre)
  void ContactController(const std::string& name, std::int32_t role, int freq);
  void IssueAltimeter(const std::string& icao, int altim);
  void IssueAltimeter(int altim);
  void VectorsTo(const std::string& fix);
  void LeaveAirRdrTerm();
  void FlyHdg(float hdg);
  void FieldInSight();
  void ReportFieldInSight();
  void ClearedVisApp(const std::string& rwy);
  void ClearedILSApp(const std::string& rwy);
  void CrossRwy(const std::string& rwy);
  void HoldShortRwy(const std::string& rwy);
  void TaxiGate(const std::string& gate, const std::string& route);
  void TaxiRwy(const std::string& rwy, const std::string& route);
  void CrossAtAlt(const std::string& fix, int alt);
  void MaintainBlockCrossBetweenAlt(int lo, int hi, const std::string& fix, int cross_lo, int cross_hi);
  void MaintainBlockCrossAtAlt(int lo, int hi, const std::string& fix, int cross);
  void MaintainBlockAlt(int lo, int hi);
  void DescPdCrossAtBelowAlt(int alt, const std::string& fix, int cross);
  void DescPd(int alt);
  void DmAltCrossAtBelowAlt(int alt, const std::string& fix, int cross);
  void ClmbPdCrossAtAboveAlt(int alt, const std::string& fix, int cross);
  void ClmbPd(int alt);
  void CmAltCrossAtAboveAlt(int alt, const std::string& fix, int cross);
  void DescNowAltCrossBetweenAlt(int alt, const std::string& fix, int cross_lo, int cross_hi);
  void DescNowAltCrossAtAlt(int alt, const std::string& fix, int cross);
  void DescNowAltDescPd(int now_alt, int pd_alt);
  void ClmbNowAltCrossBetweenAlt(int alt, const std::string& fix, int cross_lo, int cross_hi);
  void ClmbNowAltCrossAtAlt(int alt, const std::string& fix, int cross);
  void ClmbNowAltClmbPd(int now_alt, int pd_alt);
  void DescNowCross(const std::string& fix, int alt);
  void ClmbNowCross(const std::string& fix, int alt);
  void DescendMaintain(int alt);
  void ClimbMaintain(int alt);
  void SpeedBetween(int lo, int hi);
  void SpeedFastAbove(int spd);
  void SpeedSlowBelow(int spd);
  void Speed(int spd);
  void NumTest(int a, int b, int c);

  bool IsEmpty() const { return mPhrases.empty(); }
  // The phrase calls joined by blanks, for the log and the radio text.
  std::string Text() const;

  ATCVoice* mVoice = nullptr;  // not owned
  std::string mSpeakerCall;
  std::string mAddresseeCall;
  std::string mBgCall;
  std::vector<std::string> mPhrases;
  std::int32_t mKind = 0;
  bool mIsUser = false;
  // The controller and the aircraft of the exchange, whichever speaks.
  ATCController* from = nullptr;
  ATCAircraft* to = nullptr;

 private:
  void r_printf(const char* format, ...) __attribute__((format(printf, 2, 3)));
};
