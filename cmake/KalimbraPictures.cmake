# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALIMBRA contributors

# Pictures recorded from their SVG masters at build time, so that the program
# replays them without Qt Svg (components/pictures/recorded_picture.h). The recorder
# runs on the build machine: part of this build, or, when cross-building, a
# build of its own, from the tree (nothing is fetched), with the build
# machine's compiler and Qt.
if(CMAKE_CROSSCOMPILING)
    include(ExternalProject)
    set(_recorder_dir ${CMAKE_BINARY_DIR}/host-recorder)
    ExternalProject_Add(host_record_picture
        SOURCE_DIR ${PROJECT_SOURCE_DIR}/assets/recorder
        BINARY_DIR ${_recorder_dir}
        CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release
        INSTALL_COMMAND ""
        BUILD_ALWAYS ON
        BUILD_BYPRODUCTS ${_recorder_dir}/record_picture)
    set(KALIMBRA_PICTURE_RECORDER ${_recorder_dir}/record_picture)
    set(KALIMBRA_PICTURE_RECORDER_TARGET host_record_picture)
else()
    add_subdirectory(${PROJECT_SOURCE_DIR}/assets/recorder ${CMAKE_BINARY_DIR}/recorder)
    set(KALIMBRA_PICTURE_RECORDER $<TARGET_FILE:record_picture>)
    set(KALIMBRA_PICTURE_RECORDER_TARGET record_picture)
endif()

# kalimbra_add_recorded_pictures(<target> <resource-name> PREFIX <prefix>
#                                [FILES <masters...>] [PAPER <masters...>])
# Each master NAME.svg becomes the resource <prefix>/NAME.picture of <target>;
# those under PAPER, printed on paper, are recorded in the forms every print
# engine keeps as vectors (their gradients as solid bands), and listed in the
# target's property KALIMBRA_PAPER_MASTERS.
function(kalimbra_add_recorded_pictures target resource_name)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "PREFIX" "FILES;PAPER")
    set(folder ${CMAKE_CURRENT_BINARY_DIR}/${resource_name}_recorded)
    set(recordings)
    foreach(master IN LISTS arg_FILES arg_PAPER)
        get_filename_component(stem ${master} NAME_WE)
        get_filename_component(source ${master} ABSOLUTE)
        set(recording ${folder}/${stem}.picture)
        set(paper)
        if(master IN_LIST arg_PAPER)
            set(paper --paper)
            set_property(TARGET ${target} APPEND PROPERTY KALIMBRA_PAPER_MASTERS ${master})
        endif()
        add_custom_command(OUTPUT ${recording}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
            COMMAND ${KALIMBRA_PICTURE_RECORDER} ${paper} ${source} ${recording}
            DEPENDS ${source} ${KALIMBRA_PICTURE_RECORDER_TARGET}
            COMMENT "Recording ${master}"
            VERBATIM)
        list(APPEND recordings ${recording})
    endforeach()
    qt_add_resources(${target} ${resource_name} PREFIX ${arg_PREFIX} BASE ${folder}
                     FILES ${recordings})
endfunction()
