# One warning set for every target of the project.
add_library(qs_warnings INTERFACE)
target_compile_options(qs_warnings INTERFACE
  $<$<COMPILE_LANGUAGE:CXX>:-Wall -Wextra -Wpedantic -Wshadow=compatible-local -Wnon-virtual-dtor -Wconversion -Wno-sign-conversion>)
# scripts/test.sh turns this on: a warning fails the test command as a finding of scripts/check-static.sh
# does. gcc's own warnings matter there: it reports an ambiguous else after an unbraced Google Test
# EXPECT, which the library's guard hides from clang and so from clang-tidy.
option(QS_WARNINGS_AS_ERRORS "Fail the build on any compiler warning" OFF)
if(QS_WARNINGS_AS_ERRORS)
  target_compile_options(qs_warnings INTERFACE $<$<COMPILE_LANGUAGE:CXX>:-Werror>)
endif()
