#pragma once

#include <functional>

class QWidget;

namespace platform {

// Puts in place, once per program, the accessibility tree of the forms: widgets marked hidden
// are left out of their parent's children, a form is announced as a window and a named drawing
// area as a picture. The form runs it before it builds its window, so that no widget is ever
// described without these rules.
void InstallAccessibleTree();

void SetAccessibleHidden(QWidget* widget, bool hidden);
bool IsAccessibleHidden(const QWidget* widget);

// Makes a change to a widget. Where the widget, or a widget it lies in, is hidden from assistive
// technology, the change sends it no event either: what the user never meets says nothing, not
// even the raw values the window's helpers hold.
void ChangeUnheardWhereHidden(const QWidget* widget, const std::function<void()>& change);

}  // namespace platform
