#ifndef ExportTool_HeaderFile
#define ExportTool_HeaderFile

#include <BackgroundTask.h>
#include <VelkContext.h>
#include <ZelDocument.h>
#include <ZelExport.h>

#include <QString>

//! The export task: writes the document, or its selected part, to one file
//! through the writer factory on the worker thread.
class ExportTool : public BackgroundTask
{
  Q_OBJECT
public:
  //! Runs on the GUI thread. theFormat 0 takes the format from the path's
  //! extension. The task's name is "Model export to " + the file name.
  ExportTool(const quorvane::handle<ZelDocument>& theDoc, const quorvane::handle<VelkContext>& theContext,
             const QString& thePath, FileFormat theFormat, ZelExport::PartsFilter theFilter,
             const quorvane::handle<ProgressIndicator>& theProgress);

  //! 3 when the writer succeeded; 2 when it stopped on a user break; 4 when
  //! it failed, or with "Export to file <name> has failed - unknown format!"
  //! (fail) when the format has no writer (nothing is written).
  TaskStatus Perform() override;

  const QString& FilePath() const { return myFilePath; }
  FileFormat Format() const { return myFormat; }
  ZelExport::PartsFilter Filter() const { return myFilter; }

private:
  quorvane::handle<ZelDocument> myDoc;
  quorvane::handle<VelkContext> myContext;
  QString myFilePath;
  FileFormat myFormat;
  TCollection_AsciiString myPath;     //!< UTF-8
  TCollection_AsciiString myFileName; //!< the path's last component
  ZelExport::PartsFilter myFilter;
};

#endif
