#include <exchange/ZelImportShape.h>

#include <DXFCAFControl_Reader.h>
#include <DxfControl_Controller.h>
#include <DxfData_TranslateObject.h>
#include <DxfFile.h>
#include <DxfSection_Object.h>
#include <FileTools.h>
#include <SATCAFControl_Reader.h>
#include <SatControl_Controller.h>
#include <XtCAFControl_Reader.h>
#include <XtTopoDS_Topology.h>
#include <AcisTop_TopObj.h>
#include <XtControl_Controller.h>
#include <ZelDocument.h>

#include <IFSelect_CheckCounter.hxx>
#include <IGESData_IGESEntity.hxx>
#include <IGESCAFControl_Reader.hxx>
#include <IGESControl_Controller.hxx>
#include <Interface_Static.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Message_Printer.hxx>
#include <Message_ProgressSentry.hxx>
#include <OSD_StageTimes.hxx>
#include <OSD_Timer.hxx>
#include <STEPCAFControl_Controller.hxx>
#include <STEPCAFControl_Reader.hxx>
#include <APIHeaderSection_MakeHeader.hxx>
#include <Resource_Unicode.hxx>
#include <STEPControl_Controller.hxx>
#include <RWMesh_CafReaderStatusEx.hxx>
#include <Standard_Failure.hxx>
#include <StepData_Entity.hxx>
#include <Transfer_Binder.hxx>
#include <Transfer_TransientProcess.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <XSControl_TransferReader.hxx>

#include <cstring>
#include <initializer_list>
#include <optional>
#include <set>
#include <vector>

namespace
{
  //! Collects everything sent to it in one text, whatever the gravity: check
  //! lists are printed into it and then sent as one message.
  class StringMsgPrinter : public Message_Printer
  {
    QRV_DEFINE_RTTI(StringMsgPrinter, Message_Printer)
  public:
    const TCollection_AsciiString& Text() const { return myText; }

    void Send(const TCollection_ExtendedString& theString, const Message_Gravity theGravity,
              const Standard_Boolean theToPutEol = Standard_True) const override
    {
      Send(TCollection_AsciiString(theString), theGravity, theToPutEol);
    }
    void Send(const Standard_CString theString, const Message_Gravity theGravity,
              const Standard_Boolean theToPutEol = Standard_True) const override
    {
      Send(TCollection_AsciiString(theString), theGravity, theToPutEol);
    }
    void Send(const TCollection_AsciiString& theString, const Message_Gravity,
              const Standard_Boolean theToPutEol = Standard_True) const override
    {
      myText += theString;
      if (theToPutEol)
        myText += "\n";
    }

  private:
    mutable TCollection_AsciiString myText;
  };

  bool isUserBreak(const quorvane::handle<Message_ProgressIndicator>& theProgress)
  {
    return !theProgress.IsNull() && theProgress->UserBreak();
  }

  //! Sends a check-list analysis titled theTitle with theGravity.
  void sendCounter(const quorvane::handle<IFSelect_CheckCounter>& theCounter,
                   const quorvane::handle<Interface_InterfaceModel>& theModel,
                   const TCollection_AsciiString& theTitle, const Message_Gravity theGravity)
  {
    const quorvane::handle<StringMsgPrinter> aPrinter = new StringMsgPrinter();
    const quorvane::handle<Message_Messenger> aMessenger = new Message_Messenger(aPrinter);
    theCounter->SetName(theTitle.ToCString());
    theCounter->PrintList(aMessenger, theModel, IFSelect_CountByItem);
    Message::DefaultMessenger()->Send(aPrinter->Text(), theGravity);
  }

