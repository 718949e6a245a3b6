# The views enforce the order at compile time: a creature header that includes play does not compile
# against the creatures' view, and a play header over creatures and the engine does against play's.
#   cmake -DCXX=<compiler> -DVIEWS=<build/src/layers> -P CheckViews.cmake
set(fixture ${CMAKE_CURRENT_LIST_DIR}/fixture)
function(compile_against view header result output)
  execute_process(COMMAND ${CXX} -std=c++20 -fsyntax-only -x c++ -I${VIEWS}/${view} ${fixture}/${header}
    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(${result} ${code} PARENT_SCOPE)
  set(${output} "${out}${err}" PARENT_SCOPE)
endfunction()

compile_against(creatures creatures/Upward.h code out)
if(code EQUAL 0 OR NOT out MATCHES "play/Player\\.h")
  message(FATAL_ERROR "creatures/Upward.h should fail to find play/Player.h in the creatures' view:\n${out}")
endif()
compile_against(play play/Downward.h code out)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "play/Downward.h should compile in play's view:\n${out}")
endif()
message("the views refuse the include against the order and take the one in order")
