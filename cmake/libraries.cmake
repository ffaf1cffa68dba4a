# The libraries under the platform. packages.txt names the packages they come from.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(PLATFORM REQUIRED
    sdl2 x11 libpng libzstd glesv2 egl fontconfig freetype2 harfbuzz fribidi yaml-cpp pugixml box2d
    openal vorbis vorbisfile vorbisenc ogg theoradec theoraenc spdlog)

add_library(platform_libraries INTERFACE)
target_include_directories(platform_libraries SYSTEM INTERFACE ${PLATFORM_INCLUDE_DIRS} /usr/include/recastnavigation)
target_link_libraries(platform_libraries INTERFACE
    ${PLATFORM_LINK_LIBRARIES} unibreak Recast Detour fmt Threads::Threads)
add_link_options(-Wl,--as-needed)
