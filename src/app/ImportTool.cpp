#include <ImportTool.h>

#include <CafShapeOwner.h>
#include <FileFormat.h>
#include <PmiController.h>
#include <Tavrix_Info.h>
#include <Tavrix_Dimension.h>
#include <Tavrix_Annotation.h>
#include <ShapeMeshing.h>
#include <TimedProgressSentry.h>
#include <Tools.h>
#include <TreeItem.h>
#include <VelkDefaultStyle.h>
#include <ZelDocumentExplorer.h>
#include <ZelImport.h>
#include <ZelImportExport.h>
#include <Zelvora.h>
#include <folder/ZelImportFolder.h>

#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Message_Printer.hxx>
#include <Message_ProgressSentry.hxx>
#include <OSD_MemInfo.hxx>
#include <OSD_Timer.hxx>
#include <Standard_NotImplemented.hxx>
#include <TCollection_ExtendedString.hxx>
#include <TDF_ChildIterator.hxx>
#include <TDF_Tool.hxx>
#include <TDataStd_Name.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Iterator.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_VisMaterialTool.hxx>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaObject>
#include <QMutex>
#include <QStringList>
#include <QString>
#include <QThread>
#include <QUrl>

#include <functional>
#include <limits>
#include <thread>
#include <vector>

namespace
{
  //! The controller's maps of one document's PMI, as the import fills them.
  struct PmiMaps
  {
    explicit PmiMaps(const quorvane::handle<PmiController>& thePmi)
    {
      if (thePmi.IsNull())
        return;
      Dimensions = thePmi->myDimensions;
      Annotations = thePmi->myAnnotations;
      Notes = thePmi->myNotes;
      DimensionShapes = thePmi->myDimensionShapes;
      ToleranceShapes = thePmi->myToleranceShapes;
    }

    void Restore(const quorvane::handle<PmiController>& thePmi) const
    {
      if (thePmi.IsNull())
        return;
      thePmi->myDimensions = Dimensions;
      thePmi->myAnnotations = Annotations;
      thePmi->myNotes = Notes;
      thePmi->myDimensionShapes = DimensionShapes;
      thePmi->myToleranceShapes = ToleranceShapes;
    }

    PmiController::DimensionMap Dimensions;
    PmiController::AnnotationMap Annotations;
    PmiController::NoteMap Notes;
    PmiController::ShapeSet DimensionShapes;
    PmiController::ShapeSet ToleranceShapes;
  };
}

namespace
{
  QString nameOf(const TDF_Label& theLabel)
  {
    quorvane::handle<TDataStd_Name> aName;
    if (theLabel.IsNull() || !theLabel.FindAttribute(TDataStd_Name::GetID(), aName))
    {
      return QString();
    }
    const TCollection_ExtendedString& aText = aName->Get();
    return QString::fromUtf16(aText.ToExtString(), aText.Length());
  }

  //! Attaches a printer to the default messenger for the life of the scope.
  class PrinterScope
  {
  public:
    explicit PrinterScope(const quorvane::handle<Message_Printer>& thePrinter) : myPrinter(thePrinter)
    {
      Message::DefaultMessenger()->AddPrinter(myPrinter);
    }
    ~PrinterScope() { Message::DefaultMessenger()->RemovePrinter(myPrinter); }

  private:
    quorvane::handle<Message_Printer> myPrinter;
  };

  //! Advances the indicator by time on a thread of its own while presentations
  //! are computed; stopped and joined when the scope ends.
  class DisplaySentryScope
  {
  public:
    DisplaySentryScope(const quorvane::handle<Message_ProgressIndicator>& theProgress, double theSeconds)
    : myThread(new QThread()), mySentry(new TimedProgressSentry(theProgress, theSeconds))
    {
      mySentry->moveToThread(myThread);
      myThread->start(QThread::InheritPriority);
      QMetaObject::invokeMethod(mySentry, "run", Qt::QueuedConnection);
    }

    ~DisplaySentryScope()
    {
      mySentry->Stop();
      myThread->quit();
      myThread->wait();
      delete mySentry;
      delete myThread;
    }

