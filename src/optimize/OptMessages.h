#pragma once

// Application messages between the optimizer runs and their windows: the
// platform's first user message number (1024) plus an offset. The forms use
// them for their window messages; the optimizers report through IOptObserver,
// whose calls carry the same meanings.
inline constexpr int MSG_CALC_RESULT = 1024 + 100;     // linear result ready -> profile run form
inline constexpr int MSG_CALC_DONE = 1024 + 109;       // run finished -> progress window (glass: also run form)
inline constexpr int MSG_CALC_STEP = 1024 + 117;       // candidate built, wParam 1..30
inline constexpr int MSG_CALC_GENERATION = 1024 + 119; // generation done, wParam = progress text
inline constexpr int MSG_CALC_GEN_START = 1024 + 309;  // generation starts
inline constexpr int MSG_CALC_ACCEPT = 1024 + 329;     // progress window: accept the plan found so far
inline constexpr int MSG_CALC_CANCEL = 1024 + 339;     // progress window: cancel the whole run
