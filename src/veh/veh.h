#pragma once
// The aircraft designs, one per aircraft slot.
#include <array>
#include <string>
#include <vector>

#include "obj/obj_ref.h"
#include "ogl/ogl_texture_atlas.h"
#include "tex/tex_ref.h"
#include "utl/data_ref.h"
#include "utl/source_place.h"
#include "veh/safe_string.h"
#include "veh/veh_parts.h"
#include "veh/veh_plain_block.h"
#include "weapons/wpn.h"

class flt_class;
class xmap_class;
class io_pmap_class;
class OGL_framebuffer;
class OBJ_create;
class xcam_class;
struct internal_3d_lite_info;

inline constexpr int veh_slots = 20;
inline constexpr int veh_gears = 10;
inline constexpr int veh_engines = 8;

// Accepted versions of the older binary aircraft file, 0-ended; after its
// header a block of veh_top_block_bytes holds the description texts.
inline constexpr int veh_versions_9[] = {900, 901, 902, 920, 940, 941, 1000, 1001, 0};
inline constexpr int veh_top_block_bytes = 2092;

// The number of records of each part list after a clear.
inline constexpr int veh_cgpts = 8;
inline constexpr int veh_props = 8;
inline constexpr int veh_wings = 56;  // propeller blades 0 to 7, then the surfaces
inline constexpr int veh_parts = 95;  // one per part index
inline constexpr int veh_doors = 20;
inline constexpr int veh_sbrks = 4;
inline constexpr int veh_slids = 24;
inline constexpr int veh_paint_texes = 4;

class veh_class : public veh_plain_block {
 public:
  // Defined once in the source file: the record is large, and copies made
  // inline in every file that includes it cost most of the build.
  veh_class();
  veh_class(const veh_class&);
  veh_class(veh_class&&) noexcept;
  veh_class& operator=(const veh_class&);
  veh_class& operator=(veh_class&&) noexcept;
  ~veh_class();
  // Carries the whole stored design through the property map, in the map's
  // direction: the whole-aircraft keys under "acf/", then the part lists.
  void IO_pmap(io_pmap_class& map);
  void io_aircraft_keys(io_pmap_class& map);   // identity, limits, views, engines, systems
  void io_control_keys(io_pmap_class& map);    // instruments, flight controls, stability
  void io_equipment_keys(io_pmap_class& map);  // lights, forces, gear, mass, stores, texts
  void io_part_lists(io_pmap_class& map);      // the part vectors, without the "acf/" prefix

  // The aircraft editor's parameter windows, drawn each frame on the design
  // being edited: the first draws its own screens and hands every other
  // window to the second. Defined only in the aircraft editor's build.
  void veh_zav_subwin1();
  void veh_zav_subwin2();
  // Keeps the airfoils of the wings in use loaded in the aircraft editor:
  // each wing record in use loads its four airfoils once per aircraft file;
  // force (or another file) starts over.
  void load_zav_foils(int force);
  // The aircraft editor's rib table of wing record w (0 to 7 a propeller
  // blade, with its element Mach numbers for a test condition) with its
  // label row at x, y.
  void mod_span(float x, float y, int w);
  // The aircraft editor's panel of speedbrake index (0 to 3, placed 2 x 2):
  // its type, hinge, angles, texture ratios and the outline dragged by its
  // corners.
  void edit_door(int index, veh_door_class& door);
  // The aircraft editor's own passes over the design in slot 0: a new
  // aircraft from the defaults; each frame's derived values, preview pose
  // and aircraft view; the per-part export as object files (one_per_part 1).
  void init_veh();
  void veh_all_subwin();
  void acf_to_obj(int one_per_part);
  // The weight-and-balance planner's input tab and plot tab.
  void CGPLAN_update1();
  void CGPLAN_update2();

