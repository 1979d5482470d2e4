include(GNUInstallDirs)

# The program finds its package beside its real self, so both live in one folder and bin/ gets a link.
set(home ${CMAKE_INSTALL_LIBEXECDIR}/quillmora)
install(TARGETS quillmora DESTINATION ${home})
install(DIRECTORY ${QUILLMORA_PACKAGE} DESTINATION ${home})

file(RELATIVE_PATH link_target /${CMAKE_INSTALL_BINDIR} /${home}/quillmora)
install(CODE "
    set(bin \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
    file(MAKE_DIRECTORY \"\${bin}\")
    file(CREATE_LINK ${link_target} \"\${bin}/quillmora\" SYMBOLIC)")

install(FILES ${CMAKE_CURRENT_LIST_DIR}/quillmora.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${QUILLMORA_PACKAGE}/res/icon.png RENAME quillmora.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)
