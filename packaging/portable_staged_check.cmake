# Run by CPack on the portable tarball's staged tree before it is packed: a tarball that would
# need libraries it does not carry is not made.
include(${CMAKE_CURRENT_LIST_DIR}/portable_tree_check.cmake)
zizidi_check_portable_tree(${CPACK_TEMPORARY_INSTALL_DIRECTORY})
