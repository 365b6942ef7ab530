# Installation as a Linux desktop program and the Debian package (cpack -G DEB).
# Installs only the program and what the desktop needs to show it: the binary and its network
# module, the desktop entry, the icon in the hicolor theme, the AppStream metainfo, the README and
# the licences of the data.
# Tests, benchmarks and generators have no install rules and stay out of the package.

include(GNUInstallDirs)

# The reverse-DNS id names the desktop entry, the icon and the metainfo, and the program hands it
# to Qt so that window and entry match. The maker's web host is on .example, which AppStream does
# not accept in an id, so the id uses the maker's German domain name.
set(TAVRINO_APP_ID de.orbelk.Tavrino)
target_compile_definitions(tavrino PRIVATE TAVRINO_APP_ID="${TAVRINO_APP_ID}")

set(_packaging ${PROJECT_SOURCE_DIR}/packaging)
set(_program_icon ${PROJECT_SOURCE_DIR}/assets/icons/tavrino.svg)

# Bitmap icons rendered from the SVG at build time, so they never drift from it.
add_subdirectory(tools/iconrender)
set(TAVRINO_ICON_SIZES 48 128 256)
set(_icon_pngs)
foreach(_size IN LISTS TAVRINO_ICON_SIZES)
  set(_png ${CMAKE_BINARY_DIR}/icons/${_size}x${_size}/${TAVRINO_APP_ID}.png)
  add_custom_command(OUTPUT ${_png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${_size}x${_size}
    COMMAND tavrino_iconrender ${_program_icon} ${_size} ${_png}
    DEPENDS tavrino_iconrender ${_program_icon}
    COMMENT "Rendering the program icon at ${_size} px"
    VERBATIM)
  list(APPEND _icon_pngs ${_png})
  install(FILES ${_png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${_size}x${_size}/apps)
endforeach()
add_custom_target(tavrino_icons ALL DEPENDS ${_icon_pngs})

install(TARGETS tavrino RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS tavrino_network LIBRARY DESTINATION ${TAVRINO_NETWORK_MODULE_DIR})
install(FILES ${_packaging}/${TAVRINO_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${_program_icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${TAVRINO_APP_ID}.svg)
install(FILES ${_packaging}/${TAVRINO_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# Debian wants the licences as doc/<package>/copyright; it names the data sources and licences.
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${_packaging}/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tavrino)

# The Debian package. Dependencies on shared libraries come from dpkg-shlibdeps; the listed ones
# are what Qt loads at run time without linking it (the SQLite driver of the settings store, the
# German texts of Qt's dialogs) and the fonts the pictures and PDFs are laid out with.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tavrino)
set(CPACK_PACKAGE_VENDOR Orbelk)
set(CPACK_PACKAGE_CONTACT "Orbelk <info@orbelk.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Planning small photovoltaic plants on houses (German)")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://www.tavrino.example/")
set(CPACK_PACKAGE_INSTALL_DIRECTORY tavrino)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Orbelk <info@orbelk.example>")
# The long description; CPack puts the summary above it and formats the lines for dpkg.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"Tavrino is a German-language program for people who sell and plan small PV plants at the
customer's table: a 3D house with a paper cut-and-fold model, the module layout on the roof
with the plant power in kWp, yield and revenue under the German feed-in rules of 2010-2012, a
slide hand-out about self-consumption, and solar companies near a postal code on a map.

Tavrino plant kleine PV-Anlagen auf Hausdächern: 3D-Haus mit Papiermodell, Dachbelegung mit
Anlagenleistung, Ertragsrechnung nach dem EEG, Folien zum Eigenverbrauch und Solaradressen.")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite, qt6-translations-l10n, fonts-liberation2, fonts-dejavu-core")
# xdg-open shows the written PDFs and web pages. Without qt6-wayland the program runs through
# XWayland on a Wayland desktop, which works; the package only suggests it, as it brings Qt Quick.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS xdg-utils)
set(CPACK_DEBIAN_PACKAGE_SUGGESTS qt6-wayland)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)

if(TAVRINO_TESTS)
  add_subdirectory(tests/install)
endif()
