# The web build (Emscripten, through scripts/web_release.sh): the show's GL 1.x calls go through our
# own layer over WebGL 2, pictures through our own image layer, Ogg Vorbis through the libraries
# scripts/web_deps.sh builds, whose install prefixes ZIZIDI_WEB_DEPS lists. No tests, no generators.
set(BUILD_TESTING OFF CACHE BOOL "" FORCE)
set(ZIZIDI_OWN_IMAGE_LAYER ON CACHE BOOL "" FORCE)

# pkg-config sees only the libraries built for the web, and CMake finds them where they are.
list(APPEND CMAKE_FIND_ROOT_PATH ${ZIZIDI_WEB_DEPS})
set(pkgConfigDirs "")
foreach(prefix IN LISTS ZIZIDI_WEB_DEPS)
  list(APPEND pkgConfigDirs ${prefix}/lib/pkgconfig)
endforeach()
string(REPLACE ";" ":" pkgConfigDirs "${pkgConfigDirs}")
set(ENV{PKG_CONFIG_LIBDIR} "${pkgConfigDirs}")
set(ENV{PKG_CONFIG_PATH} "")
find_package(PkgConfig REQUIRED)
pkg_check_modules(VORBISFILE REQUIRED IMPORTED_TARGET vorbisfile)

# stb_image from the machine's libstb-dev, alone in a folder: the machine's own include folder
# must never reach the WebAssembly compiler.
find_file(hostStbImage stb_image.h PATHS /usr/include/stb NO_CMAKE_FIND_ROOT_PATH REQUIRED)
file(COPY ${hostStbImage} DESTINATION ${CMAKE_BINARY_DIR}/stb/stb)
set(STB_IMAGE_INCLUDE_DIR ${CMAKE_BINARY_DIR}/stb CACHE PATH "" FORCE)

# The GL, GLU and GLEW names the show's targets link stand for the layer here.
foreach(glTarget OpenGL::GL OpenGL::GLU PkgConfig::GLEW)
  add_library(${glTarget} INTERFACE IMPORTED GLOBAL)
  set_target_properties(${glTarget} PROPERTIES INTERFACE_LINK_LIBRARIES zizidi_fixedgl)
endforeach()
