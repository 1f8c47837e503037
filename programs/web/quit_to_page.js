// Joined after Emscripten's script (--post-js). The show's fatal end (_Exit, or main returning 1)
// reaches the page's Module.quit, which says why: Emscripten 3.1.6 read Module.quit itself,
// 3.1.69 no longer does.
if (Module['quit'])
  quit_ = Module['quit'];
