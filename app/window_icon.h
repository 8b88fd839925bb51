#pragma once

#include <QIcon>

namespace app {

// The program's icon at every size the hicolor theme of the installed program holds, read from
// those files alone; `builtIn` where none is installed (the program run from its build folder).
// Looking it up through the icon theme would read the index of every installed theme and keep
// it, near a megabyte, for an icon whose place is known.
QIcon InstalledIcon(const QIcon& builtIn);

}  // namespace app
