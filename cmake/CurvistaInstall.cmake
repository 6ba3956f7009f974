# The program's data files beside it in the build tree, the install rules for the whole
# program (binaries, data, desktop entry, MIME package, icons) and the Debian package.
include(GNUInstallDirs)

set(CURVISTA_RESOURCES "${PROJECT_SOURCE_DIR}/resources")
set(CURVISTA_ICON_SIZES 16 22 24 32 48 64 128 256)
set(CURVISTA_ICON_DIR "${CMAKE_BINARY_DIR}/icons/hicolor")

# Tips, change log and manual go where AppFolder finds them when the program runs from the
# build tree (the system module is copied by the document library).
file(GLOB_RECURSE CURVISTA_HELP_FILES CONFIGURE_DEPENDS "${CURVISTA_RESOURCES}/help/*")
set(CURVISTA_DATA_OUTPUTS "")
foreach(source "${CURVISTA_RESOURCES}/TIPOFDAY.TXT" "${CURVISTA_RESOURCES}/TIPOFDAY_en.TXT"
               "${CURVISTA_RESOURCES}/whatsnew.txt"
               ${CURVISTA_HELP_FILES})
    file(RELATIVE_PATH relative "${CURVISTA_RESOURCES}" "${source}")
    add_custom_command(
        OUTPUT "${CURVISTA_DATA_DIR}/${relative}"
        COMMAND ${CMAKE_COMMAND} -E copy_if_different "${source}" "${CURVISTA_DATA_DIR}/${relative}"
        DEPENDS "${source}"
        COMMENT "Copying ${relative}")
    list(APPEND CURVISTA_DATA_OUTPUTS "${CURVISTA_DATA_DIR}/${relative}")
endforeach()
add_custom_target(curvista_data_files ALL DEPENDS ${CURVISTA_DATA_OUTPUTS})

# PNG icons of the theme sizes, rendered from the SVG sources.
add_executable(curvista_render_icons "${PROJECT_SOURCE_DIR}/src/platform/render_icons.cpp")
target_link_libraries(curvista_render_icons PRIVATE Qt6::Gui Qt6::Svg)
curvista_target_options(curvista_render_icons)
# context:name of each icon
set(CURVISTA_ICONS apps:curvista mimetypes:curvista-document mimetypes:curvista-module)
set(CURVISTA_ICON_OUTPUTS "")
foreach(icon IN LISTS CURVISTA_ICONS)
    string(REGEX REPLACE ":.*" "" context "${icon}")
    string(REGEX REPLACE ".*:" "" name "${icon}")
    set(outputs "")
    foreach(size IN LISTS CURVISTA_ICON_SIZES)
        list(APPEND outputs "${CURVISTA_ICON_DIR}/${size}x${size}/${context}/${name}.png")
    endforeach()
    add_custom_command(
        OUTPUT ${outputs}
        COMMAND curvista_render_icons "${CURVISTA_RESOURCES}/icons/${name}.svg"
                "${CURVISTA_ICON_DIR}" ${context} ${name} ${CURVISTA_ICON_SIZES}
        DEPENDS curvista_render_icons "${CURVISTA_RESOURCES}/icons/${name}.svg"
        COMMENT "Rendering the ${name} icon")
    list(APPEND CURVISTA_ICON_OUTPUTS ${outputs})
    install(FILES "${CURVISTA_RESOURCES}/icons/${name}.svg"
            DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/${context}")
endforeach()
add_custom_target(curvista_icons ALL DEPENDS ${CURVISTA_ICON_OUTPUTS})
install(DIRECTORY "${CURVISTA_ICON_DIR}/" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor")

# Binaries. The window program is installed once it is part of the build.
if(TARGET curvista)
    install(TARGETS curvista RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
endif()
install(TARGETS curvista-cli RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")

# Data files: AppFolder is <prefix>/share/curvista/ for an installed program.
install(FILES "${CURVISTA_RESOURCES}/TIPOFDAY.TXT" "${CURVISTA_RESOURCES}/TIPOFDAY_en.TXT"
              "${CURVISTA_RESOURCES}/whatsnew.txt"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/curvista")
install(DIRECTORY "${CURVISTA_RESOURCES}/help" DESTINATION "${CMAKE_INSTALL_DATADIR}/curvista")
if(EXISTS "${CURVISTA_RESOURCES}/translations")
    install(DIRECTORY "${CURVISTA_RESOURCES}/translations"
            DESTINATION "${CMAKE_INSTALL_DATADIR}/curvista" FILES_MATCHING PATTERN "*.qm")
endif()

# Desktop integration for every user of the system.
install(FILES "${CURVISTA_RESOURCES}/desktop/curvista.desktop"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${CURVISTA_RESOURCES}/desktop/vqsoft-curvista.xml"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/mime/packages")

# The installed tree works on its own: curvista-cli run from a scratch prefix finds the
# system module there (a document calling one of its functions lists).
add_test(NAME installed_tree
         COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR}
                 -DWORK_DIR=${CMAKE_BINARY_DIR}/installed-tree-test
                 -P "${PROJECT_SOURCE_DIR}/cmake/check_installed_tree.cmake")
set_tests_properties(installed_tree PROPERTIES TIMEOUT 300)

# Debian package: cpack -G DEB in the build folder.
set(CPACK_PACKAGE_NAME "curvista")
set(CPACK_PACKAGE_VENDOR "VQSoft")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "function plotter with a Simplified Chinese interface")
set(CPACK_PACKAGE_DESCRIPTION
    "Curvista draws the graphs of explicit, parametric and polar functions, polygons and conic\
 sections, with derivative and integral curves, custom functions, a function calculator and\
 a solver for straight lines. It comes with curvista-cli for scripting.")
set(CPACK_PACKAGE_CONTACT "Curvista developers <curvista@localhost>")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "math")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time, so dpkg-shlibdeps cannot see them: the platform plugins, the TIFF
# writer, Qt's own Chinese button texts and a font with Chinese characters.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, qt6-image-formats-plugins, libqt6svg6, qt6-translations-l10n, fonts-wqy-microhei")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, shared-mime-info, desktop-file-utils")
include(CPack)
