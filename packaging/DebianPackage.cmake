# "cpack -G DEB" in the build folder writes velk-helicor_<version>_<arch>.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velk-helicor)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Norvane")
set(CPACK_PACKAGE_CONTACT "Norvane <support@norvane.com>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Debian ships programs without their debugging data.
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://www.norvane.com/)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "thread-milling wizard writing CNC programs")
# CPack puts the summary above this text and indents it as Debian wants; an
# empty line separates the paragraphs.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Velk Helicor takes a thread (metric, Unified, pipe and others), a threadmill
from the tool maker's catalogue, the workpiece material and the cutting
strategy, and writes the NC program for the chosen CNC control with helical
interpolation and tangential lead arcs, the cycle time and an HTML setup
sheet.

The package holds the window program velk-helicor and the command-line front
end velk-helicor-cli.")
# The libraries the programs link (Qt 6, Lua 5.4, the C++ run time) are
# found by dpkg-shlibdeps; the Qt platform plugins are loaded at run time, so
# no linked library names them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
# The Chinese, Japanese and Korean interface texts need a font that has them.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-cjk")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
