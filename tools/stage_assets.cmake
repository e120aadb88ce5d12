# Copies the authored assets into the build folder, where the game and the generated sounds meet.
# A build folder made before the copy existed held a link here: it goes, so nothing is written
# into the source tree through it.
if(IS_SYMLINK "${DESTINATION}")
  file(REMOVE "${DESTINATION}")
endif()
file(COPY "${SOURCE}/" DESTINATION "${DESTINATION}")
