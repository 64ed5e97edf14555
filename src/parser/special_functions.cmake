# The special functions of the expression evaluator (Qt-free, part of the core library).
target_sources(varkan_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/special_functions.h
  ${CMAKE_CURRENT_LIST_DIR}/special_functions_internal.h
  ${CMAKE_CURRENT_LIST_DIR}/special_functions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/special_functions_gamma.cpp
  ${CMAKE_CURRENT_LIST_DIR}/special_functions_expint.cpp
  ${CMAKE_CURRENT_LIST_DIR}/special_functions_bessel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/special_functions_airy.cpp
  ${CMAKE_CURRENT_LIST_DIR}/special_functions_incomplete.cpp
  ${CMAKE_CURRENT_LIST_DIR}/special_functions_hypergeometric.cpp
  ${CMAKE_CURRENT_LIST_DIR}/special_functions_elliptic.cpp
  ${CMAKE_CURRENT_LIST_DIR}/special_functions_polynomials.cpp)
