# Install rules: the game and its tools (component "game"), the score server
# (component "server"), and the desktop integration files, all named after
# QS_APP_ID so that the menu entry, the AppStream data, the icon and the
# running game agree.

set(qs_desktop_dir "${PROJECT_BINARY_DIR}/desktop")
configure_file(resources/desktop/quarnelsolo.desktop.in "${qs_desktop_dir}/${QS_APP_ID}.desktop" @ONLY)
configure_file(resources/desktop/quarnelsolo.metainfo.xml.in "${qs_desktop_dir}/${QS_APP_ID}.metainfo.xml" @ONLY)

# Debian wants the licence texts under /usr/share/doc/<package>.
set(QS_GAME_DOCDIR "${CMAKE_INSTALL_DATAROOTDIR}/doc/quarnelsolo")
set(QS_SERVER_DOCDIR "${CMAKE_INSTALL_DATAROOTDIR}/doc/quarnelsolo-server")

# The game goes where Debian keeps games (QS_GAME_BINDIR), and its tools with
# it: they work on its files and belong to its package, which Debian files
# under games. Its sound and network modules are libraries, read and mapped
# but never run on their own, so they are not executable and live in a
# library folder.
install(TARGETS quarnelsolo quarnelsolo-tally quarnelsolo-dict quarnelsolo-race
  RUNTIME DESTINATION "${QS_GAME_BINDIR}" COMPONENT game)
install(TARGETS qs_sound_module qs_network_module
  LIBRARY DESTINATION "${QS_GAME_MODULEDIR}" COMPONENT game
  PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
install(FILES "${qs_desktop_dir}/${QS_APP_ID}.desktop"
  DESTINATION "${CMAKE_INSTALL_DATAROOTDIR}/applications" COMPONENT game)
install(FILES "${qs_desktop_dir}/${QS_APP_ID}.metainfo.xml"
  DESTINATION "${CMAKE_INSTALL_DATAROOTDIR}/metainfo" COMPONENT game)
install(FILES resources/icons/quarnelsolo.svg
  DESTINATION "${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/scalable/apps"
  RENAME "${QS_APP_ID}.svg" COMPONENT game)
foreach(size IN ITEMS 16 22 24 32 48 64 128 256)
  install(FILES "resources/icons/quarnelsolo-${size}.png"
    DESTINATION "${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/${size}x${size}/apps"
    RENAME "${QS_APP_ID}.png" COMPONENT game)
endforeach()
# The licence texts as files of their own for a hand install; a package
# carries them in its copyright file instead, so the "licences" component is
# left out of the packages (QsPackage.cmake).
install(FILES LICENSE resources/words/LICENSE-word-list.txt
  DESTINATION "${QS_GAME_DOCDIR}" COMPONENT licences)

install(TARGETS quarnelsolo-server
  RUNTIME DESTINATION "${CMAKE_INSTALL_SBINDIR}" COMPONENT server)
set(QS_SYSTEMD_UNITDIR "lib/systemd/system" CACHE STRING "Folder of the server's systemd unit, under the prefix")
install(CODE "set(qs_unit_source \"${PROJECT_SOURCE_DIR}/src/server/quarnelsolo-server.service\")
set(qs_unit_dir \"${QS_SYSTEMD_UNITDIR}\")
set(qs_sbindir \"${CMAKE_INSTALL_SBINDIR}\")" COMPONENT server)
install(SCRIPT cmake/QsInstallUnit.cmake COMPONENT server)
install(FILES LICENSE DESTINATION "${QS_SERVER_DOCDIR}" COMPONENT licences)
# The access log's rotation. logrotate reads only /etc/logrotate.d: a package
# (prefix /usr) puts the rule there, another prefix under <prefix>/etc, from
# where it can be copied, so that a test's install never writes to /etc.
install(CODE "if(CMAKE_INSTALL_PREFIX STREQUAL \"/usr\")
  set(qs_etc /etc)
else()
  set(qs_etc \"\${CMAKE_INSTALL_PREFIX}/etc\")
endif()
file(INSTALL \"${PROJECT_SOURCE_DIR}/packaging/logrotate/quarnelsolo-server\"
  DESTINATION \"\${qs_etc}/logrotate.d\")" COMPONENT server)
# The example for several servers behind a balancer.
install(FILES packaging/haproxy/quarnelsolo-server.cfg
  DESTINATION "${QS_SERVER_DOCDIR}" RENAME haproxy.cfg COMPONENT server)

# What lintian is told to leave alone, each with its reason in the file.
foreach(component_package IN ITEMS "game;quarnelsolo" "server;quarnelsolo-server")
  list(GET component_package 0 component)
  list(GET component_package 1 package)
  install(FILES "packaging/debian/${package}.lintian-overrides"
    DESTINATION "${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides" RENAME "${package}" COMPONENT ${component})
endforeach()
# A stripping install (cpack, `cmake --install --strip`) also drops the
# compiler's notes, as Debian's own packaging does; the build id stays.
foreach(component IN ITEMS game server)
  install(CODE "set(qs_stripped_programs \"${QS_GAME_BINDIR}/quarnelsolo;${QS_GAME_BINDIR}/quarnelsolo-tally;\
${QS_GAME_BINDIR}/quarnelsolo-dict;${QS_GAME_BINDIR}/quarnelsolo-race;${CMAKE_INSTALL_SBINDIR}/quarnelsolo-server;\
${QS_GAME_MODULEDIR}/quarnelsolo-sound.so;${QS_GAME_MODULEDIR}/quarnelsolo-network.so\")
set(qs_objcopy \"${CMAKE_OBJCOPY}\")" COMPONENT ${component})
  install(SCRIPT cmake/QsInstallStrip.cmake COMPONENT ${component})
endforeach()

include(cmake/QsManPages.cmake)
include(cmake/QsPackage.cmake)
