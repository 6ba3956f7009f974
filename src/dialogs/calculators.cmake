# The function calculator, the line geometry solver and the results of a curve's analysis.
curvista_library(curvista_dialogs_calculators
    SOURCES
        ${CMAKE_CURRENT_SOURCE_DIR}/frm_fun_cal.cpp
        ${CMAKE_CURRENT_SOURCE_DIR}/frm_geo_line.cpp
        ${CMAKE_CURRENT_SOURCE_DIR}/frm_results.cpp
    PUBLIC_LIBS curvista_dialogs curvista_calc)
