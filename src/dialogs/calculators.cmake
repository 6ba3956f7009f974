# The function calculator and the line geometry solver.
curvista_library(curvista_dialogs_calculators
    SOURCES
        ${CMAKE_CURRENT_SOURCE_DIR}/frm_fun_cal.cpp
        ${CMAKE_CURRENT_SOURCE_DIR}/frm_geo_line.cpp
    PUBLIC_LIBS curvista_dialogs curvista_calc)
