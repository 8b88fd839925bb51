/*
 * Wraps a top-level QWidget as a window whose client area keeps the size given at construction.
 * The constructor settles size, flags and background filling; the other methods pass straight
 * through to the widget, which holds all the state.
 */
#include "platform/form.h"

#include <QWidget>

#include "platform/accessibility.h"
#include "platform/colour_conversion.h"
#include "platform/fixed_window_state.h"

namespace platform {

namespace {

std::unique_ptr<QWidget> MakeWindow() {
    InstallAccessibleTree();
    return std::make_unique<QWidget>();
}

}  // namespace

Form::Form(int clientWidth, int clientHeight) : window_(MakeWindow()) {
    window_->setFixedSize(clientWidth, clientHeight);
    // setWindowFlags replaces the whole set, so a maximise button is absent because its hint is
    // not listed.
    window_->setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint |
                            Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    window_->setAutoFillBackground(true);
    RefuseMaximisedState(*window_);
}

// Defined here because the header only forward-declares QWidget, and unique_ptr needs the complete
// type to delete it.
Form::~Form() = default;

void Form::setCaption(const std::string& caption) {
    window_->setWindowTitle(QString::fromStdString(caption));
}

void Form::setBackColor(engine::ColourValue colour) {
    // Edits a copy of the current palette, so the other roles keep their colours.
    QPalette palette = window_->palette();
    palette.setColor(QPalette::Window, ToQColor(colour));
    window_->setPalette(palette);
}

void Form::move(int left, int top) { window_->move(left, top); }

int Form::left() const { return window_->frameGeometry().left(); }
int Form::top() const { return window_->frameGeometry().top(); }
int Form::frameWidth() const { return window_->frameGeometry().width(); }
int Form::frameHeight() const { return window_->frameGeometry().height(); }
int Form::clientWidth() const { return window_->width(); }
int Form::clientHeight() const { return window_->height(); }

void Form::show() { window_->show(); }

void Form::close() { window_->close(); }

bool Form::visible() const { return window_->isVisible(); }

}  // namespace platform
