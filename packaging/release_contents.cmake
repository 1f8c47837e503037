# What a release of the show holds, for every package format: the program, its data and the texts
# that travel with it. Each platform's packaging decides only where these go, by calling
# zizidi_install_release() with its own folders.

# The program: an executable target of this project.
set(ZIZIDI_RELEASE_PROGRAM zizidi)
# The show's data: this folder's files, installed as a folder named "data".
set(ZIZIDI_RELEASE_DATA_DIR ${PROJECT_SOURCE_DIR}/data)
# The release text, zizidi.nfo: one source with lines of each platform's own, rendered at build
# time by render_release_text.cmake (UTF-8 and LF for Linux and the web, code page 437 and CR LF
# for Windows).
# Cached, so that the tests render and test it as the releases do.
set(ZIZIDI_RELEASE_TEXT_SOURCE ${PROJECT_SOURCE_DIR}/packaging/zizidi.nfo.in
    CACHE INTERNAL "The release text's one source")
set(ZIZIDI_RELEASE_TEXT_RENDERER ${PROJECT_SOURCE_DIR}/packaging/render_release_text.cmake
    CACHE INTERNAL "The script that renders the release text for a platform")
# The release text of one platform (linux, windows or web), where zizidi_release_text() puts it.
function(zizidi_release_text_path platform out)
  set(${out} ${PROJECT_BINARY_DIR}/release_text/${platform}/zizidi.nfo PARENT_SCOPE)
endfunction()
# zizidi_release_text(platform): renders that platform's release text as part of every build
# (target zizidi_release_text_<platform>).
function(zizidi_release_text platform)
  zizidi_release_text_path(${platform} output)
  add_custom_command(OUTPUT ${output}
                     COMMAND ${CMAKE_COMMAND} -DTEMPLATE=${ZIZIDI_RELEASE_TEXT_SOURCE}
                             -DPLATFORM=${platform} -DOUTPUT=${output}
                             -P ${ZIZIDI_RELEASE_TEXT_RENDERER}
                     DEPENDS ${ZIZIDI_RELEASE_TEXT_SOURCE} ${ZIZIDI_RELEASE_TEXT_RENDERER}
                     COMMENT "Rendering the release text for ${platform}" VERBATIM)
  add_custom_target(zizidi_release_text_${platform} ALL DEPENDS ${output})
endfunction()

# The texts: the README, with the pages and pictures its links expect in docs/, and the Linux
# release text.
zizidi_release_text_path(linux linuxReleaseText)
set(ZIZIDI_RELEASE_TEXTS ${PROJECT_SOURCE_DIR}/README.md ${linuxReleaseText})
set(ZIZIDI_RELEASE_README_PICTURES ${PROJECT_SOURCE_DIR}/docs)
# The project's licence, and the machine-readable statement of who holds what in the release
# (our code, our generated data, the font shapes in the pictures). A Debian package carries only
# the latter, which holds the licence's text too.
set(ZIZIDI_RELEASE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(ZIZIDI_RELEASE_COPYRIGHT ${PROJECT_SOURCE_DIR}/packaging/copyright)

# zizidi_install_release(PROGRAM_DIR dir DATA_DIR dir DOC_DIR dir [WITH_LICENSE]
#                        [PROGRAM target] [COMPONENT name])
# Installs the release: the program in PROGRAM_DIR, the data as DATA_DIR, the texts and the
# copyright statement in DOC_DIR, with LICENSE too when WITH_LICENSE is given. PROGRAM replaces
# the program with another build of it (the same show, linked differently).
function(zizidi_install_release)
  cmake_parse_arguments(ARG "WITH_LICENSE" "PROGRAM_DIR;DATA_DIR;DOC_DIR;PROGRAM;COMPONENT" "" ${ARGN})
  if(NOT ARG_PROGRAM)
    set(ARG_PROGRAM ${ZIZIDI_RELEASE_PROGRAM})
  endif()
  if(NOT ARG_COMPONENT)
    set(ARG_COMPONENT show)
  endif()
  set(licenseFiles ${ZIZIDI_RELEASE_COPYRIGHT})
  if(ARG_WITH_LICENSE)
    list(APPEND licenseFiles ${ZIZIDI_RELEASE_LICENSE})
  endif()
  install(TARGETS ${ARG_PROGRAM} RUNTIME DESTINATION ${ARG_PROGRAM_DIR} COMPONENT ${ARG_COMPONENT})
  install(DIRECTORY ${ZIZIDI_RELEASE_DATA_DIR}/ DESTINATION ${ARG_DATA_DIR} COMPONENT ${ARG_COMPONENT})
  install(FILES ${ZIZIDI_RELEASE_TEXTS} ${licenseFiles} DESTINATION ${ARG_DOC_DIR}
          COMPONENT ${ARG_COMPONENT})
  install(DIRECTORY ${ZIZIDI_RELEASE_README_PICTURES} DESTINATION ${ARG_DOC_DIR}
          COMPONENT ${ARG_COMPONENT} FILES_MATCHING PATTERN "*.md" PATTERN "*.png")
endfunction()
