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
# A read-me for Windows users (what the programs are, how to start and remove them), with
# Windows' line ends; the developers' README stays in the source.
configure_file(${PROJECT_SOURCE_DIR}/doc/windows-readme.txt ${CMAKE_BINARY_DIR}/README.txt
    @ONLY NEWLINE_STYLE CRLF)
install(FILES ${CMAKE_BINARY_DIR}/README.txt DESTINATION .)
# The installer and its uninstaller carry the program's icon and version information.
set(CPACK_NSIS_MUI_ICON ${CMAKE_BINARY_DIR}/win32/table54b.ico)
set(CPACK_NSIS_MUI_UNIICON ${CMAKE_BINARY_DIR}/win32/table54b.ico)
include(CPack)
