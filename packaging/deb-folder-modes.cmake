# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALIMBRA contributors

# Run by cpack once it has installed the package's files, before it packs them
# (CPACK_PRE_BUILD_SCRIPTS): every folder 0755, which the installation made
# under the umask.
file(GLOB_RECURSE _folders LIST_DIRECTORIES true ${CPACK_TEMPORARY_DIRECTORY}/*)
foreach(_folder IN LISTS _folders)
    if(IS_DIRECTORY ${_folder} AND NOT IS_SYMLINK ${_folder})
        file(CHMOD ${_folder} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
                                          GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
    endif()
endforeach()
