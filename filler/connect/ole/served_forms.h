#pragma once

// What the calls of a container do to forms. Those that answer a bool tell whether they succeeded.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "filler/connect/ole/server.h"
#include "platform/system/path.h"

namespace vireo {

/// A new form from a template that the user chooses. Null when the user does not.
Form* FORMCREATEDOC();
/// Opens a filled form or starts one from a template, by the file's extension. Null when that fails.
Form* FORMOPENDOC(const platform::Path& file);
bool saveDocument(OleDocument& document);
/// Closes the form's window as the user would, questions included.
bool FORMCLOSEDOC(OleDocument& document);

/// Shows an embedded document's host names in its form's title and File menu.
void FORMCHANGEUI(const OleDocument& document);
void FORMSHOWCLASSOBJ(const OleDocument& document);

std::vector<std::string> FORMENUMFORMATS();
/// Nothing for a format that cannot be rendered, and for a document without a form. Rendering an embedded form's
/// Native data saves it; any other form stays as it is.
std::optional<std::string> FORMGETCLASSOBJDATA(OleDocument& document, std::string_view format);
/// Gives an embedded document the form in the Native data. One that it has already is replaced, unless it has unsaved
/// changes.
bool FORMSETCLASSOBJDATA(OleDocument& document, std::string_view nativeData);
/// Takes the first block of document information that a container sends for a form, and refuses all else.
bool FORMSETCLASSITEMDATA(OleDocument& document, std::string_view format, std::string_view data,
                          const std::string& container);

}  // namespace vireo
