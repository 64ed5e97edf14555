# The Parser window (GUI) and the curve sampling of its plot (core, Qt-free).
target_sources(varkan_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/curve_samples.cpp ${CMAKE_CURRENT_LIST_DIR}/curve_samples.h)

if(VARKAN_BUILD_GUI)
  target_sources(varkan_gui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/expression_plot.cpp ${CMAKE_CURRENT_LIST_DIR}/expression_plot.h
    ${CMAKE_CURRENT_LIST_DIR}/parser_window.cpp ${CMAKE_CURRENT_LIST_DIR}/parser_window.h)
endif()
