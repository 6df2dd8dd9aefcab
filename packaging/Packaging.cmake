# Installation and the Debian package. Filled by the packaging work.
