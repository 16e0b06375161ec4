#pragma once

// Between the layer's messages and Qt's. For this folder only.

#include <QString>
#include <QVariantList>

#include "platform/bus/connection.h"

namespace platform::bus {

inline QString qtString(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QVariantList toWire(const Values& values);
/// The values must be of the types that a `Value` can hold.
Values fromWire(const QVariantList& values);

/// "us" for "u conversation, s item".
std::string signatureOf(std::string_view parameters);
std::string signatureOf(const Values& values);

/// The interface in the XML of D-Bus introspection.
QString describe(const Interface& interface);

}  // namespace platform::bus
