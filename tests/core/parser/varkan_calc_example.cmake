# Runs varkan-calc "2+3*4" "1/0" and checks its output and exit status.
execute_process(COMMAND ${PROGRAM} "2+3*4" "1/0"
                OUTPUT_VARIABLE output RESULT_VARIABLE status)
set(expected "14\nError: Evaluation error < 1 / 0 > at pos: 2\n")
if(NOT output STREQUAL expected)
  message(FATAL_ERROR "varkan-calc printed:\n${output}\nexpected:\n${expected}")
endif()
if(NOT status EQUAL 1)
  message(FATAL_ERROR "varkan-calc exited with ${status}, expected 1")
endif()
