# zkx_layer(NAME [LINKS target...] [PRIVATE target...] [EXCEPT folder...])
# Makes the static library NAME of the sources below the current folder. LINKS are the layers that it stands on,
# PRIVATE the dependencies that its headers don't show, EXCEPT the sub-folders that are layers of their own.
function(zkx_layer name)
    cmake_parse_arguments(ARG "" "" "LINKS;PRIVATE;EXCEPT" ${ARGN})
    zkx_sources(sources "${CMAKE_CURRENT_SOURCE_DIR}" ${ARG_EXCEPT})
    add_library(${name} STATIC ${sources})
    set_target_properties(${name} PROPERTIES LINKER_LANGUAGE CXX)
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src" "${PROJECT_SOURCE_DIR}/include")
    target_link_libraries(${name} PUBLIC ${ARG_LINKS} PRIVATE ${ARG_PRIVATE})
endfunction()

# zkx_sources(VARIABLE FOLDER [sub-folder to leave out...])
# What faces the operating system lies in folders named for it: win32/ for Windows, posix/ for the others. Each
# build takes only its own.
function(zkx_sources variable folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp")
    if(WIN32)
        list(FILTER sources EXCLUDE REGEX "/posix/")
    else()
        list(FILTER sources EXCLUDE REGEX "/win32/")
    endif()
    foreach(excepted IN LISTS ARGN)
        list(FILTER sources EXCLUDE REGEX "^${folder}/${excepted}/")
    endforeach()
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()
