# The layers of src/, lowest first. A layer includes only its own headers and those of the layers
# before it; CheckIncludes.cmake fails the build otherwise.
include(${CMAKE_CURRENT_LIST_DIR}/LayerFolders.cmake)

find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(platform_libraries REQUIRED IMPORTED_TARGET
                  sdl2 SDL2_image SDL2_ttf SDL2_mixer libmpg123 sqlite3 lua5.4 libcurl)

configure_file(src/game/const/BuildSettings.h.in generated/game/const/BuildSettings.h)
target_include_directories(quillmora_options INTERFACE ${PROJECT_BINARY_DIR}/generated)

file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/src src/*.cpp src/*.h)
list(REMOVE_ITEM sources main.cpp)
foreach(source IN LISTS sources)
    layer_of(${source} layer)
    list(APPEND ${layer}_sources src/${source})
endforeach()

set(below quillmora_options fmt::fmt)
foreach(layer IN LISTS layers)
    add_library(quillmora_${layer} STATIC ${${layer}_sources})
    target_link_libraries(quillmora_${layer} PUBLIC ${below})
    set(below quillmora_${layer})
endforeach()
target_link_libraries(quillmora_platform PRIVATE PkgConfig::platform_libraries Threads::Threads)

list(TRANSFORM sources PREPEND src/)
add_custom_command(OUTPUT includes.checked
                   COMMAND ${CMAKE_COMMAND} -P ${CMAKE_CURRENT_LIST_DIR}/CheckIncludes.cmake
                   COMMAND ${CMAKE_COMMAND} -E touch includes.checked
                   DEPENDS ${sources}
                   COMMENT "Checking that includes point one way")
add_custom_target(check_includes ALL DEPENDS includes.checked)
