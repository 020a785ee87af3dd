#pragma once

#include <QIcon>
#include <QString>

// What the running game tells the desktop about itself: the application id
// that names its desktop entry, and the icon every window carries.
namespace appidentity {

// The reverse-DNS id, e.g. "com.example.QuarnelSolo" (the build's QS_APP_ID).
QString applicationId();

// The sizes the program carries built in (resources/icons), and those of
// them a window's icon uses.
inline constexpr int builtInIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};
inline constexpr int windowIconSizes[] = {16, 22, 24, 32, 48, 64};
QString builtInIconFile(int size);

// The icon built into the program, in the window icon's sizes; the icon
// theme is not consulted (see the definition).
QIcon applicationIcon();

// Sets both on the running application; call once after QApplication exists.
void apply();

} // namespace appidentity
