# Precompiled headers: most compile time of a clean build goes into parsing the
# same heavy headers (gtest, Qt, CLI11) again in every file.

# An object library that only builds a precompiled header for other targets to
# take with REUSE_FROM. It links `LINK` so its flags and defines are the ones
# of the targets reusing it (GCC rejects a header built with other ones).
function(cf_shared_pch target)
  cmake_parse_arguments(arg "" "" "LINK;HEADERS" ${ARGN})
  set(anchor ${CMAKE_CURRENT_BINARY_DIR}/${target}.cpp)
  file(CONFIGURE OUTPUT ${anchor} CONTENT "// Builds nothing but the precompiled header.\n")
  add_library(${target} OBJECT ${anchor})
  target_link_libraries(${target} PRIVATE ${arg_LINK})
  target_precompile_headers(${target} PRIVATE ${arg_HEADERS})
endfunction()
