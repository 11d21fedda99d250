#pragma once

#include "platform/forms/item.h"

#include <QColor>
#include <QIcon>

namespace talvs {

/// Gives the application its style, colours and font. Call it once, before the first window.
void applyTheme();

/// The colour of text in a tone, and the pale ground of a cell or badge in it.
QColor inkOf(Tone tone);
QColor washOf(Tone tone);
/// Of borders and grid lines.
QColor ruleColour();

QFont boldFont();
QFont headingFont();
QFont fixedPitchFont();
/// The height of a one-line box or a button.
int controlHeight(const QWidget* widget);

enum class Symbol { First, Previous, Next, Last, Mail };
QIcon iconOf(Symbol symbol);

} // namespace talvs
