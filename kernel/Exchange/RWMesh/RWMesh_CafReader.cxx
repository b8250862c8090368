#include <RWMesh_CafReader.hxx>

#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Message.hxx>
#include <OSD_Path.hxx>
#include <OSD_Timer.hxx>
#include <TDF_ChildIterator.hxx>
#include <TDF_LabelMap.hxx>
#include <TDF_RelocationTable.hxx>
#include <TDataStd_Name.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Iterator.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <XCAFDoc_VisMaterialTool.hxx>

namespace
{
  //! A partial reading is put into the document only from this many
  //! triangles on: fewer tell of a file that failed early.
  const Standard_Integer THE_MIN_PARTIAL_TRIANGLES = 100;

  const char* shapeKindName(const TopAbs_ShapeEnum theType)
  {
    switch (theType)
    {
      case TopAbs_COMPOUND:  return "Compound";
      case TopAbs_COMPSOLID: return "CompSolid";
      case TopAbs_SOLID:     return "Solid";
      case TopAbs_SHELL:     return "Shell";
      case TopAbs_FACE:      return "Face";
      case TopAbs_WIRE:      return "Wire";
      case TopAbs_EDGE:      return "Edge";
      case TopAbs_VERTEX:    return "Vertex";
      case TopAbs_SHAPE:     break;
    }
    return "Shape";
  }

  Standard_Boolean hasName(const TDF_Label& theLabel)
  {
    quorvane::handle<TDataStd_Name> aName;
    return theLabel.FindAttribute(TDataStd_Name::GetID(), aName);
  }

  Standard_Boolean hasAttributes(const RWMesh_NodeAttributes& theAttribs)
  {
    return !theAttribs.Name.IsEmpty() || !theAttribs.Style.IsEmpty() || !theAttribs.NamedData.IsNull();
  }

  //! Names unnamed components and sub-shape labels below theLabel (each
  //! shape label once).
  void nameSubLabels(const TDF_Label& theLabel, TDF_LabelMap& theDone)
  {
    if (!theDone.Add(theLabel))
      return;
    TDF_LabelSequence aChildren;
    if (XCAFDoc_ShapeTool::IsAssembly(theLabel))
      XCAFDoc_ShapeTool::GetComponents(theLabel, aChildren);
    else
      XCAFDoc_ShapeTool::GetSubShapes(theLabel, aChildren);
    for (Standard_Integer i = 1; i <= aChildren.Length(); ++i)
    {
      const TDF_Label& aChild = aChildren.Value(i);
      TDF_Label aReferred;
      const Standard_Boolean isReference = XCAFDoc_ShapeTool::GetReferredShape(aChild, aReferred);
      if (!hasName(aChild))
      {
        quorvane::handle<TDataStd_Name> aReferredName;
        if (isReference && aReferred.FindAttribute(TDataStd_Name::GetID(), aReferredName))
        {
          TDataStd_Name::Set(aChild, aReferredName->Get());
        }
        else
        {
          const TopoDS_Shape aShape = XCAFDoc_ShapeTool::GetShape(aChild);
          TCollection_AsciiString aName(shapeKindName(aShape.IsNull() ? TopAbs_SHAPE : aShape.ShapeType()));
          aName += " ";
          aName += i;
          TDataStd_Name::Set(aChild, TCollection_ExtendedString(aName));
          if (isReference && !hasName(aReferred))
            TDataStd_Name::Set(aReferred, TCollection_ExtendedString(aName));
        }
      }
      nameSubLabels(isReference ? aReferred : aChild, theDone);
    }
  }
}

RWMesh_CafReader::RWMesh_CafReader()
: myMemoryLimitMiB(-1),
  myExtraStatus(RWMesh_CafReaderStatusEx_NONE),
  myToFillDoc(Standard_True),
  myToFillIncomplete(Standard_True)
{
}

RWMesh_CafReader::~RWMesh_CafReader()
{
}

TopoDS_Shape RWMesh_CafReader::SingleShape() const
{
  if (myRootShapes.IsEmpty())
    return TopoDS_Shape();
  if (myRootShapes.Length() == 1)
    return myRootShapes.First();
  TopoDS_Compound aCompound;
  BRep_Builder aBuilder;
  aBuilder.MakeCompound(aCompound);
  for (NCollection_Sequence<TopoDS_Shape>::Iterator anIter(myRootShapes); anIter.More(); anIter.Next())
    aBuilder.Add(aCompound, anIter.Value());
  return aCompound;
}

