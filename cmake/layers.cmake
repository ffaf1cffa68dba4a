# Sources are found by folder, so adding a file never means editing a list.

option(VESK_PRECOMPILE "Precompile the common library headers" ON)

function(vesk_sources variable folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

function(vesk_precompile target)
    if(NOT VESK_PRECOMPILE)
        return()
    elseif(target STREQUAL platform)
        target_precompile_headers(platform PRIVATE ${PROJECT_SOURCE_DIR}/cmake/precompiled.h)
    else()
        target_precompile_headers(${target} REUSE_FROM platform)
    endif()
endfunction()

# vesk_layer(NAME [FOLDER dir] [EXCEPT file] [ON layer]): a library of every source in its folder. Types and
# services enter their tables by themselves, so a layer is an object library: the linker may drop nothing.
function(vesk_layer name)
    cmake_parse_arguments(ARG "" "FOLDER;EXCEPT;ON" "" ${ARGN})
    if(NOT ARG_FOLDER)
        set(ARG_FOLDER ${name})
    endif()
    vesk_sources(sources ${ARG_FOLDER})
    if(ARG_EXCEPT)
        list(FILTER sources EXCLUDE REGEX "/${ARG_EXCEPT}$")
    endif()
    if(sources)
        add_library(${name} OBJECT ${sources})
        # The precompiled header is listed among the objects, but it is not one to link.
        target_link_libraries(${name} INTERFACE "$<FILTER:$<TARGET_OBJECTS:${name}>,EXCLUDE,\\.gch$>" ${ARG_ON})
        vesk_precompile(${name})
    else()
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE ${ARG_ON})
    endif()
endfunction()

# vesk_program(NAME FOLDER dir | SOURCES file... ON library...): a program of every source in its folder, or of these.
function(vesk_program name)
    cmake_parse_arguments(ARG "" "FOLDER" "SOURCES;ON" ${ARGN})
    if(ARG_FOLDER)
        vesk_sources(ARG_SOURCES ${ARG_FOLDER})
    endif()
    add_executable(${name} ${ARG_SOURCES})
    # A layer that is linked directly would bring its objects twice.
    add_library(${name}-libraries INTERFACE)
    target_link_libraries(${name}-libraries INTERFACE ${ARG_ON})
    target_link_libraries(${name} PRIVATE ${name}-libraries)
    vesk_precompile(${name})
endfunction()
