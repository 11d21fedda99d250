#include "platform/printing/windows/status_line.h"

namespace talvs::printing {

StatusLine::StatusLine()
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setMargin(6);
}

void StatusLine::tell(const std::string& news)
{
    setStyleSheet({});
    setText(QString::fromStdString(news));
}

void StatusLine::complain(const std::string& problem)
{
    setStyleSheet("background: #fdecea; color: #9b1c1c");
    setText(QString::fromStdString(problem));
}

bool StatusLine::attempt(const std::function<void()>& action)
{
    try {
        action();
        return true;
    } catch (const std::exception& error) {
        complain(error.what());
        return false;
    }
}

} // namespace talvs::printing
