# Run at install time (install(SCRIPT)): writes the server's systemd unit with
# ExecStart naming the program where this install puts it. The prefix is only
# known now: a package build installs under another one than the configure.
# Expects qs_unit_source, qs_unit_dir and qs_sbindir from install(CODE).
file(READ "${qs_unit_source}" unit)
string(REGEX REPLACE "ExecStart=[^\n]*" "ExecStart=${CMAKE_INSTALL_PREFIX}/${qs_sbindir}/quarnelsolo-server"
  unit "${unit}")
set(target "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${qs_unit_dir}/quarnelsolo-server.service")
message(STATUS "Installing: ${target}")
file(WRITE "${target}" "${unit}")
