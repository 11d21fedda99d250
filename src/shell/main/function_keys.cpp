/*
 * Makes the function keys work across the whole application: F1 opens the user guide, and other
 * keys in the range type a text that the user has stored. An event filter catches the key before
 * the focused widget does, and the text is then sent one character at a time through the event
 * queue.
 */
#include "shell/main/function_keys.h"

#include "platform/desktop/desktop.h"
#include "platform/desktop/system.h"
#include "platform/forms/kit.h"
#include "shell/home.h"
#include "shell/workstation.h"

#include <QApplication>
#include <QKeyEvent>

namespace talvs {
namespace {

void openUserGuide()
{
    if (!openDocument(programFolder() / userGuideFile))
        notify("The user guide could not be opened.");
}

void press(QChar character)
{
    // A semicolon in the stored text stands for Enter. For a letter the key code is upper case
    // while the text keeps its case: "a" is sent as key A with text "a".
    const bool isEnter = character == ';';
    const int key = isEnter ? int{Qt::Key_Return} : character.toUpper().unicode();
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, Qt::NoModifier, isEnter ? QString('\r') : QString(character));
        // The focus is looked up for each event, since the press may move it before the release.
        if (QWidget* receiver = QApplication::focusWidget())
            QApplication::sendEvent(receiver, &event);
    }
}

} // namespace

FunctionKeys::FunctionKeys(const Workstation& station) : station_(station)
{
    qApp->installEventFilter(this);
}

bool FunctionKeys::eventFilter(QObject* watched, QEvent* event)
{
    const bool isPress = event->type() == QEvent::KeyPress;
    // Qt offers a key as ShortcutOverride before it sends the KeyPress. Both are claimed, but only
    // the press acts. Objects that are not widgets are passed over, as a window handle sees the
    // same key first.
    if ((!isPress && event->type() != QEvent::ShortcutOverride) || !watched->isWidgetType())
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const int number = key->key() - Qt::Key_F1 + 1;
    if (key->modifiers() != Qt::NoModifier || number < 1 || number >= Mrdirc::firstKey + Mrdirc::keyCount)
        return false;

    bool taken = false;
    guard("F" + std::to_string(number), [&] {
        const std::string text = number == 1 ? "" : textOf(number);
        taken = number == 1 || !text.empty();
        if (isPress && number == 1)
            openUserGuide();
        else if (isPress)
            typeSoon(toQt(text));
    });
    if (taken)
        event->accept(); // before any window's own shortcut
    return taken;
}

std::string FunctionKeys::textOf(int keyNumber) const
{
    // The settings are read at each key, so a change takes effect at once.
    const std::optional<Mrdirc> settings = station_.home.find(mrdirc, &Mrdirc::username, station_.user);
    if (!settings || !settings->keyon)
        return {};
    return trimmed(recordType<Mrdirc>()["f" + std::to_string(keyNumber)].get(*settings).text());
}

/// A character to a turn of the event loop, since an Enter may move the focus or open another window.
void FunctionKeys::typeSoon(const QString& text)
{
    if (text.isEmpty())
        return;
    const auto typeFirst = [this, text] {
        // The rest is queued before this character is pressed. If an Enter opens a dialog that
        // runs its own event loop, the remaining characters are still delivered, and go to that
        // dialog.
        typeSoon(text.mid(1));
        press(text.front());
    };
    QMetaObject::invokeMethod(this, typeFirst, Qt::QueuedConnection);
}

} // namespace talvs
