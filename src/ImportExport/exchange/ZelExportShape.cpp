#include <exchange/ZelExportShape.h>

#include <DXFCAFControl_Writer.h>
#include <DxfControl_Controller.h>
#include <JTCAFControl_XcafToJT.h>
#include <JtData_Model.h>
#include <Tools.h>
#include <UnitsTools.h>
#include <VelkDefaultStyle.h>
#include <ZelDocument.h>
#include <ZelDocumentExplorer.h>
#include <ZelExportFaceIterator.h>
#include <ZelExportMesh.h>

#include <BRepBndLib.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <BinTools.hxx>
#include <APIHeaderSection_MakeHeader.hxx>
#include <IGESCAFControl_Writer.hxx>
#include <IGESControl_Controller.hxx>
#include <Interface_Static.hxx>
#include <Message.hxx>
#include <Message_ProgressSentry.hxx>
#include <STEPCAFControl_Controller.hxx>
#include <STEPCAFControl_Writer.hxx>
#include <STEPControl_Controller.hxx>
#include <Standard_Failure.hxx>
#include <TDF_LabelMap.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>
#include <VrmlAPI_Writer.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <XSControl_TransferWriter.hxx>

#include <algorithm>
#include <utility>
#include <vector>

namespace
{
  bool isUserBreak(const quorvane::handle<Message_ProgressIndicator>& theProgress)
  {
    return !theProgress.IsNull() && theProgress->UserBreak();
  }

  void sendFail(const TCollection_AsciiString& theText, const quorvane::handle<Message_ProgressIndicator>& theProgress)
  {
    if (!isUserBreak(theProgress))
      Message::DefaultMessenger()->Send(theText, Message_Fail);
  }

  quorvane::handle<XCAFDoc_ShapeTool> shapeTool(const ZelDocument& theDoc)
  {
    return XCAFDoc_DocumentTool::ShapeTool(theDoc.Document()->Main());
  }

  //! Writers see plain triangulations; the mesh containers go back on their
  //! faces when the writing is over, so the live document keeps its colours,
  //! UVs, quantities and quadrangles.
  class MeshDataSwap
  {
  public:
    explicit MeshDataSwap(ZelDocument& theDoc)
    {
      const TDF_LabelSequence aRoots = theDoc.FreeShapes();
      const CafShapeStyle aDefStyle;
      for (ZelDocumentExplorer aDocIt(theDoc.Document(), aRoots, ZelDocumentExplorer::OnlyLeafNodes, aDefStyle);
           aDocIt.More(); aDocIt.Next())
      {
        const ZelDocumentNode& aNode = aDocIt.Current();
        for (ZelExportFaceIterator aFaceIt(aNode.RefLabel, aNode.Location, false, aDefStyle); aFaceIt.More(); aFaceIt.Next())
        {
          if (!aFaceIt.MeshData().IsNull())
            myFaces.emplace_back(aFaceIt.Face(), aFaceIt.MeshData());
        }
      }
      if (!myFaces.empty())
        theDoc.MeshDataToPolyTriangulation();
    }

    ~MeshDataSwap()
    {
      const BRep_Builder aBuilder;
      for (const auto& aFace : myFaces)
        aBuilder.UpdateFace(aFace.first, aFace.second);
    }

  private:
    std::vector<std::pair<TopoDS_Face, quorvane::handle<Poly_Triangulation>>> myFaces;
  };

  //! Removes the nodes theLabels (components or free shapes) from theDoc, and
  //! the parts and assemblies that only they placed.
  void removeNodes(ZelDocument& theDoc, const NCollection_Sequence<TDF_Label>& theLabels)
  {
    const quorvane::handle<XCAFDoc_ShapeTool> aTool = shapeTool(theDoc);
    TDF_LabelSequence aRoots = theDoc.FreeShapes();
    TDF_LabelMap aFreeBefore;
    for (const TDF_Label& aRoot : aRoots)
      aFreeBefore.Add(aRoot);
    for (const TDF_Label& aLabel : theLabels)
    {
      if (XCAFDoc_ShapeTool::IsComponent(aLabel))
        aLabel.ForgetAllAttributes(true);
      else
        theDoc.DeleteShape(aLabel, false);
    }
    // A prototype whose last instance went is free now; dropping it may free
    // the prototypes it placed in turn.
    for (bool isChanged = true; isChanged;)
    {
      isChanged = false;
      aRoots = theDoc.FreeShapes();
      for (const TDF_Label& aRoot : aRoots)
      {
        if (!aFreeBefore.Contains(aRoot))
        {
          theDoc.DeleteShape(aRoot, false);
          isChanged = true;
        }
      }
    }
    aTool->UpdateAssemblies();
  }

