# Tests of the special functions: the routines called directly, and through the evaluator.
varkan_core_test(special_functions_tests
  ${CMAKE_CURRENT_LIST_DIR}/special_functions_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/special_functions_eval_test.cpp)
