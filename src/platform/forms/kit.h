#pragma once

// All that an ordinary window needs. See docs/forms.md.
#include "platform/core/text.h"
#include "platform/forms/buttons.h"
#include "platform/forms/field.h"
#include "platform/forms/form.h"
#include "platform/forms/grid.h"
#include "platform/forms/layout.h"
#include "platform/forms/messages.h"
#include "platform/forms/mover.h"
#include "platform/forms/picker.h"
#include "platform/forms/prompt.h"
#include "platform/forms/sort_bar.h"
