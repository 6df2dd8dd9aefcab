# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALIMBRA contributors

# kalimbra_changelog_date(<changelog> <variable>)
# Sets <variable> to the seconds since 1970 of the date of the changelog's
# latest entry, the trailer of its first entry in Debian's format:
#   " -- Name <mail>  Sun, 20 Dec 2026 12:00:00 +0000"
# A trailer without a date in UTC is a fatal error.
function(kalimbra_changelog_date changelog variable)
    file(STRINGS ${changelog} trailer REGEX "^ -- " LIMIT_COUNT 1)
    set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    if(trailer MATCHES ">  [A-Z][a-z][a-z], ([0-9][0-9]) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ([0-9][0-9]):([0-9][0-9]):([0-9][0-9]) [+]0000$")
        list(FIND months ${CMAKE_MATCH_2} month)
    endif()
    if(NOT DEFINED month OR month EQUAL -1)
        message(FATAL_ERROR "No date in UTC in the first entry of ${changelog}: set SOURCE_DATE_EPOCH")
    endif()
    math(EXPR month "${month} + 1")
    set(day ${CMAKE_MATCH_1})
    set(year ${CMAKE_MATCH_3})
    set(time "${CMAKE_MATCH_4} * 3600 + ${CMAKE_MATCH_5} * 60 + ${CMAKE_MATCH_6}")
    # Days since 1970 by the days-from-civil rule, in years that start in March.
    if(month GREATER 2)
        math(EXPR march_month "${month} - 3")
    else()
        math(EXPR year "${year} - 1")
        math(EXPR march_month "${month} + 9")
    endif()
    math(EXPR era "${year} / 400")
    math(EXPR year_of_era "${year} - ${era} * 400")
    math(EXPR day_of_year "(153 * ${march_month} + 2) / 5 + ${day} - 1")
    math(EXPR day_of_era
         "${year_of_era} * 365 + ${year_of_era} / 4 - ${year_of_era} / 100 + ${day_of_year}")
    math(EXPR epoch "(${era} * 146097 + ${day_of_era} - 719468) * 86400 + ${time}")
    set(${variable} ${epoch} PARENT_SCOPE)
endfunction()
