# The options dialog "综合设置" and the spin arrows of its number boxes.
curvista_library(curvista_dialogs_options
    SOURCES
        ${CMAKE_CURRENT_SOURCE_DIR}/frm_options.cpp
        ${CMAKE_CURRENT_SOURCE_DIR}/up_down_arrows.cpp
    PUBLIC_LIBS curvista_dialogs)