  // Returns the design to its empty state and binds it to the slot: the
  // plain block zeroed, the part lists at their cleared sizes, the loaded
  // textures and objects released. Texts, lights, the file path and the
  // data references stay until the file reader replaces them.
  void veh_clear(int slot);
  // Gun rounds carried at weapon stations 0 to 23.
  int bullets_on_board() const;
  // Whether wing element i exists: blades 0 to 7 below the propeller
  // count, every other element when its part is in use.
  bool has_this_wing_new(int i) const;
  // Whether engine or propeller i exists, by search kind: 0 either, 1 a
  // propeller, 2 an engine, 3 an engine that turns a propeller, 4 a piston,
  // 5 a jet, 6 a rocket. Any other kind is a programming error (fatal).
  bool has_this_thru_new(int i, int kind) const;
  // Writes the standard paint-kit rectangles (layout 0, the only one) into
  // the tires, gear, doors, speed brakes, carried weapons and parts.
  void set_base_st(int layout);
  // Loads the aircraft file named by acf_path_rel into the slot (the
  // default aircraft when it cannot be read or flown), builds what flying
  // needs and places the aircraft by start_kind. With skip_known_missing a
  // path that already failed that way is skipped at once. 1 when the
  // requested file was loaded, else 0. Every call that does not skip is
  // counted in load_count.
  int load_veh(int start_kind, int skip_known_missing);
  // After a read: the report head, the cleared flight state, the three
  // build stages and the placement; false when the design was refused.
  bool fly_loaded(int start_kind);
  // What a load derives from the file for the flight model, in the load's
  // order: the aircraft-wide values, the ribs at rest, the finite-wing data of every
  // wing-like part, the propeller discs and blades, then load_veh2 (and
  // through it load_veh3). 1 when the design can be flown; 0 when one of
  // its divisions met a zero design value, each logged as a design problem.
  // Once per read: some of the aircraft-wide values scale what the file gave.
  int build_flight_properties(int start_kind);
  void derive_load_values();  // reference speed, EPR, rates, idle, braking wheels
  void place_design_ribs();   // rib positions and element dihedrals of the design at rest
  void build_wings();         // aspect, taper, delta factor, downwash bases, span efficiency
  void build_props();         // ring and disc areas, blade mass and inertia
  void load_veh2(int start_kind);  // engine boost and masses, inertia, reference geometry, slats, chords
  void load_veh3(int start_kind);  // art and sound
  // False (logging the problem at the caller's place and setting
  // load_refused) when divisor is zero or not a number.
  bool load_divisor_ok(double divisor, const std::string& problem,
                       source_place where = source_place::current());

  // The aircraft file named by acf_path_rel: mode 0 clears the design and
  // reads the file (the text form or an old binary one) and completes the
  // design, 1 on an accepted header, 0 otherwise; mode 1 writes the design
  // in the current text form (result 0); any other mode does nothing (0).
  int IO_veh(int mode);
  // The writer of IO_veh: true when the whole file was written and put in
  // place of the old one; otherwise the old file is kept and an alert says so.
  bool write_veh();
  // Converts the old design that the mirror pv9 holds into this design.
  void copy_9_10();
  // Steps that complete a design after every accepted read, in IO_veh's order.
  void metric_veh();                   // into SI units
  void IO_coc();                       // the cockpit objects
  void load_airfoils();                // the airfoils of every wing in use; design_refused when one fails
  void load_weapons();                 // weapon stations 0 to 23 from "_wpna"
  void load_attached_objects();        // the objects of "_obja"
  void acft_HWR_frame_HWR_SIM_load();  // derived values and geometry
  // Copies the airfoils, planform, variable geometry, control-surface
  // layout and part position and texture of wing entry src onto entry dst
  // (both 0 to 55); mirror non-zero flips the sign of the copied x.
  void copy_foil(int src, int dst, int mirror);
  // Builds the 3-D geometry of every part and the bounding sphere; a first
  // argument other than 0 loads the aircraft textures first.
  void build_veh_geo(int load_textures, int, int);
  // Draws the aircraft in a rendering pass for a view kind (0 to 4) with
  // the draw flags of the aircraft drawing (acdraw/acdraw_state.h).
  void plot_plane_3D(int pass, int view_kind, int options);
  // The pieces of that drawing, each in the aircraft's axes.
  void plot_plane_part(int part_index, int lights_on, int view_kind, int options, OBJ_create* builder);
  void plot_plane_3D_transparent(int view_kind);
  void plot_plane_3D_visi_SIM();
  // The aircraft editor's reference-point markers of the wire-frame view.
  void plot_plane_3D_visi_HWR();
  void plot_force(float x, float y, float z, float fx, float fy, float fz, int part_index, int element,
                  int position, int kind, float scale);
  void plot_flame(int tex_slot, int engine, float x, float y, float z, float pitch, float heading, float azimuth,
                  float length, float radius, float intensity, float plume);
  // Into a recording builder each light also goes as a named light.
  void plot_lights(int pass, int view_kind, int options, OBJ_create* builder);
  void plot_overlay_shadow(int pass, int options);
  // Renders the aircraft's overlay-shadow texture when it needs one.
  void make_shadow_per_frame();
  // Draws the aircraft into a window rectangle at a given pose.
  void plot_plane_2D(int options, float left, float bottom, float right, float top, float x, float y, float z,
                     float heading, float pitch, float roll, float zoom);
  // Binds paint pair paint (0 or 1), with its lit texture when lit is set
  // and the design has one; nothing with the wireframe flag. True on the
  // shader path.
  bool bind_acf_texes(int unused, int paint, int lit, int options);
  void plot_tire(int gear_index, float x, float y, float z, OBJ_create* builder);
  void plot_sbrk(int wing_index, int element, float hinge, int step, float angle, OBJ_create* builder,
                 const char* dref_name);
  void plot_attached_obj(int index, int lights_on, int options, xcam_class* cam);
  // The user's aircraft's cockpit spots as they shine now.
  void build_internal_spills(internal_3d_lite_info& info) const;
  void make_tip_lights();              // lights that old files implied
  // Control kinds 11 (aileron 1) to 23 (speedbrake 2): the chord of the
  // control over the local wing chord at spanwise position pos (element
  // units) of surface slot; any other kind is fatal.
  float control_crat(int slot, float pos, int kind) const;
  // Adds what control kind, deflected by deflection_deg, does to element b
  // of surface slot: an angle-of-attack change (degrees) and lift, drag and
  // moment coefficient changes. label names the control and is not used;
  // a plain text, so the per-element call builds no string.
  void set_con_eff(int slot, int b, int kind, float deflection_deg, float* angle, float* dcl, float* dcd, float* dcm,
                   const char* label);
  int check_veh();                     // the design checks: 1 when all pass
  // Engine defaults. zero_sfc: whether engine e (0 to 7) lacks a fuel
  // consumption constant that its type uses. set_base_sfc: the standard
  // consumption constants of an engine type, in the units the design holds
  // (SI once metric_veh has run). set_cus_govnr and set_cus_auto: the
  // standard governor gains and the autopilot tuning from acf_m_max.
  bool zero_sfc(int e) const;
  void set_base_sfc(int type);
  void set_cus_govnr();
  void set_cus_auto();
  // Logs one minor design problem ("***Error with airplane") and clears
  // is_valid; format and arguments as for printf.
  void __VEH_NonFatalError(const char* source_file, int source_line, const char* format, ...)
      __attribute__((format(printf, 4, 5)));

