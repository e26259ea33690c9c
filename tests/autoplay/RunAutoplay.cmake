# One whole autoplay run on a fresh data folder: the game plays MISSIONS missions of the
# real gameplay scene by itself and exits 0 only when every one completed, each with its
# route shown. The run must also have played both kinds of mission (the summary line names
# each layout's kind) and gone on both ways it can after a completion (in the same
# scene from the second mission on, after the next level from the third): which layouts a
# seed draws moves with the game's use of the random generator, so a seed that stops
# covering them is told here instead of passing unseen. The ledger the run leaves behind,
# printed by `--ledger --json`, holds the same missions as the summary lines.
file(REMOVE_RECURSE "${DATA}")
execute_process(COMMAND "${EXE}" --headless --autoplay ${MISSIONS} --seed ${SEED} --data-dir "${DATA}" --content "${CONTENT}"
                RESULT_VARIABLE status OUTPUT_VARIABLE out)
message("${out}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "autoplay with seed ${SEED} exited ${status}; the bot's stages are in ${DATA}/logs/device.log")
endif()
string(REGEX MATCHALL "mission [0-9]+: layout [0-9]+ \\((items|vehicle)\\)" played "${out}")
set(items FALSE)
set(vehicles FALSE)
foreach(line IN LISTS played)
  if(line MATCHES "\\(items\\)")
    set(items TRUE)
  else()
    set(vehicles TRUE)
  endif()
endforeach()
if(NOT items OR NOT vehicles)
  message(FATAL_ERROR "autoplay with seed ${SEED} did not play both an item and a vehicle mission "
                      "(${played}); choose another seed in tests/autoplay/CMakeLists.txt")
endif()
foreach(way IN ITEMS "in the same scene" "after the next level")
  if(way STREQUAL "in the same scene")
    set(needed 2)
  else()
    set(needed 3)
  endif()
  string(FIND "${out}" "${way}," at)
  if(MISSIONS GREATER_EQUAL needed AND at EQUAL -1)
    message(FATAL_ERROR "autoplay with seed ${SEED} played no mission ${way}")
  endif()
endforeach()

execute_process(COMMAND "${EXE}" --ledger --json --data-dir "${DATA}" RESULT_VARIABLE status OUTPUT_VARIABLE ledger)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "gaveltown --ledger exited ${status} after the autoplay with seed ${SEED}")
endif()
string(REGEX MATCHALL "mission [0-9]+: layout [0-9]+ [^,]*, winning bid \\$[0-9]+, income \\$-?[0-9]+, profit \\$-?[0-9]+"
       summaries "${out}")
string(REGEX MATCHALL "\"layout\":[0-9]+,[^\n]*\"bid\":[0-9]+,\"fee\":[0-9]+,\"income\":-?[0-9]+,\"profit\":-?[0-9]+"
       records "${ledger}")
list(LENGTH summaries summary_count)
list(LENGTH records record_count)
if(NOT summary_count EQUAL MISSIONS OR NOT record_count EQUAL MISSIONS)
  message(FATAL_ERROR "autoplay with seed ${SEED}: ${summary_count} summary lines with the ledger's figures and "
                      "${record_count} ledger records for ${MISSIONS} missions:\n${ledger}")
endif()
foreach(i RANGE 1 ${MISSIONS})
  math(EXPR at "${i} - 1")
  list(GET summaries ${at} line)
  list(GET records ${at} record)
  string(REGEX REPLACE "mission [0-9]+: layout ([0-9]+) .*winning bid \\$([0-9]+), income \\$(-?[0-9]+), profit \\$(-?[0-9]+)"
         "\\1 \\2 \\3 \\4" said "${line}")
  string(REGEX REPLACE "\"layout\":([0-9]+),.*\"bid\":([0-9]+),\"fee\":[0-9]+,\"income\":(-?[0-9]+),\"profit\":(-?[0-9]+)"
         "\\1 \\2 \\3 \\4" kept "${record}")
  if(NOT said STREQUAL kept OR said STREQUAL "")
    message(FATAL_ERROR "autoplay with seed ${SEED}, mission ${i}: the summary line says ${said} (layout, bid, "
                        "income, profit), the ledger ${kept}")
  endif()
endforeach()
