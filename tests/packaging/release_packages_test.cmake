# Makes the packages with the README's command and checks what comes out: the .deb declares its
# dependencies and passes lintian without errors or warnings, and the portable tarball, unpacked
# in a scratch folder, has its named top folder, stands on its own and starts. Neither holds or
# needs DevIL.
# Run as: cmake -DBUILD_DIR=... -DSOURCE_DIR=... -DNAME=zizidi-<version>-linux-<arch> -DVERSION=... -P
include(${SOURCE_DIR}/packaging/portable_tree_check.cmake)

execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target package
                COMMAND_ERROR_IS_FATAL ANY)

file(GLOB debs ${BUILD_DIR}/zizidi_${VERSION}_*.deb)
list(LENGTH debs count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "Expected one .deb in ${BUILD_DIR}, found: ${debs}")
endif()
execute_process(COMMAND dpkg-deb --field ${debs} Depends OUTPUT_VARIABLE depends
                COMMAND_ERROR_IS_FATAL ANY)
foreach(library libglfw3 libglew libsdl2 libvorbisfile libc6)
  if(NOT depends MATCHES "${library}")
    message(FATAL_ERROR "The .deb's dependencies lack ${library}: ${depends}")
  endif()
endforeach()
# The show reads its pictures with our own image layer; DevIL is only for the tools and tests.
if(depends MATCHES "libdevil")
  message(FATAL_ERROR "The .deb depends on DevIL (a build configured with "
                      "ZIZIDI_OWN_IMAGE_LAYER=OFF?): ${depends}")
endif()
find_program(lintian lintian)
if(lintian)
  execute_process(COMMAND ${lintian} --fail-on error,warning ${debs} COMMAND_ERROR_IS_FATAL ANY)
else()
  message(STATUS "lintian is not installed; the .deb was not checked with it")
endif()

set(tarball ${BUILD_DIR}/${NAME}.tar.gz)
set(scratch ${BUILD_DIR}/release-packages-test)
file(REMOVE_RECURSE ${scratch})
file(MAKE_DIRECTORY ${scratch})
file(ARCHIVE_EXTRACT INPUT ${tarball} DESTINATION ${scratch})
file(GLOB top RELATIVE ${scratch} ${scratch}/*)
if(NOT top STREQUAL NAME)
  message(FATAL_ERROR "${tarball} should hold one folder, ${NAME}; it holds: ${top}")
endif()
zizidi_check_portable_tree(${scratch}/${NAME})
file(GLOB devilLibraries ${scratch}/${NAME}/lib/libIL*)
if(devilLibraries)
  message(FATAL_ERROR "The tarball carries DevIL: ${devilLibraries}")
endif()
# Started with an empty environment, from elsewhere, as a user would start it after unpacking.
execute_process(COMMAND env -i ${scratch}/${NAME}/bin/zizidi --version WORKING_DIRECTORY /
                OUTPUT_VARIABLE version COMMAND_ERROR_IS_FATAL ANY)
if(NOT version STREQUAL "zizidi ${VERSION}\n")
  message(FATAL_ERROR "The tarball's program says '${version}'")
endif()
file(REMOVE_RECURSE ${scratch})
