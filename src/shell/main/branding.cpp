/*
 * Draws the program's look with QPainter: the lettered tile, the dusk background and the wordmark.
 * paintTile serves both the program icon and the wordmark, and Banner lays the wordmark over the
 * background. The colors derive from the accent ink of the theme, apart from white and its faint
 * tints.
 */
#include "shell/main/branding.h"

#include "platform/forms/theme.h"

#include <QPainter>
#include <QPainterPath>

namespace talvs {
namespace {

/// A "T" on a rounded tile.
void paintTile(QPainter& painter, const QRectF& area, const QColor& ground, const QColor& letter)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // From here on the tile is drawn in units of 100 by 100, whatever the area's size. The stem of
    // the T starts at 42.5 and is 15 wide, which centers it on 50.
    painter.translate(area.topLeft());
    painter.scale(area.width() / 100, area.height() / 100);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ground);
    painter.drawRoundedRect(QRectF(0, 0, 100, 100), 22, 22);
    painter.setBrush(letter);
    painter.drawRoundedRect(QRectF(22, 24, 56, 14), 4, 4);
    painter.drawRoundedRect(QRectF(42.5, 43, 15, 35), 4, 4);
    painter.restore();
}

class Banner : public QWidget {
public:
    Banner()
    {
        setMinimumWidth(400);
        setFixedHeight(iconSize + 2 * margin);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath card;
        card.addRoundedRect(rect(), 8, 8);
        // The clip must be set before painting, or the background would fill the rounded corners.
        painter.setClipPath(card);
        paintBackground(painter, rect());
        paintWordmark(painter, {margin, margin}, iconSize);
    }

private:
    static constexpr int iconSize = 56;
    static constexpr int margin = 22;
};

} // namespace

std::string programVersion()
{
    return TALVS_VERSION;
}

QIcon programIcon()
{
    QPixmap picture(128, 128);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    paintTile(painter, picture.rect(), inkOf(Tone::Accent), Qt::white);
    // The painter has to let go of the pixmap before the icon is made from it.
    painter.end();
    return picture;
}

void paintBackground(QPainter& painter, const QRect& area)
{
    QLinearGradient dusk(area.topLeft(), area.bottomRight());
    dusk.setColorAt(0, inkOf(Tone::Accent).darker(330));
    dusk.setColorAt(1, inkOf(Tone::Accent).darker(115));
    painter.fillRect(area, dusk);

    // Faint discs that overlap toward the lower right corner.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 9));
    // The center is the corner itself, so about a quarter of each disc falls inside the area.
    for (const double share : {0.16, 0.30, 0.44, 0.58}) {
        const double radius = area.width() * share;
        painter.drawEllipse(QPointF(area.bottomRight()), radius, radius);
    }
    painter.restore();
}

void paintWordmark(QPainter& painter, QPoint corner, int size)
{
    paintTile(painter, QRect(corner, QSize(size, size)), Qt::white, inkOf(Tone::Accent).darker(150));

    painter.save();
    // Offsets are whole-number shares of the icon's size, and the y values are baselines. At size
    // 56 the text starts 72 pixels to the right, the notice is 14 pixels high on baseline 51, and
    // the name 32 pixels high on baseline 29.
    const QPoint text = corner + QPoint(size * 13 / 10, 0);
    QFont font = painter.font();
    font.setPixelSize(size / 4);
    painter.setFont(font);
    painter.setPen(QColor(255, 255, 255, 200));
    painter.drawText(text + QPoint(0, size * 92 / 100), productNotice);

    font.setPixelSize(size * 58 / 100);
    font.setWeight(QFont::Bold);
    font.setLetterSpacing(QFont::PercentageSpacing, 108);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(text + QPoint(0, size * 52 / 100), productName);
    painter.restore();
}

QWidget* makeBanner()
{
    // The widget has no parent yet; whoever places it takes it over.
    return new Banner;
}

} // namespace talvs
