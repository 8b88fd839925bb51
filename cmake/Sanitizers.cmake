# With HUEVANE_SANITIZE every target is built with ASan and UBSan, and any report fails the run.
if(HUEVANE_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer
                        -fno-sanitize-recover=all)
    add_link_options(-fsanitize=address,undefined)
endif()
