# Read by ctest after the discovered tests are defined: the runs that last a whole show, with
# longer limits than the other cases.
set_tests_properties(
  ShowRun.EndsByItselfOnce107SecondsOfMusicHavePlayedEvenAfterAStopAndContinue
  ScreenModes.LoopStartsASecondPassThatOpensAsTheFirstDid
  PROPERTIES COST 900 TIMEOUT 900)
