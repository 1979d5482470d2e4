# Bakes the pictures, armatures, layouts and particles into the package's res, and adds the fonts.

pkg_check_modules(baker_libraries REQUIRED IMPORTED_TARGET librsvg-2.0 libxml-2.0 libpng stb)

# The baker builds the few sources that it shares with the game instead of linking the platform, which
# brings SDL, so that no other change to the game bakes everything again. Of the render folder it uses
# only the bitmap's header.
file(GLOB baker_sources CONFIGURE_DEPENDS tools/bake/*.cpp)
add_executable(quillmora-bake ${baker_sources}
               src/platform/core/Error.cpp src/platform/core/Outline.cpp src/platform/core/Text.cpp)
target_include_directories(quillmora-bake PRIVATE src tools)
target_compile_options(quillmora-bake PRIVATE -O2)
target_link_libraries(quillmora-bake PRIVATE PkgConfig::baker_libraries fmt::fmt Threads::Threads)

# It runs in every build: it keeps a ledger of what each asset was made from, and does only what is due.
add_custom_target(bake_assets
                  COMMAND quillmora-bake ${PROJECT_SOURCE_DIR}/assets ${QUILLMORA_PACKAGE}/res
                          ${PROJECT_BINARY_DIR}/baked
                  COMMENT "Baking the assets"
                  VERBATIM)

find_file(QUILLMORA_FONT Dosis-ExtraBold.otf PATHS /usr/share/fonts/opentype/dosis REQUIRED)
find_file(QUILLMORA_FALLBACK_FONT wqy-microhei.ttc PATHS /usr/share/fonts/truetype/wqy REQUIRED)
configure_file(${QUILLMORA_FONT} ${QUILLMORA_PACKAGE}/res/font/font.TTF COPYONLY)
configure_file(${QUILLMORA_FALLBACK_FONT} ${QUILLMORA_PACKAGE}/res/font/fallback.ttc COPYONLY)
