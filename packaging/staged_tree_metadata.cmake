# Run by CPack on every package's staged tree before it is packed: the files get the modes and the
# time of the release, not those of the builder's umask and clock. Directories and programs
# become rwxr-xr-x, every other file rw-r--r--, and everything carries SOURCE_DATE_EPOCH.
set(tree ${CPACK_TEMPORARY_INSTALL_DIRECTORY})
execute_process(COMMAND chmod -R u=rwX,go=rX ${tree} COMMAND_ERROR_IS_FATAL ANY)
# -h: a symbolic link's own time, never that of the file it names.
execute_process(COMMAND find ${tree} -exec touch -h -d @$ENV{SOURCE_DATE_EPOCH} {} +
                COMMAND_ERROR_IS_FATAL ANY)
