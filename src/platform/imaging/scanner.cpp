#include "platform/imaging/scanner.h"

#include "platform/core/error.h"
#include "platform/core/text.h"

#include <sane/sane.h>
#include <sane/saneopts.h>

#include <chrono>
#include <cstring>
#include <thread>

#if defined(__GLIBC__)
#include <execinfo.h>
#endif

namespace talvs {

namespace {

constexpr auto failureTitle = "Scanner";

void check(SANE_Status status)
{
    if (status != SANE_STATUS_GOOD)
        throw Refusal(std::string("The scan failed: ") + sane_strstatus(status) + ".", failureTitle);
}

/// The C library loads its unwinder when a thread first ends, holding the loader's lock meanwhile; a backend that
/// cancels its reader thread just then leaves that lock held for ever. A backtrace loads the unwinder beforehand.
void loadUnwinder()
{
#if defined(__GLIBC__)
    static const int frames = [] {
        void* frame = nullptr;
        return backtrace(&frame, 1);
    }();
    static_cast<void>(frames);
#endif
}

/// SANE is started for each use, so that a scanner plugged in meanwhile is found.
struct Library {
    Library()
    {
        loadUnwinder();
        check(sane_init(nullptr, nullptr));
    }
    Library(const Library&) = delete;
    ~Library() { sane_exit(); }
};

/// What one pass of the scanner gives: a whole page or, from an old scanner, one of its three colours.
struct Frame {
    SANE_Parameters shape{};
    std::vector<SANE_Byte> bytes;

    int lines() const { return shape.bytes_per_line > 0 ? static_cast<int>(bytes.size() / shape.bytes_per_line) : 0; }
    int channels() const { return shape.format == SANE_FRAME_RGB ? 3 : 1; }

    /// From 0 for dark to 255 for bright.
    int sample(int x, int y, int channel) const
    {
        const SANE_Byte* line = bytes.data() + static_cast<std::size_t>(y) * shape.bytes_per_line;
        if (shape.depth == 1) {
            const bool set = line[x / 8 * channels() + channel] >> (7 - x % 8) & 1;
            return set == (shape.format == SANE_FRAME_GRAY) ? 0 : 255;
        }
        const int index = x * channels() + channel;
        if (shape.depth == 8)
            return line[index];
        std::uint16_t deep = 0;
        std::memcpy(&deep, line + index * sizeof deep, sizeof deep);
        return deep >> 8;
    }

    /// Paints the colours that it holds into the picture.
    void addTo(QImage& picture) const
    {
        const auto holds = [this](SANE_Frame colour) {
            return shape.format <= SANE_FRAME_RGB || shape.format == colour;
        };
        for (int y = 0; y < std::min(lines(), picture.height()); ++y) {
            auto* pixel = reinterpret_cast<QRgb*>(picture.scanLine(y));
            for (int x = 0; x < std::min(shape.pixels_per_line, picture.width()); ++x, ++pixel) {
                *pixel = qRgb(holds(SANE_FRAME_RED) ? sample(x, y, 0) : qRed(*pixel),
                              holds(SANE_FRAME_GREEN) ? sample(x, y, 1 % channels()) : qGreen(*pixel),
                              holds(SANE_FRAME_BLUE) ? sample(x, y, 2 % channels()) : qBlue(*pixel));
            }
        }
    }
};

class Scanner {
public:
    explicit Scanner(const std::string& device) { check(sane_open(device.c_str(), &handle_)); }
    Scanner(const Scanner&) = delete;
    ~Scanner()
    {
        // Backends read in a thread of their own and cancel it asynchronously, so a thread caught while it takes a
        // lock of the C library dies holding it, and the program hangs later. Given a moment, it reaches a blocking
        // call or its end, where cancelling is harmless.
        constexpr std::chrono::milliseconds settling{100};
        std::this_thread::sleep_for(settling);
        sane_cancel(handle_);
        sane_close(handle_);
    }

    /// Chooses, from the list of an option, an entry that holds the first possible one of the words.
    bool choose(const char* option, std::initializer_list<const char*> words)
    {
        const auto [number, described] = find(option);
        if (!described || described->constraint_type != SANE_CONSTRAINT_STRING_LIST)
            return false;
        for (const char* word : words) {
            for (const SANE_String_Const* entry = described->constraint.string_list; *entry; ++entry) {
                if (!contains(lower(*entry), word))
                    continue;
                std::string value = *entry;
                value.resize(static_cast<std::size_t>(described->size));
                check(sane_control_option(handle_, number, SANE_ACTION_SET_VALUE, value.data(), nullptr));
                return true;
            }
        }
        return false;
    }

