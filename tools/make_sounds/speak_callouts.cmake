# Speaks the cockpit call-outs into OUT (the install's alert sound folder)
# with ESPEAK, Debian's espeak-ng: one wave file per slot file name.
set(callouts
  "10ft.wav|ten"
  "20ft.wav|twenty"
  "30ft.wav|thirty"
  "40ft.wav|forty"
  "50ft.wav|fifty"
  "100ft.wav|one hundred"
  "200ft.wav|two hundred"
  "300ft.wav|three hundred"
  "400ft.wav|four hundred"
  "500ft.wav|five hundred"
  "1000ft.wav|one thousand"
  "altitude_alert.wav|altitude, altitude"
  "glideslope.wav|glideslope"
  "mini.wav|minimums"
  "pull.wav|pull up, pull up"
  "sink.wav|sink rate"
  "tcas.wav|traffic, traffic"
  "wshr.wav|windshear, windshear")
file(MAKE_DIRECTORY ${OUT})
foreach(c IN LISTS callouts)
  string(REPLACE "|" ";" parts "${c}")
  list(GET parts 0 file)
  list(GET parts 1 words)
  # A firm, fairly quick voice, as a cockpit warning system speaks.
  execute_process(COMMAND ${ESPEAK} -v en-us -s 165 -p 40 -a 160 -w ${OUT}/${file} "${words}"
                  RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "espeak-ng could not speak ${file}: ${result}")
  endif()
endforeach()
