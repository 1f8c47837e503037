# Read by CPack before it makes each package: stops at once, saying what to install, when a tool
# the package needs is missing, rather than making a package that is wrong. Every package takes
# its time from the sources and its files' modes and times from the release.
include(${CMAKE_CURRENT_LIST_DIR}/source_date_epoch.cmake)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/staged_tree_metadata.cmake)

if(CPACK_GENERATOR STREQUAL "DEB")
  # Without them CPack would make a .deb that declares no dependencies at all.
  foreach(tool file dpkg-shlibdeps)
    find_program(tool_${tool} ${tool})
    if(NOT tool_${tool})
      message(FATAL_ERROR "The .deb's dependencies are worked out by '${tool}', which is not "
                          "installed. Install it first (as root): apt-get install file dpkg-dev")
    endif()
  endforeach()
endif()

if(CPACK_GENERATOR STREQUAL "TGZ")
  # The portable tarball holds its own build of the program (see portable.cmake), made here;
  # only what it installs is built, so CPack's install must not build everything first.
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${CPACK_ZIZIDI_SOURCE_DIR}
                          -B ${CPACK_ZIZIDI_PORTABLE_BUILD} -DZIZIDI_PORTABLE=ON
                          -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON
                          ${CPACK_ZIZIDI_PORTABLE_SETTINGS}
                  COMMAND_ERROR_IS_FATAL ANY)
  cmake_host_system_information(RESULT cores QUERY NUMBER_OF_LOGICAL_CORES)
  message(STATUS "Building the portable tarball's program in ${CPACK_ZIZIDI_PORTABLE_BUILD}")
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${CPACK_ZIZIDI_PORTABLE_BUILD} --parallel ${cores}
                          --target zizidi zizidi_compressed_texts zizidi_release_text_linux
                  COMMAND_ERROR_IS_FATAL ANY)
  set(CPACK_INSTALL_CMAKE_PROJECTS "${CPACK_ZIZIDI_PORTABLE_BUILD};zizidi;ALL;/")
  set(CPACK_PACKAGE_FILE_NAME ${CPACK_ZIZIDI_PORTABLE_NAME})
  list(APPEND CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/portable_staged_check.cmake)
endif()
