# Debian's usual hardening (what dpkg-buildflags asks for) on optimised builds: checked string and
# memory functions, stack protector, and a read-only relocation table bound at start-up.
# Sanitizer builds check more than this and are left as they are.
option(ZIZIDI_HARDENING "Build with fortified functions, stack protector, full RELRO and BIND_NOW" ON)
# WebAssembly has no such tables and its own checks of memory bounds.
if(ZIZIDI_HARDENING AND UNIX AND NOT EMSCRIPTEN AND NOT (ZIZIDI_ASAN OR ZIZIDI_TSAN OR ZIZIDI_FUZZ))
  # The fortified functions need optimisation; a Debug build would only warn.
  add_compile_options("$<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>"
                      -fstack-protector-strong)
  add_link_options(-Wl,-z,relro -Wl,-z,now)
endif()
