#include "net/dout_catalogue.h"

#include "net/inet.h"

// Group names, column words, input masks, presence kinds and the override
// flag each group's input raises. Outside programs read the eight numbers of
// a DATA record by these, so the table is fixed.
const std::array<dout_group_info, dout_catalogue_groups> dout_catalogue{{
    {"frame rate", "\t\t\t\t", " freq  /sec               var  /sec   vis ratio              grnd ratio  flit ratio            ", dout_kind_always, "........", nullptr},  // 0
    {"times", "\t\t\t\t\t", " real  time  totl  time missn  time timer  time              zulu  time local  time hobbs  time", dout_kind_always, "........", nullptr},  // 1
    {"sim stats", "\t\t\t\t", "explo   DIM explo   USE cratr   DIM cratr   USE puffs   TOT puffs   VIS  tris   vis     q depth", dout_kind_always, "........", nullptr},  // 2
    {"speeds", "\t\t\t\t\t", " Vind  kias  Vind  keas Vtrue  ktas Vtrue  ktgs              Vind   mph Vtrue mphas Vtrue mphgs", dout_kind_always, "........", nullptr},  // 3
    {"Mach, VVI, G-load", "\t\t", " Mach ratio               VVI   fpm             Gload norml Gload axial Gload  side            ", dout_kind_always, "........", nullptr},  // 4
    {"atmosphere: weather", "\t\t", "SLprs  inHG SLtmp  degC              wind speed  wind   dir   trb  locl  prec  locl  hail  locl", dout_kind_always, "........", nullptr},  // 5
    {"atmosphere: aircraft", "\t", "AMprs  inHG AMtmp  degC LEtmp  degC  dens ratio     A  ktas     Q   psf             gravi  fts2", dout_kind_always, "........", nullptr},  // 6
    {"system pressures", "\t\t", "baro   inHG edens  part vacum ratio vacum ratio  elec ratio  elec ratio  AHRS ratio  AHRS ratio", dout_kind_always, "........", nullptr},  // 7
    {"joystick ail/elv/rud", "\t", " elev yoke1 ailrn yoke1 ruddr yoke1                                                            ", dout_kind_always, "xxx.....", &inet_class::override_joystick},  // 8
    {"other flight controls", "\t", " vect  rqst sweep  rqst incid  rqst dihed  rqst retra  rqst                         water jetts", dout_kind_always, "........", nullptr},  // 9
    {"art stab ail/elv/rud", "\t", " elev astab ailrn astab ruddr astab                                                            ", dout_kind_always, "xxx.....", &inet_class::override_artstab},  // 10
    {"flight con ail/elv/rud", "\t", " elev  surf ailrn  surf ruddr  surf             nwhel steer                                    ", dout_kind_always, "xxxx....", &inet_class::override_flightcontrol},  // 11
    {"wing sweep/thrust vect", "\t", "sweep 1,deg sweep 2,deg sweep h,deg  vect ratio sweep ratio incid ratio dihed ratio retra ratio", dout_kind_always, "........", nullptr},  // 12
    {"trim/flap/slat/s-brakes", "\t", " trim  elev  trim ailrn  trim ruddr  flap handl  flap postn  slat ratio sbrak handl sbrak postn", dout_kind_always, ".....x..", &inet_class::override_control_surfaces},  // 13
    {"gear/brakes", "\t\t\t", " gear   0/1 wbrak  part lbrak  part rbrak  part                                                ", dout_kind_always, ".xxx....", &inet_class::override_gearbrake},  // 14
    {"angular moments", "\t\t", "    M  ftlb     L  ftlb     N  ftlb                                                            ", dout_kind_always, "........", nullptr},  // 15
    {"angular velocities", "\t\t", "    Q rad/s     P rad/s     R rad/s                                                            ", dout_kind_always, "........", nullptr},  // 16
    {"pitch, roll, headings", "\t", "pitch   deg  roll   deg hding  true hding   mag                                                ", dout_kind_always, "........", nullptr},  // 17
    {"AoA, side-slip, paths", "\t", "alpha   deg  beta   deg hpath   deg vpath   deg                                      slip   deg", dout_kind_always, "........", nullptr},  // 18
    {"mag compass", "", "  mag  comp mavar   deg", dout_kind_always, "........", nullptr},  // 19
    {"lat, lon, altitude", "\t\t", "  lat   deg   lon   deg   alt ftmsl   alt ftagl    on runwy   alt   ind   lat south   lon  west", dout_kind_always, "........", nullptr},  // 20
    {"loc, vel, dist traveled", "\t", "    X     m     Y     m     Z     m    vX   m/s    vY   m/s    vZ   m/s  dist    ft  dist    nm", dout_kind_always, "........", nullptr},  // 21
    {"all planes: lat", "\t\t\t", "lat 1   deg lat 2   deg lat 3   deg lat 4   deg lat 5   deg lat 6   deg lat 7   deg lat 8   deg", dout_kind_always, "........", nullptr},  // 22
    {"all planes: lon", "\t\t\t", "lon 1   deg lon 2   deg lon 3   deg lon 4   deg lon 5   deg lon 6   deg lon 7   deg lon 8   deg", dout_kind_always, "........", nullptr},  // 23
    {"all planes: alt", "\t\t\t", "alt 1 ftmsl alt 2 ftmsl alt 3 ftmsl alt 4 ftmsl alt 5 ftmsl alt 6 ftmsl alt 7 ftmsl alt 8 ftmsl", dout_kind_always, "........", nullptr},  // 24
    {"throttle command", "\t\t", "thro1  part thro2  part thro3  part thro4  part thro5  part thro6  part thro7  part thro8  part", 2, "........", nullptr},  // 25
    {"throttle actual", "\t\t\t", "thro1  part thro2  part thro3  part thro4  part thro5  part thro6  part thro7  part thro8  part", 2, "........", nullptr},  // 26
    {"feathr-norm-beta-revers", "", "mode1  0123 mode2  0123 mode3  0123 mode4  0123 mode5  0123 mode6  0123 mode7  0123 mode8  0123", 0, "xxxxxxxx", &inet_class::override_beta_reverse},  // 27
    {"prop setting", "\t\t\t", "prop1   set prop2   set prop3   set prop4   set prop5   set prop6   set prop7   set prop8   set", 1, "........", nullptr},  // 28
    {"mixture setting", "\t\t", "mixt1 ratio mixt2 ratio mixt3 ratio mixt4 ratio mixt5 ratio mixt6 ratio mixt7 ratio mixt8 ratio", 2, "........", &inet_class::override_mixture},  // 29
    {"carb heat setting", "\t\t", "heat1 ratio heat2 ratio heat3 ratio heat4 ratio heat5 ratio heat6 ratio heat7 ratio heat8 ratio", 1, "........", nullptr},  // 30
    {"cowl flap setting", "\t\t", "cowl1   set cowl2   set cowl3   set cowl4   set cowl5   set cowl6   set cowl7   set cowl8   set", 1, "........", nullptr},  // 31
    {"ignition setting", "\t\t", "igni1   set igni2   set igni3   set igni4   set igni5   set igni6   set igni7   set igni8   set", 2, "........", nullptr},  // 32
    {"starter timeout", "\t\t", "star1   sec star2   sec star3   sec star4   sec star5   sec star6   sec star7   sec star8   sec", 2, "........", nullptr},  // 33
    {"engine power", "\t\t\t", "power  1,hp power  2,hp power  3,hp power  4,hp power  5,hp power  6,hp power  7,hp power  8,hp", 2, "........", nullptr},  // 34
    {"engine thrust", "\t\t\t", "thrst  1,lb thrst  2,lb thrst  3,lb thrst  4,lb thrst  5,lb thrst  6,lb thrst  7,lb thrst  8,lb", 0, "........", nullptr},  // 35
    {"engine torque", "\t\t\t", "trq 1  ftlb trq 2  ftlb trq 3  ftlb trq 4  ftlb trq 5  ftlb trq 6  ftlb trq 7  ftlb trq 8  ftlb", 3, "........", nullptr},  // 36
    {"engine RPM", "\t\t\t\t", "rpm 1 engin rpm 2 engin rpm 3 engin rpm 4 engin rpm 5 engin rpm 6 engin rpm 7 engin rpm 8 engin", 2, "........", nullptr},  // 37
    {"prop RPM", "\t\t\t\t", "rpm 1  prop rpm 2  prop rpm 3  prop rpm 4  prop rpm 5  prop rpm 6  prop rpm 7  prop rpm 8  prop", 1, "........", nullptr},  // 38
    {"prop pitch", "\t\t\t\t", "ptch1   deg ptch2   deg ptch3   deg ptch4   deg ptch5   deg ptch6   deg ptch7   deg ptch8   deg", 1, "xxxxxxxx", &inet_class::override_prop_pitch},  // 39
    {"propwash/jetwash", "\t\t", "pwash    kt pwash    kt pwash    kt pwash    kt pwash    kt pwash    kt pwash    kt pwash    kt", 0, "........", nullptr},  // 40
    {"N1", "\t\t\t\t\t\t", "N1  1  pcnt N1  2  pcnt N1  3  pcnt N1  4  pcnt N1  5  pcnt N1  6  pcnt N1  7  pcnt N1  8  pcnt", 2, "........", nullptr},  // 41
    {"N2", "\t\t\t\t\t\t", "N2  1  pcnt N2  2  pcnt N2  3  pcnt N2  4  pcnt N2  5  pcnt N2  6  pcnt N2  7  pcnt N2  8  pcnt", 2, "........", nullptr},  // 42
    {"MP", "\t\t\t\t\t\t", "MP  1  inhg MP  2  inhg MP  3  inhg MP  4  inhg MP  5  inhg MP  6  inhg MP  7  inhg MP  8  inhg", 4, "........", nullptr},  // 43
    {"EPR", "\t\t\t\t\t", "EPR 1  part EPR 2  part EPR 3  part EPR 4  part EPR 5  part EPR 6  part EPR 7  part EPR 8  part", 5, "........", nullptr},  // 44
    {"FF", "\t\t\t\t\t\t", "FF  1  lb/h FF  2  lb/h FF  3  lb/h FF  4  lb/h FF  5  lb/h FF  6  lb/h FF  7  lb/h FF  8  lb/h", 2, "xxxxxxxx", &inet_class::override_fuel_flow},  // 45
    {"ITT", "\t\t\t\t\t", "ITT 1   deg ITT 2   deg ITT 3   deg ITT 4   deg ITT 5   deg ITT 6   deg ITT 7   deg ITT 8   deg", 2, "........", &inet_class::override_itt_egt},  // 46
    {"EGT", "\t\t\t\t\t", "EGT 1   deg EGT 2   deg EGT 3   deg EGT 4   deg EGT 5   deg EGT 6   deg EGT 7   deg EGT 8   deg", 2, "........", &inet_class::override_itt_egt},  // 47
    {"CHT", "\t\t\t\t\t", "CHT 1   deg CHT 2   deg CHT 3   deg CHT 4   deg CHT 5   deg CHT 6   deg CHT 7   deg CHT 8   deg", 2, "........", nullptr},  // 48
    {"oil pressure", "\t\t\t", "OILP1   psi OILP2   psi OILP3   psi OILP4   psi OILP5   psi OILP6   psi OILP7   psi OILP8   psi", 2, "........", nullptr},  // 49
    {"oil temp", "\t\t\t\t", "OILT1   deg OILT2   deg OILT3   deg OILT4   deg OILT5   deg OILT6   deg OILT7   deg OILT8   deg", 2, "........", nullptr},  // 50
    {"fuel pressure", "\t\t\t", "FUEP1   psi FUEP2   psi FUEP3   psi FUEP4   psi FUEP5   psi FUEP6   psi FUEP7   psi FUEP8   psi", 2, "........", nullptr},  // 51
    {"generator amperage", "\t\t", "genr1   amp genr2   amp genr3   amp genr4   amp genr5   amp genr6   amp genr7   amp genr8   amp", 103, "xxxxxxxx", &inet_class::input_gen_amp},  // 52
    {"battery amperage", "\t\t", "batt1   amp batt2   amp batt3   amp batt4   amp batt5   amp batt6   amp batt7   amp batt8   amp", 104, "xxxxxxxx", &inet_class::input_bat_amp},  // 53
    {"battery voltage", "\t\t", "batt1  volt batt2  volt batt3  volt batt4  volt batt5  volt batt6  volt batt7  volt batt8  volt", 104, "xxxxxxxx", &inet_class::input_bat_volt},  // 54
    {"fuel pump on/off", "\t\t", "pump1   0/1 pump2   0/1 pump3   0/1 pump4   0/1 pump5   0/1 pump6   0/1 pump7   0/1 pump8   0/1", 2, "........", nullptr},  // 55
    {"idle speed lo/hi", "\t\t", "idle1   0/1 idle2   0/1 idle3   0/1 idle4   0/1 idle5   0/1 idle6   0/1 idle7   0/1 idle8   0/1", 2, "........", nullptr},  // 56
    {"battery on/off", "\t\t\t", "batt1   0/1 batt2   0/1 batt3   0/1 batt4   0/1 batt5   0/1 batt6   0/1 batt7   0/1 batt8   0/1", 104, "........", nullptr},  // 57
    {"generator on/off", "\t\t", "genr1   0/1 genr2   0/1 genr3   0/1 genr4   0/1 genr5   0/1 genr6   0/1 genr7   0/1 genr8   0/1", 103, "........", nullptr},  // 58
    {"inverter on/off", "\t\t", "invr1   0/1 invr2   0/1                                                                        ", 105, "........", nullptr},  // 59
    {"FADEC on/off", "\t\t\t", "fadec   0/1 fadec   0/1 fadec   0/1 fadec   0/1 fadec   0/1 fadec   0/1 fadec   0/1 fadec   0/1", 2, "........", nullptr},  // 60
    {"igniter on/off", "\t\t\t", "igni1   0/1 igni2   0/1 igni3   0/1 igni4   0/1 igni5   0/1 igni6   0/1 igni7   0/1 igni8   0/1", 2, "........", nullptr},  // 61
    {"fuel weights", "\t\t\t", " fuel  1 lb  fuel  2 lb  fuel  3 lb  fuel  4 lb  fuel  5 lb  fuel  6 lb  fuel  7 lb  fuel  8 lb", dout_kind_always, "........", nullptr},  // 62
    {"payload weights and CG", "\t", "empty    lb payld    lb  fuel totlb jetti    lb curnt    lb maxim    lb                cg ftref", dout_kind_always, "........", nullptr},  // 63
    {"aero forces", "\t\t\t\t", " lift    lb  drag    lb  side    lb                                                            ", dout_kind_always, "........", nullptr},  // 64
    {"engine forces", "\t\t\t", "norml    lb axial    lb  side    lb                                                            ", dout_kind_always, "........", nullptr},  // 65
    {"landing gear vert force", "\t", " gear    lb  gear    lb  gear    lb  gear    lb  gear    lb  gear    lb   gear   lb  gear    lb", 100, "........", nullptr},  // 66
    {"landing gear deployment", "\t", " gear   rat  gear   rat  gear   rat  gear   rat  gear   rat  gear   rat   gear  rat  gear   rat", 100, "........", nullptr},  // 67
    {"lift over drag & coeffs", "\t", "  L/D ratio                cl total    cd total                                     dihed delta", dout_kind_always, "........", nullptr},  // 68
    {"prop efficiency", "\t\t\t", "Peff1 ratio Peff2 ratio Peff3 ratio Peff4 ratio Peff5 ratio Peff6 ratio Peff7 ratio Peff8 ratio", 1, "........", nullptr},  // 69
    {"defs: ailerons 1", "\t\t", "Lailn 1,deg Railn 1,deg Lailn 1,deg Railn 1,deg Lailn 1,deg Railn 1,deg Lailn 1,deg Railn 1,deg", dout_kind_always, "xxxxxxxx", &inet_class::override_control_surfaces},  // 70
    {"defs: ailerons 2", "\t\t", "Lailn 2,deg Railn 2,deg Lailn 2,deg Railn 2,deg Lailn 2,deg Railn 2,deg Lailn 2,deg Railn 2,deg", dout_kind_always, "xxxxxxxx", &inet_class::override_control_surfaces},  // 71
    {"defs: roll spoilers 1", "\t", "Lsplr 1,deg Rsplr 1,deg Lsplr 1,deg Rsplr 1,deg Lsplr 1,deg Rsplr 1,deg Lsplr 1,deg Rsplr 1,deg", dout_kind_always, "xxxxxxxx", &inet_class::override_control_surfaces},  // 72
    {"defs: roll spoilers 2", "\t", "Lsplr 2,deg Rsplr 2,deg Lsplr 2,deg Rsplr 2,deg Lsplr 2,deg Rsplr 2,deg Lsplr 2,deg Rsplr 2,deg", dout_kind_always, "xxxxxxxx", &inet_class::override_control_surfaces},  // 73
    {"defs: elevators", "\t\t\t", "elev1   deg elev1   deg elev2   deg elev2   deg                                                ", dout_kind_always, "xxxxxxxx", &inet_class::override_control_surfaces},  // 74
    {"defs: rudders", "\t\t\t", "rudr1   deg rudr1   deg rudr2   deg rudr2   deg                                                ", dout_kind_always, "xxxxxxxx", &inet_class::override_control_surfaces},  // 75
    {"defs: yaw-brakes", "\t\t", "Lyawb   deg Ryawb   deg Lyawb   deg Ryawb   deg Lyawb   deg Ryawb   deg Lyawb   deg Ryawb   deg", dout_kind_always, "xxxxxxxx", &inet_class::override_control_surfaces},  // 76
    {"control forces", "\t\t\t", "pitch    lb  roll    lb  hdng    lb l-brk    lb r-brk    lb                                    ", dout_kind_always, "xxxxxxxx", &inet_class::override_control_surfaces},  // 77
    {"TOTAL vert thrust vects", "\t", "vert1 tvect vert2 tvect vert3 tvect vert4 tvect vert5 tvect vert6 tvect vert7 tvect vert8 tvect", 0, "........", nullptr},  // 78
    {"TOTAL lat  thrust vects", "\t", "latr1 tvect latr2 tvect latr3 tvect latr4 tvect latr5 tvect latr6 tvect latr7 tvect latr8 tvect", 0, "........", nullptr},  // 79
    {"pitch cyclic disc tilts", "\t", "pitch cycli pitch cycli pitch cycli pitch cycli pitch cycli pitch cycli pitch cycli pitch cycli", 0, "........", nullptr},  // 80
    {"roll cyclic disc tilts", "\t", " roll cycli  roll cycli  roll cycli  roll cycli  roll cycli  roll cycli  roll cycli  roll cycli", 0, "........", nullptr},  // 81
    {"pitch cyclic flapping", "\t", "pitch  flap pitch  flap pitch  flap pitch  flap pitch  flap pitch  flap pitch  flap pitch  flap", 1, "........", nullptr},  // 82
    {"roll cyclic flapping", "\t", " roll  flap  roll  flap  roll  flap  roll  flap  roll  flap  roll  flap  roll  flap  roll  flap", 1, "........", nullptr},  // 83
    {"grnd effect lift, wings", "\t", "wing1 L cl* wing1 R cl* wing2 L cl* wing2 R cl* wing3 L cl* wing3 R cl* wing4 L cl* wing4 R cl*", 101, "........", nullptr},  // 84
    {"grnd effect drag, wings", "\t", "wing1 Lcdi* wing1 Rcdi* wing2 Lcdi* wing2 Rcdi* wing3 Lcdi* wing3 Rcdi* wing4 Lcdi* wing4 Rcdi*", 101, "........", nullptr},  // 85
    {"grnd effect wash, wings", "\t", "wing1 wash* wing1 wash* wing2 wash* wing2 wash* wing3 wash* wing3 wash* wing4 wash* wing4 wash*", 101, "........", nullptr},  // 86
    {"grnd effect lift, stabs", "\t", "hstab L cl* hstab R cl* vstb1   cl* vstb2   cl*                                                ", 102, "........", nullptr},  // 87
    {"grnd effect drag, stabs", "\t", "hstab Lcdi* hstab Rcdi* vstb1  cdi* vstb2  cdi*                                                ", 102, "........", nullptr},  // 88
    {"grnd effect wash, stabs", "\t", "hstab wash* hstab wash* vstb1 wash* vstb2 wash*                                                ", 102, "........", nullptr},  // 89
    {"grnd effect lift, props", "\t", "prop1   cl* prop2   cl* prop3   cl* prop4   cl* prop5   cl* prop6   cl* prop7   cl* prop8   cl*", 1, "........", nullptr},  // 90
    {"grnd effect drag, props", "\t", "prop1  cdi* prop2  cdi* prop3  cdi* prop4  cdi* prop5  cdi* prop6  cdi* prop7  cdi* prop8  cdi*", 1, "........", nullptr},  // 91
    {"wing lift", "\t\t\t\t", "wing1  lift wing1  lift wing2  lift wing2  lift wing3  lift wing3  lift wing4  lift wing4  lift", 101, "........", nullptr},  // 92
    {"wing drag", "\t\t\t\t", "wing1  drag wing1  drag wing2  drag wing2  drag wing3  drag wing3  drag wing4  drag wing4  drag", 101, "........", nullptr},  // 93
    {"stab lift", "\t\t\t\t", "hstab  lift hstab  lift vstb1  lift vstb2  lift                                                ", 102, "........", nullptr},  // 94
    {"stab drag", "\t\t\t\t", "hstab  drag hstab  drag vstb1  drag vstb2  drag                                                ", 102, "........", nullptr},  // 95
    {"COM 1/2 frequency", "\t\t", "COM 1  freq COM 1  stby             COM 2  freq COM 2  stby               COM   xmt            ", dout_kind_always, "........", nullptr},  // 96
    {"NAV 1/2 frequency", "\t\t", "NAV 1  freq NAV 1  stby NAV 1  type             NAV 2  freq NAV 2  stby NAV 2  type            ", dout_kind_always, "........", nullptr},  // 97
    {"NAV 1/2 OBS", "\t\t\t\t", "NAV 1   OBS NAV 1 s-crs NAV 1  flag             NAV 2   OBS NAV 2 s-crs NAV 2  flag            ", dout_kind_always, "........", nullptr},  // 98
    {"NAV 1 deflections", "\t\t", "NAV 1 n-typ NAV 1 to-fr NAV 1 m-crs NAV 1 r-brg NAV 1 dme-d NAV 1 h-def NAV 1 v-def                  ", dout_kind_always, "xxxxxxxx", &inet_class::override_nav1_needles},  // 99
    {"NAV 2 deflections", "\t", "NAV 2 n-typ NAV 2 to-fr NAV 2 m-crs NAV 2 r-brg NAV 2 dme-d NAV 2 h-def NAV 2 v-def                  ", dout_kind_always, "xxxxxxxx", &inet_class::override_nav2_needles},  // 100
    {"ADF 1/2 status", "\t\t\t", "ADF 1  freq ADF 1  card ADF 1 r-brg ADF 1 n-typ ADF 2  freq ADF 2  card ADF 2 r-brg ADF 2 n-typ", dout_kind_always, "..x...x.", &inet_class::override_adf},  // 101
    {"DME status", "\t\t\t\t", "  DME nav01   DME  mode   DME found   DME  dist   DME speed   DME  time   DME n-typ DME-3  freq", dout_kind_always, ".xxxxxxx", &inet_class::override_dme},  // 102
    {"GPS status", "\t\t\t\t", "  GPS  mode   GPS index  dist    nm   OBS   mag   crs   mag   rel  brng  hdef  dots  vdef  dots", dout_kind_always, "..xxxxxx", &inet_class::override_gps},  // 103
    {"XPNDR status", "\t\t\t", "trans  mode trans  sett trans    ID trans inter                                                ", dout_kind_always, "........", nullptr},  // 104
    {"MARKER status", "\t\t\t", "   OM morse    MM morse    IM morse audio activ                                                ", dout_kind_always, "........", nullptr},  // 105
    {"switches 1:electrical", "\t", " avio   0/1   nav  lite beacn  lite strob  lite  land  lite  taxi  lite                        ", dout_kind_always, "........", nullptr},  // 106
    {"switches 2:EFIS", "\t\t\t", " ECAM  mode  EFIS sel 1  EFIS sel 2   HSI sel 1   HSI sel 2   HSI   arc   map r-sel   map range", dout_kind_always, "........", nullptr},  // 107
    {"switches 3:AP/f-dir/HUD", "\t", "   ap   src  fdir  mode  fdir  ptch  fdir  roll               HUD power   HUD brite            ", dout_kind_always, "..xx....", &inet_class::override_flightdir},  // 108
    {"switches 4:anti-ice", "\t\t", "  ice   all   ice inlet   ice  prop   ice windo ice-1 pitot ice-2 pitot   ice   AOA   ice  wing", dout_kind_always, "........", nullptr},  // 109
    {"switches 5:anti-ice/fuel", "", "  alt  air0   alt  air1  auto ignit  auto ignit manul ignit manul ignit l-eng  tank r-eng  tank          ", dout_kind_always, "........", nullptr},  // 110
    {"switches 6:clutch/astab", "\t", "prero engag prero engag clutc ratio clutc ratio   art  ptch   art  roll   yaw  damp  auto brake", dout_kind_always, "........", nullptr},  // 111
    {"switches 7:misc", "\t\t\t", "  tot energ radal  feet  prop  sync fethr  mode puffr power water scoop arrst  hook chute deply", dout_kind_always, "........", nullptr},  // 112
    {"annunciators: general", "\t   ", " mastr  caut mastr  warn mastr accpt auto disco   low vacum   low  volt  fuel quant   hyd press", dout_kind_always, "xxxxxxxx", &inet_class::override_annunciators},  // 113
    {"annunciators: general", "\t\t", "yawda    on  sbrk    on  GPWS  warn   ice  warn pitot   off cabin althi afthr   arm  ospd  time", dout_kind_always, "xxxxxxx.", &inet_class::override_annunciators},  // 114
    {"annunciators: engine", "\t\t", " fuel press   oil press   oil  temp inver  warn gener  warn  chip detec engin  fire ignit   0/1", dout_kind_always, "xxxxxxxx", &inet_class::override_annunciators},  // 115
    {"autopilot arms", "\t\t\t\t", "  nav   arm   alt   arm   app   arm  vnav  enabl vnav   arm  vnav  time    gp enabl   app   typ", dout_kind_always, "........", nullptr},  // 116
    {"autopilot modes", "\t\t", " auto throt  mode hding  mode   alt               bac   0/1   app             butn  sync  butn", dout_kind_always, "........", nullptr},  // 117
    {"autopilot values", "\t\t", "  set speed   set hding   set   vvi  dial   alt  vnav   alt   use   alt  sync  roll  sync pitch", dout_kind_always, "........", nullptr},  // 118
    {"weapon status", "\t\t\t", " hdng delta  ptch delta     R d/sec     Q d/sec  rudd ratio  elev ratio     V   kts   dis    ft", dout_kind_always, "........", nullptr},  // 119
    {"pressurization status", "\t", "  alt   set   vvi   set   alt   act   vvi   act  test  time  diff   psi  dump   all bleed   src", dout_kind_always, "........", nullptr},  // 120
    {"APU/GPU status", "\t\t\t\t", "  APU eqipd               APU swtch   APU runng   APU    act_fm_N1   APU genrt               GPU power", dout_kind_always, "........", nullptr},  // 121
    {"radar status", "\t\t\t", " targ selct                                                                                     ", dout_kind_always, "........", nullptr},  // 122
    {"hydraulic status", "\t\t", " hydr pump1  hydr pump2  hydr pump1  hydr pump2  hydr  qty1  hydr  qty2  hydr pres1  hydr pres2", dout_kind_always, "xxxxxxxx", nullptr},  // 123
    {"elec & solar status", "\t\t", "batt1  volt batt2  volt  bus1  volt  bus2  volt  batt  in W  batt out W  batt  w-hr    DC voltm", dout_kind_always, "..xx....", &inet_class::override_elec_solar},  // 124
    {"icing status 1", "\t\t\t", "inlet   ice inlet   ice  prop   ice  prop   ice pitot   ice pitot   ice statc   ice statc   ice", dout_kind_always, "........", nullptr},  // 125
    {"icing status 2", "\t\t\t", "  aoa   ice   aoa   ice lwing   ice rwing   ice windo   ice                                     ", dout_kind_always, "........", nullptr},  // 126
    {"warning status", "\t\t\t", " warn  time  caut  time  warn  work  caut  work  gear  work  gear  warn stall  warn   VRS ratio", dout_kind_always, "........", nullptr},  // 127
    {"flite-plan legs", "\t\t\t", "  leg     #   leg  type   leg   lat   leg   lon                                                ", dout_kind_always, "........", nullptr},  // 128
    {"hardware options", "\t\t", "pedal nobrk pedal wibrk  yoke   PFC pedal   PFC throt   PFC cecon   PFC switc   PFC btogg   PFC", dout_kind_always, "........", nullptr},  // 129
    {"camera location", "\t\t\t", "camra   lon camra   lat camra   ele camra  hdng camra pitch camra  roll             camra  clou", dout_kind_always, "xxxxxxx.", &inet_class::override_camera},  // 130
    {"ground location", "\t\t\t", " cntr     X  cntr     Y  cntr     Z slope     X slope     Z                                    ", dout_kind_always, "xxxxx...", nullptr},  // 131
    {"travel stats", " ", "__fob ___lb ___ff __pph ___ff __gph speed __mph __eta __mpg __eta nm/lb range ___sm endur hours", dout_kind_always, "xxxxx...", nullptr},  // 132
}};
