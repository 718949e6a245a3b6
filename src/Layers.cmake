# The layers of src/, lowest first: one entry per level, its folders separated by spaces. The build
# (src/CMakeLists.txt) and the include check (tests/layers) both read this table and nothing else.
#
# A folder's own files may include headers of their own folder and of the folders on lower levels:
# not of a folder beside them on the same level, nor above. The form's member files (below) stand on
# the form's level wherever they sit; the program's entry (src/main.cpp) stands with the runner.
set(KESH_LAYERS
  "engine"
  "core"
  "world audio"
  "creatures"
  "play"
  "demo scores frontend"
  "form"
  "sim")

# The form's member files: a source under a folder below the form that includes the form's header
# defines TKeshForm's member functions (screen handlers and rules), so it belongs to the form's
# level and compiles into the form's library, beside the subsystem it serves.
set(KESH_FORM_HEADER "form/KeshForm.h")

# Sets `out` to TRUE when `file` (a .cpp) is one of the form's member files.
function(kesh_is_form_member file out)
  set(member FALSE)
  if(file MATCHES "\\.cpp$")
    file(STRINGS ${file} hits REGEX "^[ \t]*#[ \t]*include[ \t]*\"${KESH_FORM_HEADER}\"")
    if(hits)
      set(member TRUE)
    endif()
  endif()
  set(${out} ${member} PARENT_SCOPE)
endfunction()
