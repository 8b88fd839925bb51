# `make package` (cpack in the build directory): a Debian package of the program, its desktop
# entry, software-centre metadata and icons.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME huevane)
set(CPACK_PACKAGE_VENDOR "The Huevane developers")
set(CPACK_PACKAGE_CONTACT "The Huevane developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "colour picker that makes shaded text and gradient images for web pages")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Pick a colour with the mouse from a palette, a pasted image, its tints and shades or a\n"
    "blend between two colours, and copy it as RRGGBB hex text, as HTML for shaded text,\n"
    "or as an image of that text, a gradient or a 7 x 7 swatch.")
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
