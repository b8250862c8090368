#include "Zelvora.h"

#include <CmdShowHidePmi.h>
#include "Zelvora_Files_detail.h"

#include <CmdUpdateDisplayModel.h>
#include <DisplayModel.h>
#include <ExportTool.h>
#include <FilePropertiesModel.h>
#include <ImportTool.h>
#include <MsgModel.h>
#include <PmiTagBoxes.h>
#include <StorageData.h>
#include <Tools.h>
#include <TreeItem.h>
#include <TreeModel.h>
#include <UnitsTools.h>
#include <VelkCellManager.h>
#include <VelkDynamicsWorld.h>

#include <Image_AlienPixMap.hxx>
#include <Message.hxx>

#include <QFileInfo>
#include <QTimer>
#include <QQuickWindow>
#include <QUrl>

#include <algorithm>

namespace ZelvoraFiles
{
QString LocalPathOf(const QString& thePathOrUrl)
{
  const QUrl anUrl(thePathOrUrl);
  return anUrl.isLocalFile() ? anUrl.toLocalFile() : thePathOrUrl;
}

FileFormat FormatByName(const QString& theName)
{
  return Tools::FormatFromName(theName.toUtf8().constData());
}

bool IsGroundImage(const QString& thePath, FileFormat theFormat, bool theIsTypeGiven)
{
  if (Tools::HasFlags(theFormat, FileFormatFlags_Image))
  {
    return true;
  }
  if (theIsTypeGiven)
  {
    return false;
  }
  static const char* const THE_IMAGE_SUFFIXES[] = {".jpg", ".jpeg", ".png", ".dds", ".tiff", ".gif", ".bmp"};
  const QString aLower = thePath.toLower();
  for (const char* aSuffix : THE_IMAGE_SUFFIXES)
  {
    if (aLower.endsWith(QLatin1String(aSuffix)))
    {
      return true;
    }
  }
  return false;
}

bool IsSameUnchangedFile(const ImportFileInfo& theOpened, const QString& theNormalizedPath)
{
  // names differing in case are different files on this platform
  const QFileInfo anOpened(QString::fromUtf8(theOpened.Path.ToCString()));
  if (anOpened.absoluteFilePath() != QFileInfo(theNormalizedPath).absoluteFilePath())
  {
    return false;
  }
  // a file rewritten since it was read is read again
  return anOpened.exists() && theOpened.LastModified.isValid() && anOpened.lastModified() == theOpened.LastModified;
}

FileFormat OpenedFileFormat(const NCollection_Vector<ImportFileInfo>& theFiles)
{
  for (NCollection_Vector<ImportFileInfo>::Iterator aFileIter(theFiles); aFileIter.More(); aFileIter.Next())
  {
    const FileFormat aFormat = aFileIter.Value().Format;
    if (Tools::HasFlags(aFormat, FileFormatFlags_Mesh) && !Tools::HasFlags(aFormat, FileFormatFlags_BRep))
    {
      return aFormat;
    }
  }
  return theFiles.IsEmpty() ? FileFormat_UNKNOWN : theFiles.First().Format;
}

ExportRoute ChooseExportRoute(const QString& thePath, FileFormat theFormat, int theNbOpenedFiles,
                              bool theHasPendingFiles, bool theIsTaskManagerIdle)
{
  if (thePath.isEmpty() || theNbOpenedFiles < 1 || theHasPendingFiles || !theIsTaskManagerIdle)
  {
    return ExportRoute_Ignored;
  }
  if (theFormat == FileFormat_PNG || theFormat == FileFormat_JPEG)
  {
    return ExportRoute_Screenshot;
  }
  if (theFormat == FileFormat_LOG)
  {
    return ExportRoute_Log;
  }
  return theFormat == FileFormat_UNKNOWN ? ExportRoute_Unknown : ExportRoute_Task;
}

ImportOutcome ChooseImportOutcome(TaskStatus theStatus)
{
  return theStatus == TaskStatus_Completed ? ImportOutcome_Swap : ImportOutcome_Keep;
}

QString ImportFailureReason(TaskStatus theStatus, const QString& theFailureText)
{
  if (!theFailureText.isEmpty())
  {
    return theFailureText;
  }
  return theStatus == TaskStatus_Aborted ? QStringLiteral("aborted") : QStringLiteral("nothing to import");
}
} // namespace ZelvoraFiles

