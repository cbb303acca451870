# What `cmake --install` gives a host: the library, its header, zkx, a pkg-config file and a CMake package.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

# Everything finds the rest from where it lies, so the prefix may be chosen at installation, or moved later.
set(pkgconfig_folder "${CMAKE_INSTALL_LIBDIR}/pkgconfig")
set(package_folder "${CMAKE_INSTALL_LIBDIR}/cmake/zkxfiles")
file(RELATIVE_PATH bin_to_lib "${CMAKE_INSTALL_FULL_BINDIR}" "${CMAKE_INSTALL_FULL_LIBDIR}")
file(RELATIVE_PATH lib_to_include "${CMAKE_INSTALL_FULL_LIBDIR}" "${CMAKE_INSTALL_FULL_INCLUDEDIR}")
set_target_properties(zkx PROPERTIES INSTALL_RPATH "$ORIGIN/${bin_to_lib}")

install(TARGETS zkxfiles EXPORT zkxfiles INCLUDES DESTINATION "${CMAKE_INSTALL_INCLUDEDIR}")
install(TARGETS zkx)
install(DIRECTORY include/zkxfiles TYPE INCLUDE)

install(EXPORT zkxfiles NAMESPACE zkxfiles:: FILE zkxfilesConfig.cmake DESTINATION "${package_folder}")
write_basic_package_version_file(zkxfilesConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES "${PROJECT_BINARY_DIR}/zkxfilesConfigVersion.cmake" DESTINATION "${package_folder}")

configure_file(cmake/zkxfiles.pc.in zkxfiles.pc @ONLY)
install(FILES "${PROJECT_BINARY_DIR}/zkxfiles.pc" DESTINATION "${pkgconfig_folder}")
