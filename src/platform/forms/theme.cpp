/*
 * Gives the application its flat look: a style that replaces part of Fusion's drawing, and the
 * colours, fonts and icons that go with it. applyTheme() installs style, font and palette on the
 * QApplication, which must exist by then. The style's rounded boxes go through drawRoundedBox(),
 * which copies a kept picture, assembles a large box from kept corners, or paints directly. Those
 * pictures live in Qt's global pixmap cache and are found by a key of all that shapes them.
 * Strokes such as ticks, arrows and icons are given as fractions of a rectangle and scaled by
 * drawStroke().
 */
#include "platform/forms/theme.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <QProxyStyle>
#include <QStyleOption>

#include <cmath>

namespace talvs {
namespace {

// These also serve outside their names: windowColour fills disabled and read-only controls, and
// disabledInk is the border of an empty tick box and the scroll handle under the mouse.
const QColor windowColour(0xF3, 0xF5, 0xF8);
const QColor borderColour(0xC3, 0xCA, 0xD4);
const QColor disabledInk(0x9A, 0xA3, 0xAF);
constexpr qreal cornerRadius = 4;

/// A border one logical pixel wide. Being cosmetic, it is drawn by the painter's quick path for thin lines rather than
/// stroked as an outline and filled, which costs several times as much.
QPen hairline(const QPainter& painter, const QColor& colour)
{
    // A cosmetic pen ignores scaling, so its width is in device pixels: at a ratio of 2 it must be
    // 2 to look one logical pixel wide.
    QPen pen(colour, painter.device() ? painter.device()->devicePixelRatioF() : 1.0);
    pen.setCosmetic(true);
    return pen;
}

void paintBox(QPainter* painter, const QRectF& rect, const QColor& border, const QBrush& fill, qreal radius)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(hairline(*painter, border));
    painter->setBrush(fill);
    // A pen is centred on its path. Moving the path in by half a pixel makes the border fill
    // exactly the outermost pixel: for a width of 20 the path runs from 0.5 to 19.5 and the border
    // covers 0 to 1 and 19 to 20.
    painter->drawRoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    painter->restore();
}

/// The box drawn once into a picture that is kept, for a painter of that ratio of device pixels.
QPixmap boxPicture(QSize size, const QColor& border, const QBrush& fill, qreal radius, qreal ratio)
{
    // Whatever changes the picture must be part of the key, or a box would get another one's
    // picture. Of the brush it holds colour and style, which is enough for a plain fill but not
    // for a gradient or texture; drawRoundedBox() keeps those away.
    const QString key = QString::asprintf("talvs-box %d %d %x %x %d %g %g", size.width(), size.height(), border.rgba(),
                                          fill.color().rgba(), static_cast<int>(fill.style()), radius, ratio);
    QPixmap picture;
    if (!QPixmapCache::find(key, &picture)) {
        // The picture is made in device pixels and then told its ratio, so painting on it uses
        // logical sizes: 20 by 10 at a ratio of 2 is 40 by 20 pixels.
        picture = QPixmap(size * ratio);
        picture.setDevicePixelRatio(ratio);
        // A new pixmap has undefined content, and the area outside the rounded corners must stay
        // see-through.
        picture.fill(Qt::transparent);
        QPainter onPicture(&picture);
        paintBox(&onPicture, QRectF(QPointF(0, 0), QSizeF(size)), border, fill, radius);
        // The painter has to finish before the picture is shared with the cache. If the cache does
        // not take it, the picture is still returned and will be drawn afresh next time.
        onPicture.end();
        QPixmapCache::insert(key, picture);
    }
    return picture;
}

/// A large box: its corners from the picture of a small one, and its straight sides and inside by plain fills, which
/// give the same pixels as the curve drawn whole.
void drawLargeBox(QPainter* painter, const QRect& rect, const QColor& border, const QBrush& fill, qreal radius,
                  qreal ratio)
{
    // The curve plus one pixel. A radius of 4 gives corners of 5, taken from a box of 11 by 11
    // that has a single pixel between them.
    const int corner = static_cast<int>(std::ceil(radius)) + 1;
    const QPixmap picture = boxPicture(QSize(2 * corner + 1, 2 * corner + 1), border, fill, radius, ratio);
    // QRect::right() is the last pixel inside, hence the + 1: a box from 0 with a width of 100 has
    // its right corners at 95, covering 95 to 99.
    const int left = rect.left(), top = rect.top(), right = rect.right() - corner + 1,
              bottom = rect.bottom() - corner + 1;
    // The target is in logical units, but the source rectangle of a pixmap is in its own device
    // pixels, so that one is multiplied by the ratio.
    const auto piece = [&](int x, int y, int fromX, int fromY) {
        painter->drawPixmap(QRectF(x, y, corner, corner), picture,
                            QRectF(fromX * ratio, fromY * ratio, corner * ratio, corner * ratio));
    };
    piece(left, top, 0, 0);
    piece(right, top, corner + 1, 0);
    piece(left, bottom, 0, corner + 1);
    piece(right, bottom, corner + 1, corner + 1);
    const int across = rect.width() - 2 * corner, down = rect.height() - 2 * corner;
    // The three fills stop short of the border and of the corner pieces. Across a box 100 wide
    // with corners of 5, the border is pixel 0, the strips are 1 to 4 and 95 to 98, the middle is
    // 5 to 94, and the border is again 99.
    if (fill.style() != Qt::NoBrush) {
        painter->fillRect(QRect(left + corner, top + 1, across, rect.height() - 2), fill);
        painter->fillRect(QRect(left + 1, top + corner, corner - 1, down), fill);
        painter->fillRect(QRect(right, top + corner, corner - 1, down), fill);
    }
    painter->fillRect(QRect(left + corner, top, across, 1), border);
    painter->fillRect(QRect(left + corner, rect.bottom(), across, 1), border);
    painter->fillRect(QRect(left, top + corner, 1, down), border);
    painter->fillRect(QRect(rect.right(), top + corner, 1, down), border);
}

} // namespace

