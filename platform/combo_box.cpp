#include "platform/combo_box.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>

#include "platform/accessibility.h"
#include "platform/own_colours.h"

namespace platform {

namespace {

// A combo box whose drop-down list is wide enough for its longest item, also when that is wider
// than the box.
class WideListComboBox : public QComboBox {
public:
    using QComboBox::QComboBox;

    void showPopup() override {
        QAbstractItemView* list = view();
        const int scrollBar =
            count() > maxVisibleItems() ? list->verticalScrollBar()->sizeHint().width() : 0;
        list->setMinimumWidth(list->sizeHintForColumn(0) + scrollBar + 2 * list->frameWidth());
        QComboBox::showPopup();
    }
};

}  // namespace

// The label that names the box to assistive technology.
struct ComboBox::NameLabel {
    QPointer<QLabel> label;  // belongs to the box's parent, like the box itself
};

ComboBox::ComboBox(Container& parent, bool sorted)
    : Control(new WideListComboBox(parent.clientWidget())),
      nameLabel_(std::make_unique<NameLabel>()),
      sorted_(sorted) {
    combo()->setEditable(true);
    combo()->setInsertPolicy(QComboBox::NoInsert);
    combo()->setMaxVisibleItems(16);
    // Typed text stays as typed: no completion, and neither Return nor leaving the box (by Tab as
    // by a click) looks the text up in the list and chooses the item it names. Only a choice from
    // the list clicks.
    combo()->setCompleter(nullptr);
    QObject::disconnect(combo()->lineEdit(), SIGNAL(returnPressed()), combo(), nullptr);
    QObject::disconnect(combo()->lineEdit(), SIGNAL(editingFinished()), combo(), nullptr);
    QObject::connect(combo(), &QComboBox::activated, combo(), [this](int index) { choose(index); });
    QObject::connect(combo()->lineEdit(), &QLineEdit::textEdited, combo(),
                     [this] { listIndex_ = -1; });
    combo()->show();
}

ComboBox::~ComboBox() { delete nameLabel_->label.data(); }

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

// The box passes its colours on to its text field and its list.
void ComboBox::setBackColor(engine::ColourValue colour) {
    SetOwnBackground(*combo(), QPalette::Base, QPalette::Text, colour);
}

// On Linux Qt announces a combo box's text as its name and takes the name from the label whose
// buddy the box is, so the name goes on such a label, kept hidden and out of the tree. The
// box's text field, where the focus is announced, carries the name as well.
void ComboBox::setAccessibleName(const std::string& name) {
    Control::setAccessibleName(name);
    const QString text = QString::fromStdString(name);
    combo()->lineEdit()->setAccessibleName(text);
    if (!nameLabel_->label) {
        nameLabel_->label = new QLabel(combo()->parentWidget());
        nameLabel_->label->hide();
        nameLabel_->label->setBuddy(combo());
        SetAccessibleHidden(nameLabel_->label, true);
    }
    nameLabel_->label->setText(text);
}

void ComboBox::setAccessibleDescription(const std::string& description) {
    Control::setAccessibleDescription(description);
    combo()->lineEdit()->setAccessibleDescription(QString::fromStdString(description));
}

}  // namespace platform
