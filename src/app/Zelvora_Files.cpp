#include "Zelvora.h"

#include <Standard_NotImplemented.hxx>

void Zelvora::OnFileImport(QString theFilePath, QString theFileType, bool theToAdd)
{
  throw Standard_NotImplemented("Zelvora::OnFileImport");
}

void Zelvora::onFileListImport(QStringList theFilePaths, QString theFileType, bool theToAdd)
{
  throw Standard_NotImplemented("Zelvora::onFileListImport");
}

void Zelvora::OnFileExport(QString theFilePath, QString theFileType, bool theIsPart)
{
  throw Standard_NotImplemented("Zelvora::OnFileExport");
}

void Zelvora::OnProgressAbort()
{
  throw Standard_NotImplemented("Zelvora::OnProgressAbort");
}

QString Zelvora::FileExtentionType(QString theFilePath)
{
  throw Standard_NotImplemented("Zelvora::FileExtentionType");
}

QString Zelvora::FileContentType(QString theFilePath)
{
  throw Standard_NotImplemented("Zelvora::FileContentType");
}

QString Zelvora::openedFileFormat()
{
  throw Standard_NotImplemented("Zelvora::openedFileFormat");
}

QString Zelvora::openedFile() const
{
  throw Standard_NotImplemented("Zelvora::openedFile");
}

void Zelvora::UpdatePmiStats()
{
  throw Standard_NotImplemented("Zelvora::UpdatePmiStats");
}

void Zelvora::adoptImportedDocument(const quorvane::handle<ZelDocument>& theRead, bool theToAdd)
{
  throw Standard_NotImplemented("Zelvora::adoptImportedDocument");
}

quorvane::handle<ProgressIndicator> Zelvora::createProgress()
{
  throw Standard_NotImplemented("Zelvora::createProgress");
}

void Zelvora::onFileImportFinished(BackgroundTaskPtr theTask, TaskStatus theStatus)
{
  throw Standard_NotImplemented("Zelvora::onFileImportFinished");
}

void Zelvora::onFileExportFinished(BackgroundTaskPtr theTask, TaskStatus theStatus)
{
  throw Standard_NotImplemented("Zelvora::onFileExportFinished");
}
