# What `cmake --install` gives: the libraries, their headers, the data and a CMake package.

include(CMakePackageConfigHelpers)

set(packageDir ${CMAKE_INSTALL_LIBDIR}/cmake/Pelmarix)
set(includeDir ${CMAKE_INSTALL_INCLUDEDIR}/Pelmarix)
set(dataDir ${CMAKE_INSTALL_DATADIR}/Pelmarix)

install(TARGETS ZEFPlatform ZEFPelmarix ZEFHost EXPORT PelmarixTargets
    FILE_SET HEADERS DESTINATION ${includeDir}
    FILE_SET generated DESTINATION ${includeDir})
install(EXPORT PelmarixTargets NAMESPACE Pelmarix:: DESTINATION ${packageDir})
install(DIRECTORY data/ DESTINATION ${dataDir})

configure_package_config_file(cmake/PelmarixConfig.cmake.in PelmarixConfig.cmake
    INSTALL_DESTINATION ${packageDir} PATH_VARS dataDir)
write_basic_package_version_file(PelmarixConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES
    ${PROJECT_BINARY_DIR}/PelmarixConfig.cmake
    ${PROJECT_BINARY_DIR}/PelmarixConfigVersion.cmake
    DESTINATION ${packageDir})