  // Texts of any length; a clear keeps them until the file reader replaces them.
  std::string acf_callsign;                            // call sign for ATC
  safe_string acf_part_descrip[veh_parts];             // one per part index
  safe_string acf_ann_wav_file[veh_annunciators];      // sound of each annunciator; empty for none

  // The loaded object of each "_obja" entry, in the same order; none until
  // the file reader loads them.
  std::array<obj_ref, veh_atts> obja_obj;


  float acf_est_Vs = 0.0f;  // "sim/aircraft/view/acf_est_Vs", estimated stall speed
  float acf_min_trim_ailn = 0.0f, acf_max_trim_ailn = 0.0f;
  float acf_min_trim_elev = 0.0f, acf_max_trim_elev = 0.0f;
  float acf_min_trim_rudd = 0.0f, acf_max_trim_rudd = 0.0f;
  float acf_fmax_vac_after = 0.0f;  // the torque scale
  // "sim/aircraft/overflow/acf_num_thrustpoints": every engine and propeller.
  int acf_num_thrustpoints() const { return acf_num_engn > acf_num_prop ? acf_num_engn : acf_num_prop; }
  // Whether this design can suffer failure index (0 to 497) at all: no
  // tank vent without the tank, no magneto on a jet, no gear failures on
  // fixed gear.
  int can_break(int index) const;
  float acf_gear_deploy[veh_gears] = {};
  int glossy_after = 0;   // between acf_is_glossy and acf_livery_index
  int acf_livery_index = 0;  // the livery loaded ("sim/aircraft/view/acf_livery_index")
  // Entries of the "liveries" folder beside the aircraft file; livery i >= 1
  // is entry i - 1.
  std::vector<std::string> livery_file_names;
  std::vector<int> livery_file_types;
  // Lists the liveries again; their number.
  int grab_liveries();
  // Loads the paint of acf_livery_req (0 the own paint) into paint_tex and
  // re-textures the attached and cockpit objects; main thread.
  void load_a_livery();

