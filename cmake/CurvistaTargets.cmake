# Options shared by every target of ours: strict warnings, Qt string builder, no deprecated
# Qt API, and no floating-point contraction (the fast evaluator must match the reference
# evaluator bit for bit).
set(CURVISTA_DATA_DIR "${CMAKE_BINARY_DIR}/share/curvista")

function(curvista_target_options target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Werror -ffp-contract=off)
    target_compile_definitions(${target} PRIVATE
        QT_USE_QSTRINGBUILDER
        QT_DISABLE_DEPRECATED_BEFORE=0x060400
        BOOST_MATH_DOMAIN_ERROR_POLICY=ignore_error
        BOOST_MATH_POLE_ERROR_POLICY=ignore_error
        BOOST_MATH_OVERFLOW_ERROR_POLICY=ignore_error
        BOOST_MATH_EVALUATION_ERROR_POLICY=ignore_error
        BOOST_MATH_ROUNDING_ERROR_POLICY=ignore_error)
    if(CURVISTA_SANITIZE)
        target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
        target_link_options(${target} PRIVATE -fsanitize=address,undefined)
    endif()
    if(CURVISTA_FUZZ)
        target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link)
    endif()
endfunction()

# A static library of one src/ folder.
function(curvista_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;PUBLIC_LIBS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_LIBS})
    curvista_target_options(${name})
endfunction()
