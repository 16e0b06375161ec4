/*
 * Translates between the layer's values and Qt's variants, and derives D-Bus signatures and
 * introspection XML from the method tables. Outgoing values are visited by their held type, and
 * incoming variants are sorted by their Qt type. Signatures and XML both come from one parser of
 * parameter lists, so what is announced and what is checked cannot differ.
 */
#include "platform/bus/wire.h"

#include <QDBusArgument>
#include <QStringList>

namespace platform::bus {
namespace {

/// In the order of `Value::Content`.
constexpr std::string_view typeCodes[] = {"b", "u", "d", "s", "ay", "as", "an"};

// Has one overload for each type of the content, since std::visit must cover them all. A type
// added to the content needs one here, a code in the table above and a case in fromVariant.
struct ToVariant {
    QVariant operator()(bool flag) const { return flag; }
    QVariant operator()(uint32_t number) const { return number; }
    QVariant operator()(double real) const { return real; }
    // The text became UTF-8 when the value was made, so no code page is involved here.
    QVariant operator()(const std::string& text) const { return qtString(text); }
    QVariant operator()(const Bytes& bytes) const { return QByteArray::fromStdString(bytes.data); }
    QVariant operator()(const std::vector<std::string>& names) const {
        QStringList list;
        for (const std::string& name : names) list << qtString(name);
        return list;
    }
    QVariant operator()(const std::vector<int16_t>& parts) const {
        return QVariant::fromValue(QList<short>(parts.begin(), parts.end()));
    }
};

Value fromVariant(const QVariant& variant) {
    switch (variant.typeId()) {
    case QMetaType::Bool: return variant.toBool();
    case QMetaType::UInt: return variant.toUInt();
    case QMetaType::Double: return variant.toDouble();
    // Goes through Path because that constructor stores the text as it is. A plain string would be
    // taken for code page text and converted to UTF-8 a second time.
    case QMetaType::QString: return Path(variant.toString().toStdString());
    case QMetaType::QByteArray: return Bytes{variant.toByteArray().toStdString()};
    case QMetaType::QStringList: {
        std::vector<std::string> names;
        for (const QString& name : variant.toStringList()) names.push_back(name.toStdString());
        return names;
    }
    // Qt hands over arrays other than strings and bytes still packed, and the cast unpacks them.
    // Whatever has no case above is read as a list of 16-bit numbers.
    default: {
        const auto parts = qdbus_cast<QList<short>>(variant);
        return std::vector<int16_t>(parts.begin(), parts.end());
    }
    }
}

struct Parameter {
    QString type;
    QString name;
};

std::vector<Parameter> parse(std::string_view parameters) {
    std::vector<Parameter> list;
    // The first space parts type from name, so "u conversation, s item" gives u with conversation
    // and s with item. An empty list gives no parameters. The separator is a comma with a space,
    // and a comma alone does not split.
    for (const QString& each : qtString(parameters).split(", ", Qt::SkipEmptyParts))
        list.push_back({each.section(u' ', 0, 0), each.section(u' ', 1)});
    return list;
}

QString describe(std::string_view parameters, const char* direction) {
    QString xml;
    for (const Parameter& each : parse(parameters))
        xml += QString("<arg name=\"%1\" type=\"%2\" direction=\"%3\"/>").arg(each.name, each.type, direction);
    return xml;
}

}  // namespace

QVariantList toWire(const Values& values) {
    QVariantList list;
    // The order is kept, as arguments are matched by position.
    for (const Value& value : values) list << std::visit(ToVariant(), value.content);
    return list;
}

Values fromWire(const QVariantList& values) {
    Values list;
    for (const QVariant& value : values) list.push_back(fromVariant(value));
    return list;
}

std::string signatureOf(std::string_view parameters) {
    std::string signature;
    for (const Parameter& each : parse(parameters)) signature += each.type.toStdString();
    return signature;
}

std::string signatureOf(const Values& values) {
    std::string signature;
    // The index of the held type picks its code, so a number followed by a text gives "us".
    for (const Value& value : values) signature += typeCodes[value.content.index()];
    return signature;
}

QString describe(const Interface& interface) {
    QString xml = QString("<interface name=\"%1\">\n").arg(qtString(interface.name));
    for (const Method& method : interface.methods) {
        // All three texts are put in at once, so a percent sign with a digit inside one of them is
        // not taken for a place to fill.
        xml += QString("<method name=\"%1\">%2%3</method>\n")
                   .arg(qtString(method.name), describe(method.arguments, "in"), describe(method.results, "out"));
    }
    return xml + "</interface>\n";
}

}  // namespace platform::bus