  void reportCheckList(const quorvane::handle<Interface_InterfaceModel>& theModel,
                       const Interface_CheckIterator& theCheckList,
                       const TCollection_AsciiString& theTitle,
                       const TCollection_AsciiString& theFileName)
  {
    if (theModel.IsNull())
      return;
    bool isTraceOn = false;
    for (const quorvane::handle<Message_Printer>& aPrinter : Message::DefaultMessenger()->Printers())
      isTraceOn = isTraceOn || (!aPrinter.IsNull() && aPrinter->GetTraceLevel() == Message_Trace);

    const quorvane::handle<IFSelect_CheckCounter> aFails = new IFSelect_CheckCounter(false);
    aFails->Analyse(theCheckList, theModel, true, true);
    const bool hasFails = aFails->List("")->Length() > 0;
    const TCollection_AsciiString aFailTitle = theTitle + " Failures for '" + theFileName + "'";
    if (!isTraceOn)
    {
      if (hasFails)
        sendCounter(aFails, theModel, aFailTitle, Message_Warning);
      return;
    }

    const quorvane::handle<IFSelect_CheckCounter> anAll = new IFSelect_CheckCounter(false);
    anAll->Analyse(theCheckList, theModel, true, false);
    if (hasFails)
      sendCounter(anAll, theModel, aFailTitle, Message_Warning);
    else if (anAll->List("")->Length() > 0)
      sendCounter(anAll, theModel, theTitle + " Warnings for '" + theFileName + "'", Message_Trace);
  }

  //! True when losing theEntity drops geometry from the document: a face,
  //! shell, solid, shape representation, a placement in an assembly or the
  //! product whose part file is missing. Styles, PMI and other entities
  //! without geometry are not counted.
  //! ACIS and XT topology: a body, shell, face or edge that fails and gives
  //! no shape is geometry left out.
  //! DXF: a record the import translates into a shape (curves, polylines,
  //! faces, hatches, bodies, blocks and their inserts); records it passes
  //! over, such as texts before they are drawn, are not counted.
  bool isSolidModellerTopology(const quorvane::handle<Standard_Transient>& theEntity)
  {
    return dynamic_cast<const AcisTop_TopObj*>(theEntity.get()) != nullptr
        || dynamic_cast<const XtTopoDS_Topology*>(theEntity.get()) != nullptr;
  }

  bool holdsGeometry(const quorvane::handle<Standard_Transient>& theEntity)
  {
    if (const StepData_Entity* aStep = dynamic_cast<const StepData_Entity*>(theEntity.get()))
    {
      static const char* const THE_KINDS[] = {
        "ADVANCED_FACE", "FACE_SURFACE", "ORIENTED_FACE", "CLOSED_SHELL", "OPEN_SHELL", "ORIENTED_CLOSED_SHELL",
        "ORIENTED_OPEN_SHELL", "CONNECTED_FACE_SET", "MANIFOLD_SOLID_BREP", "BREP_WITH_VOIDS", "FACETED_BREP",
        "SHELL_BASED_SURFACE_MODEL", "SHAPE_REPRESENTATION", "ADVANCED_BREP_SHAPE_REPRESENTATION",
        "MANIFOLD_SURFACE_SHAPE_REPRESENTATION", "FACETED_BREP_SHAPE_REPRESENTATION",
        "GEOMETRICALLY_BOUNDED_SURFACE_SHAPE_REPRESENTATION", "TESSELLATED_SHELL", "TESSELLATED_SOLID",
        "TRIANGULATED_FACE", "COMPLEX_TRIANGULATED_FACE", "TRIANGULATED_SURFACE_SET",
        "COMPLEX_TRIANGULATED_SURFACE_SET", "MAPPED_ITEM", "SHAPE_REPRESENTATION_RELATIONSHIP",
        "CONTEXT_DEPENDENT_SHAPE_REPRESENTATION", "NEXT_ASSEMBLY_USAGE_OCCURRENCE", "PRODUCT_DEFINITION",
      };
      for (const char* aKind : THE_KINDS)
        if (aStep->IsKind(aKind))
          return true;
      return false;
    }
    if (const IGESData_IGESEntity* anIges = dynamic_cast<const IGESData_IGESEntity*>(theEntity.get()))
    {
      // Curves and surfaces, subfigures and their instances, B-Rep topology.
      const int aType = anIges->TypeNumber();
      return (aType >= 100 && aType < 200) || aType == 308 || aType == 408 || (aType >= 500 && aType < 600);
    }
    if (dynamic_cast<const DxfSection_Object*>(theEntity.get()) != nullptr)
      return !DxfData_TranslateObject::FindTool(theEntity->DynamicType(), true).IsNull();
    return isSolidModellerTopology(theEntity);
  }

