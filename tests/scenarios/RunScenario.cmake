# Runs one scenario script with the headless game on a fresh data folder, then checks
# the exit status and, when OUTPUT is given, that the output contains that text.
#   cmake -DEXE=… -DSCRIPT=… -DCONTENT=… -DDATA=… [-DEXIT=0] [-DOUTPUT=text] -P RunScenario.cmake
# The data folder of a run that did not end as expected is kept for a look at its log.
if(NOT DEFINED EXIT OR EXIT STREQUAL "")
  set(EXIT 0)
endif()
file(REMOVE_RECURSE "${DATA}")
execute_process(
  COMMAND "${EXE}" --headless --scenario "${SCRIPT}" --data-dir "${DATA}" --content "${CONTENT}"
  RESULT_VARIABLE status
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err)
set(all "${out}${err}")
message("${all}")
if(NOT "${status}" STREQUAL "${EXIT}")
  message(FATAL_ERROR "exit status ${status}, expected ${EXIT}; data folder kept at ${DATA}")
endif()
if(NOT "${OUTPUT}" STREQUAL "")
  string(FIND "${all}" "${OUTPUT}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the output does not contain: ${OUTPUT}")
  endif()
endif()
file(REMOVE_RECURSE "${DATA}")
