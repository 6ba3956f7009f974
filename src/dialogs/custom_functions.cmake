# The custom function module editor.
curvista_library(curvista_dialogs_custom_functions
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/frm_fun_cus.cpp
    PUBLIC_LIBS curvista_dialogs)