/// A window has many boxes of few sizes, and an antialiased curve costs many times what copying a picture does: a box
/// of a plain fill is drawn once into a picture that is kept, and then copied; a large one has only its corners so
/// kept. One of another fill, or on a painter that scales, is drawn each time.
void drawRoundedBox(QPainter* painter, const QRect& rect, const QColor& border, const QBrush& fill, qreal radius)
{
    // Counted in device pixels: 200 by 30 at a ratio of 1 is 6,000 and is kept whole, while 200 by
    // 100 at a ratio of 2 is 80,000 and is put together from pieces. The limit keeps large
    // pictures from filling the cache.
    constexpr qreal mostPixels = 64 * 1024;
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1;
    const bool plain = fill.style() == Qt::NoBrush || fill.style() == Qt::SolidPattern;
    const int corner = static_cast<int>(std::ceil(radius)) + 1;
    // A scaled or rotated painter would resample the picture and blur it. A box must also be wider
    // and higher than two corners, which with a radius of 4 means more than 10 pixels.
    if (!plain || painter->transform().type() > QTransform::TxTranslate || rect.width() <= 2 * corner ||
        rect.height() <= 2 * corner)
        return paintBox(painter, rect, border, fill, radius);
    if (rect.width() * rect.height() * ratio * ratio > mostPixels)
        return drawLargeBox(painter, rect, border, fill, radius, ratio);
    painter->drawPixmap(rect.topLeft(), boxPicture(rect.size(), border, fill, radius, ratio));
}

