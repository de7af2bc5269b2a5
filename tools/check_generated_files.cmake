# Runs GENERATOR on the folder OUT and fails unless every file it writes that
# matches PATTERN (a glob below OUT, searched recursively) is byte for byte
# the one at the same place under EXPECTED. NAME is the generator's name for
# the messages, HINT what to run to bring EXPECTED up to date.
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
execute_process(COMMAND ${GENERATOR} ${OUT} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${NAME} failed: ${result}")
endif()
file(GLOB_RECURSE written RELATIVE ${OUT} ${OUT}/${PATTERN})
if(NOT written)
  message(FATAL_ERROR "${NAME} wrote nothing")
endif()
foreach(name IN LISTS written)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT}/${name} ${EXPECTED}/${name} RESULT_VARIABLE differs)
  if(NOT differs EQUAL 0)
    message(FATAL_ERROR "${EXPECTED}/${name} is not what ${NAME} writes; ${HINT}")
  endif()
endforeach()
message(STATUS "${written}")
