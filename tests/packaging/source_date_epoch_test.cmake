# The time packaging/source_date_epoch.cmake gives a package, for sources of each kind: a git
# work tree of their own (its last commit), sources without git and sources unpacked inside some
# other repository (the changelog's newest entry, in any time zone), and a caller's own value
# that is no time at all (refused).
# Run as: cmake -DSOURCE_DIR=... -DSCRATCH=... -P
set(script ${SOURCE_DIR}/packaging/source_date_epoch.cmake)
file(REMOVE_RECURSE ${SCRATCH})
# The scratch folder may lie in a work tree (the build folder in the sources): git looks no higher.
set(ENV{GIT_CEILING_DIRECTORIES} ${SCRATCH})

# sources(dir changelogDate): a source tree with just the changelog, whose newest entry has this date.
function(sources dir changelogDate)
  file(WRITE ${dir}/packaging/changelog
       "zizidi (1.0.1) unstable; urgency=medium\n\n  * Newer.\n\n -- A <a@example.org>  ${changelogDate}\n\n"
       "zizidi (1.0.0) unstable; urgency=medium\n\n  * Older.\n\n -- A <a@example.org>  Fri, 01 Jan 1999 00:00:00 +0000\n")
endfunction()

function(git dir)
  execute_process(COMMAND git -C ${dir} -c user.name=A -c user.email=a@example.org ${ARGN}
                  OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
endfunction()

# A work tree of its own, last committed at 2001-09-09 01:46:40 UTC.
sources(${SCRATCH}/clone "Sat, 01 Jan 2000 00:00:00 +0000")
git(${SCRATCH}/clone init -q)
git(${SCRATCH}/clone add -A)
set(ENV{GIT_COMMITTER_DATE} "1000000000 +0200")
git(${SCRATCH}/clone commit -q -m sources)
unset(ENV{GIT_COMMITTER_DATE})
# Unpacked inside that work tree, and alone.
sources(${SCRATCH}/clone/unpacked "Sat, 01 Jan 2000 01:00:00 +0100")
sources(${SCRATCH}/alone "Sun, 02 Jan 2000 00:00:00 +0000")

foreach(case "clone 1000000000" "clone/unpacked 946684800" "alone 946771200")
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