namespace {

void drawBox(QPainter* painter, const QRect& rect, const QColor& border, const QBrush& fill,
             qreal radius = cornerRadius)
{
    drawRoundedBox(painter, rect, border, fill, radius);
}

/// A line through points given as fractions of the rectangle.
void drawStroke(QPainter* painter, const QRectF& rect, const QColor& colour, qreal width, const QPolygonF& points)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The points are mapped rather than the painter, so the line keeps its width whatever the
    // shape of the rectangle. In a rectangle of 8 by 4 at (10, 20), the point (0.5, 1) lands on
    // (14, 24).
    painter->drawPolyline(QTransform(rect.width(), 0, 0, rect.height(), rect.x(), rect.y()).map(points));
    painter->restore();
}

bool has(const QStyleOption* option, QStyle::StateFlag flag)
{
    return option->state.testFlag(flag);
}

// A button is made primary by the dynamic property "primary". While disabled it counts as an
// ordinary one, so it loses the accent colour and the white label.
bool isPrimary(const QStyleOption* option, const QWidget* widget)
{
    return widget && widget->property("primary").toBool() && has(option, QStyle::State_Enabled);
}

QColor borderFor(const QStyleOption* option)
{
    if (!has(option, QStyle::State_Enabled))
        return ruleColour();
    return has(option, QStyle::State_HasFocus) ? inkOf(Tone::Accent) : borderColour;
}