using namespace ZelvoraFiles;

namespace
{
  //! Milliseconds after which a request that found the item busy comes back.
  const int THE_LOCK_RETRY_MS = 10;
}

void Zelvora::OnFileImport(QString theFilePath, QString theFileType, bool theToAdd)
{
  onFileListImport(QStringList{theFilePath}, theFileType, theToAdd);
}

void Zelvora::onFileListImport(QStringList theFilePaths, QString theFileType, bool theToAdd)
{
  if (theFilePaths.isEmpty())
  {
    return;
  }

  // The render thread holds the mutex for a whole frame, seconds for a large
  // scene drawn in software: the request comes back shortly rather than the
  // GUI thread waiting for that frame.
  if (!myMutex.tryLock())
  {
    QTimer::singleShot(THE_LOCK_RETRY_MS, this, [this, theFilePaths, theFileType, theToAdd]() {
      onFileListImport(theFilePaths, theFileType, theToAdd);
    });
    return;
  }
  QMutexLocker aLock(&myMutex);
  myMutex.unlock(); // the mutex is recursive: the locker keeps the one taken above
  if (myNbTasksInFlight > 0)
  {
    // stored first: a queued task dropped by Reset reports back at once
    myPendingFiles = theFilePaths;
    myPendingToAdd = theToAdd;
    if (!myIsImportCommitted)
    {
      myTaskManager.Reset();
    }
    return;
  }
  startFileListImport(theFilePaths, theFileType, theToAdd);
}

void Zelvora::startFileListImport(const QStringList& theFilePaths, const QString& theFileType, bool theToAdd)
{
  QStringList aPaths;
  for (const QString& aPath : theFilePaths)
  {
    aPaths.append(StorageData::NormalizedPath(aPath));
  }

  if (aPaths.size() == 1 && myImportedFiles.Length() == 1 && IsSameUnchangedFile(myImportedFiles.First(), aPaths.first()))
  {
    if (MsgModel* aMsgModel = MsgModel::getInstance(this))
    {
      Q_EMIT aMsgModel->infoMessagePushed(tr("This file has been already opened!"));
    }
    return;
  }

  const FileFormat aFormat = FormatByName(theFileType);
  if (!theFileType.isEmpty() && aFormat == FileFormat_UNKNOWN)
  {
    return;
  }

  if (aPaths.size() == 1 && IsGroundImage(aPaths.first(), aFormat, !theFileType.isEmpty()))
  {
    applyGroundImage(aPaths.first());
    return;
  }

  quorvane::handle<ProgressIndicator> aProgress = createProgress();
  BackgroundTaskPtr aTask(new ImportTool(this, aPaths, aFormat, aProgress, theToAdd));
  myPendingFiles.clear();
  myPendingToAdd = theToAdd;
  connect(aTask.data(), &BackgroundTask::finished, this, &Zelvora::onFileImportFinished);
  myPendingTask = aTask;
  Q_EMIT objectsSelected(QModelIndexList());
  Q_EMIT importExportProcessStarted(true, QStringLiteral("Import"), aPaths.first());
  updateView();
}

bool Zelvora::startPendingFiles()
{
  QMutexLocker aLock(&myMutex);
  if (myPendingFiles.isEmpty() || myNbTasksInFlight > 0)
  {
    return false;
  }
  const QStringList aPending = myPendingFiles;
  myPendingFiles.clear();
  const BackgroundTaskPtr aBefore = myPendingTask;
  startFileListImport(aPending, QString(), myPendingToAdd);
  // a refused request or an image makes no task: the caller reports as usual
  return myPendingTask != aBefore;
}

