# The same sources give the same program wherever they are built: the paths the compiler records
# (debug information, __FILE__) name the source folder "." and the build folder "build", not the
# folders they lie in, and a Windows program's header carries no link time. ccache keys an
# object by its folder as mapped ("build/gfx"), so another build folder takes this one's objects;
# with CCACHE_NOHASHDIR it would also hand one target's object, naming its folder, to another.
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.
                    -ffile-prefix-map=${PROJECT_BINARY_DIR}=build)
if(WIN32)
  add_link_options(-Wl,--no-insert-timestamp)
endif()