/// The picture of a message box: a white sign on a disc.
QIcon signOnDisc(const QString& sign, Tone tone)
{
    constexpr int size = 96;
    QPixmap picture(size, size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    // A radius of half the side turns the box into a disc. It has no room for two corners and a
    // middle, so drawRoundedBox() paints it directly.
    drawBox(&painter, picture.rect(), inkOf(tone), inkOf(tone), size / 2);
    QFont font = boldFont();
    font.setPixelSize(size * 2 / 3);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(picture.rect(), Qt::AlignCenter, sign);
    // Ended by hand because the picture is converted to an icon before the painter's destructor
    // would run.
    painter.end();
    return picture;
}

/// Flat and light: Fusion's geometry with plain fills and one accent colour.
class FlatStyle : public QProxyStyle {
public:
    FlatStyle() : QProxyStyle("fusion") {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        switch (element) {
        case PE_PanelButtonCommand:
            return drawButton(option, painter, widget);
        case PE_PanelLineEdit:
            // A line edit without a frame draws no box here and is left to Fusion.
            if (const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
                frame && frame->lineWidth > 0) {
                // Quiet boxes get the pale border even with the focus, and the window's colour as
                // ground. One with the property "wash" keeps its palette's base colour, so that
                // its tint still shows when it is read-only.
                const bool quiet = has(option, State_ReadOnly) || !has(option, State_Enabled);
                const bool washed = widget && widget->property("wash").isValid();
                return drawBox(painter, option->rect, quiet ? ruleColour() : borderFor(option),
                               quiet && !washed ? windowColour : option->palette.base());
            }
            break;
        case PE_Frame:
            return drawBox(painter, option->rect, borderFor(option), Qt::NoBrush, 1);
        case PE_IndicatorCheckBox:
        case PE_IndicatorItemViewItemCheck:
        case PE_IndicatorRadioButton:
            return drawIndicator(option, painter, widget, element == PE_IndicatorRadioButton);
        case PE_FrameTabWidget:
            // Of the frame around a tab page, just the line along its top is drawn.
            return painter->fillRect(QRect(option->rect.topLeft(), QSize(option->rect.width(), 1)), ruleColour());
        case PE_FrameFocusRect:
            // These two show the focus by themselves, in drawButton() and in the border of the
            // combo box; a second frame would be drawn over that.
            if (widget && (widget->inherits("QPushButton") || widget->inherits("QComboBox")))
                return;
            // Fusion shows a tick's focus only after Tab, but Enter moves on as well.
            if (widget && widget->inherits("QAbstractButton"))
                return drawBox(painter, option->rect, inkOf(Tone::Accent), Qt::NoBrush, 3);
            break;
        default:
            break;
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        const QRect& rect = option->rect;
        if (element == CE_PushButtonLabel && isPrimary(option, widget)) {
            // The option is const, so the label is drawn from a copy with white text, to be
            // readable on the accent fill of drawButton().
            QStyleOptionButton white = *static_cast<const QStyleOptionButton*>(option);
            white.palette.setColor(QPalette::ButtonText, Qt::white);
            QProxyStyle::drawControl(element, &white, painter, widget);
        } else if (element == CE_TabBarTabShape) {
            if (has(option, State_Selected) || has(option, State_MouseOver)) {
                // A bar three pixels high that leaves the last row free: in a tab 30 high it
                // covers rows 26 to 28. A tab that is neither selected nor under the mouse gets no
                // shape at all.
                painter->fillRect(rect.adjusted(0, rect.height() - 4, 0, -1),
                                  has(option, State_Selected) ? inkOf(Tone::Accent) : borderColour);
            }
        } else if (element == CE_HeaderSection || element == CE_HeaderEmptyArea) {
            painter->fillRect(rect, QColor(0xEC, 0xEF, 0xF4));
            painter->fillRect(rect.adjusted(0, rect.height() - 1, 0, 0), borderColour);
            // The divider between two headings is one pixel wide and stops four pixels short of
            // top and bottom.
            painter->fillRect(rect.adjusted(rect.width() - 1, 4, 0, -4), ruleColour());
        } else {
            QProxyStyle::drawControl(element, option, painter, widget);
        }
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override
    {
        if (control == CC_ScrollBar)
            return drawScrollBar(option, painter, widget);
        if (control != CC_ComboBox)
            return QProxyStyle::drawComplexControl(control, option, painter, widget);
        // Qt's combo box has no read-only state, so the widget carries it as the dynamic property
        // "readOnly"; it is then drawn like a disabled one.
        const bool usable = has(option, State_Enabled) && !(widget && widget->property("readOnly").toBool());
        drawBox(painter, option->rect, borderFor(option), usable ? option->palette.base() : windowColour);
        const QPointF middle = QRectF(subControlRect(control, option, SC_ComboBoxArrow, widget)).center();
        drawStroke(painter, {middle - QPointF(5, 2), QSizeF(8, 4)}, usable ? inkOf(Tone::Muted) : disabledInk, 1.4,
                   {{{0, 0}, {0.5, 1}, {1, 0}}});
    }

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override
    {
        QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
        if (widget && (type == CT_LineEdit || type == CT_ComboBox || type == CT_PushButton))
            size.setHeight(controlHeight(widget));
        return type == CT_TabBarTab ? size + QSize(10, 4) : size;
    }

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override
    {
        const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
        if (control != CC_ScrollBar || !bar)
            return QProxyStyle::subControlRect(control, option, part, widget);
        // Laid out as if it were longer by its two arrows, which thus fall outside it.
        const int arrow = pixelMetric(PM_ScrollBarExtent, option, widget);
        // With arrows of 12, a vertical bar 100 long is laid out as 124 and the result moved up by
        // 12. The arrows then lie at -12 to 0 and 100 to 112, and the handle has the full 100 to
        // run in.
        const QPoint along = bar->orientation == Qt::Horizontal ? QPoint(arrow, 0) : QPoint(0, arrow);
        QStyleOptionSlider longer = *bar;
        longer.rect.setBottomRight(bar->rect.bottomRight() + 2 * along);
        return QProxyStyle::subControlRect(control, &longer, part, widget).translated(-along);
    }

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override
    {
        switch (icon) {
        case SP_MessageBoxInformation:
            return signOnDisc("i", Tone::Accent);
        case SP_MessageBoxQuestion:
            return signOnDisc("?", Tone::Accent);
        case SP_MessageBoxWarning:
            return signOnDisc("!", Tone::Warning);
        case SP_MessageBoxCritical:
            return signOnDisc("!", Tone::Alert);
        default:
            return QProxyStyle::standardIcon(icon, option, widget);
        }
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* answer) const override
    {
        // All three hints are switched off: combo boxes open a plain list instead of a menu-like
        // popup, dialog buttons carry no icons, and disabled text has no etched shadow.
        if (hint == SH_ComboBox_Popup || hint == SH_DialogButtonBox_ButtonsHaveIcons || hint == SH_EtchDisabledText)
            return false;
        return QProxyStyle::styleHint(hint, option, widget, answer);
    }

private:
    /// A slim handle with no arrows.
    void drawScrollBar(const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget) const
    {
        const QColor colour = has(option, State_MouseOver) ? disabledInk : borderColour;
        painter->fillRect(option->rect, windowColour);
        // The handle's place comes from the override of subControlRect() above, so it can reach
        // both ends of the bar. It is drawn three pixels smaller on each side than the part that
        // Qt lays out.
        drawBox(painter, subControlRect(CC_ScrollBar, option, SC_ScrollBarSlider, widget).adjusted(3, 3, -3, -3),
                colour, colour, 4);
    }

    static void drawButton(const QStyleOption* option, QPainter* painter, const QWidget* widget)
    {
        const bool primary = isPrimary(option, widget);
        QColor fill = primary                      ? inkOf(Tone::Accent)
                      : has(option, State_Enabled) ? QColor(0xFC, 0xFD, 0xFE)
                                                   : windowColour;
        // Pressed or switched on comes before hover, so a held button stays dark under the mouse.
        // Hover darkens a primary button slightly and tints an ordinary one, if it is enabled.
        if (has(option, State_Sunken) || has(option, State_On))
            fill = fill.darker(116);
        else if (has(option, State_MouseOver) && has(option, State_Enabled))
            fill = primary ? fill.darker(108) : washOf(Tone::Accent);
        // A primary button has its border in the fill's colour, so its focus shows in the white
        // ring drawn next, one pixel further in.
        drawBox(painter, option->rect, primary ? fill : borderFor(option), fill);
        if (has(option, State_HasFocus))
            drawBox(painter, option->rect.adjusted(1, 1, -1, -1), primary ? Qt::white : inkOf(Tone::Accent),
                    Qt::NoBrush, 3);
    }

    static void drawIndicator(const QStyleOption* option, QPainter* painter, const QWidget* widget, bool round)
    {
        const QRect& rect = option->rect;
        const bool usable = has(option, State_Enabled) && !(widget && widget->property("readOnly").toBool());
        // Half the width makes a circle of a radio button; a tick box gets slightly rounded
        // corners.
        const qreal radius = round ? rect.width() / 2.0 : 3;
        if (!has(option, State_On))
            return drawBox(painter, rect, usable ? disabledInk : borderColour, usable ? Qt::white : windowColour,
                           radius);

        // A read-only or disabled mark is filled with grey instead of the accent colour, so it
        // still reads as set.
        const QColor fill = usable ? inkOf(Tone::Accent) : inkOf(Tone::Muted).lighter(125);
        drawBox(painter, rect, fill, fill, radius);
        if (round)
            drawBox(painter, rect.adjusted(4, 4, -4, -4), Qt::white, Qt::white, radius);
        else
            drawStroke(painter, rect, Qt::white, 1.7, {{{0.25, 0.52}, {0.43, 0.7}, {0.76, 0.32}}});
    }
};

// Each polygon is one stroke in fractions of the icon's square, to be drawn as an open line by
// drawStroke(). First and Last are an arrowhead with a bar, Previous and Next the arrowhead alone.
std::vector<QPolygonF> strokesOf(Symbol symbol)
{
    switch (symbol) {
    case Symbol::First:
        return {{{{0.72, 0.25}, {0.47, 0.5}, {0.72, 0.75}}}, QPolygonF(QList<QPointF>{{0.28, 0.25}, {0.28, 0.75}})};
    case Symbol::Previous:
        return {QPolygonF(QList<QPointF>{{0.6, 0.25}, {0.35, 0.5}, {0.6, 0.75}})};
    case Symbol::Next:
        return {QPolygonF(QList<QPointF>{{0.4, 0.25}, {0.65, 0.5}, {0.4, 0.75}})};
    case Symbol::Last:
        return {{{{0.28, 0.25}, {0.53, 0.5}, {0.28, 0.75}}}, QPolygonF(QList<QPointF>{{0.72, 0.25}, {0.72, 0.75}})};
    default:
        // An envelope: a rectangle, which QPolygonF closes by repeating its first point, and the
        // flap as a V. Since this is the default, a new Symbol without a case of its own would
        // also get the envelope.
        return {QPolygonF(QRectF(0.1, 0.22, 0.8, 0.56)), {{{0.1, 0.25}, {0.5, 0.55}, {0.9, 0.25}}}};
    }
}

} // namespace

void applyTheme()
{
    // The application takes ownership of the style.
    QApplication::setStyle(new FlatStyle);

    QFont font = QApplication::font();
    // The first family that is installed is used. boldFont(), headingFont() and fixedPitchFont()
    // start from the application's font, so they follow this one when called after it is set.
    font.setFamilies({"Inter", "Segoe UI", "Liberation Sans"});
    font.setPointSizeF(9);
    QApplication::setFont(font);

    QPalette palette(windowColour, windowColour);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText}) {
        // This sets the role for every colour group, so the disabled colour must come second or it
        // would be overwritten.
        palette.setColor(role, inkOf(Tone::Normal));
        palette.setColor(QPalette::Disabled, role, disabledInk);
    }
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::AlternateBase, QColor(0xF8, 0xFA, 0xFC));
    palette.setColor(QPalette::PlaceholderText, inkOf(Tone::Muted));
    palette.setColor(QPalette::Link, inkOf(Tone::Accent));
    palette.setColor(QPalette::Highlight, inkOf(Tone::Accent));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    QApplication::setPalette(palette);
}

