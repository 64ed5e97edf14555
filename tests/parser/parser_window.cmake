# The plot's sampling and ticks (core) and the Parser window driven offscreen (GUI).
varkan_core_test(parser_plot_tests ${CMAKE_CURRENT_LIST_DIR}/curve_samples_test.cpp)

if(VARKAN_BUILD_GUI)
  varkan_gui_test(parser_window_tests ${CMAKE_CURRENT_LIST_DIR}/parser_window_test.cpp)
endif()
