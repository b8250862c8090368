#include "ExportTool.h"

#include <Standard_NotImplemented.hxx>

ExportTool::ExportTool(const quorvane::handle<ZelDocument>& theDoc, const quorvane::handle<VelkContext>& theContext,
                       const QString& thePath, FileFormat theFormat, ZelExport::PartsFilter theFilter,
                       const quorvane::handle<ProgressIndicator>& theProgress)
: BackgroundTask(theProgress),
  myDoc(theDoc),
  myContext(theContext),
  myFilePath(thePath),
  myFormat(theFormat),
  myFilter(theFilter)
{
  throw Standard_NotImplemented("ExportTool::ExportTool");
}

TaskStatus ExportTool::Perform()
{
  throw Standard_NotImplemented("ExportTool::Perform");
}
