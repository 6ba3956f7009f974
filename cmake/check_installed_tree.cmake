# Installs the build into a scratch prefix and checks that the installed program finds its
# data there. Run with -DBUILD_DIR=<build folder> -DWORK_DIR=<scratch folder>.
file(REMOVE_RECURSE "${WORK_DIR}")
set(prefix "${WORK_DIR}/prefix")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${prefix}"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

foreach(file
        bin/curvista-cli
        share/curvista/system.krmx
        share/curvista/TIPOFDAY.TXT
        share/curvista/TIPOFDAY_en.TXT
        share/curvista/whatsnew.txt
        share/curvista/help/index.html
        share/applications/curvista.desktop
        share/mime/packages/vqsoft-curvista.xml
        share/icons/hicolor/scalable/apps/curvista.svg
        share/icons/hicolor/48x48/apps/curvista.png
        share/icons/hicolor/256x256/mimetypes/curvista-document.png
        share/icons/hicolor/16x16/mimetypes/curvista-module.png)
    if(NOT EXISTS "${prefix}/${file}")
        message(FATAL_ERROR "not installed: ${file}")
    endif()
endforeach()

# A document that calls a function of the system module lists only when the installed
# program finds share/curvista/system.krmx.
set(home "${WORK_DIR}/home")
file(MAKE_DIRECTORY "${home}")
file(WRITE "${WORK_DIR}/uses_system.kr"
     "VQKR5\r\n\"\"\r\n1\r\n\"y=sinc[x]\",-10,10,0,1,255,1,0,0,1,1,0,1,0.5,0,255,1,1\r\n")
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=AppData HOME=${home} XDG_CONFIG_HOME=${home}/config
            XDG_DATA_HOME=${home}/data
            "${prefix}/bin/curvista-cli" list "${WORK_DIR}/uses_system.kr"
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT result EQUAL 0 OR NOT output MATCHES "sinc")
    message(FATAL_ERROR "installed curvista-cli did not read the document (${result}):\n${output}${errors}")
endif()
message(STATUS "installed tree OK: ${output}")
