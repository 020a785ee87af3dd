#pragma once

#include <QIcon>
#include <QString>

// What the running game tells the desktop about itself: the application id
// that names its desktop entry, and the icon every window carries.
namespace appidentity {

// The reverse-DNS id, e.g. "com.example.QuarnelSolo" (the build's QS_APP_ID).
QString applicationId();

// The installed theme icon of that name when the desktop has one, else the
// icon built into the program in sizes from 16 to 256 pixels.
QIcon applicationIcon();

// Sets both on the running application; call once after QApplication exists.
void apply();

} // namespace appidentity
