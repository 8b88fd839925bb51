# The hardening that Debian builds its packages with: checked string and memory functions, and
# a relocation table that is read-only once the program has started (bound at start-up, not on
# first call). glibc checks the functions only in optimised code, and warns about the define
# without optimisation, so the Debug build (the sanitizer one among them) goes without it; a
# level that the compiler sets by default is replaced rather than redefined.
add_compile_options(
    "$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
add_link_options(LINKER:-z,relro,-z,now)
