# Desktop integration: file types, update check, tips and the help menu's files.
curvista_library(curvista_desktop
    SOURCES
        ${CMAKE_CURRENT_SOURCE_DIR}/file_types.cpp
        ${CMAKE_CURRENT_SOURCE_DIR}/help_files.cpp
        ${CMAKE_CURRENT_SOURCE_DIR}/program_info.cpp
        ${CMAKE_CURRENT_SOURCE_DIR}/tips.cpp
        ${CMAKE_CURRENT_SOURCE_DIR}/update_check.cpp
    PUBLIC_LIBS curvista_settings curvista_document curvista_core Qt6::Network Qt6::Gui Qt6::Svg)
target_compile_definitions(curvista_desktop PRIVATE CURVISTA_VERSION="${PROJECT_VERSION}")

# The registration writes the desktop entry, the MIME package and the icons from here.
qt_add_resources(curvista_desktop "desktop_files"
    PREFIX "/"
    BASE "${PROJECT_SOURCE_DIR}/resources"
    FILES
        "${PROJECT_SOURCE_DIR}/resources/desktop/curvista.desktop"
        "${PROJECT_SOURCE_DIR}/resources/desktop/vqsoft-curvista.xml"
        "${PROJECT_SOURCE_DIR}/resources/icons/curvista.svg"
        "${PROJECT_SOURCE_DIR}/resources/icons/curvista-document.svg"
        "${PROJECT_SOURCE_DIR}/resources/icons/curvista-module.svg")