  //! For each leaf of theDoc, in the explorer's order, whether it stays out:
  //! hidden in the document (the node or a node above it), or missing from
  //! theVisibleIds when those are given while thePresentedIds holds it. A
  //! leaf the view never presented (a shape a dimension refers to, added
  //! after the import) is not hidden by the user and stays in.
  std::vector<bool> hiddenLeaves(const ZelDocument& theDoc, const NCollection_Map<TCollection_AsciiString>* theVisibleIds,
                                 const NCollection_Map<TCollection_AsciiString>* thePresentedIds,
                                 NCollection_Sequence<TDF_Label>& theLeaves)
  {
    std::vector<bool> aHidden;
    const quorvane::handle<XCAFDoc_ColorTool> aColorTool = XCAFDoc_DocumentTool::ColorTool(theDoc.Document()->Main());
    const TDF_LabelSequence aRoots = theDoc.FreeShapes();
    for (ZelDocumentExplorer aDocIt(theDoc.Document(), aRoots,
                                    ZelDocumentExplorer::OnlyLeafNodes | ZelDocumentExplorer::NoStyle,
                                    theDoc.DefaultStyle());
         aDocIt.More(); aDocIt.Next())
    {
      bool isHidden = theVisibleIds != nullptr && !theVisibleIds->Contains(aDocIt.Current().Id)
                      && (thePresentedIds == nullptr || thePresentedIds->Contains(aDocIt.Current().Id));
      for (int aDepth = 0; aDepth <= aDocIt.CurrentDepth() && !isHidden; ++aDepth)
      {
        const ZelDocumentNode& aNode = aDocIt.Current(aDepth);
        isHidden = !aColorTool->IsVisible(aNode.Label) || !aColorTool->IsVisible(aNode.RefLabel);
      }
      aHidden.push_back(isHidden);
      theLeaves.Append(aDocIt.Current().Label);
    }
    return aHidden;
  }

  //! A copy of theDoc without its hidden parts; null when nothing is hidden.
  quorvane::handle<ZelDocument> copyWithoutHidden(const ZelDocument& theDoc,
                                                  const NCollection_Map<TCollection_AsciiString>* theVisibleIds,
                                                  const NCollection_Map<TCollection_AsciiString>* thePresentedIds)
  {
    NCollection_Sequence<TDF_Label> aLiveLeaves;
    const std::vector<bool> aHidden = hiddenLeaves(theDoc, theVisibleIds, thePresentedIds, aLiveLeaves);
    if (std::find(aHidden.begin(), aHidden.end(), true) == aHidden.end())
      return quorvane::handle<ZelDocument>();

    const quorvane::handle<ZelDocument> aCopy = new ZelDocument(ZelDocument::CreateXCAFApp());
    aCopy->NewDocument();
    const TDF_LabelSequence aRoots = theDoc.FreeShapes();
    for (const TDF_Label& aRoot : aRoots)
      ZelDocument::cloneLabel(aCopy->Document(), aRoot, TopLoc_Location());
    for (FileProperties::MapType::Iterator aPropIt(*theDoc.FileProps()); aPropIt.More(); aPropIt.Next())
      aCopy->FileProps()->SetValue(aPropIt.Key(), aPropIt.Value()->String());

    // The copy has the same tree, so its leaves come in the same order.
    NCollection_Sequence<TDF_Label> aCopyLeaves;
    std::vector<bool> aCopyHidden = hiddenLeaves(*aCopy, nullptr, nullptr, aCopyLeaves);
    if (aCopyHidden.size() == aHidden.size())
      aCopyHidden = aHidden;
    NCollection_Sequence<TDF_Label> aToRemove;
    for (int aLeaf = 1; aLeaf <= aCopyLeaves.Length(); ++aLeaf)
    {
      if (aCopyHidden[size_t(aLeaf - 1)])
        aToRemove.Append(aCopyLeaves.Value(aLeaf));
    }
    removeNodes(*aCopy, aToRemove);
    return aCopy;
  }

