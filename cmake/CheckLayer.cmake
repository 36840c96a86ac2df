# SPDX-License-Identifier: MIT
cmake_minimum_required(VERSION 3.25)
# Fails when a source of one layer includes a header of a layer it may not use.
# Run with -DLAYER=<folder> -DALLOWED=<folder;folder...> -DSOURCES=<files> -DSTAMP=<file>.
foreach(file IN LISTS SOURCES)
  file(STRINGS "${file}" includes REGEX "^#include \"")
  foreach(line IN LISTS includes)
    # The folder of the included header, whole: platform/scene, cards, platform/sdl.
    string(REGEX MATCH "^#include \"([a-z]+(/[a-z]+)*)/[A-Za-z0-9_]+\\." found "${line}")
    if(NOT found)
      continue()
    endif()
    set(used "${CMAKE_MATCH_1}")
    if(NOT used STREQUAL LAYER AND NOT used IN_LIST ALLOWED)
      message(FATAL_ERROR "${file}: ${line}\n${LAYER}/ may use only ${ALLOWED}; "
                          "its headers may not reach ${used}/ (see the layer graph in the README)")
    endif()
  endforeach()
endforeach()
get_filename_component(stampDir "${STAMP}" DIRECTORY)
file(MAKE_DIRECTORY "${stampDir}")
file(TOUCH "${STAMP}")
