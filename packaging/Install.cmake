# `cmake --install` lays out a standard tree under the prefix, which the game finds its
# way around from its own place (app/headless/ContentRoots.h):
#   bin/gaveltown                                  the game
#   share/gaveltown/                               its content
#   share/applications/gaveltown.desktop           the desktop menu's entry
#   share/icons/hicolor/<N>x<N>/apps/gaveltown.png the icon, drawn by tools/icon
#   share/doc/gaveltown/README.md
# CPack turns the same tree into a Debian package (tools/package.sh).
include(GNUInstallDirs)
# Installing and packing need only the game and its icons, which tools/package.sh builds;
# not every test program first.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

install(TARGETS gaveltown RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
install(DIRECTORY "${CMAKE_SOURCE_DIR}/content/" DESTINATION "${CMAKE_INSTALL_DATADIR}/gaveltown")
install(FILES "${CMAKE_SOURCE_DIR}/packaging/gaveltown.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
foreach(size IN LISTS GT_ICON_SIZES)
  install(FILES "${GT_ICON_DIR}/${size}x${size}/gaveltown.png"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps")
endforeach()
install(FILES "${CMAKE_SOURCE_DIR}/README.md" DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/gaveltown")

# The package's dependencies are the runtime packages listed in tools/deps.sh, which
# also checks them against the libraries the built game links (tools/package.sh).
execute_process(COMMAND bash "${CMAKE_SOURCE_DIR}/tools/deps.sh" runtime
                OUTPUT_VARIABLE GT_RUNTIME_DEPENDS OUTPUT_STRIP_TRAILING_WHITESPACE
                RESULT_VARIABLE deps_status)
if(NOT deps_status EQUAL 0)
  message(FATAL_ERROR "tools/deps.sh runtime failed (${deps_status})")
endif()
execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE GT_DEB_ARCH
                OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
if(NOT GT_DEB_ARCH)
  set(GT_DEB_ARCH amd64)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME gaveltown)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "Gavel Town developers")
set(CPACK_PACKAGE_CONTACT "Gavel Town developers <gaveltown@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "open-world game of storage garage auctions")
set(CPACK_PACKAGE_DESCRIPTION
    "Walk or drive a truck through a town with traffic, win locked storage garages at auction against computer bidders, carry what is inside to the truck and sell it at the pawn shop.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE "${GT_DEB_ARCH}")
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${GT_RUNTIME_DEPENDS}")
set(CPACK_DEBIAN_FILE_NAME "gaveltown_${PROJECT_VERSION}_${GT_DEB_ARCH}.deb")
set(CPACK_STRIP_FILES ON)
set(CPACK_OUTPUT_FILE_PREFIX "${CMAKE_BINARY_DIR}/packages")
include(CPack)
