// The program's error box and its one question, behind an interface so that tests can see what
// would have been shown without a modal loop.
#pragma once

#include <QString>
#include <exception>
#include <functional>
#include <string>

class QWidget;

namespace ferrolin {

class ErrorBoxes {
public:
    virtual ~ErrorBoxes() = default;

    // A modal box with an error icon, the message and one OK button, captioned `title`;
    // returns when it is dismissed.
    virtual void Show(QWidget* parent, const QString& title, const QString& message) = 0;

    // A modal question with `accept` and Cancel, captioned `title`; true when accepted.
    virtual bool Ask(QWidget* parent, const QString& title, const QString& question,
                     const QString& accept) = 0;

    // A fatal start-up error's box, captioned with the application title.
    void ShowFatal(QWidget* parent, const std::string& message);
    // The standard error box for an error that left a handler: the application title as
    // its caption, the error's message with the full-stop rule.
    void ShowError(QWidget* parent, const std::exception& error);
};

// Real message boxes. Their text is always plain: a message may quote file data.
class MessageBoxes final : public ErrorBoxes {
public:
    void Show(QWidget* parent, const QString& title, const QString& message) override;
    bool Ask(QWidget* parent, const QString& title, const QString& question,
             const QString& accept) override;
};

// When Guarded shows the box of an error: at once, or once the mouse or key press that got
// there is over (a box must not open inside it).
enum class ShowBox { Now, AfterThisEvent };

// Runs a handler's step. An error that leaves it is shown in the standard error box of
// `boxes` over `parent`, as `when` says; false then. Every window's handlers run through it.
bool Guarded(ErrorBoxes& boxes, QWidget* parent, const std::function<void()>& step,
             ShowBox when = ShowBox::Now);

}  // namespace ferrolin
