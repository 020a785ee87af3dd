# Toolkit-free targets: the game core, the dictionary, the formats, the online
# protocol core and the server must never depend on Qt.
#
# qs_toolkit_free(<target>...) turns Qt's code generators off for the targets
# and adds each to a list; qs_check_toolkit_free() (called once, after every
# target exists) adds a test per target, unit.ToolkitFree.<target>, that fails
# when the target's link closure (its own libraries and, through them, theirs)
# holds a Qt library.

function(qs_toolkit_free)
  foreach(target IN LISTS ARGN)
    set_target_properties(${target} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
    set_property(GLOBAL APPEND PROPERTY QS_TOOLKIT_FREE_TARGETS ${target})
  endforeach()
endfunction()

# Everything `target` links, directly or through other targets, into `out`.
function(qs_link_closure target out)
  set(seen "")
  set(pending ${target})
  while(pending)
    list(POP_FRONT pending item)
    # $<LINK_ONLY:x> is how a static library passes on its private links.
    string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" item "${item}")
    if(item STREQUAL "" OR item IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${item})
    if(TARGET ${item})
      get_target_property(aliased ${item} ALIASED_TARGET)
      if(aliased)
        list(APPEND pending ${aliased})
      endif()
      get_target_property(type ${item} TYPE)
      set(properties INTERFACE_LINK_LIBRARIES)
      if(NOT type STREQUAL "INTERFACE_LIBRARY" AND NOT item MATCHES "::")
        list(APPEND properties LINK_LIBRARIES)
      endif()
      foreach(property IN LISTS properties)
        get_target_property(links ${item} ${property})
        if(links)
          list(APPEND pending ${links})
        endif()
      endforeach()
    endif()
  endwhile()
  list(REMOVE_ITEM seen ${target})
  set(${out} "${seen}" PARENT_SCOPE)
endfunction()

function(qs_check_toolkit_free)
  get_property(targets GLOBAL PROPERTY QS_TOOLKIT_FREE_TARGETS)
  foreach(target IN LISTS targets)
    qs_link_closure(${target} closure)
    add_test(NAME unit.ToolkitFree.${target}
      COMMAND ${CMAKE_COMMAND} "-DTARGET=${target}" "-DCLOSURE=${closure}"
        -P ${PROJECT_SOURCE_DIR}/cmake/QsCheckNoQt.cmake)
  endforeach()
  # The check itself: a closure that holds Qt must fail it.
  add_test(NAME unit.ToolkitFree.CheckRefusesQt
    COMMAND ${CMAKE_COMMAND} "-DTARGET=example" "-DCLOSURE=qs_durable;Qt6::Core"
      -P ${PROJECT_SOURCE_DIR}/cmake/QsCheckNoQt.cmake)
  set_tests_properties(unit.ToolkitFree.CheckRefusesQt PROPERTIES WILL_FAIL TRUE)
endfunction()
