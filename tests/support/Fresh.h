#pragma once

/// What lies at the top of the object tree before a test, which `leaveAsFound` keeps.
void noteWhatIsFound();
/// Puts the game back as a test found it: no scene, screen, registered screen or object that it added, no store, no
/// request, no battle held, the sample tables with no account in the data sets, the start time and seed, no layout or
/// picture kept, and what pictures cost. Run after every test, so that all of them can share one process.
void leaveAsFound();
