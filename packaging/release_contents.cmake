# What a release of the show holds, for every package format: the program, its data and the texts
# that travel with it. Each platform's packaging decides only where these go, by calling
# zizidi_install_release() with its own folders.

# The program: an executable target of this project.
set(ZIZIDI_RELEASE_PROGRAM zizidi)
# The show's data: this folder's files, installed as a folder named "data".
set(ZIZIDI_RELEASE_DATA_DIR ${PROJECT_SOURCE_DIR}/data)
# The texts: the README, with the pictures its links expect in docs/, and the release text.
set(ZIZIDI_RELEASE_TEXTS ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/packaging/zizidi.nfo)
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
          COMPONENT ${ARG_COMPONENT} FILES_MATCHING PATTERN "*.png")
endfunction()
