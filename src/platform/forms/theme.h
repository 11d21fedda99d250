#pragma once

#include "platform/forms/item.h"

#include <QColor>
#include <QIcon>
#include <QPainter>

namespace talvs {

/// Gives the application its style, colours and font. Call it once, before the first window.
void applyTheme();

/// The colour of text in a tone, and the pale ground of a cell or badge in it.
QColor inkOf(Tone tone);
QColor washOf(Tone tone);
/// Of borders and grid lines.
QColor ruleColour();
/// A box with rounded corners and a border one pixel wide, filled with `fill` unless that is Qt::NoBrush.
void drawRoundedBox(QPainter* painter, const QRect& rect, const QColor& border, const QBrush& fill, qreal radius);

QFont boldFont();
QFont headingFont();
QFont fixedPitchFont();
/// The height of a one-line box or a button.
int controlHeight(const QWidget* widget);

enum class Symbol { First, Previous, Next, Last, Mail };
QIcon iconOf(Symbol symbol);

} // namespace talvs
