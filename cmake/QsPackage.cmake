# Debian packages through CPack: `cpack` in the build folder (after a build)
# makes quarnelsolo_<version>_<arch>.deb (the game and its tools) and
# quarnelsolo-server_<version>_<arch>.deb (the score server and its unit).

# Debian's own files for each package's doc folder: the copyright in the
# machine-readable form and a changelog (named as a native package's is: the
# version carries no Debian revision).
set(qs_deb_dir "${PROJECT_BINARY_DIR}/deb")
configure_file(packaging/debian/copyright.in "${qs_deb_dir}/copyright" @ONLY)
# Dated the release's day, not the build's, so that packages are
# reproducible; build-release.sh takes SOURCE_DATE_EPOCH from this entry.
# The plain copy is what dpkg-parsechangelog reads there.
file(WRITE "${qs_deb_dir}/changelog"
  "quarnelsolo (${PROJECT_VERSION}) stable; urgency=medium\n\n"
  "  * Release ${PROJECT_VERSION}.\n\n"
  " -- ${QS_PACKAGE_MAINTAINER}  ${QS_RELEASE_CHANGELOG_DATE}\n")
execute_process(COMMAND gzip -9nc "${qs_deb_dir}/changelog" OUTPUT_FILE "${qs_deb_dir}/changelog.gz"
  COMMAND_ERROR_IS_FATAL ANY)
foreach(component_dir IN ITEMS "game;${QS_GAME_DOCDIR}" "server;${QS_SERVER_DOCDIR}")
  list(GET component_dir 0 component)
  list(GET component_dir 1 dir)
  install(FILES "${qs_deb_dir}/copyright" "${qs_deb_dir}/changelog.gz"
    DESTINATION "${dir}" COMPONENT ${component})
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quarnelsolo)
set(CPACK_PACKAGE_VENDOR "The Quarnel Solo developers")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL game server)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${QS_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://${QS_MAKER_SITE}/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)

set(CPACK_DEBIAN_GAME_PACKAGE_NAME quarnelsolo)
set(CPACK_DEBIAN_GAME_PACKAGE_SECTION games)
# CPack indents the lines after the summary itself and writes an empty one as
# Debian's " ." paragraph mark.
set(CPACK_COMPONENT_GAME_DESCRIPTION "word game of letter tiles against the clock
Quarnel Solo is a single-player word game: take letter tiles from the tops of
twelve columns to spell words against a 25-second clock. It keeps a personal
tally and a local top ten, and can post scores to an online list.

This package holds the game and the command-line tools quarnelsolo-tally,
quarnelsolo-dict and quarnelsolo-race.")
# What nothing links but the game needs at run time: the X11 platform plugin,
# the GStreamer plug-ins that play its sounds through Qt Multimedia, and the
# fonts its windows are drawn with.
set(CPACK_DEBIAN_GAME_PACKAGE_DEPENDS
  "qt6-qpa-plugins, gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, fonts-liberation2")
# Qt's own translations put its dialogs' buttons in the player's language.
set(CPACK_DEBIAN_GAME_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")

set(CPACK_DEBIAN_SERVER_PACKAGE_NAME quarnelsolo-server)
set(CPACK_DEBIAN_SERVER_PACKAGE_SECTION net)
set(CPACK_COMPONENT_SERVER_DESCRIPTION "high-score server for the Quarnel Solo word game
Takes the scores Quarnel Solo games post, keeps them in SQLite or PostgreSQL
and serves the high-score list page. A sandboxed systemd unit runs it as a
dynamic system user with its data in /var/lib/quarnelsolo-server and its
access log, rotated weekly, in /var/log/quarnelsolo-server.")
# The maintainer scripts enable and start the unit through Debian's
# deb-systemd-helper and deb-systemd-invoke, stop it on removal and take its
# data and logs away on purge; the logrotate rule is a conffile.
set(qs_server_control "${PROJECT_SOURCE_DIR}/packaging/debian/server")
set(CPACK_DEBIAN_SERVER_PACKAGE_CONTROL_EXTRA
  "${qs_server_control}/postinst;${qs_server_control}/prerm;${qs_server_control}/postrm;${qs_server_control}/conffiles")
set(CPACK_DEBIAN_SERVER_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
