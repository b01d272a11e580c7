# The Debian package "vexawork", built by CPack from this build's install
# rules (bash scripts/package, or cpack in the build directory). Beside the
# install layout of VexaInstall.cmake it carries what an office PC needs:
# manual pages, the settings page, copyright and changelog, the machine-wide
# default settings in /etc/xdg/Mirel (configuration files: an upgrade keeps
# local changes) and a postinst that creates the data directories they name
# under /var/lib/vexawork for the group dialout.
set(VEXA_PACKAGE_NAME vexawork)
set(VEXA_PACKAGING_DIR ${CMAKE_SOURCE_DIR}/packaging)
set(VEXA_PACKAGE_FILES_DIR ${CMAKE_BINARY_DIR}/package-files)
set(VEXA_DOC_INSTALL_DIR ${CMAKE_INSTALL_DATADIR}/doc/${VEXA_PACKAGE_NAME})
file(MAKE_DIRECTORY ${VEXA_PACKAGE_FILES_DIR})

find_program(VEXA_GZIP gzip REQUIRED)
# Debian wants manual pages and the changelog compressed, without a time
# stamp in the gzip header (-n), so the package is the same on every build.
function(vexa_gzip_configured source name)
    configure_file(${source} ${VEXA_PACKAGE_FILES_DIR}/${name} @ONLY)
    execute_process(COMMAND ${VEXA_GZIP} -9nf ${VEXA_PACKAGE_FILES_DIR}/${name} COMMAND_ERROR_IS_FATAL ANY)
endfunction()

vexa_gzip_configured(${VEXA_PACKAGING_DIR}/debian/changelog.in changelog)
install(FILES ${VEXA_PACKAGE_FILES_DIR}/changelog.gz ${VEXA_PACKAGING_DIR}/debian/copyright
              ${CMAKE_SOURCE_DIR}/docs/settings.md ${CMAKE_SOURCE_DIR}/docs/support-replay.md
    DESTINATION ${VEXA_DOC_INSTALL_DIR})

foreach(program IN LISTS VEXA_INSTALL_PROGRAMS)
    vexa_gzip_configured(${VEXA_PACKAGING_DIR}/man/${program}.1 ${program}.1)
    install(FILES ${VEXA_PACKAGE_FILES_DIR}/${program}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()

# The default settings go to the real /etc/xdg, whatever the prefix, and
# only into the package: a plain "cmake --install" must not overwrite the
# settings of the machine it runs on.
install(FILES ${VEXA_PACKAGING_DIR}/etc/Mirel/Paths.conf ${VEXA_PACKAGING_DIR}/etc/Mirel/VexaRead.conf
    DESTINATION /etc/xdg/Mirel
    COMPONENT settings
    EXCLUDE_FROM_ALL)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${VEXA_PACKAGE_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Mirel")
set(CPACK_PACKAGE_CONTACT "Vexa readout tool maintainers <maintainers@users.noreply.c-seed-94afdf17.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "read out and set Vexa handheld readout units")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "The desktop program Vexa auslesen und setzen (vexawork) and its console\n"
    "front end vexacli empty a Vexa handheld readout unit over a serial line:\n"
    "the Kyto-10 and Kyto-20 data loggers it collected become archive and temp\n"
    "files for the billing software. They also edit the Vexa's own settings and\n"
    "load a new Vexa program. vexasim simulates a Vexa for training and tests.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# One package of both components: a monolithic install would leave out
# the settings, which a plain install excludes.
set(CPACK_COMPONENTS_ALL Unspecified settings)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Dependencies come from the shared libraries the programs link
# (dpkg-shlibdeps); libtmpext.so is the package's own, beside the programs.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${VEXA_BIN_DIR})
if(TARGET vexawork)
    # Qt finds its window-system plugins at run time; no library names them.
    set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-qpa-plugins")
endif()
# Our own postrm: the one CPack would add calls ldconfig, which a private
# library directory does not need.
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA
    ${VEXA_PACKAGING_DIR}/debian/postinst ${VEXA_PACKAGING_DIR}/debian/postrm
    ${VEXA_PACKAGING_DIR}/debian/conffiles)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION TRUE)
include(CPack)

# Builds the package from this build, unpacks it into a throw-away root,
# runs its postinst there and reads out the demo Vexa (the installed
# scenario) with the installed programs and default settings. Not in the sanitizer build: the package is
# made from the normal one.
if(NOT VEXA_SANITIZE AND TARGET vexacli AND TARGET vexasim)
    add_test(NAME package_readout
        COMMAND bash ${VEXA_PACKAGING_DIR}/CheckPackage.sh ${CMAKE_BINARY_DIR} demo.json)
    set_tests_properties(package_readout PROPERTIES TIMEOUT 300 SKIP_RETURN_CODE 77)
endif()
