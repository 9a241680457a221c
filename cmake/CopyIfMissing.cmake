# Copies SOURCE to DESTINATION only when nothing is there yet: a settings file already in
# place holds the user's window frame. Run as a script by the build,
#   cmake -DSOURCE=... -DDESTINATION=... -P CopyIfMissing.cmake
# and included by the install with the two variables set.
if(EXISTS "${DESTINATION}")
    message(STATUS "Kept: ${DESTINATION}")
else()
    get_filename_component(folder "${DESTINATION}" DIRECTORY)
    file(MAKE_DIRECTORY "${folder}")
    file(COPY_FILE "${SOURCE}" "${DESTINATION}")
endif()
