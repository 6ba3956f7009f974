# The options dialog "综合设置".
curvista_library(curvista_dialogs_options
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/frm_options.cpp
    PUBLIC_LIBS curvista_dialogs)
