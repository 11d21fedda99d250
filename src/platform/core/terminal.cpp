/*
 * Tells whether standard input is a terminal and hides typing for the lifetime of an object, with
 * one implementation for Windows and one for POSIX systems.
 */
#include "platform/core/terminal.h"

#ifdef _WIN32
#include <io.h>
#include <windows.h>

#include <cstdio>
#else
#include <termios.h>
#include <unistd.h>
#endif

namespace talvs {

#ifdef _WIN32

bool inputIsTerminal()
{
    return _isatty(_fileno(stdin)) != 0;
}

static void setEcho(bool on)
{
    const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    // The mode is read first so that its other flags survive. Redirected input has no console
    // mode, and is left alone.
    if (DWORD mode = 0; GetConsoleMode(input, &mode))
        SetConsoleMode(input, on ? mode | ENABLE_ECHO_INPUT : mode & ~ENABLE_ECHO_INPUT);
}

#else

bool inputIsTerminal()
{
    return isatty(STDIN_FILENO) != 0;
}

static void setEcho(bool on)
{
    termios settings{};
    // This fails when input is a file or a pipe, and then there is no echo to change.
    if (tcgetattr(STDIN_FILENO, &settings) != 0)
        return;
    settings.c_lflag = on ? settings.c_lflag | ECHO : settings.c_lflag & ~tcflag_t{ECHO};
    tcsetattr(STDIN_FILENO, TCSANOW, &settings);
}

#endif

UnseenTyping::UnseenTyping()
{
    setEcho(false);
}

UnseenTyping::~UnseenTyping()
{
    setEcho(true);
}

} // namespace talvs
