#pragma once

// The user can always stop the scripts of the forms: Ctrl+Break, or Pause, stops them at their next statement,
// whenever it is pressed while they run. A script that runs for longer than about a second shows the wait cursor and
// says in the status bar how to stop it.
//
// Until then the script looks at the events now and then, for that key; from then on the windows repaint at each time
// slice. What the user does meanwhile is held, so that nothing reaches the forms while the script works on them, and
// handled when the script has ended, unless the user stopped it. A script that waits for the keys that it sent is at
// work all the same. The scripts' own loops (yields, boxes, the debugger) take input as they always have. The key
// pressed in a box leaves the box to be answered; the script stops once it is, and shows no other box on its way. In
// the box of a script's error, the key has nothing left to stop.

#include <functional>

#include "script/vsi_types.h"

namespace vireo {

/// Runs the outermost script, with all that it sets off, and tells the user afterwards that they stopped it, when they
/// did: the message names the procedure that they set off, that of the button, field, formula or form event.
void runStoppably(const std::function<void()>& scripts);

/// Whether a script runs, with all that it sets off, under `runStoppably`.
bool scriptRuns();
/// A script's run has its own context. The first under `runStoppably` is that of the script that the user set off.
void noteScriptContext(VSSTHREAD context);
/// Whether the user has stopped the scripts that run. No other one begins until they have ended.
bool scriptsStopped();
/// The answer to the executor's poll at each time slice of a running script.
int answerPoll(VSSTHREAD context);
/// Whether a script that has yielded, and whose events were handled, is to stop.
bool stopAfterYield();
/// The user has answered a box or gone on from a break: the time until the script counts as busy begins again, and the
/// key that stops, pressed meanwhile, stops the scripts.
void noteUserAnswered();
/// The same for the box of the error that has ended a script, where the key stops nothing.
void noteErrorAnswered();
/// The running script waits for the keys that it has sent to be played.
void noteWaitForKeys();

}  // namespace vireo
