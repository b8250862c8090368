#include "DXFCAFControl_Reader.h"

#include "DxfData.h"
#include "DxfSection_Block.h"
#include "DxfSection_DxfFile.h"
#include "DxfSection_Model.h"
#include "DxfSection_Tables.h"

#include <AcisAttr.h>

#include <TDataStd_Name.hxx>
#include <TopoDS_Builder.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Iterator.hxx>
#include <TransferBRep.hxx>
#include <TransferBRep_ShapeBinder.hxx>
#include <TransferBRep_ShapeListBinder.hxx>
#include <Transfer_TransientProcess.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_LayerTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <XSControl_WorkSession.hxx>

struct DXFCAFControl_Reader::Tools
{
  quorvane::handle<Transfer_TransientProcess> Process;
  quorvane::handle<XCAFDoc_ShapeTool> Shapes;
  quorvane::handle<XCAFDoc_ColorTool> Colors;
  quorvane::handle<XCAFDoc_LayerTool> Layers;
  quorvane::handle<DxfSection_Model> Model;
};

namespace
{
  void forgetName(const TDF_Label& theLabel)
  {
    if (!theLabel.IsNull())
      theLabel.ForgetAttribute(TDataStd_Name::GetID());
  }

  TopoDS_Compound newCompound()
  {
    TopoDS_Compound aCompound;
    TopoDS_Builder().MakeCompound(aCompound);
    return aCompound;
  }
}

DXFCAFControl_Reader::DXFCAFControl_Reader() = default;

DXFCAFControl_Reader::DXFCAFControl_Reader(const quorvane::handle<XSControl_WorkSession>& theSession, const bool theScratch)
: DxfControl_Reader(theSession, theScratch)
{
}

bool DXFCAFControl_Reader::Perform(const TCollection_AsciiString& theFileName, const quorvane::handle<TDocStd_Document>& theDocument)
{
  return ReadFile(theFileName) == IFSelect_RetDone && Transfer(theDocument);
}

bool DXFCAFControl_Reader::Transfer(const quorvane::handle<TDocStd_Document>& theDocument,
                                    const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  if (theDocument.IsNull())
    return false;
  // Labels of an earlier transfer belong to its document.
  myCompoundMap.Clear();
  myComponents.Clear();
  NbRootsForTransfer();
  TransferRoots(theProgress);
  if (NbShapes() < 1)
    return false;
  if (const quorvane::handle<DxfSection_Model> aModel = quorvane::handle<DxfSection_Model>::DownCast(Model()))
  {
    myDxfVersion = aModel->FileVersion();
    const quorvane::handle<TCollection_HAsciiString> aPage = aModel->GetVariableString("$DWGCODEPAGE");
    myCodePage = aPage.IsNull() ? TCollection_AsciiString() : aPage->String();
  }
  const quorvane::handle<XCAFDoc_ShapeTool> aShapeTool = XCAFDoc_DocumentTool::ShapeTool(theDocument->Main());
  for (int anIndex = 1; anIndex <= NbShapes(); ++anIndex)
  {
    TopoDS_Shape aShape = Shape(anIndex);
    if (!aShape.Location().IsIdentity())
    {
      TopoDS_Compound aCompound = newCompound();
      TopoDS_Builder().Add(aCompound, aShape);
      aShape = aCompound;
    }
    AddShape(aShape, aShapeTool);
  }
  if (myColorMode)
    ProcessDoc(theDocument);
  if (myNameMode)
    ReadNames(theDocument);
  return true;
}

