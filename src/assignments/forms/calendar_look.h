#pragma once

#include "data/settings.h"
#include "platform/forms/buttons.h"
#include "platform/printing/report.h"

#include <QColor>

class QPainter;

// What the month and the day of the calendar have in common on screen and on paper.
namespace talvs::assignments {

inline constexpr auto noAppointments = "No appointments";

QColor savedColour(const Database& home, const Setting<std::int64_t>& setting);
void saveColour(const Database& home, const Setting<std::int64_t>& setting, const QColor& colour);

/// A rounded card in a pale wash of the colour, on which any text stays legible, with the full colour down its left.
void paintCard(QPainter& painter, const QRectF& box, const QColor& colour);
/// The application's font at a size in pixels, which is the same on every device once the painter is scaled.
QFont calendarFont(int pixels, bool bold = false);

/// One entry of a legend: a small card of a colour, and what it means.
class Swatch : public Described<Swatch> {
public:
    Swatch(std::string caption, std::function<QColor()> colour)
        : caption_(std::move(caption)), colour_(std::move(colour))
    {
    }

    QWidget* build(Form& form) const;

private:
    std::string caption_;
    std::function<QColor()> colour_;
};

/// Shows a printer in place of the button's caption, which stays its name.
struct PrinterButton {
    Button button;

    QWidget* build(Form& form) const;
};

/// A page of the layout `calendar`, with what `paint` draws into the box that it is given. A text file gets
/// the `words` instead.
Report calendarPage(const std::string& title, const std::string& subtitle, const std::string& words,
                    const std::function<void(QPainter&, const QRectF&)>& paint);

} // namespace talvs::assignments