  //! The first fail of theCheck about a part file that was not read (the
  //! reader's fails on external files start with "External "); empty when
  //! there is none. The entity it is on may belong to a part file already
  //! released, so the text is what names the loss.
  TCollection_AsciiString externalFail(const Interface_Check& theCheck)
  {
    for (Standard_Integer i = 1; i <= theCheck.NbFails(); ++i)
      if (std::strncmp(theCheck.CFail(i), "External ", 9) == 0)
        return theCheck.CFail(i);
    return TCollection_AsciiString();
  }

  //! The labels of the entities of theChecks whose fails drop geometry
  //! (see holdsGeometry), or the text of a fail about a part file, added to
  //! theLabels once each.
  void collectDropped(const Interface_CheckIterator& theChecks, const quorvane::handle<Interface_InterfaceModel>& theModel,
                      std::vector<TCollection_AsciiString>& theLabels, std::set<const Standard_Transient*>& theSeen,
                      const Transfer_TransientProcess* theProcess = nullptr)
  {
    for (theChecks.Start(); theChecks.More(); theChecks.Next())
    {
      const quorvane::handle<Interface_Check>& aCheck = theChecks.Value();
      if (aCheck.IsNull() || !aCheck->HasFailed())
        continue;
      quorvane::handle<Standard_Transient> anEntity = aCheck->Entity();
      if (anEntity.IsNull() && !theModel.IsNull() && theChecks.Number() >= 1 && theChecks.Number() <= theModel->NbEntities())
        anEntity = theModel->Value(theChecks.Number());
      const TCollection_AsciiString anExternal = externalFail(*aCheck);
      if (anEntity.IsNull() || (anExternal.IsEmpty() && !holdsGeometry(anEntity)) || !theSeen.insert(anEntity.get()).second)
        continue;
      // A root that failed in part but still gave its shape lost nothing.
      if (theProcess != nullptr && isSolidModellerTopology(anEntity))
      {
        const quorvane::handle<Transfer_Binder> aBinder = theProcess->Find(anEntity);
        if (!aBinder.IsNull() && aBinder->HasResult())
          continue;
      }
      const quorvane::handle<TCollection_HAsciiString> aLabel =
        theModel.IsNull() || theModel->Number(anEntity) == 0 ? nullptr : theModel->StringLabel(anEntity);
      if (!anExternal.IsEmpty())
        theLabels.push_back(anExternal);
      else
        theLabels.push_back(aLabel.IsNull() ? TCollection_AsciiString("?") : aLabel->String());
    }
  }

  //! Header lists become property lines: trimmed, empty ones left out.
  void appendTrimmedLine(TCollection_AsciiString& theLines, TCollection_AsciiString theValue)
  {
    theValue.LeftAdjust();
    theValue.RightAdjust();
    if (theValue.IsEmpty())
      return;
    if (!theLines.IsEmpty())
      theLines += "\n";
    theLines += theValue;
  }

  //! Restores a process-wide switch on every way out.
  struct AutoNamingGuard
  {
    const Standard_Boolean myWasOn = XCAFDoc_ShapeTool::AutoNaming();
    AutoNamingGuard() { XCAFDoc_ShapeTool::SetAutoNaming(Standard_False); }
    ~AutoNamingGuard() { XCAFDoc_ShapeTool::SetAutoNaming(myWasOn); }
  };

