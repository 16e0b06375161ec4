#pragma once

namespace vireo {

class Form;

/// Lets the user edit the form's route, or send a form that has none.
void HANDLEFILLERROUTE(Form& form);
/// Sends the form to the next stop of its route, or finishes the route.
void ROUTEFORM(Form& form);
/// The same. False when the user held the form back or a mail failed.
bool routeOn(Form& form);
void SENDTOPRIORSTOP(Form& form);

/// Whether the form's route goes on after its current stop.
bool nextStopFollowsP(const Form& form);

}  // namespace vireo
