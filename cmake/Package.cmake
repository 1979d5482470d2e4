# The package that the program finds beside itself: data/ becomes package/src, assets/ package/res.
add_custom_target(package_files ALL)

include(${CMAKE_CURRENT_LIST_DIR}/Bake.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/Sound.cmake)
add_dependencies(package_files bake_assets bake_sound)

file(GLOB_RECURSE modules CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/data data/*.lua)
list(TRANSFORM modules PREPEND ${PROJECT_SOURCE_DIR}/data/ OUTPUT_VARIABLE module_sources)
add_custom_command(OUTPUT modules.copied
                   COMMAND ${CMAKE_COMMAND} -E rm -rf ${QUILLMORA_PACKAGE}/src
                   COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_SOURCE_DIR}/data ${QUILLMORA_PACKAGE}/src
                   COMMAND ${CMAKE_COMMAND} -E touch modules.copied
                   DEPENDS ${module_sources}
                   COMMENT "Copying the data modules")
add_custom_target(copy_modules DEPENDS modules.copied)
add_dependencies(package_files copy_modules)