    /// Returns the nearest resolution that the scanner has.
    double setResolution(int dotsPerInch)
    {
        const auto [number, described] = find(SANE_NAME_SCAN_RESOLUTION);
        if (!described || described->size != sizeof(SANE_Word))
            return dotsPerInch;
        const bool fixed = described->type == SANE_TYPE_FIXED;
        SANE_Word value = fixed ? SANE_FIX(dotsPerInch) : dotsPerInch;
        check(sane_control_option(handle_, number, SANE_ACTION_SET_VALUE, &value, nullptr));
        check(sane_control_option(handle_, number, SANE_ACTION_GET_VALUE, &value, nullptr));
        return fixed ? SANE_UNFIX(value) : value;
    }

    /// Null when the feeder is empty.
    QImage scanSheet(Progress& progress)
    {
        QImage picture;
        for (bool more = true; more;) {
            const SANE_Status started = sane_start(handle_);
            if (started == SANE_STATUS_NO_DOCS && picture.isNull())
                break;
            check(started);
            const Frame frame = readFrame(progress);
            if (picture.isNull()) {
                picture = QImage(frame.shape.pixels_per_line, frame.lines(), QImage::Format_RGB32);
                picture.fill(Qt::white);
            }
            check(picture.isNull() ? SANE_STATUS_IO_ERROR : SANE_STATUS_GOOD);
            frame.addTo(picture);
            more = !frame.shape.last_frame;
        }
        return picture;
    }

private:
    /// An option that can be set now, with its number; null when the scanner has none of that name.
    std::pair<SANE_Int, const SANE_Option_Descriptor*> find(std::string_view name) const
    {
        for (SANE_Int number = 0; const auto* option = sane_get_option_descriptor(handle_, number); ++number) {
            const bool usable = SANE_OPTION_IS_ACTIVE(option->cap) && SANE_OPTION_IS_SETTABLE(option->cap);
            if (usable && option->name && option->name == name)
                return {number, option};
        }
        return {};
    }

    Frame readFrame(Progress& progress)
    {
        constexpr int chunkSize = 64 * 1024;
        Frame frame;
        check(sane_get_parameters(handle_, &frame.shape));
        std::vector<SANE_Byte> chunk(chunkSize);
        while (true) {
            SANE_Int received = 0;
            const SANE_Status status = sane_read(handle_, chunk.data(), chunkSize, &received);
            if (status == SANE_STATUS_EOF)
                return frame;
            check(status);
            frame.bytes.insert(frame.bytes.end(), chunk.begin(), chunk.begin() + received);
            progress.step();
        }
    }

    Library library_;
    SANE_Handle handle_ = nullptr;
};

/// Black and white is made from grey here, since not every scanner has it.
QImage reducedTo(ScanSettings::Colours colours, const QImage& picture)
{
    if (colours == ScanSettings::Colours::BlackAndWhite)
        return picture.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
    return colours == ScanSettings::Colours::Grey ? picture.convertToFormat(QImage::Format_Grayscale8) : picture;
}

} // namespace

std::vector<ScannerDevice> findScanners()
{
    const Library library;
    const SANE_Device** devices = nullptr;
    check(sane_get_devices(&devices, SANE_FALSE));

    std::vector<ScannerDevice> found;
    for (; *devices; ++devices) {
        const SANE_Device& device = **devices;
        found.push_back({device.name, joinedFilled({device.vendor, device.model}, " ")});
    }
    if (found.empty())
        throw Refusal("No scanner was found. See that it is connected and switched on.", failureTitle);
    return found;
}

ImagePages scanPages(const ScanSettings& settings, Progress& progress)
{
    Scanner scanner(settings.device.empty() ? findScanners().front().name : settings.device);
    const bool feeds = settings.fromFeeder && scanner.choose(SANE_NAME_SCAN_SOURCE, {"feeder", "adf"});
    if (!feeds)
        scanner.choose(SANE_NAME_SCAN_SOURCE, {"flatbed"});
    scanner.choose(SANE_NAME_SCAN_MODE, {settings.colours == ScanSettings::Colours::Full ? "color" : "gray"});
    const double resolution = scanner.setResolution(settings.dotsPerInch);

    ImagePages pages;
    do {
        progress.phase("Scanning page " + std::to_string(pages.size() + 1));
        const QImage sheet = scanner.scanSheet(progress);
        if (sheet.isNull())
            break;
        pages.push_back({reducedTo(settings.colours, sheet)});
        setResolution(pages.back().picture, {resolution, resolution});
    } while (feeds);
    check(pages.empty() ? SANE_STATUS_NO_DOCS : SANE_STATUS_GOOD);
    return pages;
}

} // namespace talvs
