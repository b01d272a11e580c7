# Checks the install layout: installs BUILD_DIR into a temporary prefix,
# moves the prefix elsewhere (nothing may point back into the build tree or
# to the first prefix), and runs the console program through its launcher.
#
#   cmake -DBUILD_DIR=... -DINSTALL_DIR=lib/vexawork -DBIN_DIR=bin
#         -DDATA_DIR=share -DPROGRAMS=a,b -DFILES=a,b,x.so -DDESKTOP=ON|OFF
#         -P CheckInstall.cmake
cmake_minimum_required(VERSION 3.25)

foreach(var BUILD_DIR INSTALL_DIR BIN_DIR DATA_DIR PROGRAMS FILES DESKTOP)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "CheckInstall: -D${var}=... is missing")
    endif()
endforeach()
string(REPLACE "," ";" PROGRAMS "${PROGRAMS}")
string(REPLACE "," ";" FILES "${FILES}")

execute_process(COMMAND mktemp -d --tmpdir vexa-install.XXXXXX
    OUTPUT_VARIABLE work OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)

function(fail text)
    message(FATAL_ERROR "${text}\n(the installed tree is left in ${work})")
endfunction()

# The build tree's own library path must not help the installed programs.
unset(ENV{LD_LIBRARY_PATH})
unset(ENV{DESTDIR})

execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${work}/first
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
    fail("cmake --install failed (${rc}):\n${out}")
endif()
file(RENAME ${work}/first ${work}/moved)
set(prefix ${work}/moved)
set(dir ${prefix}/${INSTALL_DIR})

# Exactly the expected files in the program directory: no test programs,
# benchmarks or static libraries.
file(GLOB installed RELATIVE ${dir} ${dir}/*)
list(SORT installed)
set(expected ${FILES})
list(SORT expected)
if(NOT installed STREQUAL expected)
    fail("${INSTALL_DIR} holds\n  ${installed}\nexpected\n  ${expected}")
endif()

foreach(program IN LISTS PROGRAMS)
    set(launcher ${prefix}/${BIN_DIR}/${program})
    if(NOT IS_SYMLINK ${launcher})
        fail("${launcher} is not a link")
    endif()
    file(READ_SYMLINK ${launcher} target)
    if(IS_ABSOLUTE "${target}")
        fail("${launcher} points to the absolute path ${target}")
    endif()
    file(REAL_PATH ${launcher} resolved)
    file(REAL_PATH ${dir}/${program} real_program)
    if(NOT resolved STREQUAL real_program)
        fail("${launcher} resolves to '${resolved}', not to ${real_program}")
    endif()
endforeach()

# Installed programs and libraries search for libraries beside themselves
# only, never in the build tree.
find_program(READELF readelf REQUIRED)
foreach(file IN LISTS FILES)
    if(NOT file IN_LIST PROGRAMS AND NOT file MATCHES "\\.so$")
        continue()
    endif()
    execute_process(COMMAND ${READELF} -d ${dir}/${file}
        OUTPUT_VARIABLE dynamic RESULT_VARIABLE rc COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX MATCHALL "Library (runpath|rpath): \\[[^]\n]*\\]" paths "${dynamic}")
    foreach(path IN LISTS paths)
        if(NOT path MATCHES "\\[\\$ORIGIN\\]$")
            fail("${INSTALL_DIR}/${file} has the search path '${path}', not $ORIGIN alone")
        endif()
    endforeach()
endforeach()

# Started through its launcher, the program gets libtmpext.so from beside
# itself through $ORIGIN. The loader lists what it loads when asked by
# LD_TRACE_LOADED_OBJECTS (ldd would take $ORIGIN from the link's path).
set(vexacli ${prefix}/${BIN_DIR}/vexacli)
set(ENV{LD_TRACE_LOADED_OBJECTS} 1)
execute_process(COMMAND ${vexacli} OUTPUT_VARIABLE libs RESULT_VARIABLE rc)
unset(ENV{LD_TRACE_LOADED_OBJECTS})
string(REGEX MATCH "libtmpext\\.so => [^ \n]*" tmpext_line "${libs}")
file(REAL_PATH ${dir}/libtmpext.so real_tmpext)
if(NOT rc EQUAL 0 OR NOT tmpext_line STREQUAL "libtmpext.so => ${real_tmpext}")
    fail("libtmpext.so is not taken from ${dir}:\n${libs}")
endif()

execute_process(COMMAND ${vexacli} --help
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out MATCHES "Aufruf: vexacli")
    fail("${vexacli} --help failed (${rc}):\n${out}${err}")
endif()

# A readout on a port that does not exist: it gets past ARCHIV.DEF and the
# loading of both drivers, which only succeed when the program directory
# is the one behind the link, and stops at opening the port.
set(config ${work}/config)
foreach(sub arc temp log hex machine/Mirel user/Mirel run)
    file(MAKE_DIRECTORY ${config}/${sub})
endforeach()
file(WRITE ${config}/machine/Mirel/Paths.conf
    "ARCPATH=${config}/arc\nTEMPPATH=${config}/temp\nLOGPATH=${config}/log\nHEXPATH=${config}/hex\n")
file(WRITE ${config}/machine/Mirel/VexaRead.conf "TEMPFORMAT=0\nTEMPNOFORMAT=N\n")
set(port ${work}/no-such-port)
file(WRITE ${config}/user/Mirel/VexaRead.conf "COM=${port}\n")
set(ENV{XDG_CONFIG_DIRS} ${config}/machine)
set(ENV{XDG_CONFIG_HOME} ${config}/user)
set(ENV{XDG_RUNTIME_DIR} ${config}/run)
set(ENV{LC_ALL} C.UTF-8)
execute_process(COMMAND ${vexacli} readout --yes --port ${port}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(out "${out}${err}")
if(out MATCHES "beim Laden der DLL" OR NOT out MATCHES "beim Initialisieren des Kommunikationstreibers")
    fail("${vexacli} readout did not reach the port (${rc}):\n${out}")
endif()
if(NOT rc EQUAL 1)
    fail("${vexacli} readout on a missing port ended with ${rc}, not 1:\n${out}")
endif()

if(DESKTOP)
    set(entry ${prefix}/${DATA_DIR}/applications/vexawork.desktop)
    set(icon ${prefix}/${DATA_DIR}/icons/hicolor/scalable/apps/vexawork.svg)
    foreach(file ${entry} ${icon})
        if(NOT EXISTS ${file})
            fail("${file} is missing")
        endif()
    endforeach()
    # The menu starts the program by name through the launcher in bin.
    file(STRINGS ${entry} exec REGEX "^Exec=")
    string(REGEX REPLACE "^Exec=([^ ]*).*" "\\1" exec "${exec}")
    if(NOT EXISTS ${prefix}/${BIN_DIR}/${exec})
        fail("the desktop entry starts '${exec}', which is not in ${BIN_DIR}")
    endif()
    find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
    if(DESKTOP_FILE_VALIDATE)
        execute_process(COMMAND ${DESKTOP_FILE_VALIDATE} ${entry}
            RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
        if(NOT rc EQUAL 0)
            fail("desktop-file-validate rejects ${entry}:\n${out}")
        endif()
    endif()
    find_program(XMLLINT xmllint)
    if(XMLLINT)
        execute_process(COMMAND ${XMLLINT} --noout ${icon}
            RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
        if(NOT rc EQUAL 0)
            fail("the icon is not well-formed:\n${out}")
        endif()
    endif()
endif()

file(REMOVE_RECURSE ${work})
