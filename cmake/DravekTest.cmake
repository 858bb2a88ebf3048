find_package(GTest REQUIRED)
include(GoogleTest)

# dravek_test(nombre SOURCES a.cpp b.cpp [LIBS lib...]): one GoogleTest executable,
# its cases registered with ctest one by one. Tests run in their own folder so that
# fixture files are found beside them.
function(dravek_test nombre)
    cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${nombre} ${T_SOURCES})
    target_link_libraries(${nombre} PRIVATE Dravek::core Dravek::apoyo_pruebas GTest::gtest GTest::gtest_main ${T_LIBS})
    target_compile_definitions(${nombre} PRIVATE
        DRAVEK_DATOS_PRUEBA="${CMAKE_CURRENT_SOURCE_DIR}/datos"
        DRAVEK_DATOS_PROGRAMA="${DRAVEK_DATOS_DIR}")
    set_target_properties(${nombre} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    # Each build tree's tests keep their temporary files in its own folder, so that test runs of
    # several trees at once never share a fixed temporary name.
    file(MAKE_DIRECTORY "${CMAKE_BINARY_DIR}/tmp")
    gtest_discover_tests(${nombre} DISCOVERY_TIMEOUT 60 PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
        ENVIRONMENT_MODIFICATION "TMPDIR=set:${CMAKE_BINARY_DIR}/tmp")
    # Each test runs with the check of kept listing texts (DRAVEK_COMPRUEBA_TEXTOS), which the
    # programs it starts inherit. Set by ctest after the discovered tests are added, from the
    # list of their names: a second variable passed through gtest_discover_tests would be split
    # off as a property of its own.
    if(DRAVEK_COMPRUEBA_TEXTOS)
        set(comprueba "${CMAKE_CURRENT_BINARY_DIR}/${nombre}_comprueba_textos.cmake")
        file(WRITE "${comprueba}"
            "foreach(prueba IN LISTS ${nombre}_TESTS)\n"
            "    set_tests_properties(\"\${prueba}\" PROPERTIES ENVIRONMENT\n"
            "        \"QT_QPA_PLATFORM=offscreen;DRAVEK_COMPRUEBA_TEXTOS=1\")\n"
            "endforeach()\n")
        set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${comprueba}")
    endif()
endfunction()