void Zelvora::applyGroundImage(const QString& thePath)
{
  const TCollection_AsciiString aPath(thePath.toUtf8().constData());
  Q_EMIT importExportProcessStarted(true, QStringLiteral("Import"), thePath);

  // checked here: the floor itself only logs an unreadable image
  quorvane::handle<Image_AlienPixMap> anImage = new Image_AlienPixMap();
  const bool isReadable = QFileInfo(thePath).isFile() && anImage->Load(aPath);
  const quorvane::handle<GroundQuadPrs>& aGround = Ground();
  if (!aGround.IsNull())
  {
    aGround->TexturePath = isReadable ? aPath : TCollection_AsciiString();
    aGround->Texture.Nullify();
    if (!Context().IsNull() && Context()->IsDisplayed(aGround))
    {
      Context()->Redisplay(aGround, false);
    }
  }
  if (myToShowGround)
  {
    invalidateView();
  }
  else if (isReadable)
  {
    myToShowGround = true;
    if (!aGround.IsNull() && !Context().IsNull())
    {
      Context()->Display(aGround, 1, -1, false);
    }
    invalidateView();
  }
  if (!isReadable)
  {
    Q_EMIT fileErrorOccurred(thePath, QStringLiteral("the image cannot be read"));
  }
  Q_EMIT importFinished();
}

void Zelvora::OnFileExport(QString theFilePath, QString theFileType, bool theIsPart)
{
  const FileFormat aFormat = FormatByName(theFileType);
  QMutexLocker aLock(&myMutex);
  switch (ChooseExportRoute(theFilePath, aFormat, myImportedFiles.Length(), !myPendingFiles.isEmpty(),
                            myNbTasksInFlight == 0 && myPendingTask.isNull()))
  {
    case ExportRoute_Ignored:
      return;
    case ExportRoute_Screenshot:
      mySnapshotPath = theFilePath;
      updateView();
      return;
    case ExportRoute_Log:
      myLogPath = theFilePath;
      updateView();
      return;
    case ExportRoute_Unknown:
      Message::DefaultMessenger()->Send(TCollection_AsciiString("Export to file ") + theFilePath.toUtf8().constData()
                                          + " has failed - unknown format!",
                                        Message_Fail);
      return;
    case ExportRoute_Task:
      break;
  }

  BackgroundTaskPtr aTask(new ExportTool(myDoc, Context(), theFilePath, aFormat,
                                         theIsPart ? ZelExport::PartsFilter_Selected : ZelExport::PartsFilter_Visible,
                                         createProgress()));
  connect(aTask.data(), &BackgroundTask::finished, this, &Zelvora::onFileExportFinished);
  ++myNbTasksInFlight;
  myTaskManager.Enqueue(aTask);
  aLock.unlock();
  Q_EMIT importExportProcessStarted(false, QStringLiteral("Export"), theFilePath);
}

void Zelvora::OnProgressAbort()
{
  QMutexLocker aLock(&myMutex);
  // an import whose content is in has nothing left to abort: its report shows it
  if (!myIsImportCommitted)
  {
    myTaskManager.Reset();
  }
}

QString Zelvora::FileExtentionType(QString theFilePath)
{
  const QByteArray aPath = LocalPathOf(theFilePath).toUtf8();
  return QString::fromUtf8(Tools::FormatName(Tools::FormatFromFileExtension(aPath.constData())));
}

QString Zelvora::FileContentType(QString theFilePath)
{
  const QByteArray aPath = LocalPathOf(theFilePath).toUtf8();
  return QString::fromUtf8(Tools::FormatName(Tools::FormatFromFileContent(aPath.constData())));
}

QString Zelvora::openedFileFormat()
{
  return QString::fromUtf8(Tools::FormatName(OpenedFileFormat(myImportedFiles)));
}

QString Zelvora::openedFile() const
{
  return myImportedFiles.IsEmpty() ? QString() : QString::fromUtf8(myImportedFiles.First().Path.ToCString());
}

void Zelvora::UpdatePmiStats()
{
  PublishPmiStats();
}

