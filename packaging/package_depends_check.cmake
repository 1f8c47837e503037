# Run by CPack after it made the packages: a .deb that declares no dependencies would install and
# then fail to start, so it is deleted and packaging fails.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  if(package MATCHES "\\.deb$")
    execute_process(COMMAND dpkg-deb --field ${package} Depends
                    OUTPUT_VARIABLE depends OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(depends STREQUAL "")
      file(REMOVE ${package})
      message(FATAL_ERROR "${package} declares no dependencies; it was deleted. "
                          "dpkg-shlibdeps (package dpkg-dev) works them out from the program.")
    endif()
    message(STATUS "${package} depends on: ${depends}")
  endif()
endforeach()
