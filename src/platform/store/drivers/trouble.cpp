/*
 * Turns a kind of trouble and the place where it arose into the text of a StoreError. advice()
 * words what is wrong and what the user can do about it, and storeError() adds the technical
 * detail, if there is one, and passes on the source location that it was given.
 */
#include "platform/store/drivers/trouble.h"

namespace talvs::store {
namespace {

std::string advice(Trouble trouble, const std::string& place)
{
    const std::string database = "The database at " + place;
    switch (trouble) {
    case Trouble::Missing:
        return "There is no database at " + place +
               ".\nCheck that this is the right data directory and that the network drive is connected.";
    case Trouble::AlreadyThere:
        return "There is already a database at " + place + ".\nChoose a place that holds none.";
    case Trouble::ReadOnly:
        return database + " is read-only or closed to you, so nothing was saved.\n"
                          "Ask your administrator for permission to read and write it.";
    case Trouble::Full:
        return "The disk of the database at " + place +
               " is full, so nothing was saved.\n"
               "Make room on it and try again.";
    case Trouble::Disk:
        return database + " could not be read or written.\n"
                          "Check that its disk is not full and that the network drive is connected, then try again.";
    case Trouble::Damaged:
        return database + " is damaged.\nStop work on every workstation and restore the latest backup.";
    case Trouble::Unreachable:
        return database + " cannot be reached.\nCheck the network and that the server is running, and ask your "
                          "administrator to check database.toml and this workstation's password file.";
    // Nothing is said about whether the last change was saved: the connection may be lost after
    // the server has committed and before its answer arrives, so the user has to look.
    case Trouble::Disconnected:
        return "The connection to the database at " + place +
               " was lost.\nStart the program again, and check whether your last change was saved.";
    case Trouble::Busy:
        return database + " is being kept busy by another workstation.\nWait until it has finished and try again.";
    case Trouble::StartBusy:
        return database +
               " is being kept busy by another workstation that is starting; try again once it has started or been "
               "closed.";
    // The three troubles with the lock file differ in their remedy: here a restart by everyone is
    // enough, LocksMissing needs the administrator to make a new file, and LocksInUse asks that
    // everyone leave before a new file is given.
    case Trouble::LocksReplaced:
        return "The lock file talvs.locks at " + place +
               " was deleted or replaced while this workstation was using it, so nothing can be locked safely.\n"
               "Have everyone leave the program, and then start it again.";
    case Trouble::LocksMissing:
        // The command puts the directory in quotation marks, so that a path with spaces stays one
        // argument when it is copied.
        return "The lock file talvs.locks at " + place +
               " is missing, or is not the one that this data directory was given and that the workstations using "
               "it have open, so this workstation could not keep the others off the records that they are working "
               "on.\n"
               "Have everyone leave the program. Then have your administrator run\n    talvs-init \"" +
               place + "\" --new-lock-file\nand start the program again.";
    case Trouble::LocksInUse:
        return "The lock file talvs.locks at " + place +
               " is still in use, or was deleted or replaced while in use: a workstation holds a lock in it, which a "
               "new lock file would give away.\n"
               "Have everyone leave the program, and then give the data directory its new lock file.";
    case Trouble::TooNew:
        return database + " belongs to a newer version of this program.\nInstall that version on this workstation.";
    case Trouble::Outdated:
        return database + " lacks a table or a column that this version needs.\nUpgrade the data directory.";
    // In this case and the next, the text treats the place as what holds the connection line, not
    // as where the database is.
    case Trouble::BadConnectionFile:
        return "The connection in " + place +
               " cannot be understood.\nIt should be one line such as: postgres = \"host=server dbname=talvs\"";
    case Trouble::PasswordInFile:
        return "The connection in " + place +
               " holds a password, which everybody could read there.\n"
               "Move it to each workstation's PostgreSQL password file.";
    case Trouble::Encoding:
        return database + " does not keep its text as UTF-8.\nAsk your administrator to make it with ENCODING 'UTF8'.";
    case Trouble::Overflow:
        return "A number is too large for the database at " + place + ".\nLook for a mistyped amount.";
    // Trouble::Unexpected ends here, and so does any value of the enumeration that has no case of
    // its own above.
    default:
        return database + " refused a request.\nTry again, and report it if it happens again.";
    }
}

} // namespace

StoreError storeError(Trouble trouble, const std::string& place, const std::string& detail, std::source_location where)
{
    // The detail "SQLite error 1032" becomes a last line "(SQLite error 1032)". An empty detail
    // adds nothing, not even the brackets.
    return StoreError(advice(trouble, place) + (detail.empty() ? "" : "\n(" + detail + ")"), where);
}

} // namespace talvs::store
