# Each target sees the headers of its own folder and of the targets it links, and no others.
#
# A folder's include root (build/include/<folder>/) holds, for every header of that folder, a
# one-line header of the same project-relative name that includes the real one. So
# "model/options.h" resolves only for targets that link penmoor_model, and an include that
# crosses the layer table fails to compile. tests/tree/check_layers.py checks the same table by reading the
# sources.

# penmoor_headers_root(<folder> <variable>): makes the include root of the headers directly in
# <folder> (relative to the project) and sets <variable> to it.
function(penmoor_headers_root folder variable)
    string(REPLACE "/" "_" key ${folder})
    set(root ${PROJECT_BINARY_DIR}/include/${key})
    file(GLOB headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.h)
    foreach(header IN LISTS headers)
        get_filename_component(name ${header} NAME)
        file(CONFIGURE OUTPUT ${root}/${folder}/${name} CONTENT "#pragma once\n#include \"${header}\"\n")
    endforeach()
    set(${variable} ${root} PARENT_SCOPE)
endfunction()

# penmoor_own_headers(<target>): gives <target> the include root of the folder whose
# CMakeLists.txt defines it; public for libraries, private for executables.
function(penmoor_own_headers target)
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    penmoor_headers_root(${folder} root)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
        target_include_directories(${target} INTERFACE ${root})
    elseif(type STREQUAL "EXECUTABLE")
        target_include_directories(${target} PRIVATE ${root})
    else()
        target_include_directories(${target} PUBLIC ${root})
    endif()
endfunction()