TDF_Label DXFCAFControl_Reader::AddShape(const TopoDS_Shape& theShape, const quorvane::handle<XCAFDoc_ShapeTool>& theShapeTool)
{
  if (const TDF_Label* aKnown = myCompoundMap.Seek(theShape))
    return *aKnown;
  if (theShape.ShapeType() != TopAbs_COMPOUND)
  {
    const TDF_Label aLabel = theShapeTool->AddShape(theShape, Standard_False, Standard_True);
    forgetName(aLabel);
    return aLabel;
  }
  TopoDS_Compound aPlain = newCompound(), aContent = newCompound();
  bool hasPlain = false;
  TDF_Label anAssembly;
  TopoDS_Builder aBuilder;
  for (TopoDS_Iterator anIter(theShape, Standard_True, Standard_True); anIter.More(); anIter.Next())
  {
    TopoDS_Shape aChild = anIter.Value();
    if (aChild.ShapeType() != TopAbs_COMPOUND)
    {
      aBuilder.Add(aPlain, aChild);
      hasPlain = true;
      continue;
    }
    if (anAssembly.IsNull())
      anAssembly = theShapeTool->NewShape();
    TopoDS_Shape aLocated = aChild;
    TopLoc_Location aPlacement = aChild.Location();
    aChild.Location(TopLoc_Location());
    if (aPlacement.IsIdentity())
    {
      // A location that is not empty, so that the component keeps a placement.
      aPlacement = TopLoc_Location(gp_Trsf());
      aLocated.Location(aPlacement);
      ReBindShape(aChild, aLocated);
    }
    const TDF_Label aDefinition = AddShape(aChild, theShapeTool);
    if (aDefinition.IsNull())
      continue;
    const TDF_Label aComponent = theShapeTool->AddComponent(anAssembly, aDefinition, aPlacement);
    forgetName(aComponent);
    forgetName(aDefinition);
    TopoDS_Shape aDefined = XCAFDoc_ShapeTool::GetShape(aDefinition);
    aDefined.Location(aPlacement);
    if (!aComponent.IsNull())
      myComponents.Bind(aDefined, aComponent);
    aBuilder.Add(aContent, aDefined);
    if (!aDefined.IsEqual(aLocated))
      ReBindShape(aLocated, aDefined);
  }
  if (anAssembly.IsNull())
  {
    const TDF_Label aLabel = theShapeTool->AddShape(theShape, Standard_False, Standard_True);
    forgetName(aLabel);
    return aLabel;
  }
  if (hasPlain)
  {
    aBuilder.Add(aContent, aPlain);
    const TDF_Label aPlainLabel = theShapeTool->AddShape(aPlain, Standard_False, Standard_True);
    if (!aPlainLabel.IsNull())
    {
      forgetName(theShapeTool->AddComponent(anAssembly, aPlainLabel, TopLoc_Location()));
      forgetName(aPlainLabel);
    }
  }
  ReBindShape(theShape, aContent);
  theShapeTool->SetShape(anAssembly, aContent);
  forgetName(anAssembly);
  myCompoundMap.Bind(theShape, anAssembly);
  return anAssembly;
}

void DXFCAFControl_Reader::ReBindShape(const TopoDS_Shape& theOld, const TopoDS_Shape& theNew)
{
  const quorvane::handle<Transfer_TransientProcess> aProcess = WS()->MapReader();
  if (aProcess.IsNull())
    return;
  // The binders are indexed by their shapes once; every rebinding then
  // touches only the binders of the shape it replaces.
  if (!myBindersIndexed)
  {
    myBindersIndexed = true;
    for (int anIndex = 1; anIndex <= aProcess->NbMapped(); ++anIndex)
    {
      const quorvane::handle<TransferBRep_ShapeBinder> aBinder =
        quorvane::handle<TransferBRep_ShapeBinder>::DownCast(aProcess->MapItem(anIndex));
      if (aBinder.IsNull() || aBinder->Result().IsNull())
        continue;
      NCollection_List<quorvane::handle<TransferBRep_ShapeBinder>>* aList = myBinders.ChangeSeek(aBinder->Result());
      if (aList == nullptr)
        aList = myBinders.Bound(aBinder->Result(), NCollection_List<quorvane::handle<TransferBRep_ShapeBinder>>());
      aList->Append(aBinder);
    }
  }
  NCollection_List<quorvane::handle<TransferBRep_ShapeBinder>>* aBinders = myBinders.ChangeSeek(theOld);
  if (aBinders == nullptr)
    return;
  NCollection_List<quorvane::handle<TransferBRep_ShapeBinder>> aMoved, aKept;
  for (const quorvane::handle<TransferBRep_ShapeBinder>& aBinder : *aBinders)
  {
    if (aBinder->Result().IsEqual(theOld))
    {
      aBinder->SetResult(theNew);
      aMoved.Append(aBinder);
    }
    else
      aKept.Append(aBinder);
  }
  if (aMoved.IsEmpty())
    return;
  *aBinders = aKept;
  if (aKept.IsEmpty())
    myBinders.UnBind(theOld);
  NCollection_List<quorvane::handle<TransferBRep_ShapeBinder>>* aTarget = myBinders.ChangeSeek(theNew);
  if (aTarget == nullptr)
    aTarget = myBinders.Bound(theNew, NCollection_List<quorvane::handle<TransferBRep_ShapeBinder>>());
  aTarget->Append(aMoved);
}

