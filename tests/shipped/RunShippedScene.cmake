# Plays one shipped scene on a fresh data folder for SECONDS and fails when the device log
# holds a warning or an error: shipped content loads and runs clean.
#   cmake -DEXE=… -DSCENE=… -DSECONDS=… -DCONTENT=… -DDATA=… -P RunShippedScene.cmake
file(REMOVE_RECURSE "${DATA}")
execute_process(COMMAND "${EXE}" --headless --scene "${SCENE}" --seconds "${SECONDS}" --data-dir "${DATA}"
                        --content "${CONTENT}"
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${SCENE} exited ${status}:\n${out}${err}")
endif()
file(STRINGS "${DATA}/logs/device.log" complaints REGEX "^[0-9-]+ [0-9:.]+ (warning|error|critical) ")
if(complaints)
  string(REPLACE ";" "\n" complaints "${complaints}")
  message(FATAL_ERROR "${SCENE} logged warnings or errors in ${SECONDS} s:\n${complaints}")
endif()
file(REMOVE_RECURSE "${DATA}")
