# Every airfoil file make_airfoil_sections writes must be byte for byte the
# one kept in EXPECTED.
set(NAME make_airfoil_sections)
set(PATTERN *.afl)
set(HINT "run it on that folder")
include(${CMAKE_CURRENT_LIST_DIR}/../check_generated_files.cmake)
