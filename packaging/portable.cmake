# The program as the portable tarball carries it: it finds its libraries in the tarball's lib/
# through a run path relative to itself and carries the C++ library inside itself; the install
# copies into lib/ every library it needs but those in portable_system_libraries.txt.
set_target_properties(${ZIZIDI_RELEASE_PROGRAM} PROPERTIES
  INSTALL_RPATH "$ORIGIN/../${CMAKE_INSTALL_LIBDIR}")
# A newer system's libstdc++ would do, but an older one may lack the versions this compiler asks for.
target_link_options(${ZIZIDI_RELEASE_PROGRAM} PRIVATE -static-libstdc++ -Wl,--enable-new-dtags)

find_program(ZIZIDI_PATCHELF patchelf REQUIRED)
install(CODE "set(program \"$<TARGET_FILE:${ZIZIDI_RELEASE_PROGRAM}>\")
              set(libraryDir \"${CMAKE_INSTALL_LIBDIR}\")
              set(licenseDir \"${CMAKE_INSTALL_DOCDIR}/third-party\")
              set(patchelf \"${ZIZIDI_PATCHELF}\")
              set(systemLibrariesFile \"${CMAKE_CURRENT_SOURCE_DIR}/portable_system_libraries.txt\")"
        COMPONENT show)
install(SCRIPT bundle_libraries.cmake COMPONENT show)