  //! SAT files carry their own tolerances; the reader may raise them up to 1.
  struct MaxPrecisionGuard
  {
    const Standard_Integer myMode = Interface_Static::IVal("read.maxprecision.mode");
    const Standard_Real myValue = Interface_Static::RVal("read.maxprecision.val");
    MaxPrecisionGuard()
    {
      Interface_Static::SetIVal("read.maxprecision.mode", 1);
      Interface_Static::SetRVal("read.maxprecision.val", 1.0);
    }
    ~MaxPrecisionGuard()
    {
      Interface_Static::SetIVal("read.maxprecision.mode", myMode);
      Interface_Static::SetRVal("read.maxprecision.val", myValue);
    }
  };
}

void ZelImportShape::StaticInit()
{
  STEPCAFControl_Controller::Init();
  STEPControl_Controller::Init();
  IGESControl_Controller::Init();
  Interface_Static::SetIVal("read.step.assembly.level", 2);
  Interface_Static::SetIVal("read.step.product.mode", 0);
  Interface_Static::SetIVal("read.surfacecurve.mode", 0);
  Interface_Static::SetIVal("read.step.shape.repr", 1);
  Interface_Static::SetIVal("read.step.product.context", 1);
  Interface_Static::SetIVal("read.step.shape.aspect", 1);
  Interface_Static::SetIVal("read.step.shape.relationship", 1);
  Interface_Static::SetIVal("read.iges.bspline.continuity", 0);
  Interface_Static::SetIVal("read.iges.onlyvisible", 0);
  DxfControl_Controller::Init();
  Interface_Static::SetIVal("read.dxf.insunits.scale", 1);
  XtControl_Controller::Init();
  SatControl_Controller::Init();

}

bool ZelImportShape::perform(const TCollection_AsciiString& thePath,
                             const quorvane::handle<Message_ProgressIndicator>& theProgress,
                             const Standard_Boolean theOnlyHeader)
{
  if (theOnlyHeader || !checkNotUtf16Text(thePath))
    return false;
  checkCreateDocument();
  const quorvane::handle<ZelDocument> aDoc = myDocument;
  if (aDoc.IsNull() || aDoc->Document().IsNull())
    return false;
  aDoc->FileProps()->AppendToProperty(FileProperty::THE_FILENAME_ID, thePath, "\n");
  const TDF_LabelSequence aRoots = aDoc->FreeShapes();
  const int aFirstNewRoot = aRoots.Length() + 1;

  bool isDone = false;
  {
    const AutoNamingGuard aNamingGuard;
    // 0: names nothing (documents carry their own), 1: the new roots, 2: their sub-shapes too.
    int aNaming = 1;
    switch (myFormat)
    {
      case FileFormat_BREP:
        isDone = importBREP(thePath, theProgress, false);
        aNaming = 2;
        break;
      case FileFormat_BinBREP:
        isDone = importBREP(thePath, theProgress, true);
        aNaming = 2;
        break;
      case FileFormat_STEP: isDone = importSTEP(thePath, theProgress); break;
      case FileFormat_IGES: isDone = importIGES(thePath, theProgress); break;
      case FileFormat_XBF:
      case FileFormat_XmlXCAF:
        isDone = importXBF(thePath, theProgress);
        aNaming = 0;
        break;
      case FileFormat_DXF: isDone = importDXF(thePath, theProgress); break;
      case FileFormat_XT: isDone = importXT(thePath, theProgress); break;
      case FileFormat_ACIS:
      case FileFormat_BinACIS: isDone = importSAT(thePath, theProgress); break;
      default: aNaming = 0; break;
    }

    const OSD_StageTimes aStage("document named");
    aDoc->CollectMaterialFlags();
    // importXBF may have replaced the document.
    RWMesh_CafReader::SetDocument(aDoc->Document());
    if (aNaming != 0)
      generateNames(thePath, aFirstNewRoot, aNaming == 2);
  }
  if (!isDone)
    return false;
  importLights();
  return true;
}