  //! "write.step.mode" as the kernel's model type.
  STEPControl_StepModelType stepModelType(const int theMode)
  {
    switch (theMode)
    {
      case 1: return STEPControl_FacetedBrep;
      case 2: return STEPControl_ShellBasedSurfaceModel;
      case 3: return STEPControl_ManifoldSolidBrep;
      case 4: return STEPControl_GeometricCurveSet;
      default: return STEPControl_AsIs;
    }
  }

  //! Rows of the JT levels of detail, used from the last one upwards.
  const struct
  {
    double RelDeflection;
    double AngleDeg;
  } THE_JT_LODS[5] = { { 0.00001, 10.0 }, { 0.0001, 15.0 }, { 0.001, 20.0 }, { 0.05, 30.0 }, { 0.5, 40.0 } };
}

void ZelExportShape::StaticInit()
{
  STEPCAFControl_Controller::Init();
  STEPControl_Controller::Init();
  IGESControl_Controller::Init();
  Interface_Static::SetCVal("write.step.schema", "AP214IS");
  Interface_Static::SetIVal("write.surfacecurve.mode", 1);
  Interface_Static::SetIVal("write.step.unit", 6);
  Interface_Static::SetIVal("write.iges.unit", 6);
  Interface_Static::SetIVal("write.iges.brep.mode", 0);

  Interface_Static::Init("XXBF", "write.xbf.triangles", 'e', "");
  Interface_Static::Init("XXBF", "write.xbf.triangles", '&', "ematch 0");
  Interface_Static::Init("XXBF", "write.xbf.triangles", '&', "eval Off");
  Interface_Static::Init("XXBF", "write.xbf.triangles", '&', "eval On");
  Interface_Static::SetIVal("write.xbf.triangles", 1);

  Interface_Static::Init("XXmlXCAF", "write.xmlxcaf.compat670", 'e', "");
  Interface_Static::Init("XXmlXCAF", "write.xmlxcaf.compat670", '&', "ematch 0");
  Interface_Static::Init("XXmlXCAF", "write.xmlxcaf.compat670", '&', "eval Off");
  Interface_Static::Init("XXmlXCAF", "write.xmlxcaf.compat670", '&', "eval On");
  Interface_Static::SetIVal("write.xmlxcaf.compat670", 0);

  Interface_Static::Init("XJT", "write.jt.nbgenlods0", 'i', "");
  Interface_Static::Init("XJT", "write.jt.nbgenlods0", '&', "imin 1");
  Interface_Static::Init("XJT", "write.jt.nbgenlods0", '&', "imax 5");
  Interface_Static::SetIVal("write.jt.nbgenlods0", 1);

  DxfControl_Controller::Init();
  Interface_Static::SetIVal("write.dxf.acis.mode", 0);
}

