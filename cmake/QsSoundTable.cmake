# The sound table: resources/sounds/sounds.txt names the game's sounds, one a
# line. Read here once for both of its readers:
#   - C++: QS_SOUND_LIST_DIR holds SoundList.inc, one QS_SOUND(<name>) a line,
#     from which src/game/seams/Sound.h makes the Sound enum and its names;
#   - the sound library: QS_SOUND_WAVES, the files resources/sounds/<name>.wav
#     it builds in.
# A name without its wave file stops the configuration here rather than leave
# a sound that only beeps.

set(qs_sound_folder "${PROJECT_SOURCE_DIR}/resources/sounds")
set(qs_sound_list "${qs_sound_folder}/sounds.txt")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${qs_sound_list}")

file(STRINGS "${qs_sound_list}" qs_sound_lines)
set(qs_sound_names "")
set(QS_SOUND_WAVES "")
set(qs_sound_rows "")
foreach(line IN LISTS qs_sound_lines)
  string(STRIP "${line}" name)
  if(name STREQUAL "" OR name MATCHES "^#")
    continue()
  endif()
  # Each name is an enumerator as well as a file name.
  if(NOT name MATCHES "^[a-z][a-z0-9]*$")
    message(FATAL_ERROR "${qs_sound_list}: \"${name}\" is no sound name (lower-case letters and digits, a letter first)")
  endif()
  if(name IN_LIST qs_sound_names)
    message(FATAL_ERROR "${qs_sound_list}: the sound \"${name}\" is listed twice")
  endif()
  set(wave "${qs_sound_folder}/${name}.wav")
  if(NOT EXISTS "${wave}")
    message(FATAL_ERROR "${qs_sound_list}: the sound \"${name}\" has no resource ${wave}")
  endif()
  list(APPEND qs_sound_names "${name}")
  list(APPEND QS_SOUND_WAVES "${wave}")
  string(APPEND qs_sound_rows "QS_SOUND(${name})\n")
endforeach()
if(NOT qs_sound_names)
  message(FATAL_ERROR "${qs_sound_list}: no sounds listed")
endif()

set(QS_SOUND_LIST_DIR "${PROJECT_BINARY_DIR}/generated/sounds")
# Written only when the list changes, so that an unchanged list rebuilds nothing.
file(CONFIGURE OUTPUT "${QS_SOUND_LIST_DIR}/SoundList.inc"
  @ONLY CONTENT "// Made by the build from resources/sounds/sounds.txt; edit that, not this file.\n${qs_sound_rows}")