  private:
    QThread* myThread;
    TimedProgressSentry* mySentry;
  };

  //! Selection priority of a displayed node: smaller shapes win.
  int ownerPriority(TopAbs_ShapeEnum theType)
  {
    switch (theType)
    {
      case TopAbs_SHELL: return 5;
      case TopAbs_FACE: return 6;
      case TopAbs_WIRE: return 7;
      case TopAbs_EDGE: return 8;
      case TopAbs_VERTEX: return 9;
      default: return 4;
    }
  }

  //! The heap in use, MiB; 0 when the system does not tell.
  int heapUsageMiB()
  {
    OSD_MemInfo anInfo;
    const Standard_Size aHeap = anInfo.ValueMiB(OSD_MemInfo::MemHeapUsage);
    return aHeap == Standard_Size(-1) ? 0 : int(std::min(aHeap, Standard_Size(std::numeric_limits<int>::max())));
  }

  TCollection_AsciiString toAscii(const QString& theText)
  {
    return TCollection_AsciiString(theText.toUtf8().constData());
  }

  //! Puts the context's physics switch back as it was when the scope ends,
  //! also when an abort or a failure ends it early.
  class DynamicsSwitchScope
  {
  public:
    explicit DynamicsSwitchScope(const quorvane::handle<VelkContext>& theContext)
    : myContext(theContext), myWasOn(theContext->IsDynamicsEnabled())
    {
    }
    ~DynamicsSwitchScope() { myContext->SetEnableDynamics(myWasOn); }
    bool WasOn() const { return myWasOn; }

  private:
    quorvane::handle<VelkContext> myContext;
    bool myWasOn;
  };

  //! Faces meshed in one call while the abort button waits.
  const int THE_MESH_BATCH_FACES = 256;

  //! The shapes of theShape below its compounds, in order.
  void collectParts(const TopoDS_Shape& theShape, std::vector<TopoDS_Shape>& theParts)
  {
    if (theShape.IsNull())
      return;
    if (theShape.ShapeType() != TopAbs_COMPOUND)
    {
      theParts.push_back(theShape);
      return;
    }
    for (TopoDS_Iterator aSubIt(theShape, true, true); aSubIt.More(); aSubIt.Next())
      collectParts(aSubIt.Value(), theParts);
  }

  //! A single compound of separate B-Rep shapes is shown as separate parts.
  bool toExpandSingleCompound(const TDF_LabelSequence& theFreeShapes, int theNbBRepFiles)
  {
    if (theNbBRepFiles != 1 || theFreeShapes.Length() != 1)
      return false;
    const TDF_Label& aLabel = theFreeShapes.First();
    if (XCAFDoc_ShapeTool::IsAssembly(aLabel))
      return false;
    TDF_Label aReferred;
    if (XCAFDoc_ShapeTool::GetReferredShape(aLabel, aReferred) && XCAFDoc_ShapeTool::IsAssembly(aReferred))
      return false;
    const TopoDS_Shape aShape = XCAFDoc_ShapeTool::GetShape(aLabel);
    if (aShape.IsNull() || aShape.ShapeType() != TopAbs_COMPOUND)
      return false;
    TopoDS_Iterator aSubIt(aShape, true, true);
    return aSubIt.More() && aSubIt.Value().ShapeType() != TopAbs_VERTEX;
  }
}

//! Keeps what is sent from the thread that attached it, for as long as it
//! is attached (the span of one Perform): the first failure, and the
//! warnings and failures since the last Mark.
class ImportTool::MessageKeeper : public Message_Printer
{
public:
  MessageKeeper() : myThread(std::this_thread::get_id()) { SetTraceLevel(Message_Warning); }

  void Send(const TCollection_ExtendedString& theString, const Message_Gravity theGravity,
            const Standard_Boolean) const override
  {
    if (theGravity < Message_Warning || std::this_thread::get_id() != myThread)
      return;
    const QString aText = QString::fromUtf16(theString.ToExtString(), theString.Length()).trimmed();
    QMutexLocker aLock(&myMutex);
    if (theGravity >= Message_Fail && myFailure.isEmpty())
      myFailure = aText;
    if (aText.isEmpty())
      return;
    // a file may warn for each of its entities: only the first lines are kept
    if (myLines.size() < THE_MAX_KEPT)
      myLines.append(aText);
    else
      ++myNbMore;
  }

