#include "app/display_check.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace app {

namespace {

bool IsSet(const char* name) { return !qEnvironmentVariableIsEmpty(name); }

// A message Qt gave while the guard held them back, with copies of its context's texts.
struct HeldMessage {
    QtMsgType type;
    QByteArray file;
    int line;
    QByteArray function;
    QByteArray category;
    QString text;
};

std::vector<HeldMessage>& HeldMessages() {
    static std::vector<HeldMessage> held;
    return held;
}

QtMessageHandler& PreviousHandler() {
    static QtMessageHandler previous = nullptr;
    return previous;
}

// What the platform plugins said about their failure, in one line: their own messages (for
// example "could not connect to display :5"), or else the plugin loader's, or else Qt's
// closing message.
QString FailureReason(const QString& fatalText) {
    QStringList own;
    QStringList loader;
    for (const HeldMessage& message : HeldMessages()) {
        (message.category == "qt.qpa.plugin" ? loader : own).append(message.text.simplified());
    }
    if (!own.isEmpty()) return own.join(QStringLiteral("; "));
    if (!loader.isEmpty()) return loader.join(QStringLiteral("; "));
    return fatalText.section(QLatin1Char('\n'), 0, 0).simplified();
}

void HoldingHandler(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        const QString reason = FailureReason(text);
        std::fprintf(stderr, "huevane: cannot open the window: %s\n", qPrintable(reason));
        std::fflush(stderr);
        // Qt is half made and would abort on return; nothing of the program has started yet.
        std::_Exit(EXIT_FAILURE);
    }
    HeldMessages().push_back(
        {type, context.file, context.line, context.function, context.category, text});
}

}  // namespace

std::string MissingDisplayMessage(const CommandLine& line) {
    if (line.namesPlatform || line.namesDisplay) return {};
    if (IsSet("QT_QPA_PLATFORM") || IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY")) return {};
    return "huevane: no display to open the window on: neither DISPLAY (X11) nor WAYLAND_DISPLAY "
           "(Wayland) is set; start it from a desktop session, or name the X display to open it "
           "on, as in 'huevane -display :0'";
}

PlatformStartGuard::PlatformStartGuard() {
    HeldMessages().clear();
    PreviousHandler() = qInstallMessageHandler(HoldingHandler);
}

PlatformStartGuard::~PlatformStartGuard() {
    qInstallMessageHandler(PreviousHandler());
    for (const HeldMessage& message : HeldMessages()) {
        const QMessageLogContext context(message.file.constData(), message.line,
                                         message.function.constData(),
                                         message.category.constData());
        PreviousHandler()(message.type, context, message.text);
    }
    HeldMessages().clear();
}

}  // namespace app
