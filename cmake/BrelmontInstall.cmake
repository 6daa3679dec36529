# Installation as a desktop program, and the Debian package built from it by CPack.
#   cmake --install build --prefix P      installs into P
#   cd build && cpack -G DEB              builds brelmont_<version>_<arch>.deb
include(GNUInstallDirs)

set(BRELMONT_APP_ID org.brelmont.Brelmont)
set(desktop_dir ${CMAKE_CURRENT_SOURCE_DIR}/data/desktop)

install(TARGETS brelmont RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# Seeds of the user's data folder at a start from the desktop menu.
install(DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/data/sidefiles/
        DESTINATION ${CMAKE_INSTALL_DATADIR}/brelmont/sidefiles)
install(FILES ${desktop_dir}/${BRELMONT_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${desktop_dir}/${BRELMONT_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${desktop_dir}/${BRELMONT_APP_ID}.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(FILES ${desktop_dir}/${BRELMONT_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# Bitmap icons for desktops that do not draw SVG, rendered from the one SVG at build time.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(icon_pngs)
foreach(size 48 128 256)
  set(png ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}x${size}/${BRELMONT_APP_ID}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}x${size}
    COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${desktop_dir}/${BRELMONT_APP_ID}.svg
    DEPENDS ${desktop_dir}/${BRELMONT_APP_ID}.svg
    COMMENT "Rendering the ${size}x${size} icon")
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  list(APPEND icon_pngs ${png})
endforeach()
add_custom_target(brelmont_icons ALL DEPENDS ${icon_pngs})

# The package's documents and the manual page, compressed as Debian wants them: gzip -9 -n
# (no name and no time stamp inside, so two builds give the same bytes).
find_program(GZIP_PROGRAM gzip REQUIRED)
set(packaging_dir ${CMAKE_CURRENT_BINARY_DIR}/packaging)
set(packaging_files)
foreach(pair "data/debian/changelog|changelog.Debian" "data/man/brelmont.1|brelmont.1")
  string(REPLACE "|" ";" pair "${pair}")
  list(GET pair 0 source)
  list(GET pair 1 name)
  add_custom_command(OUTPUT ${packaging_dir}/${name}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${packaging_dir}
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/${source} ${packaging_dir}/${name}
    COMMAND ${GZIP_PROGRAM} -9nf ${packaging_dir}/${name}
    DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${source}
    COMMENT "Compressing ${name}")
  list(APPEND packaging_files ${packaging_dir}/${name}.gz)
endforeach()
add_custom_target(brelmont_packaging ALL DEPENDS ${packaging_files})
set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/brelmont)
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/data/debian/copyright ${packaging_dir}/changelog.Debian.gz
        DESTINATION ${doc_dir})
install(FILES ${packaging_dir}/brelmont.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/data/debian/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME brelmont)

set(CPACK_PACKAGE_NAME brelmont)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
# The first packaging of this upstream version: 1.0-1 (its changelog is changelog.Debian.gz).
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_PACKAGE_VENDOR "Brelmont developers")
set(CPACK_PACKAGE_CONTACT "Brelmont developers <developers@brelmont.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "editor for SCASM scenery-assembler source")
# Lines of at most 80 characters, as Debian's tools show them.
set(CPACK_PACKAGE_DESCRIPTION
  "Brelmont edits SCASM scenery-assembler source, the plain-text programs\n\
that describe the 3D objects of flight-simulator scenery. Its generator\n\
dialogs build exact SCASM text from a few parameters and write it at the\n\
caret.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION editors)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Library dependencies come from the program itself (dpkg-shlibdeps); what it only loads at
# run time is named here: the database driver of the help viewer and the desktop platform.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation2")
include(CPack)

if(BRELMONT_TESTS)
  add_test(NAME install_desktop_test
           COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/tests/install/install_test.sh ${CMAKE_BINARY_DIR})
  add_test(NAME install_deb_test
           COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/tests/install/deb_test.sh ${CMAKE_BINARY_DIR})
  set_tests_properties(install_desktop_test install_deb_test PROPERTIES
    LABELS "install" TIMEOUT 300
    ENVIRONMENT "XDG_RUNTIME_DIR=${CMAKE_BINARY_DIR}/xdg-runtime")
endif()
