#pragma once

#include "fcore/object/core/type_ids.h"

/// The ids of the filler's classes that form files hold.
namespace vireo::type {

constexpr TypeId text = 2;
constexpr TypeId form = 3;
constexpr TypeId section = 4;
constexpr TypeId formField = 6;
constexpr TypeId inputField = 7;
constexpr TypeId rect = 8;
constexpr TypeId ellipse = 9;
constexpr TypeId line = 10;
constexpr TypeId radioButton = 31;
constexpr TypeId checkBox = 32;
constexpr TypeId actionButton = 33;
constexpr TypeId polygon = 35;
constexpr TypeId menuItem = 37;
constexpr TypeId fieldSignature = 38;
constexpr TypeId guide = 39;
constexpr TypeId tableField = 41;
constexpr TypeId tableRow = 42;
constexpr TypeId tableColumn = 43;
constexpr TypeId table = 44;
constexpr TypeId curve = 45;
constexpr TypeId bitmapGraphic = 49;
constexpr TypeId trackingSchema = 50;
constexpr TypeId trackingInfo = 51;
constexpr TypeId popupNote = 57;
constexpr TypeId dataSourceTable = 79;
constexpr TypeId routeStop = 81;
constexpr TypeId route = 82;
constexpr TypeId role = 83;
constexpr TypeId signatureRestrict = 96;
constexpr TypeId ribbonItem = 168;
constexpr TypeId ribbonItemBitmap = 177;
constexpr TypeId openDdeConnection = 192;
constexpr TypeId ddeLink = 225;

}  // namespace vireo::type
