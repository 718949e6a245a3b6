# The include check over fixture/: it must fail, name every include against the order there, and pass
# over the ones in order.
#   cmake -DLAYERS=<Layers.cmake> -P CheckFixture.cmake
set(here ${CMAKE_CURRENT_LIST_DIR})
execute_process(
  COMMAND ${CMAKE_COMMAND} -DSRC=${here}/fixture -DLAYERS=${LAYERS} -P ${here}/CheckLayers.cmake
  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(out "${out}${err}")
if(result EQUAL 0)
  message(FATAL_ERROR "the check passed a tree with includes against the order:\n${out}")
endif()
set(expected
  "creatures/Upward.h: includes play/Player.h, not below the layer of creatures"
  "world/Beside.h: includes audio/AudioFiles.h, not below the layer of world"
  "world/FormHeader.h: includes form/KeshForm.h, not below the layer of world"
  "frontend/IntoRunner.h: includes sim/SimRunner.h, not below the layer of frontend"
  "creatures/FormReader.cpp: includes form/KeshForm.h but defines no member of TKeshForm"
  "creatures/FormMember.cpp: includes sim/SimRunner.h, above the form"
  "6 include(s) against the layers")
foreach(line ${expected})
  string(FIND "${out}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the check did not report \"${line}\":\n${out}")
  endif()
endforeach()
foreach(fine "creatures/Upward.h: includes core/" "play/Downward.h" "world/Beside.h: includes world/"
        "creatures/FormMember.cpp: includes play/")
  string(FIND "${out}" "${fine}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "the check reported an include in order (${fine}):\n${out}")
  endif()
endforeach()
message("the check reports each include against the order of the fixture")
