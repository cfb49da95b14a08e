# Installs ${data_file} unless the folder has a file of that name, however it is spelt: that one
# holds the user's settings, and a second spelling would make both unusable.
get_filename_component(name "${data_file}" NAME)
get_filename_component(folder "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}" ABSOLUTE)
string(REGEX REPLACE "([][*?])" "[\\1]" pattern "${folder}")
file(GLOB present RELATIVE "${folder}" "${pattern}/*")
string(TOUPPER ";${present};" present)
string(TOUPPER ";${name};" wanted)
string(FIND "${present}" "${wanted}" place)
if(place EQUAL -1)
  file(INSTALL "${data_file}" DESTINATION "${CMAKE_INSTALL_PREFIX}")
endif()
