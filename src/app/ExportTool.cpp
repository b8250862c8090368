#include "ExportTool.h"

#include <Tools.h>
#include <VelkDefaultStyle.h>
#include <ZelImportExport.h>

#include <Message.hxx>
#include <Message_Messenger.hxx>

#include <QFileInfo>

ExportTool::ExportTool(const quorvane::handle<ZelDocument>& theDoc, const quorvane::handle<VelkContext>& theContext,
                       const QString& thePath, FileFormat theFormat, ZelExport::PartsFilter theFilter,
                       const quorvane::handle<ProgressIndicator>& theProgress)
: BackgroundTask(theProgress),
  myDoc(theDoc),
  myContext(theContext),
  myFilePath(thePath),
  myFormat(theFormat),
  myPath(thePath.toUtf8().constData()),
  myFileName(QFileInfo(thePath).fileName().toUtf8().constData()),
  myFilter(theFilter)
{
  // The file is yet to be written: only its name can tell the format.
  if (myFormat == FileFormat_UNKNOWN)
    myFormat = Tools::FormatFromFileExtension(myPath);
  myName = TCollection_AsciiString("Model export to ") + myFileName;
}

TaskStatus ExportTool::Perform()
{
  const quorvane::handle<ZelExport> aWriter = ZelImportExport::NewExportTool(myFormat, myDoc, myContext, myFilter);
  if (aWriter.IsNull())
  {
    Message::DefaultMessenger()->Send(TCollection_AsciiString("Export to file ") + myFileName
                                        + " has failed - unknown format!",
                                      Message_Fail);
    return TaskStatus_Failed;
  }
  // Without a context the writer has no style to take its defaults from.
  if (aWriter->DefaultStyle().IsNull())
    aWriter->SetDefaultStyle(new VelkDefaultStyle());
  if (aWriter->Perform(myPath, myProgress))
    return TaskStatus_Completed;
  return !myProgress.IsNull() && myProgress->UserBreak() ? TaskStatus_Aborted : TaskStatus_Failed;
}