void Zelvora::beginImportPresentation()
{
  QMutexLocker aLock(&myMutex);
  const quorvane::handle<VelkDefaultStyle>& aStyle = DefaultStyle();
  if (!aStyle.IsNull())
  {
    mySetAsideView.DisplayedProperty = aStyle->DisplayedProperty();
    mySetAsideView.ToShowTextures = aStyle->ToShowTextures();
    mySetAsideView.Deviation = aStyle->MaximalChordialDeviation();
    if (myDisplayModel != nullptr)
    {
      // the new content is computed without the old one's colour map
      aStyle->SetDisplayedProperty(quorvane::handle<MeshData_ScalarProperty>());
      aStyle->SetShowTextures(myDisplayModel->CurrentPropertyId
                              == DisplayModel::PropertyId(DisplayModel::PropertyType_Texture));
    }
  }
  if (Context().IsNull())
  {
    return;
  }
  mySetAsideView.CellSize = Context()->CellManager().IsNull() ? 0.0 : Context()->CellManager()->CellSize();
  mySetAsideView.LengthUnitScale =
    Context()->DynamicsWorld().IsNull() ? 0.0 : Context()->DynamicsWorld()->LengthUnitScale();
  applyUnitScales();
  Context()->BeginReplacement();
}

bool Zelvora::endImportPresentation(const quorvane::handle<ZelDocument>& thePresented,
                                   const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  QMutexLocker aLock(&myMutex);
  if (thePresented.IsNull() || (!theProgress.IsNull() && theProgress->UserBreak()))
  {
    if (!Context().IsNull())
    {
      Context()->EndReplacement(false);
      if (!Context()->CellManager().IsNull())
      {
        Context()->CellManager()->SetCellSize(mySetAsideView.CellSize);
      }
      if (!Context()->DynamicsWorld().IsNull() && mySetAsideView.LengthUnitScale > 0.0)
      {
        Context()->DynamicsWorld()->SetLengthUnitScale(mySetAsideView.LengthUnitScale);
      }
    }
    const quorvane::handle<VelkDefaultStyle>& aStyle = DefaultStyle();
    if (!aStyle.IsNull())
    {
      aStyle->SetDisplayedProperty(mySetAsideView.DisplayedProperty);
      aStyle->SetShowTextures(mySetAsideView.ToShowTextures);
      aStyle->SetMaximalChordialDeviation(mySetAsideView.Deviation);
    }
    mySetAsideView = SetAsideViewState();
    return false;
  }

  mySetAsideView = SetAsideViewState();
  myIsImportCommitted = true;
  myDragObject.Nullify();
  // the PMI controller keeps no registries to clear
  SetPresentationCaps(0);
  SetDocumentLights(quorvane::handle<ZelLightsConfig>());
  if (!Context().IsNull())
  {
    // the model set aside leaves only now, with the new one complete beside it
    Context()->EndReplacement(true);
  }
  // the replaced document is closed once the lock is released: the frames wait for nothing
  quorvane::handle<TDocStd_Document> aReplaced;
  if (!myDoc.IsNull())
  {
    myDoc->TakeContent(*thePresented, aReplaced);
  }
  Q_EMIT propertyTypeChanged(QString(), 0.0, 1.0, false, 0.0, 1.0);
  updateEmptySelection(QModelIndexList());
  const quorvane::handle<ZelDocument> aDoc = myDoc;
  aLock.unlock();
  if (!aDoc.IsNull())
  {
    aDoc->CloseReplaced(aReplaced);
  }
  return true;
}

void Zelvora::resetViewerSide()
{
  QMutexLocker aLock(&myMutex);
  myDragObject.Nullify();
  // the PMI controller keeps no registries to clear
  SetPresentationCaps(0);
  SetDocumentLights(quorvane::handle<ZelLightsConfig>());
  if (myDisplayModel != nullptr)
  {
    DefaultStyle()->SetDisplayedProperty(quorvane::handle<MeshData_ScalarProperty>());
    DefaultStyle()->SetShowTextures(myDisplayModel->CurrentPropertyId
                                    == DisplayModel::PropertyId(DisplayModel::PropertyType_Texture));
  }
  if (Context().IsNull())
  {
    return;
  }

  Context()->ClearDocument();
  applyUnitScales();
  Q_EMIT propertyTypeChanged(QString(), 0.0, 1.0, false, 0.0, 1.0);
  updateEmptySelection(QModelIndexList());
}

