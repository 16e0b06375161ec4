/*
 * Reports that logging in and sending failed, so no caller takes a form for sent. The user name is
 * absent rather than empty, and no route has a next stop.
 */
#include "filler/connect/mail/mail.h"
#include "filler/connect/routing/route_commands.h"

namespace vireo {

bool LOGINMAIL() {
    return false;
}
void TERMINATEVIM() {}
std::optional<std::string> GETCURRENTUSERNAME() {
    return {};
}
bool SENDTHRUMAIL(Form&, std::string_view, const CoverNote&) {
    return false;
}

void HANDLEFILLERROUTE(Form&) {}
void ROUTEFORM(Form&) {}
void SENDTOPRIORSTOP(Form&) {}
bool nextStopFollowsP(const Form&) {
    return false;
}

}  // namespace vireo
