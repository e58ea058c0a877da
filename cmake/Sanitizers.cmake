# Global sanitizer switch: every target, tests included, is instrumented alike.
if(TABLE54B_SANITIZE)
    set(_table54b_san -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_options(${_table54b_san})
    add_link_options(${_table54b_san})
endif()
