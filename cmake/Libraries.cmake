find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(Boost 1.81 REQUIRED)

pkg_check_modules(PLATFORM REQUIRED
    sdl2 SDL2_image freetype2 harfbuzz libunibreak libutf8proc pugixml libcurl sqlite3 libsodium libzip zlib
    vorbisfile theoradec ogg fmt RapidJSON)

# Without the packages' own compiler flags, which would differ from those of the precompiled header.
add_library(platform_libraries INTERFACE)
target_include_directories(platform_libraries SYSTEM INTERFACE ${PLATFORM_INCLUDE_DIRS})
target_link_libraries(platform_libraries INTERFACE ${PLATFORM_LINK_LIBRARIES} Threads::Threads)
