# Read by ctest after the discovered tests are defined: the runs that last a whole show.
set_tests_properties(
  ShowRun.EndsByItselfOnce107SecondsOfMusicHavePlayedEvenAfterAStopAndContinue
  ScreenModes.LoopStartsASecondPassThatOpensAsTheFirstDid
  PROPERTIES COST 900)