Standard_Boolean RWMesh_CafReader::fitsMemoryLimit(const Standard_Size theNbBytes) const
{
  if (myMemoryLimitMiB < 0)
    return Standard_True;
  return theNbBytes <= (Standard_Size(myMemoryLimitMiB) << 20);
}

Standard_Boolean RWMesh_CafReader::perform(const TCollection_AsciiString& theFile,
                                           const quorvane::handle<Message_ProgressIndicator>& theProgress,
                                           const Standard_Boolean theToProbe)
{
  Standard_Integer aFirstNewRoot = 1;
  if (!myXdeDoc.IsNull())
  {
    TDF_LabelSequence aRoots;
    XCAFDoc_DocumentTool::ShapeTool(myXdeDoc->Main())->GetFreeShapes(aRoots);
    aFirstNewRoot = aRoots.Length() + 1;
  }

  OSD_Timer aTimer;
  aTimer.Start();
  const Standard_Boolean isDone = performMesh(theFile, theProgress, theToProbe);
  if (theToProbe || (!theProgress.IsNull() && theProgress->UserBreak()))
    return isDone;
  if (!isDone)
  {
    if (!myToFillIncomplete)
      return Standard_False;
    myExtraStatus |= RWMesh_CafReaderStatusEx_Partial;
  }

  Standard_Integer aNbNodes = 0, aNbTriangles = 0;
  TopLoc_Location aDummyLoc;
  for (NCollection_Sequence<TopoDS_Shape>::Iterator aRootIter(myRootShapes); aRootIter.More(); aRootIter.Next())
  {
    for (TopExp_Explorer aFaceIter(aRootIter.Value(), TopAbs_FACE); aFaceIter.More(); aFaceIter.Next())
    {
      const quorvane::handle<Poly_Triangulation>& aMesh = BRep_Tool::Triangulation(TopoDS::Face(aFaceIter.Current()), aDummyLoc);
      if (!aMesh.IsNull())
      {
        aNbNodes += aMesh->NbNodes();
        aNbTriangles += aMesh->NbTriangles();
      }
    }
  }
  if (!isDone && aNbTriangles < THE_MIN_PARTIAL_TRIANGLES)
    return Standard_False;

  fillDocument();
  generateNames(theFile, aFirstNewRoot, Standard_False);
  aTimer.Stop();

  TCollection_AsciiString aReport("Mesh ");
  aReport += theFile;
  aReport += TCollection_AsciiString("\n[") + aNbNodes + " nodes] [" + aNbTriangles + " 2d elements]";
  aReport += TCollection_AsciiString("\n[") + (isDone ? "" : "PARTIALLY ") + "read in " + aTimer.ElapsedTime() + " s]";
  Message::DefaultMessenger()->Send(aReport, Message_Info);
  return Standard_True;
}

void RWMesh_CafReader::fillDocument()
{
  if (!myToFillDoc || myXdeDoc.IsNull() || myRootShapes.IsEmpty())
    return;

  Standard_Real aDocUnit = 0.0;
  if (!XCAFDoc_DocumentTool::GetLengthUnit(myXdeDoc, aDocUnit) && SystemLengthUnit() > 0.0)
    XCAFDoc_DocumentTool::SetLengthUnit(myXdeDoc, SystemLengthUnit());

  // Names come from the file (or generateNames), not from the shape kinds.
  struct AutoNamingOff
  {
    const Standard_Boolean WasOn = XCAFDoc_ShapeTool::AutoNaming();
    AutoNamingOff() { XCAFDoc_ShapeTool::SetAutoNaming(Standard_False); }
    ~AutoNamingOff() { XCAFDoc_ShapeTool::SetAutoNaming(WasOn); }
  } anAutoNamingOff;

  CafDocumentTools aTools;
  aTools.ShapeTool = XCAFDoc_DocumentTool::ShapeTool(myXdeDoc->Main());
  aTools.ColorTool = XCAFDoc_DocumentTool::ColorTool(myXdeDoc->Main());
  aTools.VisMaterialTool = XCAFDoc_DocumentTool::VisMaterialTool(myXdeDoc->Main());

  TDF_Label aFirstRoot;
  for (NCollection_Sequence<TopoDS_Shape>::Iterator aRootIter(myRootShapes); aRootIter.More(); aRootIter.Next())
  {
    const TDF_Label aLabel = addShapeIntoDoc(aTools, aRootIter.Value(), TDF_Label(), myRootPrefix);
    if (aFirstRoot.IsNull())
      aFirstRoot = aLabel;
  }
  aTools.ShapeTool->UpdateAssemblies();

  if (!myMetadata.IsEmpty() && !aFirstRoot.IsNull())
  {
    const quorvane::handle<TDataStd_NamedData> aData = TDataStd_NamedData::Set(aFirstRoot);
    for (Standard_Integer i = 1; i <= myMetadata.Extent(); ++i)
      aData->SetString(myMetadata.FindKey(i), myMetadata.FindFromIndex(i));
  }
}

