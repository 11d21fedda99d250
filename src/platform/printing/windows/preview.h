#pragma once

#include "platform/printing/render/document.h"

#include <QDialog>

namespace talvs::printing {

class StatusLine;

/// A document on the screen, from where it can be printed or saved. A document that allows one paper copy
/// closes the window, accepted, as soon as that is printed, so that the caller records it at once.
class Preview : public QDialog {
public:
    Preview(Document& document, QWidget* parent);

private:
    void print();
    void save();

    Document& document_;
    StatusLine* status_;
};

} // namespace talvs::printing
