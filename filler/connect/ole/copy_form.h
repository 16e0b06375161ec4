#pragma once

namespace vireo {

class Form;

/// Offers a whole form on the system's clipboard, as an object and as a picture.
void HANDLECOPYENTIREFORM(Form& form);

}  // namespace vireo