TopoDS_Shape DXFCAFControl_Reader::MakeUnlocatedComp(const TopoDS_Shape& theShape)
{
  if (theShape.Location().IsIdentity())
    return theShape;
  TopoDS_Compound aCompound = newCompound();
  for (TopoDS_Iterator anIter(theShape, Standard_True, Standard_True); anIter.More(); anIter.Next())
    TopoDS_Builder().Add(aCompound, anIter.Value());
  ReBindShape(theShape, aCompound);
  return aCompound;
}

bool DXFCAFControl_Reader::ProcessDoc(const quorvane::handle<TDocStd_Document>& theDocument)
{
  Tools aTools;
  aTools.Shapes = XCAFDoc_DocumentTool::ShapeTool(theDocument->Main());
  aTools.Colors = XCAFDoc_DocumentTool::ColorTool(theDocument->Main());
  aTools.Layers = XCAFDoc_DocumentTool::LayerTool(theDocument->Main());
  aTools.Process = WS()->MapReader();
  aTools.Model = quorvane::handle<DxfSection_Model>::DownCast(Model());
  if (aTools.Process.IsNull() || aTools.Model.IsNull())
    return false;
  TDF_LabelSequence aFree;
  aTools.Shapes->GetFreeShapes(aFree);
  if (aFree.IsEmpty())
    return false;
  const quorvane::handle<DxfSection_Section> anEntities = aTools.Model->FindSection("ENTITIES", false);
  if (anEntities.IsNull() || anEntities->GetSubObjects().IsNull())
    return false;
  const quorvane::handle<DxfSection_HSequenceOfObject> aRecords = anEntities->GetSubObjects();
  for (int anIndex = 1; anIndex <= aRecords->Length(); ++anIndex)
    processEnt(aTools, aRecords->Value(anIndex), 0, nullptr, false, true);
  const quorvane::handle<DxfSection_Section> aBlocks = aTools.Model->FindSection("BLOCKS", false);
  if (aBlocks.IsNull())
    return true;
  const quorvane::handle<DxfSection_HSequenceOfObject> aBlockRecords = aBlocks->GetSubObjects();
  if (aBlockRecords.IsNull())
    return false;
  for (int anIndex = 1; anIndex <= aBlockRecords->Length(); ++anIndex)
    processEnt(aTools, aBlockRecords->Value(anIndex), 0, nullptr, false, false);
  return true;
}

void DXFCAFControl_Reader::processEnt(const Tools& theTools, const quorvane::handle<DxfSection_Object>& theRecord,
                                      const int theColor, const TCollection_AsciiString* theLayer,
                                      const bool theToAcceptLists, const bool isTopLevel)
{
  const quorvane::handle<Transfer_Binder> aBinder = theTools.Process->Find(theRecord);
  if (aBinder.IsNull())
    return;
  const TopoDS_Shape aShape = TransferBRep::ShapeResult(aBinder);
  if (!aShape.IsNull())
  {
    addEntAttributes(theTools, theRecord, aShape, theColor, theLayer, isTopLevel);
    return;
  }
  const quorvane::handle<TransferBRep_ShapeListBinder> aList = quorvane::handle<TransferBRep_ShapeListBinder>::DownCast(aBinder);
  if (!theToAcceptLists || aList.IsNull())
    return;
  for (int anIndex = 1; anIndex <= aList->NbShapes(); ++anIndex)
    if (!aList->Shape(anIndex).IsNull())
      addEntAttributes(theTools, theRecord, aList->Shape(anIndex), theColor, theLayer, isTopLevel);
}

