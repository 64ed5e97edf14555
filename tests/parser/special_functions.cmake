# Tests of the special functions.
varkan_core_test(special_functions_tests
  ${CMAKE_CURRENT_LIST_DIR}/special_functions_test.cpp)
