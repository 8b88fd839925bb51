#include "platform/combo_box.h"

#include <QLineEdit>

#include "platform/colour_conversion.h"

namespace platform {

ComboBox::ComboBox(Container& parent, bool sorted)
    : Control(new QComboBox(parent.clientWidget())), sorted_(sorted) {
    combo()->setEditable(true);
    combo()->setInsertPolicy(QComboBox::NoInsert);
    combo()->setMaxVisibleItems(16);
    QObject::connect(combo(), &QComboBox::activated, combo(), [this](int index) { choose(index); });
    QObject::connect(combo()->lineEdit(), &QLineEdit::textEdited, combo(),
                     [this] { listIndex_ = -1; });
    combo()->show();
}

QComboBox* ComboBox::combo() const { return static_cast<QComboBox*>(widget()); }

int ComboBox::addItem(const std::string& item) {
    const QString text = QString::fromStdString(item);
    int index = combo()->count();
    if (sorted_) {
        // The first place whose item sorts after the new one, ignoring case.
        int low = 0, high = combo()->count();
        while (low < high) {
            const int middle = (low + high) / 2;
            if (QString::compare(combo()->itemText(middle), text, Qt::CaseInsensitive) <= 0)
                low = middle + 1;
            else
                high = middle;
        }
        index = low;
    }
    const QString shown = combo()->currentText();
    combo()->insertItem(index, text);
    // Inserting must neither select an item nor change what the box shows.
    combo()->setCurrentIndex(-1);
    combo()->setEditText(shown);
    if (listIndex_ >= index) ++listIndex_;
    newIndex_ = index;
    return index;
}

int ComboBox::listCount() const { return combo()->count(); }

std::string ComboBox::list(int index) const { return combo()->itemText(index).toStdString(); }

void ComboBox::setItemData(int index, long data) {
    combo()->setItemData(index, QVariant::fromValue<qlonglong>(data));
}

long ComboBox::itemData(int index) const {
    return static_cast<long>(combo()->itemData(index).toLongLong());
}

void ComboBox::choose(int index) {
    if (index < 0 || index >= combo()->count()) return;
    listIndex_ = index;
    combo()->setCurrentIndex(index);
    Fire(onClick);
}

void ComboBox::setText(const std::string& text) {
    listIndex_ = -1;
    combo()->setCurrentIndex(-1);
    combo()->setEditText(QString::fromStdString(text));
    combo()->lineEdit()->setCursorPosition(0);  // show the start of a long name
}

std::string ComboBox::text() const { return combo()->currentText().toStdString(); }

void ComboBox::setBackColor(engine::ColourValue colour) {
    QPalette palette = combo()->palette();
    palette.setColor(QPalette::Base, ToQColor(colour));
    combo()->setPalette(palette);
}

}  // namespace platform
