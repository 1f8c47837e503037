# Read by CPack before it makes a package: sets SOURCE_DATE_EPOCH, the time every file and header
# of the package carries, unless the caller set it. It is the date of the changelog's newest
# entry, as Debian's own packages take it: the same sources give the same package at any time,
# from a clone or from a source archive without git.
# Needs CPACK_ZIZIDI_SOURCE_DIR.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  if(NOT "$ENV{SOURCE_DATE_EPOCH}" MATCHES "^[0-9]+$")
    message(FATAL_ERROR "SOURCE_DATE_EPOCH is '$ENV{SOURCE_DATE_EPOCH}'; it must be a number of "
                        "seconds since 1970-01-01 00:00 UTC.")
  endif()
  return()
endif()

# The changelog's trailer line: " -- Name <address>  Wed, 16 Dec 2026 12:00:00 +0000".
file(STRINGS ${CPACK_ZIZIDI_SOURCE_DIR}/packaging/changelog trailer REGEX "^ -- .*>  " LIMIT_COUNT 1)
string(REGEX REPLACE "^ -- .*>  " "" changelogDate "${trailer}")
execute_process(COMMAND date -u -d "${changelogDate}" +%s
                OUTPUT_VARIABLE sourceDateEpoch OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT sourceDateEpoch MATCHES "^[0-9]+$")
  message(FATAL_ERROR "No release time: the date of packaging/changelog's newest entry "
                      "('${changelogDate}') cannot be read.")
endif()
set(ENV{SOURCE_DATE_EPOCH} ${sourceDateEpoch})
message(STATUS "The package's files carry the time ${sourceDateEpoch} (SOURCE_DATE_EPOCH)")