bool ZelExportShape::perform(const TCollection_AsciiString& thePath,
                             const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  // A "visible" export writes a copy without the hidden parts; every road
  // below then reads that copy as the document.
  const quorvane::handle<ZelDocument> aLiveDoc = myDocument;
  if (aLiveDoc.IsNull() || aLiveDoc->Document().IsNull())
  {
    Message::DefaultMessenger()->Send("Shape export failed - nothing to save!", Message_Fail);
    return false;
  }
  quorvane::handle<ZelDocument> aVisibleCopy;
  if (myPartsFilter == PartsFilter_Visible)
  {
    // With a view, what it shows; the document's own visibility in any case.
    NCollection_Map<TCollection_AsciiString> aVisibleIds, aPresentedIds;
    if (!myContext.IsNull())
    {
      exportedLabels(aVisibleIds, false);
      presentedLabels(aPresentedIds);
    }
    aVisibleCopy = copyWithoutHidden(*aLiveDoc, myContext.IsNull() ? nullptr : &aVisibleIds,
                                     myContext.IsNull() ? nullptr : &aPresentedIds);
  }
  struct DocumentSwap
  {
    quorvane::handle<ZelDocument>& myTarget;
    const quorvane::handle<ZelDocument> myLive;
    ~DocumentSwap() { myTarget = myLive; }
  } aDocSwap { myDocument, aLiveDoc };
  if (!aVisibleCopy.IsNull())
    myDocument = aVisibleCopy;

  // Containers are looked for even when the document has not noted any (a
  // document built by hand): a writer seeing one would write its box proxy.
  const MeshDataSwap aMeshSwap(*myDocument);

  switch (myFormat)
  {
    case FileFormat_BREP: return exportBREP(thePath, theProgress, false);
    case FileFormat_BinBREP: return exportBREP(thePath, theProgress, true);
    case FileFormat_STEP: return exportSTEP(thePath, theProgress);
    case FileFormat_IGES: return exportIGES(thePath, theProgress);
    case FileFormat_XBF:
    case FileFormat_XmlXCAF: return exportXBF(thePath, theProgress);
    case FileFormat_DXF: return exportDXF(thePath, theProgress);
    case FileFormat_XT: return exportXT(thePath, theProgress);
    case FileFormat_JT: return exportJT(thePath, theProgress);
    case FileFormat_WRL: return exportVRML(thePath, theProgress);
    default: break;
  }
  Message::DefaultMessenger()->Send("Export to file " + thePath + " has failed - unknown format!", Message_Fail);
  return false;
}

bool ZelExportShape::exportedRoots(NCollection_Sequence<TDF_Label>& theRoots) const
{
  exportedLabels(theRoots);
  if (!theRoots.IsEmpty())
    return true;
  Message::DefaultMessenger()->Send("Shape export failed - nothing to save!", Message_Fail);
  return false;
}

bool ZelExportShape::exportBREP(const TCollection_AsciiString& thePath,
                                const quorvane::handle<Message_ProgressIndicator>& theProgress,
                                const bool theIsBinary)
{
  NCollection_Sequence<TDF_Label> aLabels;
  exportedLabels(aLabels);
  TopoDS_Shape aShape;
  if (aLabels.Length() == 1)
  {
    XCAFDoc_ShapeTool::GetShape(aLabels.First(), aShape);
  }
  else
  {
    aShape = ZelDocument::ShapeListToCompound(aLabels);
    if (!TopoDS_Iterator(aShape).More())
      aShape.Nullify();
  }
  if (aShape.IsNull())
  {
    Message::DefaultMessenger()->Send("Shape export failed - nothing to save!", Message_Fail);
    return false;
  }

  const bool isWritten = theIsBinary ? BinTools::Write(aShape, thePath) : BRepTools::Write(aShape, thePath, theProgress);
  if (!isWritten)
    sendFail("BREP export to file '" + thePath + "' has failed!", theProgress);
  return isWritten;
}

bool ZelExportShape::exportSTEP(const TCollection_AsciiString& thePath,
                                const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  NCollection_Sequence<TDF_Label> aLabels;
  if (!exportedRoots(aLabels))
    return false;
  Message_ProgressSentry anOuterScope(theProgress, "STEP export", 0, 2, 1);
  anOuterScope.Show();
  STEPControl_Controller::Init();
  try
  {
    STEPCAFControl_Writer aWriter;
    const quorvane::handle<StepData_StepModel> aModel =
      quorvane::handle<StepData_StepModel>::DownCast(aWriter.ChangeWriter().Model(false));
    if (aModel.IsNull())
      return false;
    FillStepHeader(*myDocument->FileProps(), aModel);
    Message_ProgressSentry aTransferScope(theProgress, "Transfering", 0, 1, 1);
    aTransferScope.Show();
    aWriter.ChangeWriter().WS()->TransferWriter()->FinderProcess()->SetProgress(theProgress);

    const STEPControl_StepModelType aModelType = stepModelType(Interface_Static::IVal("write.step.mode"));
    const TCollection_AsciiString aPrefix =
      Interface_Static::IVal("write.step.extern.mode") != 0 ? Interface_Static::CVal("write.step.extern.prefix") : "";
    const Standard_CString aMultiFile = aPrefix.IsEmpty() ? nullptr : aPrefix.ToCString();
    const bool isTransferred = myPartsFilter == PartsFilter_Selected
                                 ? aWriter.Transfer(aLabels.First(), aModelType, aMultiFile, theProgress)
                                 : aWriter.Transfer(myDocument->Document(), aModelType, aMultiFile, theProgress);
    if (!isTransferred)
    {
      sendFail("Transfer to STEP has failed!", theProgress);
      return false;
    }
    aTransferScope.Relieve();
    anOuterScope.Next();

    Message_ProgressSentry aWriteScope(theProgress, "Writing", 0, 1, 1);
    aWriteScope.Show();
    if (aWriter.Write(thePath.ToCString()) != IFSelect_RetDone)
    {
      sendFail("Writing STEP file has failed!", theProgress);
      return false;
    }
    return true;
  }
  catch (const Standard_Failure& theFailure)
  {
    Message::DefaultMessenger()->Send(TCollection_AsciiString("Exception raised during STEP export\n[")
                                        + theFailure.GetMessageString() + "]",
                                      Message_Fail);
  }
  return false;
}

