# Warning flags shared by every target of the project.
add_library(table54b_warnings INTERFACE)
target_compile_options(table54b_warnings INTERFACE
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion
    -Wnon-virtual-dtor -Wold-style-cast -Wcast-align -Woverloaded-virtual
    -Wnull-dereference -Wdouble-promotion -Wformat=2 -Wimplicit-fallthrough)
if(TABLE54B_WERROR)
    target_compile_options(table54b_warnings INTERFACE -Werror)
endif()
