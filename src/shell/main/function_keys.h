#pragma once

#include <QObject>

namespace talvs {

class Workstation;

/// The user guide, in the program's folder.
inline constexpr auto userGuideFile = "TALVSstdUserGuid.pdf";

/// While it lives, F1 opens the user guide and F2 to F11 type the user's texts, in every window.
class FunctionKeys : public QObject {
public:
    explicit FunctionKeys(const Workstation& station);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::string textOf(int keyNumber) const;
    void typeSoon(const QString& text);

    const Workstation& station_;
};

} // namespace talvs