TDF_Label RWMesh_CafReader::addShapeIntoDoc(CafDocumentTools& theTools, const TopoDS_Shape& theShape,
                                            const TDF_Label& theParentLabel,
                                            const TCollection_AsciiString& theParentName)
{
  if (theShape.IsNull())
    return TDF_Label();

  // A compound is an assembly when it groups more than faces, or when its
  // faces are named nodes of their own.
  Standard_Boolean toMakeAssembly = Standard_False;
  if (theShape.ShapeType() == TopAbs_COMPOUND)
  {
    for (TopoDS_Iterator aSubIter(theShape, Standard_True, Standard_False); aSubIter.More() && !toMakeAssembly;
         aSubIter.Next())
    {
      if (aSubIter.Value().ShapeType() != TopAbs_FACE)
      {
        toMakeAssembly = Standard_True;
        break;
      }
      const RWMesh_NodeAttributes* aFaceAttribs = myAttribMap.Seek(aSubIter.Value());
      toMakeAssembly = aFaceAttribs != nullptr && !aFaceAttribs->Name.IsEmpty();
    }
  }
  TopoDS_Shape aShapeToAdd = theShape;
  if (toMakeAssembly)
  {
    TopoDS_Compound anEmpty;
    BRep_Builder().MakeCompound(anEmpty);
    aShapeToAdd = anEmpty;
  }
  const TopoDS_Shape anUnlocated = aShapeToAdd.Located(TopLoc_Location());

  // The node's own attributes (as placed) and those of the shape it places.
  RWMesh_NodeAttributes aNodeAttribs, aRefAttribs;
  myAttribMap.Find(theShape, aNodeAttribs);
  myAttribMap.Find(theShape.Located(TopLoc_Location()), aRefAttribs);

  TDF_Label aNewLabel, aRefLabel;
  if (theParentLabel.IsNull())
  {
    if (!theShape.Location().IsIdentity())
    {
      // A placed root: a free reference to the part, shared by the other
      // placements of the same part.
      if (!theTools.ComponentMap.Find(anUnlocated, aRefLabel))
      {
        aRefLabel = theTools.ShapeTool->AddShape(anUnlocated, toMakeAssembly, Standard_False);
        theTools.ComponentMap.Bind(anUnlocated, aRefLabel);
      }
      aNewLabel = theTools.ShapeTool->AddShape(toMakeAssembly ? anUnlocated.Located(theShape.Location()) : theShape,
                                               toMakeAssembly, Standard_False);
      if (!XCAFDoc_ShapeTool::GetReferredShape(aNewLabel, aRefLabel))
        aRefLabel = aNewLabel;
    }
    else
    {
      aNewLabel = theTools.ShapeTool->AddShape(aShapeToAdd, toMakeAssembly, Standard_False);
      aRefLabel = aNewLabel;
    }
  }
  else if (XCAFDoc_ShapeTool::IsAssembly(theParentLabel))
  {
    if (!theTools.ComponentMap.Find(anUnlocated, aRefLabel))
    {
      aRefLabel = theTools.ShapeTool->AddShape(anUnlocated, toMakeAssembly, Standard_False);
      theTools.ComponentMap.Bind(anUnlocated, aRefLabel);
    }
    else
    {
      // The part is filled already; only the placement is new.
      aNewLabel = theTools.ShapeTool->AddComponent(theParentLabel, aRefLabel, theShape.Location());
      if (!aNodeAttribs.Name.IsEmpty())
        setShapeName(aNewLabel, aNodeAttribs.Name);
      setShapeStyle(theTools, aNewLabel, aNodeAttribs.Style);
      setShapeNamedData(aNewLabel, aNodeAttribs.NamedData);
      return aNewLabel;
    }
    aNewLabel = theTools.ShapeTool->AddComponent(theParentLabel, aRefLabel, theShape.Location());
  }
  else
  {
    aNewLabel = theTools.ShapeTool->AddSubShape(theParentLabel, theShape);
    aRefLabel = aNewLabel;
  }
  if (aNewLabel.IsNull())
    return aNewLabel;

  // Names: the node's own, else the placed part's (its display name, then
  // its raw name); a part takes the node's name when it has none.
  TCollection_AsciiString aName = aNodeAttribs.Name;
  if (aName.IsEmpty())
    aName = !aRefAttribs.Name.IsEmpty() ? aRefAttribs.Name : aRefAttribs.RawName;
  if (aName.IsEmpty())
    aName = aNodeAttribs.RawName;
  if (!aName.IsEmpty())
    setShapeName(aNewLabel, aName);
  if (aRefLabel != aNewLabel && !hasName(aRefLabel))
  {
    const TCollection_AsciiString& aRefName = aRefAttribs.Name.IsEmpty() ? aName : aRefAttribs.Name;
    if (!aRefName.IsEmpty())
      setShapeName(aRefLabel, aRefName);
  }

  setShapeStyle(theTools, aNewLabel, aNodeAttribs.Style);
  setShapeNamedData(aNewLabel, aNodeAttribs.NamedData);
  if (aRefLabel != aNewLabel && !theShape.Location().IsIdentity())
  {
    setShapeStyle(theTools, aRefLabel, aRefAttribs.Style);
    setShapeNamedData(aRefLabel, aRefAttribs.NamedData);
  }

  const TCollection_AsciiString aChildParentName = aName.IsEmpty() ? theParentName : aName;
  if (toMakeAssembly)
  {
    for (TopoDS_Iterator aSubIter(theShape, Standard_True, Standard_False); aSubIter.More(); aSubIter.Next())
      addShapeIntoDoc(theTools, aSubIter.Value(), aRefLabel, aChildParentName);
  }
  else
  {
    addSubShapeIntoDoc(theTools, theShape.Located(TopLoc_Location()), aRefLabel);
  }
  return aNewLabel;
}

