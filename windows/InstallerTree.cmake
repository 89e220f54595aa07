# Stages the install tree for the installer and writes the installer's lists of it (cmake -P, from
# the target pomiro_installer):
#   cmake -DBUILD_DIR=<build folder> -DSTAGE=<tree> -DSTRIP=<strip> -DSOURCE_DATE_EPOCH=<seconds>
#         -DFILES=<file> -DUNFILES=<file> -P InstallerTree.cmake
# STAGE: made afresh by "cmake --install", so that nothing of an earlier tree lingers; then every
# program and library in it is stripped of its symbols and debugging sections (the DLLs as they
# come from the builds of Qt and mingw-w64 carry both: a tree of 76 MB becomes one of 39 MB). The strip
# writes SOURCE_DATE_EPOCH into each one's PE header, where the linker wrote the time of linking.
# FILES: for each folder of the tree, a SetOutPath to it under $INSTDIR and a File line for each of
# its files. UNFILES: a Delete for each of those files, then an RMDir for each folder, the deepest
# first, which takes a folder away only once it is empty. The uninstaller thus removes exactly what
# the installer put there. Both in name order, so that one tree always gives the same lists.
cmake_minimum_required(VERSION 3.25)
foreach(variable BUILD_DIR STAGE STRIP SOURCE_DATE_EPOCH FILES UNFILES)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "InstallerTree.cmake needs -D${variable}")
    endif()
endforeach()

file(REMOVE_RECURSE "${STAGE}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${STAGE}"
                OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)

file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${STAGE}" "${STAGE}/*")
if(NOT files)
    message(FATAL_ERROR "The install tree ${STAGE} is empty")
endif()
list(SORT files)

set(ENV{SOURCE_DATE_EPOCH} "${SOURCE_DATE_EPOCH}")
foreach(file IN LISTS files)
    if(file MATCHES "\\.(exe|dll)$")
        execute_process(COMMAND "${STRIP}" --strip-all "${STAGE}/${file}" COMMAND_ERROR_IS_FATAL ANY)
    endif()
endforeach()

# A name NSIS would read as something else ("$" starts a variable, a quote ends the string).
foreach(file IN LISTS files)
    if(file MATCHES "[$\"]")
        message(FATAL_ERROR "The installer cannot name the file \"${file}\"")
    endif()
endforeach()

set(install "; Written by InstallerTree.cmake from ${STAGE}\n")
set(uninstall "${install}")

# Each folder holding files once, with its files together; "." is the top one.
set(file_folders "")
foreach(file IN LISTS files)
    get_filename_component(folder "${file}" DIRECTORY)
    if(folder STREQUAL "")
        set(folder ".")
    endif()
    list(APPEND file_folders "${folder}")
endforeach()
list(REMOVE_DUPLICATES file_folders)
list(SORT file_folders)
set(folders "")
foreach(folder IN LISTS file_folders)
    string(REPLACE "/" "\\" windows_folder "${folder}")
    if(folder STREQUAL ".")
        string(APPEND install "SetOutPath \"$INSTDIR\"\n")
    else()
        string(APPEND install "SetOutPath \"$INSTDIR\\${windows_folder}\"\n")
    endif()
    foreach(file IN LISTS files)
        get_filename_component(file_folder "${file}" DIRECTORY)
        if(file_folder STREQUAL "")
            set(file_folder ".")
        endif()
        if(file_folder STREQUAL folder)
            string(REPLACE "/" "\\" windows_file "${file}")
            string(APPEND install "File \"${STAGE}/${file}\"\n")
            string(APPEND uninstall "Delete \"$INSTDIR\\${windows_file}\"\n")
        endif()
    endforeach()
    # The folder and every folder above it, for the uninstaller to take away.
    while(NOT folder STREQUAL "" AND NOT folder STREQUAL ".")
        list(APPEND folders "${folder}")
        get_filename_component(folder "${folder}" DIRECTORY)
    endwhile()
endforeach()

# A folder sorts before those inside it, so the reverse order has the deepest first.
list(REMOVE_DUPLICATES folders)
list(SORT folders)
list(REVERSE folders)
foreach(folder IN LISTS folders)
    string(REPLACE "/" "\\" windows_folder "${folder}")
    string(APPEND uninstall "RMDir \"$INSTDIR\\${windows_folder}\"\n")
endforeach()

file(WRITE "${FILES}" "${install}")
file(WRITE "${UNFILES}" "${uninstall}")
