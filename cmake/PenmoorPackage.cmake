# The Debian package: `cpack -G DEB` in a build folder packs what `cmake --install` installs
# (both programs, the user guide, the desktop entry and the icons) under /usr, with the
# libraries it needs found by dpkg-shlibdeps.
set(CPACK_PACKAGE_NAME penmoor)
set(CPACK_PACKAGE_VENDOR "Harlenby")
set(CPACK_PACKAGE_CONTACT "Penmoor developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION
    "Penmoor lays out a styled, printable cash-flow plan with live totals and the carried-over cash position, by year, month or week, and saves it as a workbook that current spreadsheet programs open. It carries its own spreadsheet engine.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION office)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
if(PENMOOR_WITH_QT)
    # The windows need a platform plugin, which Debian packs apart from Qt's libraries.
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
endif()
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
include(CPack)