  //! The first failure sent; empty when none.
  QString Failure() const
  {
    QMutexLocker aLock(&myMutex);
    return myFailure;
  }

  //! Forgets the warnings and failures sent so far.
  void Mark()
  {
    QMutexLocker aLock(&myMutex);
    myLines.clear();
    myNbMore = 0;
  }

  //! The warnings and failures sent since the last Mark: the first theMax
  //! of them and a line saying how many more there were.
  QString LinesSinceMark(int theMax) const
  {
    QMutexLocker aLock(&myMutex);
    QStringList aKept = myLines.mid(0, theMax);
    const int aNbMore = myLines.size() - aKept.size() + myNbMore;
    if (aNbMore > 0)
      aKept.append(QString("... and %1 more").arg(aNbMore));
    return aKept.join('\n');
  }

private:
  static const int THE_MAX_KEPT = 64;
  const std::thread::id myThread;
  mutable QMutex myMutex;
  mutable QString myFailure;
  mutable QStringList myLines;
  mutable int myNbMore = 0; //!< lines sent since the last Mark beyond those kept
};

NCollection_Sequence<quorvane::handle<CafLabel>> ImportTool::createCafLabels(const quorvane::handle<ZelDocument>& theDoc)
{
  NCollection_Sequence<quorvane::handle<CafLabel>> aLabels;
  if (theDoc.IsNull() || theDoc->Document().IsNull())
    return aLabels;

  const TDF_LabelSequence aRoots = theDoc->FreeShapes();
  for (ZelDocumentExplorer anExp(theDoc->Document(), aRoots, 0, theDoc->DefaultStyle()); anExp.More(); anExp.Next())
  {
    const ZelDocumentNode& aNode = anExp.Current();
    if (!aNode.IsAssembly)
      aLabels.Append(makeCafLabel(aNode, new TCollection_HAsciiString(aNode.Id)));
  }
  return aLabels;
}

bool ImportTool::createPresentations(TreeItem* theTreeRoot, NCollection_Sequence<quorvane::handle<CafLabel>>& theLabels,
                                     const quorvane::handle<ZelDocument>& theDoc,
                                     const NCollection_Sequence<TDF_Label>& theRoots,
                                     const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  if (theTreeRoot == nullptr || theDoc.IsNull() || theDoc->Document().IsNull())
    return true;
  return walkDocument(theTreeRoot, theLabels, theDoc, theRoots, theProgress, theDoc->DefaultStyle());
}

bool ImportTool::walkDocument(TreeItem* theTreeRoot, NCollection_Sequence<quorvane::handle<CafLabel>>& theLabels,
                              const quorvane::handle<ZelDocument>& theDoc,
                              const NCollection_Sequence<TDF_Label>& theRoots,
                              const quorvane::handle<Message_ProgressIndicator>& theProgress,
                              const CafShapeStyle& theDefaultStyle)
{
  // The item of the assembly met last at each depth: a node at depth d
  // hangs below the one at d - 1 (the tree root at depth 0).
  std::vector<TreeItem*> anAssemblies;
  for (ZelDocumentExplorer anExp(theDoc->Document(), theRoots, 0, theDefaultStyle); anExp.More(); anExp.Next())
  {
    if (!theProgress.IsNull() && theProgress->UserBreak())
      return false;
    const ZelDocumentNode& aNode = anExp.Current();
    const int aDepth = anExp.CurrentDepth();
    TreeItem* aParent = aDepth > 0 && aDepth <= int(anAssemblies.size()) ? anAssemblies[size_t(aDepth - 1)]
                                                                         : theTreeRoot;
    const quorvane::handle<TCollection_HAsciiString> anId = new TCollection_HAsciiString(aNode.Id);
    TreeItem* anItem = new TreeItem(nameOf(aNode.RefLabel), nameOf(aNode.Label),
                                    QString::fromLatin1(TDF_Tool::Entry(aNode.Label).ToCString()), anId, aParent);
    if (aNode.IsAssembly)
    {
      anAssemblies.resize(size_t(aDepth) + 1);
      anAssemblies[size_t(aDepth)] = anItem;
    }
    else
    {
      theLabels.Append(makeCafLabel(aNode, anId));
    }
  }
  return true;
}