bool ZelExportShape::exportIGES(const TCollection_AsciiString& thePath,
                                const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  NCollection_Sequence<TDF_Label> aLabels;
  if (!exportedRoots(aLabels))
    return false;
  Message_ProgressSentry anOuterScope(theProgress, "IGES export", 0, 2, 1);
  anOuterScope.Show();
  IGESControl_Controller::Init();
  try
  {
    IGESCAFControl_Writer aWriter;
    FillIgesHeader(*myDocument->FileProps(), quorvane::handle<IGESData_IGESModel>::DownCast(aWriter.Model(false)));
    Message_ProgressSentry aTransferScope(theProgress, "Transfering", 0, 1, 1);
    aTransferScope.Show();
    aWriter.WS()->TransferWriter()->FinderProcess()->SetProgress(theProgress);
    const bool isTransferred = myPartsFilter == PartsFilter_Selected
                                 ? aWriter.Transfer(aLabels.First())
                                 : aWriter.Transfer(myDocument->Document());
    if (!isTransferred)
    {
      sendFail("Transfer to IGES has failed!", theProgress);
      return false;
    }
    aTransferScope.Relieve();
    anOuterScope.Next();

    Message_ProgressSentry aWriteScope(theProgress, "Writing", 0, 1, 1);
    aWriteScope.Show();
    if (!aWriter.Write(thePath.ToCString(), false))
    {
      sendFail("Writing IGES file '" + thePath + "'' has failed!", theProgress);
      return false;
    }
    return true;
  }
  catch (const Standard_Failure& theFailure)
  {
    Message::DefaultMessenger()->Send(TCollection_AsciiString("Exception raised during IGES export\n[")
                                        + theFailure.GetMessageString() + "]",
                                      Message_Fail);
  }
  return false;
}

bool ZelExportShape::exportXBF(const TCollection_AsciiString& thePath,
                               const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  const quorvane::handle<TDocStd_Document>& aXcafDoc = myDocument->Document();
  const quorvane::handle<TDocStd_Application>& anApp = myDocument->Application();
  if (aXcafDoc.IsNull() || anApp.IsNull())
    return false;

  const TCollection_AsciiString aFormatName = myFormat == FileFormat_XmlXCAF ? "XmlXCAF" : "BinXCAF";
  struct VersionGuard
  {
    const quorvane::handle<TDocStd_Document>& myDoc;
    const int myVersion;
    const bool myToRestore;
    ~VersionGuard()
    {
      if (myToRestore)
        myDoc->ChangeStorageFormatVersion(myVersion);
    }
  } aVersionGuard { aXcafDoc, aXcafDoc->StorageFormatVersion(),
                    myFormat == FileFormat_XmlXCAF && Interface_Static::IVal("write.xmlxcaf.compat670") == 1 };
  if (aVersionGuard.myToRestore)
    aXcafDoc->ChangeStorageFormatVersion(7);
  aXcafDoc->ChangeStorageFormat(aFormatName.ToCString());
  // Documents without the visual-material tool are read back as old ones
  // with sRGB colours; one written now is not.
  XCAFDoc_DocumentTool::VisMaterialTool(aXcafDoc->Main());

  Message_ProgressSentry aScope(theProgress, aFormatName + " export", 0, 1, 1);
  aScope.Show();
  TCollection_ExtendedString aStatusText;
  if (anApp->SaveAs(aXcafDoc, TCollection_ExtendedString(thePath.ToCString(), true), aStatusText, theProgress) != PCDM_SS_OK)
  {
    Message::DefaultMessenger()->Send(aStatusText, Message_Fail);
    return false;
  }
  aScope.Next();
  return true;
}