  // The part lists, each under its property name ("_cgpt" ... "_obja",
  // "_lite"), sized as a clear leaves them; a file may resize them.
  std::vector<cgpt_class> cgpt = std::vector<cgpt_class>(veh_cgpts);
  std::vector<veh_engn_class> engn = std::vector<veh_engn_class>(veh_engines);
  std::vector<veh_prop_class> prop = std::vector<veh_prop_class>(veh_props);
  std::vector<veh_wing_class> wing = std::vector<veh_wing_class>(veh_wings);
  std::vector<veh_part_class> part = std::vector<veh_part_class>(veh_parts);
  std::vector<veh_gear_class> gear = std::vector<veh_gear_class>(veh_gears);
  std::vector<veh_door_class> door = std::vector<veh_door_class>(veh_doors);
  std::vector<veh_door_class> sbrk = std::vector<veh_door_class>(veh_sbrks);
  std::vector<veh_slid_class> slid = std::vector<veh_slid_class>(veh_slids);
  std::vector<veh_att_class> wpna = std::vector<veh_att_class>(veh_atts);  // weapon attachments
  std::vector<veh_att_class> obja = std::vector<veh_att_class>(veh_atts);  // attached objects
  std::vector<veh_panl_class> panl;  // panel instrument records, 2-D panel first
  int panel_inst_3d = 0;  // "_panel_inst_3d": the first 3-D record, the number of 2-D records
  std::vector<veh_lite_class> lite;
  veh_lite_equip_class lite_equip;  // "_lite_equip"
  // The wing-tip navigation lights and the tail light that an old binary
  // file asks for (not 0: wanted); only its conversion sets them, and the
  // tip lights are made from them after loading. Never stored.
  int tip_nav_lite_setting = 0;
  int tip_tail_lite_setting = 0;
  // Weapon stations; 0 to 23 carry the weapons of "_wpna" 0 to 23.
  std::vector<wpn_class> wpn = std::vector<wpn_class>(wpn_slots);
  std::string acf_path_rel;  // the aircraft file, relative to the install folder
  int load_count = 0;  // loads since the slot was cleared
  int load_refused = 0;  // 1 when the last build_flight_properties met a zero divisor
  int design_refused = 0;  // 1 when the last read found a design that cannot fly

  // Run-time state, never stored in the aircraft file. Declared last so
  // that it goes first when a design is destroyed.
  int is_valid = 0;    // 1 after a clear; 0 once a minor design problem was reported
  int needs_save = 0;  // the editor changed the design since it was read or saved
  int slot = -1;       // the aircraft slot this design belongs to
  int is_user_acf = 0;     // 1 for slot 0
  // 1 once metric_veh has put the design into SI units; a clear sets 0.
  // Defaults written later follow it, so that file units never land in a
  // converted design.
  int is_metric = 0;
  flt_class* flt_link = nullptr;  // the flight state of the same slot
  std::array<tex_ref, veh_paint_texes> paint_tex;  // paint, lit paint, second paint, second lit paint
  obj_ref cockpit_obj_inn;  // the 3-D cockpit drawn from the inside view
  obj_ref cockpit_obj_out;  // the 3-D cockpit drawn with the aircraft from outside
  float shadow_proj[16] = {};  // the shadow render's 4 x 4 projection
  // Made by the first shadow render after a clear; the design only points at it.
  OGL_framebuffer* shadow_fbo = nullptr;
  int shadow_needs_render = 0;
  float bound_sphere[4] = {0.0f, 0.0f, 0.0f, -1.0f};  // centre x, y, z and radius; radius -1 without geometry
  // The three cockpit spotlight data references: names and bound handles.
  std::string spot_dref_name[veh_spotlights];
  data_ref spot_dref[veh_spotlights];
  OGL_texture_atlas tex_atlas;
  // The panel build of the user's aircraft: the panel views, their light
  // overlays, the instrument rectangles and the instrument atlas. While an
  // own-panel flag is set (the front or lit view came from the aircraft's
  // own "_panel" or "_panel_LIT" image) no instrument backgrounds are
  // painted into that view.
  void init_panel();
  void init_overlays(unsigned char* mask, unsigned char* spot1, unsigned char* spot2, unsigned char* spot3, int w,
                     int h);
  void init_one_overlay(int i, int pass);
  int own_panel_front = 0;
  int own_panel_lit = 0;

  // Reads the sections of a text aircraft file, positioned after its
  // header, into the design as stored, without completing it.
  void read_text_sections(xmap_class& file);

 private:
  // The steps of IO_veh's read.
  int read_veh();
  int IO_veh_9(xmap_class& file, int version);
  void complete_after_read();
  // Binds the spotlight data references from their names; the editor
  // (keep false) only checks them and keeps none.
  void bind_spot_drefs(bool keep);
};

extern std::vector<veh_class> veh;
