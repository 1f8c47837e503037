# The stall and the lost WebGL context (engine_upsets_test.js) in Firefox ESR and WebKitGTK, one
# test per engine and case (label web); Chromium's are e2e_test.js's web_stall and
# web_contextloss. A case skips itself where its engine is not installed or lacks what it needs.
if(NOT NODE_PROGRAM)
  return()
endif()
set(upsetsZip ${PROJECT_SOURCE_DIR}/build-web/zizidi-${PROJECT_VERSION}-web.zip)
foreach(engine firefox webkit)
  foreach(case stall contextloss)
    set(test web_${engine}_${case})
    add_test(NAME ${test}
             COMMAND ${NODE_PROGRAM} ${CMAKE_CURRENT_LIST_DIR}/engine_upsets_test.js ${upsetsZip}
                     ${engine} ${case}
             WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
    set_tests_properties(${test} PROPERTIES LABELS web TIMEOUT 300 SKIP_RETURN_CODE 77
      ENVIRONMENT "ZIZIDI_CAPTURE=$<TARGET_FILE:zizidi-capture>")
    # The contextloss case runs the native capture.
    string(COMPARE EQUAL "${case}" contextloss usesDisplay)
    ShareEngineTest(${test} ${engine} ${usesDisplay})
  endforeach()
endforeach()
