# Bakes assets/sound into the package's res/audio, one job for each source file.

foreach(tool abc2midi fluidsynth sox lame)
    find_program(QUILLMORA_TOOL_${tool} ${tool} REQUIRED)
endforeach()
find_file(QUILLMORA_SOUNDFONT TimGM6mb.sf2 PATHS /usr/share/sounds/sf2 REQUIRED)

function(quillmora_bake_sound)
    set(baker ${PROJECT_SOURCE_DIR}/tools/bake/sound.sh)
    set(folder ${PROJECT_SOURCE_DIR}/assets/sound)
    set(audio ${QUILLMORA_PACKAGE}/res/audio)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.sound)
    # A source names its own outputs, so an edited one must be read again.
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${sources})

    set(baked)
    foreach(source IN LISTS sources)
        file(STRINGS ${source} files REGEX "^sound ")
        if(NOT files)
            message(FATAL_ERROR "${source}: holds no sound")
        endif()
        list(TRANSFORM files REPLACE "^sound +([^ ]+).*" "${audio}/\\1.mp3")
        file(RELATIVE_PATH name ${folder} ${source})
        add_custom_command(
            OUTPUT ${files}
            COMMAND ${baker} ${source} ${audio} ${QUILLMORA_SOUNDFONT}
            DEPENDS ${baker} ${source}
            COMMENT "Baking sound/${name}"
            VERBATIM)
        list(APPEND baked ${files})
    endforeach()
    add_custom_target(bake_sound ALL DEPENDS ${baked})

    add_test(NAME sound_levels COMMAND ${PROJECT_SOURCE_DIR}/tests/assets/sound_levels.sh ${folder} ${audio})
endfunction()

quillmora_bake_sound()
