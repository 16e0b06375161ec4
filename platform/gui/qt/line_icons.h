#pragma once

#include <QIcon>
#include <QStyle>

namespace platform {

/// Our own drawing of an icon that Qt's dialogs and windows use; null where Qt's serves.
QIcon lineIcon(QStyle::StandardPixmap icon);

}  // namespace platform
