# SPDX-License-Identifier: MIT
# The browser build: configured with emcmake against SDL2 and its add-ons built
# from Debian's sources (scripts/web.sh does both). Target tt_page makes
# page/ in the build folder: the page, the program's .js and .wasm, and the
# fonts' .data.
if(NOT EMSCRIPTEN)
  message(FATAL_ERROR "TT_WEB builds for the browser only: configure with emcmake (scripts/web.sh does)")
endif()

# The desktop program needs what a browser has not (it starts a web browser with posix_spawnp).
set_target_properties(tricktable PROPERTIES EXCLUDE_FROM_ALL ON)

# The static add-ons name their targets X::X-static only.
foreach(lib SDL2_ttf SDL2_image)
  if(NOT TARGET ${lib}::${lib})
    add_library(${lib}::${lib} ALIAS ${lib}::${lib}-static)
  endif()
endforeach()

# A throw must be catchable (the sequences hand errors on), and libc++ 13 keeps
# the coroutine types in std::experimental (see platform/compat/Coroutine.h).
foreach(lib IN LISTS TT_PLATFORM_LIBRARIES)
  target_compile_options(${lib} ${${lib}_KIND} -fexceptions -Wno-deprecated-experimental-coroutine)
  target_link_options(${lib} ${${lib}_KIND} -fexceptions)
endforeach()

file(GLOB TT_WEB_SOURCES CONFIGURE_DEPENDS src/platform/web/*.cpp)
add_executable(tt_web src/app/WebMain.cpp ${TT_WEB_SOURCES})
tt_check_layer(tt_web platform/web ${TT_PLATFORM_LAYERS})
target_link_libraries(tt_web PRIVATE tt_app tt_sdl tt_arena)

# The online client's link is the page's own WebSocket (emscripten's websocket.h).
target_link_options(tt_web PRIVATE -lwebsocket.js)
set(TT_PAGE_DIR ${CMAKE_BINARY_DIR}/page)
set(TT_PAGE_SOURCE ${CMAKE_SOURCE_DIR}/src/platform/web/page)
set_target_properties(tt_web PROPERTIES OUTPUT_NAME tricktable SUFFIX .js RUNTIME_OUTPUT_DIRECTORY ${TT_PAGE_DIR})
target_link_options(tt_web PRIVATE
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=64MB
  -sEXPORTED_RUNTIME_METHODS=ccall
  # SDL's audio needs these two library functions, which only the file form can name.
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${TT_PAGE_SOURCE}/library-functions.json
  --preload-file ${CMAKE_BINARY_DIR}/fonts@/fonts)
add_dependencies(tt_web tt_fonts)

set(TT_PAGE_FILES index.html page.js page.css)
set(TT_PAGE_COPIES)
foreach(file ${TT_PAGE_FILES})
  add_custom_command(OUTPUT ${TT_PAGE_DIR}/${file}
                     COMMAND ${CMAKE_COMMAND} -E copy_if_different ${TT_PAGE_SOURCE}/${file} ${TT_PAGE_DIR}/${file}
                     DEPENDS ${TT_PAGE_SOURCE}/${file} VERBATIM)
  list(APPEND TT_PAGE_COPIES ${TT_PAGE_DIR}/${file})
endforeach()
add_custom_target(tt_page ALL DEPENDS ${TT_PAGE_COPIES})
add_dependencies(tt_page tt_web)

# The unit tests that need neither a process of their own nor a display, for
# node (scripts/web.sh node-tests): the window's tests need SDL's desktop video
# and Xvfb, the program's tests start the program, the store's tests fork a
# writer, the desktop services' tests start a web browser, the records
# fixture's digests (also the replay's) are taken by sha256sum, the resumed
# runs' tests start and kill the program, the arena's runs are on threads,
# which the page has not, the number texts' tests
# compare with float std::to_chars, which libc++ 13 lacks (they check the same
# code in the desktop build), and the desktop's link to the game server is not
# in the page (its own is the browser's socket), nor the tables and the
# auto-player's matches at a server, which start one.
option(TT_WEB_TESTS "Build the unit tests for node as well" OFF)
if(TT_WEB_TESTS)
  find_package(GTest CONFIG REQUIRED)
  file(GLOB_RECURSE TT_NODE_TEST_SOURCES CONFIGURE_DEPENDS tests/*.cpp)
  list(FILTER TT_NODE_TEST_SOURCES EXCLUDE REGEX ".*/tests/(sdl/.*|server/.*|platform/(PreferenceStore|Services|CharConv)Test\\.cpp|match/(RecordFixture|ModelReplay|Resume)Test\\.cpp|online/(BeastLink|OnlineAutoplay|OnlineTable)Test\\.cpp)$")
  add_executable(tt_node_tests ${TT_NODE_TEST_SOURCES})
  tt_unity_by_folder(tt_node_tests ${TT_NODE_TEST_SOURCES})
  target_include_directories(tt_node_tests PRIVATE tests)
  target_link_libraries(tt_node_tests PRIVATE tt_app tt_arena GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(tt_node_tests PRIVATE TT_TRICKTABLE_BIN="" TT_SHOWCASE_DIR="")
  target_link_options(tt_node_tests PRIVATE -sENVIRONMENT=node -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
                      -sEXIT_RUNTIME=1)
  set_target_properties(tt_node_tests PROPERTIES SUFFIX .js EXCLUDE_FROM_ALL ON)
endif()