void DXFCAFControl_Reader::addEntAttributes(const Tools& theTools, const quorvane::handle<DxfSection_Object>& theRecord,
                                            const TopoDS_Shape& theShape, const int theColor,
                                            const TCollection_AsciiString* theLayer, const bool isTopLevel)
{
  const quorvane::handle<DxfSection_Entity> anEntity = quorvane::handle<DxfSection_Entity>::DownCast(theRecord);
  if (anEntity.IsNull())
    return;
  int aColor = anEntity->Color;
  const TCollection_AsciiString aLayer = !anEntity->Layer.IsNull() ? anEntity->Layer->String()
                                         : theLayer != nullptr     ? *theLayer
                                                                   : TCollection_AsciiString("0");
  // A placed copy of a block is a component made here: no search over the
  // users of its part.
  TDF_Label aLabel;
  const TDF_Label* aComponent = myComponents.Seek(theShape);
  if (aComponent != nullptr)
    aLabel = *aComponent;
  const bool isFound = aComponent != nullptr || theTools.Shapes->SearchUsingMap(theShape, aLabel, Standard_True, Standard_True);
  if (isFound)
  {
    const TCollection_ExtendedString aLayerText = textOf(aLayer);
    theTools.Layers->SetLayer(aLabel, aLayerText, Standard_False);
    if (aLayer.IsEqual("0"))
    {
      if (aColor == 256 && isTopLevel)
      {
        const quorvane::handle<DxfSection_Layer> anEntry = theTools.Model->FindLayerUsingMap("0");
        aColor = anEntry.IsNull() ? 7 : anEntry->Color;
      }
    }
    else if (const quorvane::handle<DxfSection_Layer> anEntry = theTools.Model->FindLayerUsingMap(aLayer))
    {
      TDF_Label aLayerLabel;
      if (theTools.Layers->FindLayer(aLayerText, aLayerLabel) && !theTools.Colors->IsSet(aLayerLabel, XCAFDoc_ColorGen))
        theTools.Colors->SetColor(aLayerLabel, AcisAttr::DecodeAdeskColor(anEntry->Color), XCAFDoc_ColorGen);
    }
  }
  int aHandedDown = theColor;
  if (aColor == 256)
  {
    aHandedDown = 256;
    if (isFound)
      theTools.Colors->SetColorByLayer(aLabel, Standard_True);
  }
  else if (aColor != 0)
  {
    aHandedDown = aColor;
    const Quantity_Color aDecoded = AcisAttr::DecodeAdeskColor(aColor);
    theTools.Colors->AddColor(aDecoded);
    if (isFound)
      theTools.Colors->SetColor(aLabel, aDecoded, XCAFDoc_ColorGen);
  }
  const quorvane::handle<DxfSection_HSequenceOfObject> aSubRecords = theRecord->GetSubObjects();
  const bool isBlock = theRecord->IsKind(QRV_TYPE(DxfSection_Block));
  for (int anIndex = 1; !aSubRecords.IsNull() && anIndex <= aSubRecords->Length(); ++anIndex)
    processEnt(theTools, aSubRecords->Value(anIndex), aHandedDown, &aLayer, isBlock, false);
}

bool DXFCAFControl_Reader::ReadNames(const quorvane::handle<TDocStd_Document>& theDocument) const
{
  const quorvane::handle<Transfer_TransientProcess> aProcess = WS()->MapReader();
  const quorvane::handle<DxfSection_Model> aModel = quorvane::handle<DxfSection_Model>::DownCast(Model());
  if (aProcess.IsNull() || aModel.IsNull())
    return false;
  const quorvane::handle<DxfSection_Section> aBlocks = aModel->FindSection("BLOCKS", false);
  if (aBlocks.IsNull())
    return false;
  const quorvane::handle<XCAFDoc_ShapeTool> aShapeTool = XCAFDoc_DocumentTool::ShapeTool(theDocument->Main());
  const quorvane::handle<DxfSection_HSequenceOfObject> aRecords = aBlocks->GetSubObjects();
  for (int anIndex = 1; !aRecords.IsNull() && anIndex <= aRecords->Length(); ++anIndex)
  {
    const quorvane::handle<DxfSection_Block> aBlock = quorvane::handle<DxfSection_Block>::DownCast(aRecords->Value(anIndex));
    if (aBlock.IsNull() || aBlock->BlockName1.IsNull())
      continue;
    const quorvane::handle<Transfer_Binder> aBinder = aProcess->Find(aBlock);
    const TopoDS_Shape aShape = aBinder.IsNull() ? TopoDS_Shape() : TransferBRep::ShapeResult(aBinder);
    if (aShape.IsNull())
      continue;
    TDF_Label aLabel;
    if (aShapeTool->SearchUsingMap(aShape, aLabel, Standard_True, Standard_False)
        || aShapeTool->Search(aShape, aLabel, Standard_True, Standard_True, Standard_False))
      TDataStd_Name::Set(aLabel, textOf(aBlock->BlockName1->String()));
  }
  return true;
}

TCollection_ExtendedString DXFCAFControl_Reader::textOf(const TCollection_AsciiString& theName) const
{
  return DxfData::NameToText(theName, myDxfVersion, myCodePage);
}
