# The Windows installer (NSIS, 64-bit, per user) and a ZIP of the same files, made on Linux
# with Debian's nsis: cpack --config build/windows/CPackConfig.cmake
set(CPACK_PACKAGE_NAME "table54b")
set(CPACK_PACKAGE_VENDOR "The TABLE 54B authors")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Volume correction factors of Table 54B")
set(CPACK_PACKAGE_FILE_NAME "table54b-${PROJECT_VERSION}-win64")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "TABLE 54B")
set(CPACK_GENERATOR "NSIS;ZIP")
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
# Our own template: the stock one makes a 32-bit installer for administrators.
list(PREPEND CMAKE_MODULE_PATH ${PROJECT_SOURCE_DIR}/cmake/nsis)
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION . RENAME README.txt)
include(CPack)
