// The two kinds of error box the program shows, behind an interface so that tests can
// see what would have been shown without a modal loop.
#pragma once

#include <QString>

class QWidget;

namespace ferrolin {

class ErrorBoxes {
public:
    virtual ~ErrorBoxes() = default;
    // A modal box with an error icon and one OK button; returns when it is dismissed.
    virtual void ShowFatal(QWidget* parent, const QString& title, const QString& message) = 0;
    // The box for an error that left a handler: the same look, the application title as
    // its caption and the message with the full-stop rule already applied.
    virtual void ShowError(QWidget* parent, const QString& title, const QString& message) = 0;
};

// Real message boxes. Their text is always plain: a message may quote file data.
class MessageBoxes final : public ErrorBoxes {
public:
    void ShowFatal(QWidget* parent, const QString& title, const QString& message) override;
    void ShowError(QWidget* parent, const QString& title, const QString& message) override;
};

}  // namespace ferrolin
