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
