# The function entry dialogs (explicit and polar, parametric, polygon, conic) and the
# pieces they share.
curvista_library(curvista_dialogs_entry
    SOURCES
        ${CMAKE_CURRENT_SOURCE_DIR}/conic_forms.cpp
        ${CMAKE_CURRENT_SOURCE_DIR}/curve_style_group.cpp
        ${CMAKE_CURRENT_SOURCE_DIR}/entry_fields.cpp
        ${CMAKE_CURRENT_SOURCE_DIR}/frm_func_add_func.cpp
        ${CMAKE_CURRENT_SOURCE_DIR}/frm_func_add_param.cpp
        ${CMAKE_CURRENT_SOURCE_DIR}/frm_func_add_poly.cpp
        ${CMAKE_CURRENT_SOURCE_DIR}/frm_func_add_quad.cpp
    PUBLIC_LIBS curvista_dialogs)