ImportTool::ImportTool(Zelvora* theApp, const QStringList& theFiles, FileFormat theFormat,
                       const quorvane::handle<ProgressIndicator>& theProgress, bool theToAdd)
: BackgroundTask(theProgress),
  myApp(theApp),
  myFiles(256),
  myRoot(TreeItem::createEmptyRoot()),
  myToAdd(theToAdd),
  myIsDocChanged(false),
  myIsPresenting(false)
{
  myName = "Import from ";
  for (const QString& aSource : theFiles)
  {
    const QUrl anUrl(aSource, QUrl::TolerantMode);
    const QString aPath = anUrl.isLocalFile() ? anUrl.toLocalFile() : aSource;
    ImportFileInfo anInfo;
    anInfo.Source = aSource;
    anInfo.Path = toAscii(aPath);
    anInfo.Name = toAscii(QFileInfo(aPath).fileName());
    if (!myFiles.IsEmpty())
      myName += ", ";
    myName += anInfo.Name;
    anInfo.Format = theFormat;
    if (anInfo.Format == FileFormat_UNKNOWN)
      anInfo.Format = Tools::FormatFromFileContent(anInfo.Path);
    if (anInfo.Format == FileFormat_UNKNOWN)
      anInfo.Format = Tools::FormatFromFileExtension(anInfo.Name);
    myFiles.Append(anInfo);
  }
}

ImportTool::~ImportTool()
{
  releaseReadDocument();
  delete myRoot;
}

void ImportTool::ReleaseAfterReport()
{
  releaseReadDocument();
}

quorvane::handle<ZelDocument> ImportTool::appDocument() const
{
  return myApp != nullptr ? myApp->Document() : quorvane::handle<ZelDocument>();
}

quorvane::handle<VelkContext> ImportTool::appContext() const
{
  return myApp != nullptr ? myApp->Context() : quorvane::handle<VelkContext>();
}

quorvane::handle<PmiController> ImportTool::appPmi() const
{
  return myApp != nullptr ? myApp->Pmi() : quorvane::handle<PmiController>();
}

quorvane::handle<V3d_View> ImportTool::appView() const
{
  return myApp != nullptr ? myApp->View() : quorvane::handle<V3d_View>();
}

quorvane::handle<VelkDefaultStyle> ImportTool::appStyle() const
{
  return myApp != nullptr ? myApp->DefaultStyle() : quorvane::handle<VelkDefaultStyle>();
}

int ImportTool::appMemoryLimitMiB() const
{
  return myApp != nullptr ? myApp->TaskMemoryLimitMiB() : -1;
}

bool ImportTool::appToComputeCollision() const
{
  return myApp != nullptr && myApp->ToComputeCollisionOnImport();
}

TCollection_AsciiString ImportTool::appFormatLength(double theLength) const
{
  return myApp != nullptr ? toAscii(myApp->FormatLength(theLength)) : TCollection_AsciiString(theLength);
}

void ImportTool::appBeginPresentation()
{
  if (myApp != nullptr)
    myApp->beginImportPresentation();
}

bool ImportTool::appEndPresentation(const quorvane::handle<ZelDocument>& thePresented)
{
  return myApp != nullptr && myApp->endImportPresentation(thePresented, myProgress);
}

TaskStatus ImportTool::Perform()
{
  const quorvane::handle<MessageKeeper> aMessages = new MessageKeeper();
  myMessages = aMessages.get();
  myPartialReadText.clear();
  TaskStatus aStatus = TaskStatus_Failed;
  {
    PrinterScope aMessageScope(aMessages);
    try
    {
      aStatus = perform();
    }
    catch (...)
    {
      myMessages = nullptr;
      myFailureText = aMessages->Failure();
      if (myIsPresenting)
      {
        // what had been presented goes, the open document comes back
        myIsPresenting = false;
        appEndPresentation(quorvane::handle<ZelDocument>());
        myContext.Nullify();
      }
      throw;
    }
  }
  myMessages = nullptr;
  myFailureText = aMessages->Failure();
  // the document read stays until the report is out (ReleaseAfterReport)
  return aStatus;
}

