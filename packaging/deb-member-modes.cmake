# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALIMBRA contributors

# Run by cpack on each .deb it has written (CPACK_POST_BUILD_SCRIPTS): cpack
# gives the package's three members (debian-binary, control.tar.gz, data.tar.*)
# the modes the umask gave their files; each becomes 100644, as dpkg-deb
# writes them. A member's header is 60 characters: name (16), date (12),
# owner (6), group (6), mode (8), size (10), "`\n"; its data follows, padded
# to an even length.
foreach(_deb IN LISTS CPACK_PACKAGE_FILES)
    set(_mode_file ${_deb}.mode)
    file(WRITE ${_mode_file} "100644  ")
    file(SIZE ${_deb} _size)
    file(READ ${_deb} _magic LIMIT 8)
    if(NOT _magic STREQUAL "!<arch>\n")
        message(FATAL_ERROR "${_deb} is not an ar archive")
    endif()
    set(_offset 8)
    while(_offset LESS _size)
        file(READ ${_deb} _header OFFSET ${_offset} LIMIT 60)
        if(NOT _header MATCHES "^.[^\n]*`\n$")
            message(FATAL_ERROR "${_deb}: no member header at ${_offset}")
        endif()
        string(SUBSTRING "${_header}" 48 10 _length)
        string(STRIP "${_length}" _length)
        math(EXPR _mode_offset "${_offset} + 40")
        execute_process(COMMAND dd if=${_mode_file} of=${_deb} bs=1 seek=${_mode_offset}
                                conv=notrunc status=none
                        COMMAND_ERROR_IS_FATAL ANY)
        math(EXPR _offset "${_offset} + 60 + ${_length} + ${_length} % 2")
    endwhile()
    file(REMOVE ${_mode_file})
endforeach()
