# Run by CPack after it made the packages: what CPack's archive writer takes from the builder
# rather than from the release is set right, so that the same sources give the same bytes.
# - .deb: its ar members carry the modes their files got from the umask; they become rw-r--r--.
# - .tar.gz and .zip: CPack lists the files in the order the file system gives them and names
#   the builder's user as their owner. Both are written again from the staged tree (whose modes
#   and times staged_tree_metadata.cmake set): sorted by name, owned by root (tar) or by no one
#   (zip, no Unix extra fields), and compressed without a time of their own.
set(tree ${CPACK_TEMPORARY_INSTALL_DIRECTORY})
get_filename_component(treeParent ${tree} DIRECTORY)
get_filename_component(topFolder ${tree} NAME)

# The modes of a .deb's ar members, an octal number in 8 characters at byte 40 of each 60-byte
# member header, the first of which follows the 8-byte "!<arch>\n".
function(fix_ar_member_modes archive)
  file(SIZE ${archive} archiveSize)
  set(offset 8)
  while(offset LESS archiveSize)
    file(READ ${archive} header OFFSET ${offset} LIMIT 60)
    string(SUBSTRING "${header}" 48 10 memberSize)
    string(STRIP "${memberSize}" memberSize)
    math(EXPR modeOffset "${offset} + 40")
    execute_process(COMMAND printf "100644  "
                    COMMAND dd of=${archive} bs=1 seek=${modeOffset} conv=notrunc status=none
                    COMMAND_ERROR_IS_FATAL ANY)
    # Members are padded to an even length.
    math(EXPR offset "${offset} + 60 + ${memberSize} + ${memberSize} % 2")
  endwhile()
endfunction()

foreach(package IN LISTS CPACK_PACKAGE_FILES)
  if(package MATCHES "\\.deb$")
    fix_ar_member_modes(${package})
  elseif(package MATCHES "\\.tar\\.gz$")
    execute_process(COMMAND tar --create --sort=name --format=gnu --owner=root:0 --group=root:0
                            --directory=${treeParent} ${topFolder}
                    COMMAND gzip -9 -n
                    OUTPUT_FILE ${package}.part COMMAND_ERROR_IS_FATAL ANY)
    file(RENAME ${package}.part ${package})
  elseif(package MATCHES "\\.zip$")
    file(GLOB_RECURSE entries RELATIVE ${treeParent} LIST_DIRECTORIES true ${tree}/*)
    list(APPEND entries ${topFolder})
    list(SORT entries)
    list(JOIN entries "\n" entryLines)
    file(WRITE ${package}.entries "${entryLines}\n")
    file(REMOVE ${package}.part)
    # A zip's times are local times: UTC, so that the builder's time zone does not move them.
    execute_process(COMMAND ${CMAKE_COMMAND} -E env TZ=UTC0 zip -X -9 -q -@ ${package}.part
                    WORKING_DIRECTORY ${treeParent} INPUT_FILE ${package}.entries
                    COMMAND_ERROR_IS_FATAL ANY)
    file(RENAME ${package}.part ${package})
    file(REMOVE ${package}.entries)
  endif()
endforeach()