bool ZelExportShape::exportVRML(const TCollection_AsciiString& thePath,
                                const quorvane::handle<Message_ProgressIndicator>&)
{
  // The visible filter is honoured through the copy that perform() made.
  if (myPartsFilter == PartsFilter_Selected)
    Message::DefaultMessenger()->Send("Warning: partial export is not supported for VRML!", Message_Warning);
  // VRML holds the meshes only: a document without any is refused as by the mesh writers.
  const TDF_LabelSequence aRoots = myDocument->FreeShapes();
  int64_t aNbNodes = 0, aNbTriangles = 0;
  for (TopExp_Explorer aFaceIter(ZelDocument::ShapeListToCompound(aRoots), TopAbs_FACE); aFaceIter.More();
       aFaceIter.Next())
  {
    TopLoc_Location aLoc;
    const quorvane::handle<Poly_Triangulation>& aTris = BRep_Tool::Triangulation(TopoDS::Face(aFaceIter.Current()), aLoc);
    if (!aTris.IsNull())
    {
      aNbNodes += aTris->NbNodes();
      aNbTriangles += aTris->NbTriangles();
    }
  }
  if (!ZelExportMesh::checkHasMeshData(aNbNodes, aNbTriangles))
    return false;
  try
  {
    VrmlAPI_Writer aWriter;
    aWriter.SetRepresentation(VrmlAPI_ShadedRepresentation);
    const double aScale = UnitsTools::UnitsScaleFactor(UnitsTools::StaticOptionUnits("xstep.quorvane.unit"), LengthUnit_M);
    if (!aWriter.WriteDoc(myDocument->Document(), thePath.ToCString(), aScale))
    {
      Message::DefaultMessenger()->Send("VRML export to file '" + thePath + "' has failed!", Message_Fail);
      return false;
    }
    return true;
  }
  catch (const Standard_Failure& theFailure)
  {
    Message::DefaultMessenger()->Send(TCollection_AsciiString("Exception raised during VRML export\n[")
                                        + theFailure.GetMessageString() + "]",
                                      Message_Fail);
  }
  return false;
}

NCollection_List<IMeshTools_Parameters> ZelExportShape::JtLevelsOfDetail(const int theNbLods,
                                                                         const IMeshTools_Parameters& theBase,
                                                                         const Bnd_Box& theBox)
{
  NCollection_List<IMeshTools_Parameters> aLods;
  const int aNbLods = Min(theNbLods, 5);
  if (aNbLods < 2)
    return aLods;
  for (int aRowIter = theNbLods < 5 ? 5 - theNbLods : 0; aRowIter <= 4; ++aRowIter)
  {
    // Two levels both take the coarsest row.
    const int aRow = (aNbLods == 2 && aRowIter == 3) ? 4 : aRowIter;
    IMeshTools_Parameters aParams = theBase;
    aParams.Deflection = ZelDocument::Relative2AbsoluteDeflection(theBox, THE_JT_LODS[aRow].RelDeflection);
    aParams.Angle = THE_JT_LODS[aRow].AngleDeg * M_PI / 180.0;
    aLods.Append(aParams);
  }
  return aLods;
}

bool ZelExportShape::checkJtTriangles(const JTCAFControl_XcafToJT::Report& theReport)
{
  if (theReport.NbFacesWithout > 0)
  {
    TCollection_AsciiString aNames;
    for (const TCollection_AsciiString& aName : theReport.PartsWithout)
      aNames += TCollection_AsciiString(aNames.IsEmpty() ? "" : ", ") + "'" + aName + "'";
    Message::DefaultMessenger()->Send(TCollection_AsciiString("JT export: ") + theReport.NbFacesWithout
                                        + " face(s) without triangles are left out, in " + aNames,
                                      Message_Warning);
  }
  if (theReport.NbFacesWithTriangles > 0)
    return true;
  Message::DefaultMessenger()->Send("JT export: no face of the document has triangles to write", Message_Fail);
  return false;
}

