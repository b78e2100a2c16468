# `cmake --install build`. The game finds its assets and its video module relative to itself, so any prefix will do.

install(TARGETS daub RUNTIME DESTINATION bin)
install(TARGETS daub-video LIBRARY DESTINATION lib/daub)
install(DIRECTORY ${DAUB_ASSETS_DIR}/ DESTINATION share/daub)
install(FILES assets/art/app-icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME daub.svg)

# The entry names the program by its full path, which is only known when installing.
install(CODE "
  file(REAL_PATH \"\${CMAKE_INSTALL_PREFIX}\" prefix)
  configure_file(\"${PROJECT_SOURCE_DIR}/assets/daub.desktop.in\" \"${PROJECT_BINARY_DIR}/daub.desktop\" @ONLY)")
install(FILES ${PROJECT_BINARY_DIR}/daub.desktop DESTINATION share/applications)
