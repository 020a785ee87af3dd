# One warning set for every target of the project.
add_library(qs_warnings INTERFACE)
target_compile_options(qs_warnings INTERFACE
  $<$<COMPILE_LANGUAGE:CXX>:-Wall -Wextra -Wpedantic -Wshadow=compatible-local -Wnon-virtual-dtor -Wconversion -Wno-sign-conversion>)