void RWMesh_CafReader::addSubShapeIntoDoc(CafDocumentTools& theTools, const TopoDS_Shape& theShape,
                                          const TDF_Label& theLabel)
{
  for (TopoDS_Iterator aSubIter(theShape, Standard_True, Standard_True); aSubIter.More(); aSubIter.Next())
  {
    const TopoDS_Shape& aSub = aSubIter.Value();
    const RWMesh_NodeAttributes* anAttribs = myAttribMap.Seek(aSub);
    if (anAttribs != nullptr && hasAttributes(*anAttribs))
    {
      const TDF_Label aSubLabel = theTools.ShapeTool->AddSubShape(theLabel, aSub);
      if (!aSubLabel.IsNull())
      {
        if (!anAttribs->Name.IsEmpty())
          setShapeName(aSubLabel, anAttribs->Name);
        setShapeStyle(theTools, aSubLabel, anAttribs->Style);
        setShapeNamedData(aSubLabel, anAttribs->NamedData);
      }
    }
    if (aSub.ShapeType() < TopAbs_FACE)
      addSubShapeIntoDoc(theTools, aSub, theLabel);
  }
}

void RWMesh_CafReader::generateNames(const TCollection_AsciiString& theFile, const Standard_Integer theRootLower,
                                     const Standard_Boolean theWithSubLabels)
{
  if (myXdeDoc.IsNull())
    return;
  TCollection_AsciiString aFolder, aFileName;
  OSD_Path::FolderAndFileFromPath(theFile, aFolder, aFileName);
  const TCollection_ExtendedString aRootName(myRootPrefix + aFileName);

  TDF_LabelSequence aRoots;
  XCAFDoc_DocumentTool::ShapeTool(myXdeDoc->Main())->GetFreeShapes(aRoots);
  TDF_LabelMap aDone;
  for (Standard_Integer i = Max(theRootLower, 1); i <= aRoots.Length(); ++i)
  {
    const TDF_Label& aRoot = aRoots.Value(i);
    if (!hasName(aRoot))
      TDataStd_Name::Set(aRoot, aRootName);
    if (!theWithSubLabels)
      continue;
    TDF_Label aReferred;
    if (XCAFDoc_ShapeTool::GetReferredShape(aRoot, aReferred))
    {
      if (!hasName(aReferred))
        TDataStd_Name::Set(aReferred, aRootName);
      nameSubLabels(aReferred, aDone);
    }
    else
    {
      nameSubLabels(aRoot, aDone);
    }
  }
}

