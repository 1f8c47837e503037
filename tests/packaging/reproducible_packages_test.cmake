# Builds the packages a second time from the same sources, in another folder, later and under
# another umask, as someone rebuilding a release would with the README's commands, and checks
# that the .deb and the portable tarball come out byte for byte as those the package test made in
# the main build. The tests are left out of the second build: they are not in the packages.
# Run as: cmake -DBUILD_DIR=... -DSOURCE_DIR=... -DNAME=zizidi-<version>-linux-<arch> -DVERSION=...
#               -DBUILD_TYPE=... -DLAUNCHER=... -P
set(rebuild ${BUILD_DIR}/rebuild)
file(REMOVE_RECURSE ${rebuild})
execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${rebuild} -DCMAKE_BUILD_TYPE=${BUILD_TYPE}
                        -DBUILD_TESTING=OFF -DCMAKE_CXX_COMPILER_LAUNCHER=${LAUNCHER}
                        -DCMAKE_C_COMPILER_LAUNCHER=${LAUNCHER}
                OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
cmake_host_system_information(RESULT cores QUERY NUMBER_OF_LOGICAL_CORES)
execute_process(COMMAND sh -c "umask 077 && exec \"$0\" --build \"$1\" --parallel $2 --target package"
                        ${CMAKE_COMMAND} ${rebuild} ${cores}
                OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)

file(GLOB debs RELATIVE ${BUILD_DIR} ${BUILD_DIR}/zizidi_${VERSION}_*.deb)
foreach(package ${debs} ${NAME}.tar.gz)
  file(SHA256 ${BUILD_DIR}/${package} first)
  file(SHA256 ${rebuild}/${package} second)
  if(NOT first STREQUAL second)
    message(FATAL_ERROR "${package} differs when built again from the same sources: ${first} in "
                        "${BUILD_DIR}, ${second} in ${rebuild}")
  endif()
  message(STATUS "${package}: the same bytes built twice, SHA-256 ${first}")
endforeach()
file(REMOVE_RECURSE ${rebuild})
