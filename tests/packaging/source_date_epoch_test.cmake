# The time packaging/source_date_epoch.cmake gives a package: the changelog's newest entry, in
# any time zone, for sources of every kind: a git work tree whose last commit is of another time
# (where git is installed), sources without git, sources unpacked inside some other repository;
# and a caller's own value that is no time at all is refused.
# Run as: cmake -DSOURCE_DIR=... -DSCRATCH=... -P
set(script ${SOURCE_DIR}/packaging/source_date_epoch.cmake)
file(REMOVE_RECURSE ${SCRATCH})
# sources(dir changelogDate): a source tree with just the changelog, whose newest entry has this date.
function(sources dir changelogDate)
  file(WRITE ${dir}/packaging/changelog
       "zizidi (1.0.1) unstable; urgency=medium\n\n  * Newer.\n\n -- A <a@example.org>  ${changelogDate}\n\n"
       "zizidi (1.0.0) unstable; urgency=medium\n\n  * Older.\n\n -- A <a@example.org>  Fri, 01 Jan 1999 00:00:00 +0000\n")
endfunction()

set(cases "alone 946771200")
# Unpacked alone, and where git is installed also as a work tree last committed at 2001-09-09
# 01:46:40 UTC, and unpacked inside that work tree.
sources(${SCRATCH}/alone "Sun, 02 Jan 2000 00:00:00 +0000")
find_program(GIT git)
if(GIT)
  function(git dir)
    execute_process(COMMAND ${GIT} -C ${dir} -c user.name=A -c user.email=a@example.org ${ARGN}
                    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
  endfunction()
  sources(${SCRATCH}/clone "Sat, 01 Jan 2000 00:00:00 +0000")
  git(${SCRATCH}/clone init -q)
  git(${SCRATCH}/clone add -A)
  set(ENV{GIT_COMMITTER_DATE} "1000000000 +0200")
  git(${SCRATCH}/clone commit -q -m sources)
  unset(ENV{GIT_COMMITTER_DATE})
  sources(${SCRATCH}/clone/unpacked "Sat, 01 Jan 2000 01:00:00 +0100")
  list(APPEND cases "clone 946684800" "clone/unpacked 946684800")
else()
  message(STATUS "git is not installed: only the sources without a work tree are tried")
endif()

foreach(case ${cases})
  separate_arguments(case)
  list(GET case 0 dir)
  list(GET case 1 expected)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=SOURCE_DATE_EPOCH
                          ${CMAKE_COMMAND} -DCPACK_ZIZIDI_SOURCE_DIR=${SCRATCH}/${dir} -P ${script}
                  OUTPUT_VARIABLE output COMMAND_ERROR_IS_FATAL ANY)
  if(NOT output MATCHES "carry the time ${expected} ")
    message(FATAL_ERROR "Sources in ${dir}: expected the time ${expected}, got: ${output}")
  endif()
endforeach()

execute_process(COMMAND ${CMAKE_COMMAND} -E env "SOURCE_DATE_EPOCH=yesterday"
                        ${CMAKE_COMMAND} -DCPACK_ZIZIDI_SOURCE_DIR=${SCRATCH}/alone -P ${script}
                RESULT_VARIABLE failed ERROR_VARIABLE error)
if(NOT failed OR NOT error MATCHES "SOURCE_DATE_EPOCH is 'yesterday'")
  message(FATAL_ERROR "A SOURCE_DATE_EPOCH that is no number was taken: ${error}")
endif()
file(REMOVE_RECURSE ${SCRATCH})
