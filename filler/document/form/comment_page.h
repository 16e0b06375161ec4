#pragma once

// A comment page is a page that a user adds to a filled form. One field of many lines fills it.

namespace vireo {

class File;
class Form;
class FORMFIELD;
class PAGE;

/// Puts a new comment page after a page of the form, or first for null, and answers its field.
FORMFIELD& MAKECOMMENTPAGE(Form& form, const PAGE* after, bool makeCurrent);

/// Adds a comment page after the page that the active window shows, and starts editing it.
void MAKECOMMENTPAGE();

/// Deletes the page that the active window shows, if it is a comment page.
void DELETECOMMENTPAGE();

void writeCommentPage(const PAGE& page, File& file);
/// These put the page that a filled form holds back into the form; the second reads the layout up to version 0.9.
void NEWREADCOMMENTPAGE(Form& form, File& file);
void READCOMMENTPAGE(Form& form, File& file);

}  // namespace vireo
