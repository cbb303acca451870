find_package(fmt REQUIRED)
find_package(ZLIB REQUIRED)

find_package(PkgConfig REQUIRED)
foreach(package IN ITEMS libzip libpng nettle libgsf-1 fontconfig freetype2)
    pkg_check_modules(${package} REQUIRED QUIET IMPORTED_TARGET ${package})
endforeach()
