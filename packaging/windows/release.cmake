# The Windows release (cmake --build build-win64 --target package): zizidi-<version>-win64.zip with
# zizidi.exe and its console face zizidi.com, its data, the release text rendered for Windows, a
# README with Windows line endings, and the licences of everything inside the programs. Everything
# lies in one folder, so it runs wherever it is unpacked.

install(TARGETS zizidi zizidi_console RUNTIME DESTINATION .)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/ DESTINATION data)
zizidi_release_text(windows)
zizidi_release_text_path(windows windowsReleaseText)
install(FILES ${windowsReleaseText} DESTINATION .)

# windows_text(source name destination): installs a text file with CRLF line endings, for Notepad
# on older Windows and for anyone who opens it with a Windows tool.
function(windows_text source name destination)
  file(READ ${source} text)
  string(REPLACE "\r\n" "\n" text "${text}")
  string(REPLACE "\n" "\r\n" text "${text}")
  file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/windows/${destination}/${name} "${text}")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/windows/${destination}/${name} DESTINATION ${destination})
endfunction()

windows_text(${CMAKE_CURRENT_SOURCE_DIR}/windows/README.txt README.txt .)
if(EXISTS ${PROJECT_SOURCE_DIR}/LICENSE)
  windows_text(${PROJECT_SOURCE_DIR}/LICENSE LICENSE.txt .)
endif()
# The libraries built into zizidi.exe: each cross-built one keeps its licence beside it; the
# MinGW-w64 runtime (its start-up code and winpthreads) has Debian's statement of its licences.
# (SDL2 installs its own copy too: one of each.)
set(librariesWithLicence "")
foreach(prefix IN LISTS ZIZIDI_WIN64_DEPS)
  file(GLOB licences ${prefix}/share/licenses/*/*)
  foreach(licence IN LISTS licences)
    get_filename_component(libraryDir ${licence} DIRECTORY)
    get_filename_component(library ${libraryDir} NAME)
    string(TOLOWER ${library} libraryKey)
    if(NOT libraryKey IN_LIST librariesWithLicence)
      list(APPEND librariesWithLicence ${libraryKey})
      windows_text(${licence} ${library}.txt licenses)
    endif()
  endforeach()
endforeach()
windows_text(/usr/share/doc/mingw-w64-x86-64-dev/copyright mingw-w64.txt licenses)

set(CPACK_PACKAGE_NAME zizidi)
set(CPACK_PACKAGE_VENDOR "Drav+512")
set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_FILE_NAME zizidi-${PROJECT_VERSION}-win64)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_STRIP_FILES ON)
# The zip's bytes depend on the sources alone: their time, the release's modes, sorted entries.
set(CPACK_ZIZIDI_SOURCE_DIR ${PROJECT_SOURCE_DIR})
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/packaging/source_date_epoch.cmake)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/packaging/staged_tree_metadata.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/packaging/archive_bytes.cmake)
include(CPack)
