# static_built_using.cmake: run by cpack once it has made the packages, it writes into each .deb the
# Static-Built-Using field that names the libgd its programs hold; CPack has no variable for the field.
# CPACK_PENRILL_STATIC_BUILT_USING holds the field's value (debian.cmake).
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  if(NOT package MATCHES "\\.deb$")
    continue()
  endif()
  if(NOT CPACK_PENRILL_STATIC_BUILT_USING)
    message(FATAL_ERROR "${package} holds libgd, but the Debian version of the libgd linked is not known: "
                        "set PENRILL_GD_SOURCE to the unpacked libgd source package it was built from")
  endif()
  find_program(PENRILL_DPKG_DEB dpkg-deb)
  if(NOT PENRILL_DPKG_DEB)
    message(FATAL_ERROR "dpkg-deb is needed to add Static-Built-Using to ${package}")
  endif()
  set(tree ${package}.tree)
  file(REMOVE_RECURSE ${tree})
  execute_process(COMMAND ${PENRILL_DPKG_DEB} --raw-extract ${package} ${tree} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "dpkg-deb could not unpack ${package}")
  endif()
  file(READ ${tree}/DEBIAN/control control)
  # Beside the other relations, before the description that ends the paragraph.
  string(REGEX REPLACE "\nStatic-Built-Using: [^\n]*" "" control "${control}")
  string(REPLACE "\nDescription: " "\nStatic-Built-Using: ${CPACK_PENRILL_STATIC_BUILT_USING}\nDescription: "
         control "${control}")
  if(NOT control MATCHES "\nStatic-Built-Using: ")
    message(FATAL_ERROR "${package}'s control file has no Description field to put Static-Built-Using before")
  endif()
  file(WRITE ${tree}/DEBIAN/control "${control}")
  # CPack's members are root's; the unpacked tree is whoever runs cpack.
  execute_process(COMMAND ${PENRILL_DPKG_DEB} --root-owner-group --build ${tree} ${package}
                  RESULT_VARIABLE status OUTPUT_QUIET)
  file(REMOVE_RECURSE ${tree})
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "dpkg-deb could not build ${package} again")
  endif()
endforeach()
