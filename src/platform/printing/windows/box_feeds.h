#pragma once

#include <QObject>
#include <QString>

#include <string>

namespace talvs {

/// What a box that is typed into says it feeds, kept on the box itself so that a check can type into every box of a
/// window and hold each to what it says. `what` names a column ("column dtext"), a setting, or the reason it feeds
/// none ("no column: search"); it is empty for a box that says nothing. `holds` is the most characters it takes, 0 for
/// no limit, counted over the bare name of a path when `bareName`. It lies with the layout designer, the lowest
/// layer with windows, so that the designer and the forms kit above it mark their boxes alike.
inline void tellFeeds(QObject* box, const std::string& what, int holds, bool bareName = false)
{
    box->setProperty("feeds", QString::fromStdString(what));
    box->setProperty("holds", holds);
    box->setProperty("holdsBareName", bareName);
}

} // namespace talvs
