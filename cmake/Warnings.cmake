# Project-wide warning flags: every target of ours links mb_warnings.
add_library(mb_warnings INTERFACE)
target_compile_options(mb_warnings INTERFACE -Wall -Wextra -Werror)
