# Run by the portable build's install: copies into lib/ every library the program needs, directly
# or through another, except the system's (portable_system_libraries.txt), makes each find the
# others beside itself (GLU's GL functions taken from libGL.so.1, see below), and installs each
# one's copyright file from its Debian package.
# Set by the install rule: program, libraryDir, licenseDir, patchelf, systemLibrariesFile.
file(STRINGS ${systemLibrariesFile} systemLibraries REGEX "^[^#]")
set(systemPatterns "")
foreach(library IN LISTS systemLibraries)
  string(REGEX REPLACE "([.+])" "\\\\\\1" pattern "${library}")
  list(APPEND systemPatterns "^${pattern}$")
endforeach()

# GLU is linked with libglvnd's libOpenGL.so.0, a package of its own (libopengl0) that many
# systems with libGL.so.1 lack. libGL.so.1 exports every GL function GLU calls, through the same
# dispatch, so the bundled GLU takes them from there, as the program and GLEW do.
set(glOnlyInLibOpenGL libOpenGL.so.0)
set(glEverywhere libGL.so.1)

file(GET_RUNTIME_DEPENDENCIES EXECUTABLES ${program}
     RESOLVED_DEPENDENCIES_VAR libraries UNRESOLVED_DEPENDENCIES_VAR unresolved
     PRE_EXCLUDE_REGEXES ${systemPatterns} "^libOpenGL\\.so\\.0$")
if(unresolved)
  message(FATAL_ERROR "The program needs libraries that are not installed here: ${unresolved}")
endif()

# The Debian package a library file belongs to; with merged /usr either spelling may be the one
# dpkg knows.
function(owning_package file out)
  string(REGEX REPLACE "^/usr/" "/" other "${file}")
  if(other STREQUAL file)
    set(other "/usr${file}")
  endif()
  foreach(path ${file} ${other})
    execute_process(COMMAND dpkg-query --search ${path} OUTPUT_VARIABLE owner
                    RESULT_VARIABLE failed ERROR_QUIET)
    if(NOT failed)
      string(REGEX REPLACE "[:,].*" "" owner "${owner}")
      set(${out} ${owner} PARENT_SCOPE)
      return()
    endif()
  endforeach()
  message(FATAL_ERROR "No Debian package holds ${file}, so its licence is not known")
endfunction()

set(libraryPath "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${libraryDir}")
string(CONCAT inventory "# The libraries in ${libraryDir}/, each from the Debian package of this name and version,\n"
              "# whose source is in Debian's archive (snapshot.debian.org keeps every version).\n"
              "# Each package's copyright file is beside this list, named after the package.\n")
list(SORT libraries)
foreach(library IN LISTS libraries)
  get_filename_component(soname ${library} NAME)
  file(REAL_PATH ${library} realFile)
  file(INSTALL DESTINATION ${CMAKE_INSTALL_PREFIX}/${libraryDir} TYPE FILE
       FILES ${realFile} RENAME ${soname})
  execute_process(COMMAND ${patchelf} --set-rpath "$ORIGIN" ${libraryPath}/${soname}
                  COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND ${patchelf} --print-needed ${libraryPath}/${soname}
                  OUTPUT_VARIABLE needs COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX MATCHALL "[^\n]+" needs "${needs}")
  list(FIND needs ${glOnlyInLibOpenGL} glNeed)
  if(glNeed GREATER -1)
    execute_process(COMMAND ${patchelf} --replace-needed ${glOnlyInLibOpenGL} ${glEverywhere}
                            ${libraryPath}/${soname}
                    COMMAND_ERROR_IS_FATAL ANY)
  endif()

  owning_package(${realFile} package)
  execute_process(COMMAND dpkg-query --show --showformat=\${Version} ${package}
                  OUTPUT_VARIABLE version COMMAND_ERROR_IS_FATAL ANY)
  string(APPEND inventory "${soname} ${package} ${version}\n")
  file(INSTALL DESTINATION ${CMAKE_INSTALL_PREFIX}/${licenseDir} TYPE FILE
       FILES /usr/share/doc/${package}/copyright RENAME ${package}.copyright)
endforeach()
file(WRITE "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${licenseDir}/libraries.txt" "${inventory}")
