#include "maintenance/forms/work_files_form.h"

#include "platform/core/progress_caption.h"
#include "shell/home.h"

namespace talvs::maintenance {

WorkFilesForm::WorkFilesForm(Workstation& station)
    : Screen(station, "These Are Temporary Files"), folder_(station.home.directory())
{
    setContents(Column{
        Grid{files_, {column("File Name", &WorkFile::whfile).characters(50)}}.rows(14).whenEmpty(
            "There are no temporary files"),
        Label{"The workstation's settings, its saved searches and the last web download are kept."}.tone(Tone::Muted),
        Row{Stretch{}, Button{"Delete Temporary Files", [this] { deleteAll(); }}.primary(), CloseButton{}},
    });
    for (const std::string& name : workFiles(folder_, station.db().directory()))
        files_.append(WorkFile{.whfile = name});
    if (station.home.from(errorlog).exists())
        files_.append(WorkFile{.whfile = errorLogEntry});
    files_.first();
}

void WorkFilesForm::deleteAll()
{
    ProgressWindow progress;
    progress.phase("Delete Temporary Data", files_.count());
    for (const WorkFile& file : files_.rows()) {
        recaption(progress, "Delete Temporary Data -- " + file.whfile);
        const bool gone = file.whfile == errorLogEntry
                              ? (station().home.transaction([&] { station().home.from(errorlog).remove(); }), true)
                              : removeWorkFile(folder_, file.whfile);
        if (gone && files_.find(col(&WorkFile::whfile) == file.whfile))
            files_.remove();
        progress.step();
    }
}

} // namespace talvs::maintenance