bool ZelExportShape::exportJT(const TCollection_AsciiString& thePath,
                              const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  if (myPartsFilter == PartsFilter_Selected)
    Message::DefaultMessenger()->Send("Warning: partial export is not supported for JT!", Message_Warning);
  Message_ProgressSentry anOuterScope(theProgress, "JT export", 0, 2, 1);
  anOuterScope.Show();
  try
  {
    NCollection_List<IMeshTools_Parameters> aLods;
    const int aNbLods = Interface_Static::IVal("write.jt.nbgenlods0");
    if (Min(aNbLods, 5) >= 2 && !myContext.IsNull())
    {
      const TDF_LabelSequence aRoots = myDocument->FreeShapes();
      Bnd_Box aBox;
      BRepBndLib::Add(ZelDocument::ShapeListToCompound(aRoots), aBox, false);
      aLods = JtLevelsOfDetail(aNbLods,
                               myDefaultStyle.IsNull() ? IMeshTools_Parameters() : myDefaultStyle->MeshParameters(),
                               aBox);
    }

    Message_ProgressSentry aTransferScope(theProgress, "Transfering", 0, 1, 1);
    aTransferScope.Show();
    JTCAFControl_XcafToJT::Report aReport;
    const quorvane::handle<JtData_Object> aScene =
      JTCAFControl_XcafToJT::JTModelStructure(myDocument->Document(), 0, aLods, &aReport);
    if (isUserBreak(theProgress))
      return false;
    if (!checkJtTriangles(aReport))
      return false;
    aTransferScope.Relieve();
    anOuterScope.Next();

    Message_ProgressSentry aWriteScope(theProgress, "Writing", 0, 1, 1);
    aWriteScope.Show();
    const quorvane::handle<JtData_Model> aModel = new JtData_Model(thePath, quorvane::handle<JtData_Model>());
    if (!JtData_Model::Store(aModel, aScene, quorvane::handle<Message_ProgressIndicator>()))
    {
      sendFail("Writing JT file has failed!", theProgress);
      return false;
    }
    return true;
  }
  catch (const Standard_Failure& theFailure)
  {
    Message::DefaultMessenger()->Send(TCollection_AsciiString("Exception raised during JT export\n[")
                                        + theFailure.GetMessageString() + "]",
                                      Message_Fail);
  }
  return false;
}

bool ZelExportShape::exportDXF(const TCollection_AsciiString& thePath,
                               const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  if (myPartsFilter == PartsFilter_Selected)
    Message::DefaultMessenger()->Send("Warning: partial export is not supported for DXF!", Message_Warning);
  Message_ProgressSentry anOuterScope(theProgress, "DXF export", 0, 2, 1);
  anOuterScope.Show();
  DxfControl_Controller::Init();
  try
  {
    DXFCAFControl_Writer aWriter;
    Message_ProgressSentry aTransferScope(theProgress, "Transfering", 0, 1, 1);
    aTransferScope.Show();
    aWriter.WS()->TransferWriter()->FinderProcess()->SetProgress(theProgress);
    if (!aWriter.Transfer(myDocument->Document()))
    {
      sendFail("Transfer to DXF has failed!", theProgress);
      return false;
    }
    aTransferScope.Relieve();
    anOuterScope.Next();

    Message_ProgressSentry aWriteScope(theProgress, "Writing", 0, 1, 1);
    aWriteScope.Show();
    if (aWriter.WriteFile(thePath) != IFSelect_RetDone)
    {
      sendFail("Writing DXF file has failed!", theProgress);
      return false;
    }
    return true;
  }
  catch (const Standard_Failure& theFailure)
  {
    Message::DefaultMessenger()->Send(TCollection_AsciiString("Exception raised during DXF export\n[")
                                        + theFailure.GetMessageString() + "]",
                                      Message_Fail);
  }
  return false;
}

