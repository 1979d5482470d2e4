set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
# Exported symbols give the stack trace of a logged error its function names.
set(CMAKE_ENABLE_EXPORTS ON)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

# GCC 12 takes plain std::string concatenation for an overlapping copy, hence -Wno-restrict.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers
                    $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)
add_link_options(-fuse-ld=mold)

# What the game's own code is built with, as opposed to the baker.
add_library(quillmora_options INTERFACE)
target_include_directories(quillmora_options INTERFACE ${PROJECT_SOURCE_DIR}/src)
if(QUILLMORA_DEVELOPMENT)
    set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_compile_definitions(quillmora_options INTERFACE QUILLMORA_DEVELOPMENT _GLIBCXX_ASSERTIONS)
    target_compile_options(quillmora_options INTERFACE ${sanitizers})
    target_link_options(quillmora_options INTERFACE ${sanitizers})
    target_sources(quillmora_options INTERFACE
                   $<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:${CMAKE_CURRENT_LIST_DIR}/SanitizerOptions.cpp>)
endif()
if(QUILLMORA_FUZZING)
    target_compile_options(quillmora_options INTERFACE -fsanitize=fuzzer-no-link)
endif()
