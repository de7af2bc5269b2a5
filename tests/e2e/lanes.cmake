# The end-to-end runs go in three lanes at once: those named here take
# turns in a copy of the install folder of their own, lane 1 or lane 2,
# and all others take turns in the install folder itself, so that no two
# runs share a log, a preference file or a listed folder. The lanes are
# filled so that each takes about a third of the runs' time (seconds
# measured one after another in the clang sanitizer build at a load of
# 15-45, after each name); in the install folder now: the ATC run (167),
# the two simulators (116), the ATC flight round the airport (99), the night sky
# (91), the editors' run (78), the dusk sky (61) and the simulator's run
# (58).
set(zv_e2e_lane_1
  "test_drivers.a_script_runs_its_lines_and_quits"  # 153
  "forest_frame.trees_stand_on_the_forest_land_until_forests_are_switched_off"  # 117
  "sky_frame.noon_run_shows_a_blue_sky_clear_of_switched_off_clouds_and_ends_on_the_close_request"  # 93
  "hud_view.forward_with_hud_shows_the_head_up_symbols_and_paused_the_status_row_says_so"  # 80
  "program_run.the_panel_editor_puts_a_dragged_instrument_where_the_simulator_shows_it"  # 76
  "plugin_host.a_plugin_in_the_plugin_folder_uses_the_host_services"  # 62
  "dialog_click.an_open_click_loads_the_chosen_aircraft"  # 59
  "program_run.the_aircraft_editor_types_the_airliners_power_and_span_into_its_first_screens"  # 50
  "program_run.the_editors_leave_the_simulators_preferences_as_they_were"  # 4
  )
set(zv_e2e_lane_2
  "rain_frame.rain_shows_streaks_and_drops_that_dry_air_does_not_and_the_frame_rate_test_fails_an_unreachable_rate"  # 126
  "window_tour.every_window_of_the_menus_a_failed_engine_and_the_airport_window"  # 120
  "aircraft_drawing.every_view_shows_what_it_says"  # 115
  "carrier_frame.a_catapult_start_at_sea_stands_the_aircraft_on_the_deck"  # 84
  "dialog_click.a_save_click_and_a_close_request_under_the_dialog"  # 71
  "world_frame.default_start_shows_sky_above_the_panel_and_the_default_weathers_clouds"  # 60
  "road_frame.low_pass_shows_roads_buildings_and_moving_cars"  # 53
  )
