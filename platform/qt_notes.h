#pragma once

#include <memory>
#include <string>

#include "platform/services.h"

class QLabel;

namespace platform {

// Each note is a label in the window of its control, drawn like a tooltip: just below the
// control, or just above it where the window ends first, in front of every other control.
class QtNotes : public NoteService {
public:
    explicit QtNotes(Timer& timer);
    ~QtNotes() override;

    void show(const Control& at, const std::string& text, int milliseconds) override;
    void hide();
    // The note on show now, or none.
    const QLabel* shown() const;

private:
    class Dismisser;
    Timer& timer_;
    std::unique_ptr<Dismisser> dismisser_;
};

}  // namespace platform
