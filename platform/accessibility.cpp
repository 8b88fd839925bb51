#include "platform/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>
#include <vector>

namespace platform {

namespace {

constexpr const char* kHiddenProperty = "huevaneAccessibleHidden";

bool HiddenObject(const QObject* object) {
    return object != nullptr && object->property(kHiddenProperty).toBool();
}

// A plain widget: the form, or the frame or drawing area of a picture box. Its children are the
// ones Qt lists for any widget, less those marked hidden, asked afresh at every call so that a
// mark set at any time holds.
class FormAccessible : public QAccessibleWidget {
public:
    explicit FormAccessible(QWidget* widget) : QAccessibleWidget(widget) {}

    int childCount() const override { return static_cast<int>(shownChildren().size()); }

    QAccessibleInterface* child(int index) const override {
        const std::vector<QAccessibleInterface*> children = shownChildren();
        if (index < 0 || index >= static_cast<int>(children.size())) return nullptr;
        return children[static_cast<std::size_t>(index)];
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        const std::vector<QAccessibleInterface*> children = shownChildren();
        for (std::size_t i = 0; i < children.size(); ++i)
            if (children[i] == child) return static_cast<int>(i);
        return -1;
    }

    // The form is a window to the screen reader, not a filler. Inside it the window names no
    // plain widget but its pictures, so a named one is a picture to look at.
    QAccessible::Role role() const override {
        if (widget()->isWindow()) return QAccessible::Window;
        if (!widget()->accessibleName().isEmpty()) return QAccessible::Graphic;
        return QAccessibleWidget::role();
    }

private:
    std::vector<QAccessibleInterface*> shownChildren() const {
        std::vector<QAccessibleInterface*> children;
        const int count = QAccessibleWidget::childCount();
        for (int i = 0; i < count; ++i) {
            QAccessibleInterface* child = QAccessibleWidget::child(i);
            if (child != nullptr && !HiddenObject(child->object())) children.push_back(child);
        }
        return children;
    }
};

// Qt asks the factories from the most derived class name upwards and the last installed first,
// so this one answers for plain widgets and for widget classes Qt has no description of.
QAccessibleInterface* FormAccessibleFactory(const QString& className, QObject* object) {
    if (className != QLatin1String("QWidget") || object == nullptr || !object->isWidgetType())
        return nullptr;
    return new FormAccessible(static_cast<QWidget*>(object));
}

}  // namespace

void InstallAccessibleTree() {
    static const bool installed = [] {
        QAccessible::installFactory(&FormAccessibleFactory);
        return true;
    }();
    (void)installed;
}

void SetAccessibleHidden(QWidget* widget, bool hidden) {
    InstallAccessibleTree();
    widget->setProperty(kHiddenProperty, hidden);
}

bool IsAccessibleHidden(const QWidget* widget) { return HiddenObject(widget); }

namespace {

bool HiddenWithin(const QWidget* widget) {
    for (; widget != nullptr; widget = widget->parentWidget())
        if (HiddenObject(widget)) return true;
    return false;
}

void Unheard(QAccessibleEvent*) {}

}  // namespace

// Qt hands every event to the installed update handler in place of delivering it, so one that
// does nothing, for the length of the change alone, keeps the change's events from the screen
// reader; the handler in place before it is put back at once.
void ChangeUnheardWhereHidden(const QWidget* widget, const std::function<void()>& change) {
    if (!HiddenWithin(widget)) {
        change();
        return;
    }
    const QAccessible::UpdateHandler outer = QAccessible::installUpdateHandler(&Unheard);
    change();
    QAccessible::installUpdateHandler(outer);
}

}  // namespace platform
