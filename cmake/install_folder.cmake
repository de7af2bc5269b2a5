# Assembles the install folder in the build tree: the authored files of the
# repository's install/ plus the fonts the text layer reads. The programs
# are built straight into it (RUNTIME_OUTPUT_DIRECTORY in apps/).
# Debian's fonts-dejavu-core; the text layer reads them from Resources/fonts/.
set(ZV_DEJAVU_SANS /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf)
set(ZV_DEJAVU_MONO /usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf)
file(GLOB_RECURSE zv_install_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/install/*)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/install.stamp
  COMMAND ${CMAKE_COMMAND} -E make_directory ${ZV_INSTALL_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_SOURCE_DIR}/install ${ZV_INSTALL_DIR}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${ZV_INSTALL_DIR}/Resources/fonts
  COMMAND ${CMAKE_COMMAND} -E copy ${ZV_DEJAVU_SANS} ${ZV_DEJAVU_MONO} ${ZV_INSTALL_DIR}/Resources/fonts/
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/install.stamp
  DEPENDS ${zv_install_sources}
  COMMENT "Assembling the install folder")
add_custom_target(install_folder ALL DEPENDS ${CMAKE_BINARY_DIR}/install.stamp)
