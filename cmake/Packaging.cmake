# `make package` (cpack in the build directory): a Debian package of the program, its desktop
# entry, software-centre metadata, icons, manual page and changelog.
include(GNUInstallDirs)

# The manual page and the changelog, compressed as Debian keeps them: at the highest level and
# without the time stamp that would make every build's file differ.
configure_file(${PROJECT_SOURCE_DIR}/app/huevane.1.in ${PROJECT_BINARY_DIR}/doc/huevane.1 @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/app/changelog ${PROJECT_BINARY_DIR}/doc/changelog COPYONLY)
set(compressed_docs "")
foreach(doc IN ITEMS huevane.1 changelog)
    set(doc_file ${PROJECT_BINARY_DIR}/doc/${doc})
    add_custom_command(
        OUTPUT ${doc_file}.gz
        COMMAND gzip -9 --no-name --force --keep ${doc_file}
        DEPENDS ${doc_file}
        COMMENT "Compressing ${doc}"
        VERBATIM)
    list(APPEND compressed_docs ${doc_file}.gz)
endforeach()
add_custom_target(huevane_docs ALL DEPENDS ${compressed_docs})
install(FILES ${PROJECT_BINARY_DIR}/doc/huevane.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_BINARY_DIR}/doc/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/huevane)

# Stripping keeps the compilers' version notes in the .comment section, which nothing reads.
install(CODE "execute_process(COMMAND ${CMAKE_OBJCOPY} --remove-section=.comment
    \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:huevane>\"
    COMMAND_ERROR_IS_FATAL ANY)")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME huevane)
set(CPACK_PACKAGE_VENDOR "The Huevane developers")
# The project has no mail address of its own yet, so the maintainer is named without one (lintian
# calls that a malformed contact); an address goes here once there is a real one.
set(CPACK_PACKAGE_CONTACT "The Huevane developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "colour picker that makes shaded text and gradient images for web pages")
# Lines of at most 80 characters, as package managers show them.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Pick a colour with the mouse from a palette, a pasted image, its tints and\n"
    "shades or a blend between two colours, and copy it as RRGGBB hex text, as\n"
    "HTML for shaded text, or as an image of that text, a gradient or a 7 x 7\n"
    "swatch.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://github.com/huevane/huevane)
# The libraries come from dpkg-shlibdeps. The captions are laid out for Liberation Sans: with
# the fallback face four of them are clipped. Qt's Wayland plugin lets the window open in a
# Wayland session without X11.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-liberation2)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)

include(CPack)
