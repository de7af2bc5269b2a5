# Every sound file make_sounds writes must be byte for byte the one kept
# under EXPECTED.
set(NAME make_sounds)
set(PATTERN Resources/sounds/*.wav)
set(HINT "run it on the install folder")
include(${CMAKE_CURRENT_LIST_DIR}/../check_generated_files.cmake)
