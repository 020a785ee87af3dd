# cmake -DTARGET=<name> -DCLOSURE=<list> -P QsCheckNoQt.cmake
# Fails when the link closure of a toolkit-free target names a Qt library,
# whether as a target (Qt6::Core) or as a file or flag (libQt6Core.so, -lQt6Core).
set(found "")
foreach(item IN LISTS CLOSURE)
  if(item MATCHES "(^|::|/|-l|lib)Qt[0-9]*([A-Z:]|$)")
    list(APPEND found "${item}")
  endif()
endforeach()
if(found)
  message(FATAL_ERROR "${TARGET} is toolkit-free but links Qt: ${found}")
endif()
list(LENGTH CLOSURE count)
message(STATUS "${TARGET}: ${count} libraries in its link closure, none of them Qt")
