# The Debian package (scripts/package): cpack -G DEB in a build folder,
# of what cmake --install installs, with the files Debian's policy asks for.
set(CPACK_PACKAGE_NAME kvrforms)
set(CPACK_PACKAGE_VENDOR "KVR Forms developers")
set(CPACK_PACKAGE_CONTACT "KVR Forms developers <kvrforms@example.org>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "VOA reporting forms from Quorvex 4.2 GC/MS reports")
# CPack puts the summary above it as the Description's first line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "KVR Forms reads the text reports that the GC/MS quantitation product
Quorvex 4.2 writes for volatile organics analyses, lets the analyst add
what the reports lack, checks the values against their acceptance limits
and prints the contract's eight VOA reporting forms on a
printer or into PDF files, from the desktop or the command line.")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The Qt and C++ libraries come from dpkg-shlibdeps; the platform plugins
# (offscreen for the command line, xcb and wayland for the desktop) and the
# Times-metric font the forms are laid out in are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation2")

# Debian's copyright and changelog, gzipped without a time stamp, and what
# lintian is told of a package that is not uploaded to Debian.
if(UNIX AND NOT APPLE)
  set(KVR_DEB_VERSION ${CPACK_PACKAGE_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE})
  set(_kvr_changelog ${CMAKE_BINARY_DIR}/packaging/changelog.Debian)
  configure_file(${CMAKE_SOURCE_DIR}/packaging/changelog.in ${_kvr_changelog} @ONLY)
  find_program(KVR_GZIP gzip REQUIRED)
  add_custom_command(
    OUTPUT ${_kvr_changelog}.gz
    COMMAND ${KVR_GZIP} -9 -n -f -k ${_kvr_changelog}
    DEPENDS ${_kvr_changelog}
    COMMENT "Compressing the Debian changelog")
  add_custom_target(kvrforms_changelog ALL DEPENDS ${_kvr_changelog}.gz)
  install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright ${_kvr_changelog}.gz
          DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/kvrforms)
  install(FILES ${CMAKE_SOURCE_DIR}/packaging/lintian-overrides
          DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME kvrforms)
endif()

include(CPack)
