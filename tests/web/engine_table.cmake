# The engine table (engine_table_test.js) in Chromium, Firefox ESR and WebKitGTK, one test per
# engine and case (label web); a case skips itself where its engine is not installed. The console
# case judges what the whole case's run printed, so it needs that run first.
if(NOT NODE_PROGRAM)
  return()
endif()
set(engineZip ${PROJECT_SOURCE_DIR}/build-web/zizidi-${PROJECT_VERSION}-web.zip)
set(engineTable ${CMAKE_CURRENT_LIST_DIR}/engine_table_test.js)
foreach(engine chromium firefox webkit)
  set(record ${CMAKE_CURRENT_BINARY_DIR}/console-${engine}.json)
  foreach(case start tap sync whole console frames disk badinput)
    set(test web_${engine}_${case})
    add_test(NAME ${test} COMMAND ${NODE_PROGRAM} ${engineTable} ${engineZip} ${engine} ${case}
             WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
    set_tests_properties(${test} PROPERTIES LABELS web TIMEOUT 300 SKIP_RETURN_CODE 77
      ENVIRONMENT "ZIZIDI_CAPTURE=$<TARGET_FILE:zizidi-capture>;ZIZIDI_CONSOLE_RECORD=${record}")
    # The frames case runs the native capture.
    string(COMPARE EQUAL "${case}" frames usesDisplay)
    ShareEngineTest(${test} ${engine} ${usesDisplay})
  endforeach()
  set_tests_properties(web_${engine}_whole PROPERTIES FIXTURES_SETUP web_${engine}_run)
  set_tests_properties(web_${engine}_console PROPERTIES FIXTURES_REQUIRED web_${engine}_run)
endforeach()
