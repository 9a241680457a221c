# One interface target carries the language level and the warnings for every target.
add_library(ferrolin_options INTERFACE)
add_library(Ferrolin::options ALIAS ferrolin_options)
target_compile_features(ferrolin_options INTERFACE cxx_std_20)
set(CMAKE_CXX_EXTENSIONS OFF)
target_compile_options(ferrolin_options INTERFACE
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion
    # The numeric model needs every operation rounded on its own: no contraction into
    # fused operations, no value-changing optimisations.
    -ffp-contract=off -fno-fast-math -frounding-math)

# The sanitizer build: every target, tests included, with address and undefined-behaviour
# checks that stop at the first report.
option(FERROLIN_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(FERROLIN_SANITIZE)
    set(FERROLIN_SANITIZER_FLAGS
        -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
        -fno-omit-frame-pointer)
    target_compile_options(ferrolin_options INTERFACE ${FERROLIN_SANITIZER_FLAGS})
    target_link_options(ferrolin_options INTERFACE ${FERROLIN_SANITIZER_FLAGS})
endif()

# The fuzzing build instruments every library for coverage and with the sanitizers; the
# fuzz targets add libFuzzer's own main.
if(FERROLIN_BUILD_FUZZERS)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "The fuzz targets need Clang: use the fuzz preset")
    endif()
    set(FERROLIN_FUZZ_FLAGS -fsanitize=fuzzer-no-link,address,undefined
        -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_compile_options(ferrolin_options INTERFACE ${FERROLIN_FUZZ_FLAGS})
    target_link_options(ferrolin_options INTERFACE ${FERROLIN_FUZZ_FLAGS})
endif()
