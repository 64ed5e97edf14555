# Installation beside the two programs, and the Debian package (cpack -G DEB).
#   bin/varkan, bin/varkan-calc
#   share/applications/varkan.desktop, share/icons/hicolor/<N>x<N>/apps/varkan.png
#   share/varkan/help/<language>/ (the bundled help pages)
#   share/doc/varkan/copyright, share/doc/varkan/changelog.gz
#   share/man/man1/varkan.1.gz, share/man/man1/varkan-calc.1.gz
include(GNUInstallDirs)
set(VARKAN_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/varkan)

install(FILES data/varkan.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(DIRECTORY ${CMAKE_BINARY_DIR}/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(DIRECTORY data/help/ DESTINATION ${CMAKE_INSTALL_DATADIR}/varkan/help OPTIONAL)
install(FILES packaging/copyright DESTINATION ${VARKAN_DOC_DIR})

# Debian keeps change logs and manual pages compressed, without a time stamp in the gzip
# header: each file of packaging/ named here becomes build/packaging/<name>.gz.
function(varkan_gzip_install name destination)
  set(out ${CMAKE_BINARY_DIR}/packaging/${name}.gz)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packaging
    COMMAND sh -c "gzip -9n < '${CMAKE_SOURCE_DIR}/packaging/${name}' > '${out}'"
    DEPENDS ${CMAKE_SOURCE_DIR}/packaging/${name}
    VERBATIM)
  string(REPLACE "." "_" target varkan_gzip_${name})
  add_custom_target(${target} ALL DEPENDS ${out})
  install(FILES ${out} DESTINATION ${destination})
endfunction()
varkan_gzip_install(changelog ${VARKAN_DOC_DIR})
varkan_gzip_install(varkan.1 ${CMAKE_INSTALL_MANDIR}/man1)
varkan_gzip_install(varkan-calc.1 ${CMAKE_INSTALL_MANDIR}/man1)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME varkan)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Varkan Engineering Rivurov")
set(CPACK_PACKAGE_CONTACT "Varkan Engineering Rivurov <contact@rivurov.example.org>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "building-services engineering calculators")
set(CPACK_PACKAGE_DESCRIPTION
  "Desktop tool box for designers of HVAC, sanitary, gas, pump and piping
systems: duct design, domestic water pipe sizing, pumps and tanks, hot
water tanks, whirlpool tubs, gutters and storm drains, natural gas pipes,
pipeline head loss with fittings, pump head and NPSH, and an expression
evaluator (also as the command-line calculator varkan-calc). Results go
into HTML and PDF reports. Persian, English and French interface.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The shared libraries the programs link are found by dpkg-shlibdeps; what they load at
# run time is named here: Qt's platform plugins, fonts with Arabic-script glyphs for
# Persian, and a General MIDI soundfont for the About box's tune.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-noto-core | fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "timgm6mb-soundfont | fluid-soundfont-gm")
include(CPack)
