# The system install the Debian package holds: the programs on the path, their shipped files
# in share/ferrolin (where the programs, finding no settings file beside them, look), the
# desktop entry, the AppStream file, the icons, the gzipped manual pages and the copyright.
# The portable folder's rules put a settings file beside the program, which would make the
# installed copy portable: they are not used here.
include(GNUInstallDirs)
set(FERROLIN_DIST ${PROJECT_SOURCE_DIR}/dist)
set(FERROLIN_ID org.ferrolin.Ferrolin)

install(TARGETS ferrolin ferrolin-table RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${FERROLIN_DIST}/FERROLIN.TXT ${FERROLIN_DIST}/FERROLIN-EN10220.TXT
        ${FERROLIN_DIST}/FERROLIN.INI ${PROJECT_SOURCE_DIR}/tools/pipe-schedules.tsv
        ${PROJECT_SOURCE_DIR}/tools/en10220-series1.tsv
        DESTINATION ${CMAKE_INSTALL_DATADIR}/ferrolin)
install(PROGRAMS ${PROJECT_SOURCE_DIR}/tools/make_pipe_data.py
        DESTINATION ${CMAKE_INSTALL_DATADIR}/ferrolin)
install(FILES ${FERROLIN_DIST}/${FERROLIN_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${FERROLIN_DIST}/${FERROLIN_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${FERROLIN_DIST}/icons/48x48/${FERROLIN_ID}.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/48x48/apps)
install(FILES ${FERROLIN_DIST}/icons/${FERROLIN_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The manual pages and the changelog gzipped as Debian keeps them: the best compression,
# and no name or time in the header, so that a build gives the same bytes.
set(FERROLIN_GZIPPED ${PROJECT_BINARY_DIR}/gzipped)
set(FERROLIN_TO_GZIP ${PROJECT_SOURCE_DIR}/app/ferrolin.1 ${PROJECT_SOURCE_DIR}/table/ferrolin-table.1
    ${FERROLIN_DIST}/debian/changelog)
set(FERROLIN_GZIPPED_FILES)
foreach(source IN LISTS FERROLIN_TO_GZIP)
    get_filename_component(name ${source} NAME)
    set(target ${FERROLIN_GZIPPED}/${name}.gz)
    add_custom_command(OUTPUT ${target}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${FERROLIN_GZIPPED}
        COMMAND sh -c "gzip -9n -c \"$1\" > \"$2\"" sh ${source} ${target}
        DEPENDS ${source} VERBATIM)
    list(APPEND FERROLIN_GZIPPED_FILES ${target})
endforeach()
add_custom_target(ferrolin_gzipped ALL DEPENDS ${FERROLIN_GZIPPED_FILES})
install(FILES ${FERROLIN_GZIPPED}/ferrolin.1.gz ${FERROLIN_GZIPPED}/ferrolin-table.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${FERROLIN_GZIPPED}/changelog.gz ${FERROLIN_DIST}/debian/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/ferrolin)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ferrolin)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # ferrolin_<version>_amd64.deb
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Ferrolin developers <developers@ferrolin.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The face the window and the printed pages are laid out in, and the data tool's Python.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, python3")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "section properties and design checks of steel pipe")
set(CPACK_PACKAGE_DESCRIPTION
    "Ferrolin shows a table of steel pipe sizes and computes the section
properties of a wall with a click: inside diameter, mass per metre, areas,
section modulus, moment of inertia and radius of gyration, for carbon or
stainless steel, on screen and on a one-page report. Its design window
checks every wall of the table against a design pressure (ASME B31.3,
EN 13480-3 or Barlow), a support spacing and a liquid's or a gas's flow,
and prints a calculation sheet. ferrolin-table writes the whole table as
CSV or TSV.")
include(CPack)