void ImportTool::releaseReadDocument()
{
  if (myReadDoc.IsNull())
    return;
  // The application keeps every document it made until it is closed: a
  // failed read would otherwise stay in memory for the program's life.
  if (!myReadDoc->Document().IsNull() && !myReadDoc->Application().IsNull())
    myReadDoc->Application()->Close(myReadDoc->Document());
  myReadDoc.Nullify();
}

TaskStatus ImportTool::perform()
{
  if (myFiles.IsEmpty())
  {
    Message::DefaultMessenger()->Send("Nothing to import!", Message_Fail);
    return TaskStatus_Failed;
  }
  const quorvane::handle<ZelDocument> aTargetDoc = appDocument();
  if (aTargetDoc.IsNull())
    return TaskStatus_Aborted;

  Message_ProgressSentry aLoading(myProgress, "Loading", 0.0, 2.0, 1.0);
  aLoading.Show(true);
  OSD_Timer aLoadTimer;
  aLoadTimer.Start();
  const quorvane::handle<VelkDefaultStyle> aStyle = appStyle();

  // The item's document stays as it is until everything was read: a
  // failed, empty or aborted read leaves the user's model alone.
  myReadDoc = new ZelDocument(aTargetDoc->Application());
  NCollection_List<ZelImportFolder::FileInfo> aFolderFiles;
  int aNbUnknown = 0;
  int aNbBRepFiles = 0;
  {
    Message_ProgressSentry aFileScope(myProgress, "File", 0.0, double(myFiles.Length()), 1.0);
    for (NCollection_Vector<ImportFileInfo>::Iterator anIt(myFiles); anIt.More(); anIt.Next(), aFileScope.Next())
    {
      ImportFileInfo& anInfo = anIt.ChangeValue();
      if (aFileScope.UserBreak())
        break;
      if (!QFile::exists(QString::fromUtf8(anInfo.Path.ToCString())))
      {
        Message::DefaultMessenger()->Send(
          TCollection_AsciiString("Import failed - file '") + anInfo.Path + "' does not exist!", Message_Fail);
        return TaskStatus_Failed;
      }
      const int aMemoryLimit = appMemoryLimitMiB();
      const quorvane::handle<ZelImport> aReader = ZelImportExport::NewImportTool(
        anInfo.Format, myReadDoc, aStyle, aMemoryLimit > 0 ? std::max(aMemoryLimit - heapUsageMiB(), 0) : -1);
      anInfo.LastModified = QFileInfo(QString::fromUtf8(anInfo.Path.ToCString())).lastModified();
      if (aReader.IsNull())
      {
        const bool isAlone = myFiles.Length() == 1;
        Message::DefaultMessenger()->Send(TCollection_AsciiString("File ") + anInfo.Name + " has unknown format",
                                          isAlone ? Message_Fail : Message_Warning);
        ++aNbUnknown;
        if (isAlone)
          return TaskStatus_Failed;
        continue;
      }
      if (myMessages != nullptr)
        myMessages->Mark();
      if (!aReader->perform(anInfo.Path, myProgress, false))
        return !myProgress.IsNull() && myProgress->UserBreak() ? TaskStatus_Aborted : TaskStatus_Failed;
      if ((aReader->ExtraStatus() & RWMesh_CafReaderStatusEx_Partial) != 0 && myMessages != nullptr)
      {
        // what was read is shown; what was lost is told beside it
        const int THE_MAX_LINES = 12;
        myPartialReadText += (myPartialReadText.isEmpty() ? QString() : QString("\n\n"))
                           + myMessages->LinesSinceMark(THE_MAX_LINES);
      }

      if (ZelImportFolder* aFolder = dynamic_cast<ZelImportFolder*>(aReader.get()))
        aFolderFiles.Append(aFolder->ChangeFileEntries());
      else if (Tools::HasFlags(anInfo.Format, FileFormatFlags_BRep))
        ++aNbBRepFiles;
      anInfo.IsRead = true;
      anInfo.IsUnitless = aReader->IsNoLengthUnit();
    }
    if (aNbUnknown > 0 && aNbUnknown == myFiles.Length())
    {
      Message::DefaultMessenger()->Send("Files have unknown format", Message_Fail);
      return TaskStatus_Failed;
    }
  }
  for (NCollection_List<ZelImportFolder::FileInfo>::Iterator anIt(aFolderFiles); anIt.More(); anIt.Next())
  {
    const ZelImportFolder::FileInfo& aFound = anIt.Value();
    ImportFileInfo anInfo;
    anInfo.Source = QString::fromUtf8(aFound.Path.ToCString());
    anInfo.Path = aFound.Path;
    anInfo.Name = toAscii(QFileInfo(anInfo.Source).fileName());
    anInfo.Format = aFound.Format;
    anInfo.IsRead = aFound.IsLoaded;
    anInfo.IsUnitless = aFound.NoLengthUnit;
    myFiles.Append(anInfo);
    if (Tools::HasFlags(anInfo.Format, FileFormatFlags_BRep))
      ++aNbBRepFiles;
  }

  aLoadTimer.Stop();
  if (aLoading.UserBreak())
    return TaskStatus_Aborted;
  if (!myReadDoc->HasShapes())
  {
    Message::DefaultMessenger()->Send("Nothing to import!", Message_Fail);
    return TaskStatus_Failed;
  }

  for (NCollection_Vector<ImportFileInfo>::Iterator anIt(myFiles); anIt.More(); anIt.Next())
  {
    if (anIt.Value().IsUnitless)
      Message::DefaultMessenger()->Send(TCollection_AsciiString("[WARNING: ") + anIt.Value().Name
                                          + " imported with UNDEFINED length unit]",
                                        Message_Warning);
  }
  const double aLoadSeconds = aLoadTimer.ElapsedTime();
  if (myFiles.Length() > 1)
    Message::DefaultMessenger()->Send(
      TCollection_AsciiString("[") + myFiles.Length() + " files read in " + aLoadSeconds + " s]", Message_Info);
  aLoading.Next();

  myContext = appContext();
  if (myContext.IsNull())
    return TaskStatus_Aborted;

  if (myToAdd)
  {
    // The open model followed by what was read, presented whole as a new
    // document would be: the open one stays untouched until that is done.
    const quorvane::handle<ZelDocument> aMerged = new ZelDocument(aTargetDoc->Application());
    aMerged->AppendContent(*aTargetDoc);
    aMerged->AppendContent(*myReadDoc);
    releaseReadDocument();
    myReadDoc = aMerged;
  }

  // The new content is presented beside the shown one, which the view
  // keeps until the new one is complete: an abort or a failure on the way
  // puts everything back as it was.
  appBeginPresentation();
  myIsPresenting = true;
  const bool isPresented = present(myReadDoc, aStyle, aNbBRepFiles, aLoadSeconds);
  // the PMI of the shown document, back in the controller when the new one stays out
  const PmiMaps aShownPmi(appPmi());
  if (isPresented)
    createPmiPrs(myReadDoc);
  myIsPresenting = false;
  // an abort that came after the last look is still honoured here
  myIsDocChanged = appEndPresentation(isPresented ? myReadDoc : quorvane::handle<ZelDocument>());
  if (!myIsDocChanged)
    aShownPmi.Restore(appPmi());
  myContext.Nullify();
  return myIsDocChanged ? TaskStatus_Completed : TaskStatus_Aborted;
}

