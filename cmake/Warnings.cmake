# Warnings apply to our own targets only; call vh_warnings(target) for each.
function(vh_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow
                                           -Wnon-virtual-dtor -Wold-style-cast
                                           -Woverloaded-virtual)
  if(VH_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# The folder-qualified includes of the project ("util/nc_stream.h") resolve from
# the source root, published by every library to its users.
function(vh_source_root target)
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
endfunction()
