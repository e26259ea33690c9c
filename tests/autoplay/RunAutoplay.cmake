# One whole autoplay run on a fresh data folder: the game plays MISSIONS missions of the
# real gameplay scene by itself and exits 0 only when every one completed.
file(REMOVE_RECURSE "${DATA}")
execute_process(COMMAND "${EXE}" --headless --autoplay ${MISSIONS} --seed ${SEED} --data-dir "${DATA}" --content "${CONTENT}"
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "autoplay with seed ${SEED} exited ${status}; the bot's stages are in ${DATA}/logs/device.log")
endif()