bool ImportTool::present(const quorvane::handle<ZelDocument>& theDoc, const quorvane::handle<VelkDefaultStyle>& theStyle,
                         int theNbBRepFiles, double theLoadSeconds)
{
  OSD_Timer aPrsTimer;
  aPrsTimer.Start();
  TDF_LabelSequence aFreeShapes = theDoc->FreeShapes();
  if (toExpandSingleCompound(aFreeShapes, theNbBRepFiles))
  {
    theDoc->Expand(theDoc->Document()->Main());
    aFreeShapes = theDoc->FreeShapes();
  }

  // Each phase looks at the abort button between parts, nodes or
  // presentations, so that an abort is seen within a fraction of a second.
  const std::function<bool()> aToStop = [this]() { return !myProgress.IsNull() && myProgress->UserBreak(); };
  if (!aFreeShapes.IsEmpty())
  {
    DisplaySentryScope aSentry(myProgress, theLoadSeconds);
    const TopoDS_Shape aCompound = ZelDocument::ShapeListToCompound(aFreeShapes);
    if (!theStyle.IsNull() && !meshShapes(aCompound, *theStyle, aToStop))
      return false;

    NCollection_Sequence<quorvane::handle<SelectMgr_EntityOwner>> anOwners;
    createPresentations(myRoot, anOwners, theDoc, aFreeShapes, myProgress);
    if (aToStop())
      return false;
    myContext->SetNbImportedObjects(anOwners.Length());
    myContext->SetCafSelMode(myContext->CafSelModeRequested());
    for (NCollection_Sequence<quorvane::handle<SelectMgr_EntityOwner>>::Iterator anIt(anOwners); anIt.More(); anIt.Next())
      myContext->EntityDisplay(anIt.Value());

    // Presentations first, physics bodies after in a pass of their own, so
    // that bodies are built once and their time is told apart.
    const DynamicsSwitchScope aDynamics(myContext);
    const bool wasDynamics = aDynamics.WasOn();
    myContext->SetEnableDynamics(false);
    bool isDone = myContext->PendingUpdatePerform(aToStop);
    if (isDone && (wasDynamics || appToComputeCollision()))
    {
      aPrsTimer.Stop();
      OSD_Timer aCollisionTimer;
      aCollisionTimer.Start();
      myContext->SetEnableDynamics(true);
      isDone = myContext->PendingUpdatePerform(aToStop);
      aCollisionTimer.Stop();
      if (isDone)
        Message::DefaultMessenger()->Send(TCollection_AsciiString("[collision bodies computed in ")
                                            + aCollisionTimer.ElapsedTime() + " s]",
                                          Message_Info);
      aPrsTimer.Start();
    }
    if (!isDone)
      return false;
  }
  aPrsTimer.Stop();
  Message::DefaultMessenger()->Send(
    TCollection_AsciiString("[presentation computed in ") + aPrsTimer.ElapsedTime() + " s]", Message_Info);
  return true;
}

