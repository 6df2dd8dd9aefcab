# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALIMBRA contributors

# Run by cpack before each generator (CPACK_PROJECT_CONFIG_FILE): the build's
# SOURCE_DATE_EPOCH (KalimbraReproducible.cmake), unless cpack's environment
# sets one, for cpack's archives and for what it runs (strip, makensis).
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    set(ENV{SOURCE_DATE_EPOCH} ${CPACK_KALIMBRA_SOURCE_DATE_EPOCH})
endif()