void Zelvora::applyUnitScales()
{
  // one metre in the working unit sizes physics and the grid cells
  const double aMetre =
    UnitsTools::UnitsScaleFactor(LengthUnit_M, UnitsTools::StaticOptionUnits("xstep.quorvane.unit"));
  if (!Context()->DynamicsWorld().IsNull())
  {
    Context()->DynamicsWorld()->SetLengthUnitScale(aMetre);
  }
  if (!Context()->CellManager().IsNull())
  {
    Context()->CellManager()->SetCellSize(200.0 * aMetre);
  }
}

quorvane::handle<ProgressIndicator> Zelvora::createProgress()
{
  quorvane::handle<ProgressIndicator> aProgress = new ProgressIndicator(myTaskMemoryLimitMiB);
  connect(aProgress->Connector(), &ProgressQtConnector::updated, this, &Zelvora::progressUpdated);
  return aProgress;
}

void Zelvora::onFileImportFinished(BackgroundTaskPtr theTask, TaskStatus theStatus)
{
  QSharedPointer<ImportTool> anImport = theTask.objectCast<ImportTool>();
  QMutexLocker aLock(&myMutex);
  myNbTasksInFlight = std::max(0, myNbTasksInFlight - 1);
  myIsImportCommitted = false;
  myToDrawDocument = true;

  // the task itself put back what it had changed when it did not complete
  const ImportOutcome anOutcome = ChooseImportOutcome(anImport.isNull() ? TaskStatus_Failed : theStatus);
  if (anOutcome == ImportOutcome_Swap)
  {
    swapInImportedDocument(*anImport);
  }

  if (startPendingFiles())
  {
    // a newer request aborted this one: it reports for both
    aLock.unlock();
    if (anOutcome != ImportOutcome_Keep)
    {
      Q_EMIT openedFileChanged();
    }
    return;
  }

  updatePrsCaps();
  aLock.unlock();
  QString aPath;
  if (!anImport.isNull() && !anImport->Files().IsEmpty())
  {
    const ImportFileInfo& aFirst = anImport->Files().First();
    aPath = aFirst.Path.IsEmpty() ? aFirst.Source : QString::fromUtf8(aFirst.Path.ToCString());
  }
  if (anOutcome != ImportOutcome_Swap)
  {
    Q_EMIT fileErrorOccurred(aPath, ImportFailureReason(theStatus, anImport.isNull() ? QString()
                                                                                      : anImport->FailureText()));
  }
  else if (!anImport->PartialReadText().isEmpty())
  {
    Q_EMIT fileReadInPart(aPath, anImport->PartialReadText());
  }
  if (anOutcome == ImportOutcome_Swap)
  {
    // the document's balloons are the tags of its parts, shown with the rest
    if (!myPmiController.IsNull() && !myDoc.IsNull() && !Context().IsNull())
    {
      QMutexLocker aTagLock(&myMutex);
      PmiTagBoxes::ImportTags(*myPmiController, Context(), myDoc->Document());
    }
    reshowPmi();
  }
  Q_EMIT openedFileChanged();
  Q_EMIT importFinished();
  UpdatePmiStats();
  updateView();
}

void Zelvora::reshowPmi()
{
  if (myPmiController.IsNull())
    return;
  const PmiController& aPmi = *myPmiController;
  if (!aPmi.myShowDimensions && !aPmi.myShowTolerances && !aPmi.myShowNotes && !aPmi.myShowTags)
    return;
  // the kinds as the options left them, recomputed; sections are not the document's
  CmdShowHidePmi::DisplayFlags aFlags;
  aFlags.Dimensions = aPmi.myShowDimensions ? 1 : 0;
  aFlags.Tolerances = aPmi.myShowTolerances ? 1 : 0;
  aFlags.Tessellated = aPmi.myShowTessellated ? 1 : 0;
  aFlags.Notes = aPmi.myShowNotes ? 1 : 0;
  aFlags.Tags = aPmi.myShowTags ? 1 : 0;
  quorvane::handle<CmdShowHidePmi> aCmd = new CmdShowHidePmi(this, aFlags, true);
  aCmd->Perform();
}