bool ZelImportShape::importWithTranslator(const TCollection_AsciiString& theWord, const TCollection_AsciiString& thePath,
                                          const quorvane::handle<Message_ProgressIndicator>& theProgress,
                                          const quorvane::handle<XSControl_WorkSession>& theSession,
                                          const std::function<bool()>& theRead,
                                          const std::function<bool()>& theTransfer,
                                          const std::function<void()>& theOnTransferred)
{
  Message_ProgressSentry anOuterScope(theProgress, theWord + " import", 0, 2, 1);
  anOuterScope.Show();
  const auto handProgress = [&]() {
    const quorvane::handle<Transfer_TransientProcess> aProcess = theSession->MapReader();
    if (!aProcess.IsNull())
      aProcess->SetProgress(theProgress);
  };
  try
  {
    OSD_Timer aReadTimer, aTransferTimer;
    Message_ProgressSentry anInnerScope(theProgress, theWord + " file reading", 0, 1, 1);
    anInnerScope.Show();
    handProgress();

    aReadTimer.Start();
    std::optional<OSD_StageTimes> aReadStage(std::in_place, "file read");
    if (!theRead())
    {
      anInnerScope.Relieve();
      if (!isUserBreak(theProgress))
        Message::DefaultMessenger()->Send("Error occurred reading " + theWord + " file!\n" + thePath, Message_Fail);
      clearSession(theSession, theWord, thePath);
      return false;
    }
    anInnerScope.Relieve();
    aReadTimer.Stop();
    aReadStage.reset();
    anOuterScope.Next();
    handProgress();

    aTransferTimer.Start();
    std::optional<OSD_StageTimes> aTransferStage(std::in_place, "file transfer");
    if (!theTransfer())
    {
      if (!isUserBreak(theProgress))
        Message::DefaultMessenger()->Send("Error occurred transferring " + theWord + " file!\n" + thePath, Message_Fail);
      clearSession(theSession, theWord, thePath);
      return false;
    }
    aTransferTimer.Stop();
    aTransferStage.reset();
    if (theOnTransferred)
      theOnTransferred();
    const OSD_StageTimes aCheckStage("checks reported, session cleared");
    checkDropped(theSession, thePath);
    clearSession(theSession, theWord, thePath);
    Message::DefaultMessenger()->Send("File " + thePath + "\n[loaded in " + TCollection_AsciiString(aReadTimer.ElapsedTime())
                                        + " s]" + "\n[prepared in " + TCollection_AsciiString(aTransferTimer.ElapsedTime())
                                        + " s]",
                                      Message_Info);
    return true;
  }
  catch (const Standard_Failure& theFailure)
  {
    Message::DefaultMessenger()->Send("Exception raised during " + theWord + " import\n[" + theFailure.GetMessageString()
                                        + "]\n" + thePath,
                                      Message_Fail);
  }
  return false;
}

bool ZelImportShape::importSTEP(const TCollection_AsciiString& thePath,
                                const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  std::optional<STEPCAFControl_Reader> aReader(std::in_place);
  const Resource_FormatType aCodePage = Resource_FormatType(Interface_Static::IVal("read.stepcaf.codepage"));
  const bool isDone = importWithTranslator(
    "STEP", thePath, theProgress, aReader->ChangeReader().WS(),
    [&]() { return aReader->ReadFile(thePath.ToCString()) == IFSelect_RetDone; },
    [&]() { return aReader->Transfer(myDocument->Document(), theProgress); },
    [&]() { FillStepHeaderProperties(aReader->ChangeReader().Model(), aCodePage, *myDocument->FileProps()); });
  const OSD_StageTimes aStage("STEP model released");
  aReader.reset();
  return isDone;
}

