/*
 * Supplies the drawing behind the scheduling calendar: coloured cards, captioned swatches, a
 * button with a drawn printer, and the page picture for its report. Swatches use the same card
 * painting that callers can use, and ask for their colour at each paint. Colours are kept in
 * settings as one packed number, so the functions that save and read them must agree on the order
 * of the bytes.
 */
#include "assignments/forms/calendar_look.h"

#include "platform/forms/form.h"
#include "platform/forms/theme.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QPainterPath>

namespace talvs::assignments {
namespace {

class SwatchWidget : public QWidget {
public:
    SwatchWidget(const std::string& caption, std::function<QColor()> colour) : colour_(std::move(colour))
    {
        // The accessible name is also the visible caption: the size is measured from it and
        // paintEvent draws it, so it must be set before the size.
        setAccessibleName(toQt(caption));
        setFixedSize(captionLeft + fontMetrics().horizontalAdvance(accessibleName()) + 4, fontMetrics().height() + 6);
    }

private:
    static constexpr int captionLeft = 32;

    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // The card is 24 pixels wide from x = 1, which leaves a gap of 7 before the caption at 32.
        paintCard(painter, QRectF(1, 2, captionLeft - 8, height() - 4), colour_());
        painter.setPen(inkOf(hasFocus() ? Tone::Accent : Tone::Normal));
        painter.drawText(rect().adjusted(captionLeft, 0, 0, 0), Qt::AlignVCenter, accessibleName());
    }

    std::function<QColor()> colour_;
};

struct Picture : Record {
    RECORD(Picture);
    COLUMN(picture, Bytes);
};

QColor washed(const QColor& colour, float strength)
{
    // Moves each channel towards white: strength 1 keeps it, 0 gives white, and a channel of 0 at
    // strength 0.2 becomes 0.8.
    const auto mix = [strength](float part) { return 1 - (1 - part) * strength; };
    return QColor::fromRgbF(mix(colour.redF()), mix(colour.greenF()), mix(colour.blueF()));
}

} // namespace

QColor savedColour(const Database& home, const Setting<std::int64_t>& setting)
{
    const auto number = static_cast<int>(home.get(setting));
    // Red is in the lowest byte, then green, then blue: 33023 (0x80FF) gives 255, 128, 0. The
    // masks keep each channel within 0 to 255.
    return {number & 0xFF, number >> 8 & 0xFF, number >> 16 & 0xFF};
}

void saveColour(const Database& home, const Setting<std::int64_t>& setting, const QColor& colour)
{
    home.set(setting, colour.red() | colour.green() << 8 | colour.blue() << 16);
}

void paintCard(QPainter& painter, const QRectF& box, const QColor& colour)
{
    constexpr qreal radius = 4;
    constexpr qreal edge = 5;
    QPainterPath card;
    card.addRoundedRect(box, radius, radius);
    QPainterPath strip;
    strip.addRect(box.left(), box.top(), edge, box.height());

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(card, washed(colour, 0.2F));
    // Cutting the strip to the card's shape keeps the left corners rounded. The outline is drawn
    // last, over both fills.
    painter.fillPath(card.intersected(strip), colour.darker(112));
    painter.strokePath(card, washed(colour.darker(130), 0.45F));
    painter.restore();
}

QFont calendarFont(int pixels, bool bold)
{
    QFont font = bold ? boldFont() : QApplication::font();
    // A size in pixels follows the painter's own units, so text keeps its proportion to the
    // drawing whatever the resolution of the device.
    font.setPixelSize(pixels);
    return font;
}

QWidget* Swatch::build(Form& form) const
{
    auto* swatch = new SwatchWidget(caption_, colour_);
    // A swatch that answers a right click can also be reached with Tab, and its caption then turns
    // to the accent tone.
    if (traits_.onRightClick)
        swatch->setFocusPolicy(Qt::TabFocus);
    form.onRefresh([swatch] { swatch->update(); }, swatch);
    traits_.apply(form, swatch);
    return swatch;
}

QWidget* PrinterButton::build(Form& form) const
{
    QPixmap picture(48, 48);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(inkOf(Tone::Normal), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::white);
    painter.drawRect(13, 4, 22, 14);
    painter.drawRoundedRect(4, 16, 40, 20, 3, 3);
    painter.drawRect(13, 28, 22, 16);
    // Painting on the pixmap has to end before it is copied into the icon, as the painter is still
    // in scope there.
    painter.end();

    // The cast is unchecked, so the wrapped button must build a QAbstractButton.
    auto* built = static_cast<QAbstractButton*>(button.build(form));
    built->setText({});
    built->setIcon(picture);
    return built;
}

Report calendarPage(const std::string& title, const std::string& subtitle, const std::string& words,
                    const std::function<void(QPainter&, const QRectF&)>& paint)
{
    // Drawn at a hundred units to the inch, and kept at three hundred dots.
    constexpr QSize room(1000, 610);
    constexpr int dotsPerUnit = 3;
    QImage image(room * dotsPerUnit, QImage::Format_RGB32);
    // With this ratio the image has 3000 by 1830 pixels while the callback still draws in 1000 by
    // 610 units. It must be set before the painter is opened.
    image.setDevicePixelRatio(dotsPerUnit);
    image.fill(Qt::white);
    {
        // The inner block ends the painter before the image is saved. The callback gets the page
        // less one unit on each side, so that lines along the edge are not cut off.
        QPainter painter(&image);
        paint(painter, QRectF(QPointF(), room).adjusted(1, 1, -1, -1));
    }
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    image.save(&file, "PNG");
    return Report{"calendar", Picture{.picture = file.data().toStdString()}}
        .set("heading", title)
        .set("subheading", subtitle)
        .set("words", words);
}

} // namespace talvs::assignments
