#pragma once

#include <cstdint>

namespace vireo {

/// Names a class in files, in the constructor registry and among the pools. 0 stands for no object.
using TypeId = uint16_t;
constexpr TypeId typeIdLimit = 512;

/// The ids of this library's classes. The filler and the database library add theirs to the same namespace.
namespace type {
constexpr TypeId none = 0;
constexpr TypeId string = 1;
constexpr TypeId page = 5;  // the filler's; Superior::ancestorP stops there
constexpr TypeId stringValue = 11;
constexpr TypeId number = 12;
constexpr TypeId dateTimeValue = 13;
constexpr TypeId timeIntervalValue = 14;
constexpr TypeId logicalValue = 15;
constexpr TypeId listValue = 16;
constexpr TypeId arrayValue = 17;
constexpr TypeId objectValue = 18;
constexpr TypeId binaryValue = 19;
constexpr TypeId font = 20;
constexpr TypeId fontStyle = 21;
constexpr TypeId fontString = 22;
constexpr TypeId paragraph = 23;
constexpr TypeId multiParagraph = 24;
constexpr TypeId oldStringRestrict = 25;
constexpr TypeId oldNumberRestrict = 26;
constexpr TypeId oldDateTimeRestrict = 27;
constexpr TypeId oldTimeIntervalRestrict = 28;
constexpr TypeId oldTemplateRestrict = 29;
constexpr TypeId oldYesNoRestrict = 30;
constexpr TypeId vfPoint = 34;
constexpr TypeId fontPosition = 46;
constexpr TypeId vfBitmap = 48;
constexpr TypeId script = 54;
constexpr TypeId collect = 80;
constexpr TypeId stringRestrict = 90;
constexpr TypeId numberRestrict = 91;
constexpr TypeId dateTimeRestrict = 92;
constexpr TypeId timeIntervalRestrict = 93;
constexpr TypeId templateRestrict = 94;
constexpr TypeId yesNoRestrict = 95;
constexpr TypeId element = 128;
constexpr TypeId file = 130;
constexpr TypeId editor = 137;
constexpr TypeId undoEditorCut = 149;
constexpr TypeId messageWindow = 150;
constexpr TypeId tailCollect = 156;
constexpr TypeId stream = 169;
constexpr TypeId stringHashTable = 183;
constexpr TypeId undoEditorInsertChar = 187;
constexpr TypeId undoEditorPaste = 188;
constexpr TypeId undoEditorDeleteReturn = 189;
constexpr TypeId windowControl = 197;
constexpr TypeId intHashTable = 213;
constexpr TypeId debuggerWindow = 219;
constexpr TypeId mdiContainer = 247;
}  // namespace type

}  // namespace vireo