bool ZelImportShape::importIGES(const TCollection_AsciiString& thePath,
                                const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  IGESCAFControl_Reader aReader;
  aReader.SetColorMode(true);
  aReader.SetNameMode(true);
  aReader.SetLayerMode(true);
  return importWithTranslator("IGES", thePath, theProgress, aReader.WS(),
                              [&]() { return aReader.ReadFile(thePath) == IFSelect_RetDone; },
                              [&]() { return aReader.Transfer(myDocument->Document(), theProgress); },
                              [&]() { FillIgesHeaderProperties(aReader.IGESModel(), *myDocument->FileProps()); });
}

bool ZelImportShape::importDXF(const TCollection_AsciiString& thePath,
                               const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  if (DxfFile::IsBinaryFile(thePath.ToCString()))
  {
    Message::DefaultMessenger()->Send(DxfFile::BinaryMessage(), Message_Fail);
    return false;
  }
  DXFCAFControl_Reader aReader;
  return importWithTranslator("DXF", thePath, theProgress, aReader.WS(),
                              [&]() { return aReader.ReadFile(thePath) == IFSelect_RetDone; },
                              [&]() { return aReader.Transfer(myDocument->Document(), theProgress); });
}

bool ZelImportShape::importXT(const TCollection_AsciiString& thePath,
                              const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  XtCAFControl_Reader aReader;
  return importWithTranslator("XT", thePath, theProgress, aReader.WS(),
                              [&]() { return aReader.ReadFile(thePath) == IFSelect_RetDone; },
                              [&]() { return aReader.Transfer(myDocument->Document(), theProgress); });
}

bool ZelImportShape::importSAT(const TCollection_AsciiString& thePath,
                               const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  SATCAFControl_Reader aReader;
  const MaxPrecisionGuard aPrecisionGuard;
  return importWithTranslator("SAT", thePath, theProgress, aReader.WS(),
                              [&]() { return aReader.ReadFile(thePath) == IFSelect_RetDone; },
                              [&]() { return aReader.Transfer(myDocument->Document(), theProgress); });
}

void ZelImportShape::FillStepHeaderProperties(const quorvane::handle<Interface_InterfaceModel>& theModel,
                                              const Resource_FormatType theCodePage, FileProperties& theProps)
{
  const APIHeaderSection_MakeHeader aHeader(quorvane::handle<StepData_StepModel>::DownCast(theModel));
  const auto convert = [&](const quorvane::handle<TCollection_HAsciiString>& theText) {
    if (theText.IsNull())
      return TCollection_AsciiString();
    TCollection_ExtendedString aUnicode;
    Resource_Unicode::ConvertFormatToUnicode(theCodePage, theText->ToCString(), aUnicode);
    return TCollection_AsciiString(aUnicode);
  };
  const auto joinList = [&](const int theNb, const std::function<quorvane::handle<TCollection_HAsciiString>(int)>& theValue) {
    TCollection_AsciiString aList;
    for (int anIndex = 1; anIndex <= theNb; ++anIndex)
    {
      appendTrimmedLine(aList, convert(theValue(anIndex)));
    }
    return aList;
  };
  theProps.AppendToProperty(FileProperty::THE_AUTHOR_ID,
                            joinList(aHeader.NbAuthor(), [&](int theNum) { return aHeader.AuthorValue(theNum); }), "\n");
  theProps.AppendToProperty(FileProperty::THE_ORIG_SYSTEM_ID, convert(aHeader.OriginatingSystem()), "\n");
  theProps.AppendToProperty(FileProperty::THE_ORGANIZATION_ID,
                            joinList(aHeader.NbOrganization(), [&](int theNum) { return aHeader.OrganizationValue(theNum); }),
                            "\n");
  theProps.AppendToProperty(FileProperty::THE_PREPROCESSOR_ID, convert(aHeader.PreprocessorVersion()), "\n");
  theProps.AppendToProperty(FileProperty::THE_COMMENTS_ID,
                            joinList(aHeader.NbDescription(), [&](int theNum) { return aHeader.DescriptionValue(theNum); }),
                            "\n");
}

