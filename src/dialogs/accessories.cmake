# The tip dialog and the about box.
curvista_library(curvista_dialogs_accessories
    SOURCES
        ${CMAKE_CURRENT_SOURCE_DIR}/frm_tip.cpp
        ${CMAKE_CURRENT_SOURCE_DIR}/about_box.cpp
    PUBLIC_LIBS curvista_dialogs curvista_desktop)
