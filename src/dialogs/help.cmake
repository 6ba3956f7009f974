# The manual's window.
curvista_library(curvista_dialogs_help
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/frm_help.cpp
    PUBLIC_LIBS curvista_dialogs)
