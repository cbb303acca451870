set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)

# Aggregates are initialised by naming only the members that differ from their defaults.
add_compile_options(-Wall -Wextra -Wpedantic -Wno-missing-field-initializers)

# The same input gives the same bytes on every processor.
add_compile_options(-ffp-contract=off)

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    # False alarms inside libstdc++'s std::string, std::vector and std::optional.
    add_compile_options(-Wno-restrict -Wno-stringop-overflow -Wno-stringop-overread -Wno-maybe-uninitialized)
endif()

if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    # libstdc++ 12 calls a deprecated function of its own in std::stable_sort.
    add_compile_options(-Wno-deprecated-declarations)
endif()

if(ZKX_SANITIZERS)
    add_compile_options(-fsanitize=${ZKX_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${ZKX_SANITIZERS})
endif()

if(WIN32)
    # Windows 7 and later; of <windows.h> only the common part, and no macros called min and max. The C++ runtime is
    # linked into each program and the DLL, so that they need only the system's own DLLs.
    add_compile_definitions(_WIN32_WINNT=0x0601 WIN32_LEAN_AND_MEAN NOMINMAX)
    # Doubles are rounded as doubles at every step, as on x86-64, not kept in the x87's wider registers.
    add_compile_options(-msse2 -mfpmath=sse)
    add_link_options(-static)
endif()