bool ZelExportShape::exportXT(const TCollection_AsciiString&, const quorvane::handle<Message_ProgressIndicator>&)
{
  Message::DefaultMessenger()->Send("XT export is not yet available!", Message_Fail);
  return false;
}

namespace
{
  //! The property theKey, null when the document has none.
  quorvane::handle<TCollection_HAsciiString> propertyOf(const FileProperties& theProps, const char* theKey)
  {
    const quorvane::handle<TCollection_HAsciiString>* aValue = theProps.Seek(theKey);
    return aValue != nullptr ? *aValue : quorvane::handle<TCollection_HAsciiString>();
  }

  //! One header line: line breaks become blanks, blanks around are dropped.
  quorvane::handle<TCollection_HAsciiString> oneLine(const quorvane::handle<TCollection_HAsciiString>& theText)
  {
    TCollection_AsciiString aLine = theText->String();
    aLine.ChangeAll('\n', ' ');
    aLine.LeftAdjust();
    aLine.RightAdjust();
    return new TCollection_HAsciiString(aLine);
  }
}

void ZelExportShape::FillStepHeader(const FileProperties& theProps, const quorvane::handle<StepData_StepModel>& theModel)
{
  APIHeaderSection_MakeHeader aHeader(theModel);
  if (const quorvane::handle<TCollection_HAsciiString> anAuthor = propertyOf(theProps, FileProperty::THE_AUTHOR_ID))
    aHeader.SetAuthor(splitStringToList(anAuthor, true));
  if (const quorvane::handle<TCollection_HAsciiString> aSystem = propertyOf(theProps, FileProperty::THE_ORIG_SYSTEM_ID))
    aHeader.SetOriginatingSystem(oneLine(aSystem));
  if (const quorvane::handle<TCollection_HAsciiString> anOrg = propertyOf(theProps, FileProperty::THE_ORGANIZATION_ID))
    aHeader.SetOrganization(splitStringToList(anOrg, true));
  if (const quorvane::handle<TCollection_HAsciiString> aComments = propertyOf(theProps, FileProperty::THE_COMMENTS_ID))
    aHeader.SetDescription(splitStringToList(aComments, true));
}

void ZelExportShape::FillIgesHeader(const FileProperties& theProps, const quorvane::handle<IGESData_IGESModel>& theModel)
{
  if (theModel.IsNull())
    return;
  IGESData_GlobalSection aGlobal = theModel->GlobalSection();
  if (const quorvane::handle<TCollection_HAsciiString> anAuthor = propertyOf(theProps, FileProperty::THE_AUTHOR_ID))
    aGlobal.SetAuthorName(oneLine(anAuthor));
  if (const quorvane::handle<TCollection_HAsciiString> aSystem = propertyOf(theProps, FileProperty::THE_ORIG_SYSTEM_ID))
    aGlobal.SetSendName(oneLine(aSystem));
  if (const quorvane::handle<TCollection_HAsciiString> anOrg = propertyOf(theProps, FileProperty::THE_ORGANIZATION_ID))
    aGlobal.SetCompanyName(oneLine(anOrg));
  theModel->SetGlobalSection(aGlobal);
}

quorvane::handle<Interface_HArray1OfHAsciiString> splitStringToList(const quorvane::handle<TCollection_HAsciiString>& theText,
                                                                    const bool theAtLeastOne)
{
  NCollection_IndexedMap<TCollection_AsciiString> aLines;
  if (!theText.IsNull())
    Tools::SplitLines(theText->String(), aLines);
  if (aLines.IsEmpty())
  {
    if (!theAtLeastOne)
      return quorvane::handle<Interface_HArray1OfHAsciiString>();
    const quorvane::handle<Interface_HArray1OfHAsciiString> anEmpty = new Interface_HArray1OfHAsciiString(1, 1);
    anEmpty->SetValue(1, new TCollection_HAsciiString());
    return anEmpty;
  }
  const quorvane::handle<Interface_HArray1OfHAsciiString> anArray = new Interface_HArray1OfHAsciiString(1, aLines.Extent());
  for (int aLineIter = 1; aLineIter <= aLines.Extent(); ++aLineIter)
    anArray->SetValue(aLineIter, new TCollection_HAsciiString(aLines.FindKey(aLineIter)));
  return anArray;
}
