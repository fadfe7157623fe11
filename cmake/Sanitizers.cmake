# The library's own checks come too: a read past a vector's size but inside
# its allocation is no error to AddressSanitizer.
if(MB_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()

# ThreadSanitizer cannot share a build with AddressSanitizer. Load-time
# function selection (target_clones) runs before its runtime starts, so code
# built here takes the plain path, seen through __SANITIZE_THREAD__.
if(MB_TSAN)
    if(MB_SANITIZE OR MB_FUZZ)
        message(FATAL_ERROR "MB_TSAN cannot be combined with MB_SANITIZE or MB_FUZZ")
    endif()
    add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
    add_link_options(-fsanitize=thread)
endif()

# Fuzz builds instrument every library for coverage and run them under the
# sanitizers; the fuzz targets themselves add libFuzzer's main.
if(MB_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
                        -fno-sanitize-recover=all)
    add_link_options(-fsanitize=address,undefined)
endif()