void RWMesh_CafReader::setShapeName(const TDF_Label& theLabel, const TCollection_AsciiString& theName)
{
  if (theLabel.IsNull() || theName.IsEmpty())
    return;
  TDataStd_Name::Set(theLabel, TCollection_ExtendedString(theName.ToCString(), Standard_True));
}

void RWMesh_CafReader::setShapeStyle(CafDocumentTools& theTools, const TDF_Label& theLabel, const XCAFPrs_Style& theStyle)
{
  if (theLabel.IsNull() || theStyle.IsEmpty())
    return;
  if (theStyle.IsSetColorSurf())
    theTools.ColorTool->SetColor(theLabel, theStyle.GetColorSurfRGBA(), XCAFDoc_ColorSurf);
  if (theStyle.IsSetColorCurv())
    theTools.ColorTool->SetColor(theLabel, theStyle.GetColorCurv(), XCAFDoc_ColorCurv);
  if (!theStyle.IsVisible())
    theTools.ColorTool->SetVisibility(theLabel, Standard_False);
  const quorvane::handle<XCAFDoc_VisMaterial>& aMaterial = theStyle.Material();
  if (aMaterial.IsNull() || aMaterial->IsEmpty())
    return;
  TDF_Label aMaterialLabel;
  if (!theTools.MaterialMap.Find(aMaterial, aMaterialLabel))
  {
    // A material already in a document is used as it is; others are
    // added once, whatever the number of shapes that use them.
    aMaterialLabel = aMaterial->Label();
    if (aMaterialLabel.IsNull() || aMaterialLabel.Data() != theLabel.Data())
    {
      const quorvane::handle<TCollection_HAsciiString>& aRawName = aMaterial->RawName();
      aMaterialLabel = theTools.VisMaterialTool->AddMaterial(
        aMaterial, aRawName.IsNull() ? TCollection_AsciiString() : aRawName->String());
    }
    theTools.MaterialMap.Bind(aMaterial, aMaterialLabel);
  }
  theTools.VisMaterialTool->SetShapeMaterial(theLabel, aMaterialLabel);
}

void RWMesh_CafReader::setShapeNamedData(const TDF_Label& theLabel,
                                         const quorvane::handle<TDataStd_NamedData>& theNamedData)
{
  if (theLabel.IsNull() || theNamedData.IsNull())
    return;
  if (theNamedData->HasDeferredData())
  {
    // Values still to be read live in the attribute itself, not in its maps:
    // the label takes the attribute (a copy when another label holds it).
    quorvane::handle<TDataStd_NamedData> aDeferred = theNamedData;
    if (!aDeferred->Label().IsNull())
    {
      aDeferred = quorvane::handle<TDataStd_NamedData>::DownCast(theNamedData->NewEmpty());
      theNamedData->Paste(aDeferred, quorvane::handle<TDF_RelocationTable>());
    }
    theLabel.ForgetAttribute(TDataStd_NamedData::GetID());
    theLabel.AddAttribute(aDeferred);
    return;
  }
  const quorvane::handle<TDataStd_NamedData> aData = TDataStd_NamedData::Set(theLabel);
  aData->ChangeIntegers(theNamedData->GetIntegersContainer());
  aData->ChangeReals(theNamedData->GetRealsContainer());
  aData->ChangeStrings(theNamedData->GetStringsContainer());
}
