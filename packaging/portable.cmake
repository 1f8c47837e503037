# The program as the portable tarball carries it: it finds its libraries in the tarball's lib/
# through a run path relative to itself, and the install copies into lib/ every library it needs
# but those in portable_system_libraries.txt.
set_target_properties(${ZIZIDI_RELEASE_PROGRAM} PROPERTIES
  INSTALL_RPATH "$ORIGIN/../${CMAKE_INSTALL_LIBDIR}")
# RUNPATH, not the older RPATH, so that LD_LIBRARY_PATH can still stand in for lib/.
target_link_options(${ZIZIDI_RELEASE_PROGRAM} PRIVATE -Wl,--enable-new-dtags)

find_program(ZIZIDI_PATCHELF patchelf REQUIRED)
install(CODE "set(program \"$<TARGET_FILE:${ZIZIDI_RELEASE_PROGRAM}>\")
              set(libraryDir \"${CMAKE_INSTALL_LIBDIR}\")
              set(licenseDir \"${CMAKE_INSTALL_DOCDIR}/third-party\")
              set(patchelf \"${ZIZIDI_PATCHELF}\")
              set(systemLibrariesFile \"${CMAKE_CURRENT_SOURCE_DIR}/portable_system_libraries.txt\")"
        COMPONENT show)
install(SCRIPT bundle_libraries.cmake COMPONENT show)
