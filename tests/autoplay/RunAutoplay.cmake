# One whole autoplay run on a fresh data folder: the game plays MISSIONS missions of the
# real gameplay scene by itself and exits 0 only when every one completed, each with its
# route shown. The run must also have played both kinds of mission (the summary line names
# each layout's kind) and gone on both ways it can after a completion (in the same
# scene from the second mission on, after the next level from the third): which layouts a
# seed draws moves with the game's use of the random generator, so a seed that stops
# covering them is told here instead of passing unseen.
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