bool ImportTool::meshShapes(const TopoDS_Shape& theCompound, VelkDefaultStyle& theStyle,
                            const std::function<bool()>& theToStop)
{
  const ShapeMeshing aMeshing(theCompound, theStyle, theStyle.DeviationAngle());
  // the view's later meshes of these shapes take the same absolute deflection
  if (aMeshing.IsRelative())
    theStyle.SetMaximalChordialDeviation(aMeshing.Deflection());
  if (aMeshing.IsMeshed())
    return true;

  const IMeshTools_Parameters& aParams = aMeshing.Parameters();
  TCollection_AsciiString aLine =
    TCollection_AsciiString("[brepmesh") + " Deflection:  " + appFormatLength(aMeshing.Deflection());
  if (aMeshing.IsRelative())
    aLine += TCollection_AsciiString(" (rel.: ") + theStyle.DeviationCoefficient() + ")";
  aLine += TCollection_AsciiString(" Angle: ") + (aParams.Angle * 180.0 / 3.141592653589793) + "°"
         + " Parallel: " + (aParams.InParallel ? "1" : "0") + " MinSize: " + appFormatLength(aParams.MinSize)
         + " InternalVerticesMode: " + (aParams.InternalVerticesMode ? "1" : "0")
         + " ControlSurfaceDeflection: " + (aParams.ControlSurfaceDeflection ? "1" : "0") + "]";
  Message::DefaultMessenger()->Send(aLine, Message_Trace);

  // Separate parts share no edges, so they are meshed a batch at a time with
  // the parameters of the whole; a batch of THE_MESH_BATCH_FACES faces keeps
  // the mesher's parallel loop busy and lasts a fraction of a second.
  std::vector<TopoDS_Shape> aParts;
  collectParts(theCompound, aParts);
  BRep_Builder aBuilder;
  TopoDS_Compound aBatch;
  aBuilder.MakeCompound(aBatch);
  int aNbFaces = 0;
  for (size_t aPart = 0; aPart < aParts.size(); ++aPart)
  {
    aBuilder.Add(aBatch, aParts[aPart]);
    for (TopExp_Explorer aFaceIt(aParts[aPart], TopAbs_FACE); aFaceIt.More(); aFaceIt.Next())
      ++aNbFaces;
    if (aNbFaces < THE_MESH_BATCH_FACES && aPart + 1 < aParts.size())
      continue;
    BRepMesh_IncrementalMesh aMesher(aBatch, aParams);
    if (theToStop())
      return false;
    aBuilder.MakeCompound(aBatch);
    aNbFaces = 0;
  }
  return true;
}