void Zelvora::swapInImportedDocument(ImportTool& theTask)
{
  if (myTreeModel != nullptr)
  {
    myTreeModel->changeRootItem(theTask.TakeObjectTree());
  }
  if (FilePropertiesModel* aPropsModel = FilePropertiesModel::getInstance(this))
  {
    aPropsModel->setFileProperties(myDoc->FileProps());
  }
  if (!theTask.ToAdd())
  {
    myImportedFiles.Clear();
  }
  for (NCollection_Vector<ImportFileInfo>::Iterator aFileIter(theTask.Files()); aFileIter.More(); aFileIter.Next())
  {
    // a folder is not a file of the document: the files read from it are
    const ImportFileInfo& aFile = aFileIter.Value();
    if (aFile.IsRead && aFile.Format != FileFormat_FOLDER
        && !QFileInfo(QString::fromUtf8(aFile.Path.ToCString())).isDir())
    {
      myImportedFiles.Append(aFile);
    }
  }
  executeCommand<CmdUpdateDisplayModel>();
  if (NavigationMode() == AIS_NavigationMode_FirstPersonWalk)
  {
    // a walk would start wherever the old model left the walker
    setNavigationMode(UiNavigateMode_FirstPersonFlight);
  }

  if (View().IsNull() || Context().IsNull())
  {
    return;
  }
  UpdateViewOrientation(V3d_XposYnegZpos, true);
  myToPrintStats = true;

  // the model alone: the view cube, trihedron and other helpers stay out of the box
  const Bnd_Box aSceneBox = View()->View()->MinMaxValues(Standard_False);
  ClippingConfiguration()->SetSceneBndBox(aSceneBox);
  const quorvane::handle<GroundQuadPrs>& aGround = Ground();
  aGround->BndBox = aSceneBox;
  if (myToShowGround)
  {
    Context()->Remove(aGround, false);
    Context()->Display(aGround, 1, -1, false);
    aGround->ComputeDynamics(Context(), true);
  }
  else if (Context()->IsDisplayed(aGround))
  {
    Context()->Redisplay(aGround, false);
  }
  if (!Context()->DynamicsWorld().IsNull())
  {
    Bnd_Box aWorldBox = aSceneBox;
    if (!aWorldBox.IsVoid())
    {
      aWorldBox.Enlarge(0.5 * std::sqrt(aWorldBox.SquareExtent()));
    }
    Context()->DynamicsWorld()->SetSceneBoundaries(aWorldBox);
  }
  SetDocumentLights(myDoc->Lights().IsEmpty() ? quorvane::handle<ZelLightsConfig>() : myDoc->Lights().First());
}

void Zelvora::onFileExportFinished(BackgroundTaskPtr theTask, TaskStatus theStatus)
{
  QSharedPointer<ExportTool> anExport = theTask.objectCast<ExportTool>();
  {
    QMutexLocker aLock(&myMutex);
    myNbTasksInFlight = std::max(0, myNbTasksInFlight - 1);
    // files asked for while the export ran aborted it and waited for this report
    startPendingFiles();
  }
  const QString aPath = anExport.isNull() ? QString() : anExport->FilePath();
  Q_EMIT exportFinished(theStatus == TaskStatus_Completed ? aPath : QString());
  StorageData().rescanFile(aPath);
}

void Zelvora::createPresentations(TreeItem* theParent,
                                  NCollection_Sequence<quorvane::handle<SelectMgr_EntityOwner>>& theOwners,
                                  const NCollection_Sequence<TDF_Label>& theLabels)
{
  ImportTool::createPresentations(theParent, theOwners, myDoc, theLabels,
                                  quorvane::handle<Message_ProgressIndicator>());
}