void ZelImportShape::FillIgesHeaderProperties(const quorvane::handle<IGESData_IGESModel>& theModel, FileProperties& theProps)
{
  const auto textOf = [](const quorvane::handle<TCollection_HAsciiString>& theText) {
    return theText.IsNull() ? TCollection_AsciiString() : theText->String();
  };
  IGESData_GlobalSection aGlobal;
  TCollection_AsciiString aComments;
  if (!theModel.IsNull())
  {
    aGlobal = theModel->GlobalSection();
    for (int aLine = 1; aLine <= theModel->StartSection()->Length(); ++aLine)
      appendTrimmedLine(aComments, textOf(theModel->StartSection()->Value(aLine)));
  }
  theProps.AppendToProperty(FileProperty::THE_AUTHOR_ID, textOf(aGlobal.AuthorName()), "\n");
  theProps.AppendToProperty(FileProperty::THE_ORIG_SYSTEM_ID, textOf(aGlobal.SendName()), "\n");
  theProps.AppendToProperty(FileProperty::THE_ORGANIZATION_ID, textOf(aGlobal.CompanyName()), "\n");
  theProps.AppendToProperty(FileProperty::THE_PREPROCESSOR_ID, textOf(aGlobal.InterfaceVersion()), "\n");
  theProps.AppendToProperty(FileProperty::THE_COMMENTS_ID, aComments, "\n");
}

void ZelImportShape::checkDropped(const quorvane::handle<XSControl_WorkSession>& theSession,
                                  const TCollection_AsciiString& thePath)
{
  if (theSession.IsNull())
    return;
  std::vector<TCollection_AsciiString> aLabels;
  std::set<const Standard_Transient*> aSeen;
  collectDropped(theSession->ModelCheckList(true), theSession->Model(), aLabels, aSeen);
  const quorvane::handle<XSControl_TransferReader>& aTransferReader = theSession->TransferReader();
  if (!aTransferReader.IsNull() && !aTransferReader->TransientProcess().IsNull())
    collectDropped(aTransferReader->TransientProcess()->CheckList(false), theSession->Model(), aLabels, aSeen,
                   aTransferReader->TransientProcess().get());
  if (aLabels.empty())
    return;
  // The document keeps what was read; a conversion writes nothing from it.
  myExtraStatus |= RWMesh_CafReaderStatusEx_Partial;
  const size_t THE_NB_NAMED = 10;
  TCollection_AsciiString aText = "File '" + thePath + "' is read only in part: " + TCollection_AsciiString(int(aLabels.size()))
                                + (aLabels.size() == 1 ? " entity" : " entities") + " holding geometry could not be read (";
  for (size_t anIndex = 0; anIndex < aLabels.size() && anIndex < THE_NB_NAMED; ++anIndex)
    aText += (anIndex == 0 ? "" : ", ") + aLabels[anIndex];
  aText += aLabels.size() > THE_NB_NAMED ? ", ...)" : ")";
  Message::DefaultMessenger()->Send(aText, Message_Fail);
}

void ZelImportShape::clearSession(const quorvane::handle<XSControl_WorkSession>& theSession,
                                  const TCollection_AsciiString& theWord,
                                  const TCollection_AsciiString& thePath)
{
  if (theSession.IsNull())
    return;
  TCollection_AsciiString aFolder, aFileName;
  FileTools::GetFolderAndFile(thePath, aFolder, aFileName);
  reportCheckList(theSession->Model(), theSession->ModelCheckList(true), theWord + " Reader", aFileName);

  const quorvane::handle<XSControl_TransferReader>& aTransferReader = theSession->TransferReader();
  if (aTransferReader.IsNull())
    return;
  const quorvane::handle<Transfer_TransientProcess> aProcess = aTransferReader->TransientProcess();
  if (!aProcess.IsNull())
  {
    reportCheckList(aProcess->Model(), aProcess->CheckList(false), theWord + " Translator", aFileName);
    aProcess->Clear();
  }
  aTransferReader->Clear(-1);
}