TreeItem* ImportTool::TakeObjectTree()
{
  TreeItem* aRoot = myRoot;
  myRoot = nullptr;
  return aRoot;
}

void ImportTool::createPmiPrs(const quorvane::handle<ZelDocument>& theDoc)
{
  const quorvane::handle<PmiController> aPmi = appPmi();
  if (aPmi.IsNull() || theDoc.IsNull() || theDoc->Document().IsNull())
    return;
  aPmi->ImportTolerances(theDoc);
  aPmi->ImportDimensions(theDoc, appView());
  aPmi->ImportNotes(theDoc);
  const int aLayer = myContext.IsNull() ? -1 : aPmi->DefinePmiZLayer(myContext->CurrentViewer());
  for (PmiController::DimensionMap::Iterator anIter(aPmi->myDimensions); anIter.More(); anIter.Next())
    anIter.Value()->SetZLayer(aLayer);
  for (PmiController::AnnotationMap::Iterator anIter(aPmi->myAnnotations); anIter.More(); anIter.Next())
    anIter.Value()->SetZLayer(aLayer);
  aPmi->ImportTessellatedShapes(theDoc, aLayer);
}

void ImportTool::createPresentations(TreeItem* theTreeRoot,
                                     NCollection_Sequence<quorvane::handle<SelectMgr_EntityOwner>>& theOwners,
                                     const quorvane::handle<ZelDocument>& theDoc,
                                     const NCollection_Sequence<TDF_Label>& theRoots,
                                     const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  if (theTreeRoot == nullptr || theDoc.IsNull() || theDoc->Document().IsNull())
    return;
  // Nodes without a style of their own are left so, for the view's default
  // style to show them.
  NCollection_Sequence<quorvane::handle<CafLabel>> aLabels;
  walkDocument(theTreeRoot, aLabels, theDoc, theRoots, theProgress, CafShapeStyle());
  for (NCollection_Sequence<quorvane::handle<CafLabel>>::Iterator anIt(aLabels); anIt.More(); anIt.Next())
  {
    const quorvane::handle<CafLabel>& aLabel = anIt.Value();
    CafShapeStyle& aStyle = aLabel->Style;
    if (!aStyle.IsSetColorSurf() && (aStyle.Material().IsNull() || aStyle.Material()->IsEmpty()))
    {
      for (TDF_ChildIterator aChildIt(aLabel->RefLabel); aChildIt.More(); aChildIt.Next())
      {
        if (!XCAFDoc_ShapeTool::IsSubShape(aChildIt.Value()))
          continue;
        const quorvane::handle<XCAFDoc_VisMaterial> aMaterial = XCAFDoc_VisMaterialTool::GetShapeMaterial(aChildIt.Value());
        if (!aMaterial.IsNull() && !aMaterial->IsEmpty())
          aStyle.SetMaterial(aMaterial);
        break;
      }
    }
    TopoDS_Shape aShape;
    quorvane::handle<MeshData_Data> aMesh;
    ZelDocument::IsMeshShape(aLabel->RefLabel, aShape, aMesh);
    if (!aShape.IsNull())
      theOwners.Append(new CafShapeOwner(aLabel, aShape, ownerPriority(aShape.ShapeType())));
  }
}
