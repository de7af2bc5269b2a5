# The end-to-end runs go in three lanes at once: those named here take
# turns in a copy of the install folder of their own, lane 1 or lane 2,
# and all others take turns in the install folder itself, so that no two
# runs share a log, a preference file or a listed folder. The lanes are
# filled so that each takes about a third of the runs' time (seconds
# measured one after another in the clang sanitizer build at a load of
# 15-45, after each name); in the install folder now: the ATC run (167),
# the two simulators (116), the ATC flight from the gate to a landing (160), the
# skies with the simulator's close request (89, kept with the two
# simulators: it holds their port) and the editors' run (78).
set(zv_e2e_lane_1
  "test_drivers.a_script_runs_its_lines_and_quits"  # 68
  "forest_frame.trees_stand_on_the_forest_land_until_forests_are_switched_off"  # 117
  "program_run.the_panel_editor_puts_a_dragged_instrument_where_the_simulator_shows_it"  # 53
  "plugin_host.a_plugin_in_the_plugin_folder_uses_the_host_services"  # 58
  "dialog_click.save_and_open_clicks_and_a_close_request_under_the_dialog"  # 56
  "program_run.the_aircraft_editor_types_the_airliners_power_and_span_into_its_first_screens"  # 50
  "program_run.the_editors_leave_the_simulators_preferences_as_they_were"  # 4
  )
set(zv_e2e_lane_2
  "rain_frame.rain_shows_streaks_and_drops_that_dry_air_does_not_and_the_frame_rate_test_fails_an_unreachable_rate"  # 126
  "window_tour.every_window_of_the_menus_a_failed_engine_and_the_airport_window"  # 120
  "aircraft_drawing.every_view_shows_what_it_says_under_the_default_weathers_clouds_and_paused_the_status_row_says_so"  # 124
  "carrier_frame.a_catapult_start_at_sea_stands_the_aircraft_on_the_deck"  # 84
  "road_frame.low_pass_shows_roads_buildings_and_moving_cars"  # 53
  )
