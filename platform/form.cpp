#include "platform/form.h"

#include <QEvent>
#include <QWidget>
#include <optional>
#include <utility>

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

// A window manager frames a window only once it is shown, so a position asked for before then
// was reckoned with the drawing area's size for the frame's, and a window centred so stood off
// centre by half its frame (under xfwm4, 5 pixels right and 17 down). Once the frame is known,
// the window is moved so that the frame has the centre that the position gave the drawing area.
class FramePlacement : public QObject {
public:
    explicit FramePlacement(QWidget& window) : QObject(&window), window_(window) {
        window.installEventFilter(this);
    }

    void placeWhenFramed(QPoint asked) {
        doubledCentre_ = asked * 2 + QPoint(window_.width(), window_.height());
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (doubledCentre_ && watched == &window_ &&
            (event->type() == QEvent::Move || event->type() == QEvent::Resize)) {
            const QSize frame = window_.frameGeometry().size();
            if (frame != window_.size()) {
                const QPoint frameCentre = *std::exchange(doubledCentre_, std::nullopt);
                window_.move((frameCentre - QPoint(frame.width(), frame.height())) / 2);
            }
        }
        return false;
    }

private:
    QWidget& window_;
    std::optional<QPoint> doubledCentre_;
};

Form::Form(int clientWidth, int clientHeight) : window_(MakeWindow()) {
    window_->setFixedSize(clientWidth, clientHeight);
    window_->setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint |
                            Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    window_->setAutoFillBackground(true);
    RefuseSizedStates(*window_);
    placement_ = new FramePlacement(*window_);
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

void Form::move(int left, int top) {
    if (!window_->isVisible() && window_->frameGeometry().size() == window_->size())
        placement_->placeWhenFramed(QPoint(left, top));
    window_->move(left, top);
}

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
