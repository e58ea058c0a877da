# cpack -G DEB: the calculator and table54b-cli with their desktop files, the libraries they
# link found by dpkg-shlibdeps, and what they need at run time beyond those: a font for the
# window and the page.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME table54b)
set(CPACK_PACKAGE_VENDOR "The TABLE 54B authors")
set(CPACK_PACKAGE_CONTACT "The TABLE 54B authors <table54b@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "volume correction calculator, Table 54B (generalized products)")
set(CPACK_PACKAGE_DESCRIPTION
    "A desktop calculator for petroleum terminal operators: the volume
correction factor of Table 54B of the 1980 Petroleum Measurement Tables,
the volume at 15 C and the mass, a printed page of the window, and
table54b-cli for the same results from the command line.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX ${TABLE54B_PACKAGE_PREFIX})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "cups, hardinfo")
# Only the programs' own files: no test or benchmark helper, and none of the library's
# components, which have packages of their own (cmake/debian/library_debs.sh).
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL Unspecified)
set(CPACK_DEBIAN_UNSPECIFIED_PACKAGE_NAME table54b)
set(CPACK_DEBIAN_UNSPECIFIED_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
include(CPack)
