# Sets `out` to the C++ files below `folder`, less main.cpp.
function(tavelin_sources out folder)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    list(FILTER files EXCLUDE REGEX "/main\\.cpp$")
    set(${out} ${files} PARENT_SCOPE)
endfunction()

# A static library of everything below `folder`.
function(tavelin_library name folder)
    tavelin_sources(sources ${folder})
    add_library(${name} STATIC ${sources})
    target_precompile_headers(${name} REUSE_FROM pch)
endfunction()

# The library of src/<name>. It may include its own headers and those of the layers in USES; any
# other include fails the build.
function(tavelin_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" USES)
    set(folder ${PROJECT_SOURCE_DIR}/src/${name})
    tavelin_library(${name} ${folder})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${arg_USES})

    get_target_property(sources ${name} SOURCES)
    string(JOIN "|" allowed ${name} ${arg_USES})
    set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${name}.layers)
    add_custom_command(OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} -DFOLDER=${folder} -DALLOWED=${allowed}
                -P ${PROJECT_SOURCE_DIR}/cmake/CheckLayers.cmake
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        DEPENDS ${sources}
        COMMENT "Checking the includes of ${name}"
        VERBATIM)
    target_sources(${name} PRIVATE ${stamp})
endfunction()
