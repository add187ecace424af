# cmake --install: the program in bin/, its example batch in share/kvrforms/,
# and on Linux its desktop entry, batch file type, icon, metainfo and manual
# page. package.cmake makes the Debian package of the same files.
include(GNUInstallDirs)

set(KVR_APP_ID "org.kvrforms.KVRForms" CACHE STRING
    "Reverse-DNS name of the desktop entry, its icon and its metainfo")

set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# The program finds its data from its own folder, so the prefix can be moved.
set(KVR_DATA_DIR ${CMAKE_INSTALL_DATADIR}/kvrforms)
file(RELATIVE_PATH _kvr_data_from_program
     ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/kvrforms)
target_compile_definitions(kvr_data PRIVATE KVR_DATA_FROM_PROGRAM="${_kvr_data_from_program}")

install(TARGETS kvrforms RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/example/ DESTINATION ${KVR_DATA_DIR}/example)

if(UNIX AND NOT APPLE)
  set(_kvr_desktop ${CMAKE_BINARY_DIR}/desktop)
  configure_file(${CMAKE_SOURCE_DIR}/desktop/kvrforms.desktop.in
                 ${_kvr_desktop}/${KVR_APP_ID}.desktop @ONLY)
  configure_file(${CMAKE_SOURCE_DIR}/desktop/kvrforms.metainfo.xml.in
                 ${_kvr_desktop}/${KVR_APP_ID}.metainfo.xml @ONLY)
  install(FILES ${_kvr_desktop}/${KVR_APP_ID}.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${_kvr_desktop}/${KVR_APP_ID}.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(FILES ${CMAKE_SOURCE_DIR}/desktop/kvrforms-mime.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME kvrforms.xml)
  install(FILES ${CMAKE_SOURCE_DIR}/desktop/kvrforms.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
          RENAME ${KVR_APP_ID}.svg)

  # The manual page is the program's own --help text, so the two always agree.
  set(KVR_MAN_PAGE ${CMAKE_BINARY_DIR}/man/kvrforms.1)
  add_custom_command(
    OUTPUT ${KVR_MAN_PAGE} ${KVR_MAN_PAGE}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
            ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:kvrforms> -DVERSION=${PROJECT_VERSION}
            -DOUTPUT=${KVR_MAN_PAGE} -P ${CMAKE_SOURCE_DIR}/cmake/manpage.cmake
    DEPENDS kvrforms ${CMAKE_SOURCE_DIR}/cmake/manpage.cmake
    COMMENT "Writing the manual page kvrforms(1)")
  add_custom_target(kvrforms_man ALL DEPENDS ${KVR_MAN_PAGE})
  install(FILES ${KVR_MAN_PAGE}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()

if(KVR_TESTS AND UNIX AND NOT APPLE)
  # The installed files, checked by the freedesktop tools and by printing the
  # installed example from elsewhere; kept out of the GoogleTest binary since
  # they need the whole install.
  add_test(NAME InstalledProgram.PrintsTheExampleFromAnyFolder
           COMMAND bash ${CMAKE_SOURCE_DIR}/tests/install/installed_program_test.sh
                   ${CMAKE_COMMAND} ${CMAKE_BINARY_DIR})
  add_test(NAME InstalledProgram.DesktopFilesValidate
           COMMAND bash ${CMAKE_SOURCE_DIR}/tests/install/desktop_files_test.sh
                   ${CMAKE_COMMAND} ${CMAKE_BINARY_DIR} ${KVR_APP_ID})
  set_tests_properties(InstalledProgram.PrintsTheExampleFromAnyFolder
                       InstalledProgram.DesktopFilesValidate PROPERTIES SKIP_RETURN_CODE 77)
endif()

include(${CMAKE_CURRENT_LIST_DIR}/package.cmake)
