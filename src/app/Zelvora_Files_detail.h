#ifndef Zelvora_Files_detail_HeaderFile
#define Zelvora_Files_detail_HeaderFile

#include <BackgroundTask.h>
#include <ImportFileInfo.h>

#include <NCollection_Vector.hxx>

#include <QString>
#include <QStringList>

//! The decisions of the item's file road, apart from the item so that they
//! can be checked without a window.
namespace ZelvoraFiles
{
//! The local path of a local-file URL, else the text as given.
QString LocalPathOf(const QString& thePathOrUrl);

//! The row of the format table named exactly theName (UTF-8); UNKNOWN when none.
FileFormat FormatByName(const QString& theName);

//! Whether a single file goes to the ground as its texture: its format is
//! an image, or, with no type given, its name ends in an image extension
//! (any case).
bool IsGroundImage(const QString& thePath, FileFormat theFormat, bool theIsTypeGiven);

//! Whether thePath names theOpened unchanged: the same absolute path and
//! the same last-modified time as when it was read.
bool IsSameUnchangedFile(const ImportFileInfo& theOpened, const QString& theNormalizedPath);

//! The first opened mesh-only format, else the first file's, else UNKNOWN.
FileFormat OpenedFileFormat(const NCollection_Vector<ImportFileInfo>& theFiles);

//! Where an export request goes.
enum ExportRoute
{
  ExportRoute_Ignored,    //!< empty path, nothing open, a task running or waiting
  ExportRoute_Screenshot, //!< written by the next drawn frame
  ExportRoute_Log,        //!< written by the next drawn frame
  ExportRoute_Task,       //!< an export task
  ExportRoute_Unknown     //!< no such format: a failure message
};
ExportRoute ChooseExportRoute(const QString& thePath, FileFormat theFormat, int theNbOpenedFiles,
                              bool theHasPendingFiles, bool theIsTaskManagerIdle);

//! What an import task's report does to the open document.
enum ImportOutcome
{
  ImportOutcome_Swap, //!< the read content is in: tree, file list and view follow it
  ImportOutcome_Keep  //!< a failed, empty or aborted open, wherever it stopped: all stays as it was
};
//! Only a completed open changes what the user has: a task that stops on
//! the way, even while presenting, has put back what it had changed.
ImportOutcome ChooseImportOutcome(TaskStatus theStatus);

//! The reason shown for a failed import: the task's own failure text, else
//! "aborted" for an abort, else "nothing to import".
QString ImportFailureReason(TaskStatus theStatus, const QString& theFailureText);
} // namespace ZelvoraFiles

#endif
