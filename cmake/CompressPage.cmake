# SPDX-License-Identifier: MIT
cmake_minimum_required(VERSION 3.25)
# Writes FILE.gz (and FILE.br when BROTLI is set) beside every file of PAGE
# that compresses, unless the copy is already newer than the file. Nothing to
# do when there is no browser build. Run with -DPAGE=<dir> -DGZIP=<gzip> [-DBROTLI=<brotli>].
if(NOT IS_DIRECTORY "${PAGE}")
  return()
endif()
file(GLOB_RECURSE files LIST_DIRECTORIES false "${PAGE}/*")
foreach(file IN LISTS files)
  if(NOT file MATCHES "\\.(html|js|css|json|wasm|data|webmanifest|svg|txt)$")
    continue()
  endif()
  if(NOT EXISTS "${file}.gz" OR "${file}" IS_NEWER_THAN "${file}.gz")
    # -n leaves the name and time out, so the same file always gives the same bytes.
    execute_process(COMMAND "${GZIP}" -9 -n -k -f "${file}" RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "gzip failed on ${file}")
    endif()
    # gzip and brotli give the copy its file's time (brotli to the second);
    # the copy's own time says when it was made, which is what the server and
    # the next build compare.
    file(TOUCH_NOCREATE "${file}.gz")
  endif()
  if(BROTLI AND (NOT EXISTS "${file}.br" OR "${file}" IS_NEWER_THAN "${file}.br"))
    execute_process(COMMAND "${BROTLI}" -q 11 -k -f "${file}" RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "brotli failed on ${file}")
    endif()
    file(TOUCH_NOCREATE "${file}.br")
  endif()
endforeach()
