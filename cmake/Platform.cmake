# The platform: the scene framework and the device services, in one library,
# and the headless backend beside it.
set(TT_PLATFORM_LAYERS platform platform/compat)
# What a game folder may include of the platform, and the game server.
set(TT_PLATFORM_GAME_LAYERS ${TT_PLATFORM_LAYERS})
set(TT_PLATFORM_TEXT_LAYER ${TT_PLATFORM_LAYERS})

file(GLOB TT_PLATFORM_SOURCES CONFIGURE_DEPENDS src/platform/*.cpp src/platform/compat/*.cpp)
tt_layer(tt_platform ${TT_PLATFORM_SOURCES})
target_include_directories(tt_platform ${tt_platform_KIND} src)
tt_check_layer(tt_platform platform platform/compat)
set(TT_PLATFORM_LIBRARIES tt_platform)
# The standard headers and the framework's scene are parsed once for every layer.
target_precompile_headers(tt_platform PRIVATE <algorithm> <array> <functional> <memory> <optional> <string>
                          <string_view> <vector> "${CMAKE_SOURCE_DIR}/src/platform/Scene.h")
set(TT_PCH_TARGET tt_platform)

file(GLOB TT_HEADLESS_SOURCES CONFIGURE_DEPENDS src/platform/headless/*.cpp)
tt_layer(tt_headless ${TT_HEADLESS_SOURCES})
target_link_libraries(tt_headless ${tt_headless_KIND} tt_platform)
tt_check_layer(tt_headless platform/headless ${TT_PLATFORM_LAYERS})
