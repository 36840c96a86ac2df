# SPDX-License-Identifier: MIT
# The platform in rooms, each a library of its own that may use only the rooms
# below it (written from the table of house-split.sh; change the table, not this).
set(TT_PLATFORM_LAYERS platform/compat platform/geometry platform/paint platform/devices platform/store platform/fakes platform/scene platform/ui platform/backend)
set(TT_PLATFORM_GAME_LAYERS platform/compat platform/geometry platform/devices platform/store platform/scene platform/ui)
set(TT_PLATFORM_TEXT_LAYER platform/store)
set(TT_PLATFORM_LIBRARIES)

# platform/compat/: what the browser build's C++ library (libc++ 13) lacks, under the standard names.
file(GLOB TT_PLATFORM_COMPAT_SOURCES CONFIGURE_DEPENDS src/platform/compat/*.cpp)
tt_layer(tt_platform_compat ${TT_PLATFORM_COMPAT_SOURCES})
target_include_directories(tt_platform_compat ${tt_platform_compat_KIND} src)
tt_check_layer(tt_platform_compat platform/compat)
list(APPEND TT_PLATFORM_LIBRARIES tt_platform_compat)

# platform/geometry/: the small value types of the table's geometry.
file(GLOB TT_PLATFORM_GEOMETRY_SOURCES CONFIGURE_DEPENDS src/platform/geometry/*.cpp)
tt_layer(tt_platform_geometry ${TT_PLATFORM_GEOMETRY_SOURCES})
target_include_directories(tt_platform_geometry ${tt_platform_geometry_KIND} src)
tt_check_layer(tt_platform_geometry platform/geometry)
list(APPEND TT_PLATFORM_LIBRARIES tt_platform_geometry)

# platform/paint/: painting pictures in software, and the recipes of pictures and sounds.
file(GLOB TT_PLATFORM_PAINT_SOURCES CONFIGURE_DEPENDS src/platform/paint/*.cpp)
tt_layer(tt_platform_paint ${TT_PLATFORM_PAINT_SOURCES})
target_include_directories(tt_platform_paint ${tt_platform_paint_KIND} src)
target_link_libraries(tt_platform_paint ${tt_platform_paint_KIND} tt_platform_geometry tt_platform_compat)
tt_check_layer(tt_platform_paint platform/paint platform/geometry platform/compat)
list(APPEND TT_PLATFORM_LIBRARIES tt_platform_paint)

# platform/devices/: the device services' interfaces and their desktop implementations.
file(GLOB TT_PLATFORM_DEVICES_SOURCES CONFIGURE_DEPENDS src/platform/devices/*.cpp)
tt_layer(tt_platform_devices ${TT_PLATFORM_DEVICES_SOURCES})
target_include_directories(tt_platform_devices ${tt_platform_devices_KIND} src)
target_link_libraries(tt_platform_devices ${tt_platform_devices_KIND} tt_platform_paint tt_platform_geometry tt_platform_compat)
tt_check_layer(tt_platform_devices platform/devices platform/paint platform/geometry platform/compat)
list(APPEND TT_PLATFORM_LIBRARIES tt_platform_devices)

# platform/store/: files written whole and safely, the preference store's file, the save slot, the store lock, the rule for outside text.
file(GLOB TT_PLATFORM_STORE_SOURCES CONFIGURE_DEPENDS src/platform/store/*.cpp)
tt_layer(tt_platform_store ${TT_PLATFORM_STORE_SOURCES})
target_include_directories(tt_platform_store ${tt_platform_store_KIND} src)
target_link_libraries(tt_platform_store ${tt_platform_store_KIND} tt_platform_devices tt_platform_geometry tt_platform_compat)
tt_check_layer(tt_platform_store platform/store platform/devices platform/geometry platform/compat)
list(APPEND TT_PLATFORM_LIBRARIES tt_platform_store)

# platform/fakes/: every device service as a recording fake, for tests, benchmarks and the headless runner.
file(GLOB TT_PLATFORM_FAKES_SOURCES CONFIGURE_DEPENDS src/platform/fakes/*.cpp)
tt_layer(tt_platform_fakes ${TT_PLATFORM_FAKES_SOURCES})
target_include_directories(tt_platform_fakes ${tt_platform_fakes_KIND} src)
target_link_libraries(tt_platform_fakes ${tt_platform_fakes_KIND} tt_platform_store tt_platform_devices tt_platform_geometry tt_platform_compat)
tt_check_layer(tt_platform_fakes platform/fakes platform/store platform/devices platform/geometry platform/compat)
list(APPEND TT_PLATFORM_LIBRARIES tt_platform_fakes)

# platform/scene/: the scene framework: objects, handles, components, timed sequences, the frame, sprites, touch areas, sound sources, clips.
file(GLOB TT_PLATFORM_SCENE_SOURCES CONFIGURE_DEPENDS src/platform/scene/*.cpp)
tt_layer(tt_platform_scene ${TT_PLATFORM_SCENE_SOURCES})
target_include_directories(tt_platform_scene ${tt_platform_scene_KIND} src)
target_link_libraries(tt_platform_scene ${tt_platform_scene_KIND} tt_platform_devices tt_platform_paint tt_platform_geometry tt_platform_compat)
tt_check_layer(tt_platform_scene platform/scene platform/devices platform/paint platform/geometry platform/compat)
list(APPEND TT_PLATFORM_LIBRARIES tt_platform_scene)

# platform/ui/: the interface widgets and the interface's side of a frame.
file(GLOB TT_PLATFORM_UI_SOURCES CONFIGURE_DEPENDS src/platform/ui/*.cpp)
tt_layer(tt_platform_ui ${TT_PLATFORM_UI_SOURCES})
target_include_directories(tt_platform_ui ${tt_platform_ui_KIND} src)
target_link_libraries(tt_platform_ui ${tt_platform_ui_KIND} tt_platform_scene tt_platform_store tt_platform_devices tt_platform_geometry tt_platform_compat)
tt_check_layer(tt_platform_ui platform/ui platform/scene platform/store platform/devices platform/geometry platform/compat)
list(APPEND TT_PLATFORM_LIBRARIES tt_platform_ui)

# platform/backend/: what every backend shares: its interface, the run loop, scripted input, the frame's fingerprint and CPU timer.
file(GLOB TT_PLATFORM_BACKEND_SOURCES CONFIGURE_DEPENDS src/platform/backend/*.cpp)
tt_layer(tt_platform_backend ${TT_PLATFORM_BACKEND_SOURCES})
target_include_directories(tt_platform_backend ${tt_platform_backend_KIND} src)
target_link_libraries(tt_platform_backend ${tt_platform_backend_KIND} tt_platform_ui tt_platform_scene tt_platform_devices tt_platform_paint tt_platform_geometry tt_platform_compat)
tt_check_layer(tt_platform_backend platform/backend platform/ui platform/scene platform/devices platform/paint platform/geometry platform/compat)
list(APPEND TT_PLATFORM_LIBRARIES tt_platform_backend)

# Everything of the platform, for the layers above it.
add_library(tt_platform INTERFACE)
target_link_libraries(tt_platform INTERFACE ${TT_PLATFORM_LIBRARIES})

# The standard headers and the framework's scene are parsed once for the rooms
# above the scene and every layer of the game.
target_precompile_headers(tt_platform_scene PRIVATE <algorithm> <array> <functional> <memory> <optional> <string>
                          <string_view> <vector> "${CMAKE_SOURCE_DIR}/src/platform/scene/Scene.h")
set(TT_PCH_TARGET tt_platform_scene)
if(TT_PLATFORM_UI_SOURCES)
  target_precompile_headers(tt_platform_ui REUSE_FROM ${TT_PCH_TARGET})
endif()
if(TT_PLATFORM_BACKEND_SOURCES)
  target_precompile_headers(tt_platform_backend REUSE_FROM ${TT_PCH_TARGET})
endif()

file(GLOB TT_HEADLESS_SOURCES CONFIGURE_DEPENDS src/platform/headless/*.cpp)
tt_layer(tt_headless ${TT_HEADLESS_SOURCES})
target_link_libraries(tt_headless ${tt_headless_KIND} tt_platform)
tt_check_layer(tt_headless platform/headless ${TT_PLATFORM_LAYERS})
