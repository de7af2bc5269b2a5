# Every aircraft file make_install_aircraft writes must be byte for byte the
# one kept under EXPECTED.
set(NAME make_install_aircraft)
set(PATTERN Aircraft/*.acf)
set(HINT "run it on that folder")
include(${CMAKE_CURRENT_LIST_DIR}/../check_generated_files.cmake)