QColor inkOf(Tone tone)
{
    // The index is the numeric value of the Tone, so the order here must match the enum, and a new
    // tone needs an entry both here and in washOf(). QColor ignores the missing alpha and makes
    // the colour opaque.
    constexpr QRgb inks[] = {0x1C2430, 0x566273, 0x1F5FC4, 0x1B7A43, 0xA35F00, 0xC0262D, 0x8A1C21};
    return inks[static_cast<int>(tone)];
}

QColor washOf(Tone tone)
{
    constexpr QRgb washes[] = {0xFFFFFF, 0xECEFF3, 0xE3EDFC, 0xDFF3E5, 0xFFF1D1, 0xFCE1E1, 0xFF8080};
    return washes[static_cast<int>(tone)];
}

QColor ruleColour()
{
    return {0xDD, 0xE2, 0xE9};
}

QFont boldFont()
{
    QFont font = QApplication::font();
    font.setWeight(QFont::DemiBold);
    return font;
}

QFont headingFont()
{
    QFont font = boldFont();
    // One and a half times the bold font: 9 points become 13.5. This relies on a font sized in
    // points, as applyTheme() sets it.
    font.setPointSizeF(font.pointSizeF() * 1.5);
    return font;
}

QFont fixedPitchFont()
{
    QFont font = QApplication::font();
    font.setFamilies({"Liberation Mono", "Consolas", "Courier New"});
    // If none of the families is installed, the hint asks Qt for another font of fixed pitch.
    font.setStyleHint(QFont::Monospace);
    return font;
}

int controlHeight(const QWidget* widget)
{
    // Follows the widget's own font: a font height of 16 gives a control of 26.
    return widget->fontMetrics().height() + 10;
}

QIcon iconOf(Symbol symbol)
{
    // Drawn once at 48 pixels and scaled down by QIcon where it is used smaller: at 16 pixels, the
    // stroke of 4.5 becomes 1.5.
    QPixmap picture(48, 48);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    for (const QPolygonF& stroke : strokesOf(symbol))
        drawStroke(&painter, picture.rect(), inkOf(symbol == Symbol::Mail ? Tone::Accent : Tone::Normal), 4.5, stroke);
    painter.end();
    return picture;
}

} // namespace talvs
