#include "DXFCAFControl_Writer.h"

#include "DxfControl_Controller.h"
#include "DxfData.h"
#include "DxfData_TransferContext.h"
#include "DxfEnt_Line.h"
#include "DxfSection_Model.h"

#include <AcisAttr.h>
#include <NCollection_DataMap.hxx>
#include <NCollection_IndexedDataMap.hxx>
#include <NCollection_Map.hxx>
#include <Quantity_Color.hxx>
#include <Quantity_ColorRGBA.hxx>
#include <TDF_ChildIterator.hxx>
#include <TDataStd_Name.hxx>
#include <TopoDS_Iterator.hxx>
#include <TransferBRep.hxx>
#include <Transfer_FinderProcess.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_LayerTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <XCAFDoc_VisMaterial.hxx>
#include <XCAFDoc_VisMaterialTool.hxx>
#include <XSControl_TransferWriter.hxx>

namespace
{
  Standard_CString recordedNorm()
  {
    DxfControl_Controller::Init();
    return "DXF";
  }

  //! The record of theType bound to theShape in theProcess, or null.
  template <class Record>
  quorvane::handle<Record> recordOf(const quorvane::handle<Transfer_FinderProcess>& theProcess, const TopoDS_Shape& theShape)
  {
    quorvane::handle<DxfSection_Object> aRecord;
    if (theProcess.IsNull() || !DxfData_TransferContext(theProcess).HasTranslated(theShape, aRecord))
      return nullptr;
    return quorvane::handle<Record>::DownCast(aRecord);
  }

  //! Gives theRecord theIndex, and the records it holds that shared its colour.
  void setRecordColour(const quorvane::handle<DxfSection_Entity>& theRecord, const int theIndex)
  {
    const int anOld = theRecord->Color;
    theRecord->Color = theIndex;
    const quorvane::handle<DxfSection_HSequenceOfObject> aMembers = theRecord->GetSubObjects();
    if (aMembers.IsNull())
      return;
    for (int anIndex = 1; anIndex <= aMembers->Length(); ++anIndex)
    {
      const quorvane::handle<DxfSection_Entity> aMember = quorvane::handle<DxfSection_Entity>::DownCast(aMembers->Value(anIndex));
      if (!aMember.IsNull() && aMember->Color == anOld)
        setRecordColour(aMember, theIndex);
    }
  }

  //! Colours the record of theShape, else those of its sub-shapes.
  void putShapeColour(const quorvane::handle<Transfer_FinderProcess>& theProcess, const TopoDS_Shape& theShape, const int theIndex)
  {
    if (const quorvane::handle<DxfSection_Entity> aRecord = recordOf<DxfSection_Entity>(theProcess, theShape))
    {
      setRecordColour(aRecord, theIndex);
      return;
    }
    for (TopoDS_Iterator anIter(theShape); anIter.More(); anIter.Next())
      putShapeColour(theProcess, anIter.Value(), theIndex);
  }

  //! The colour a label asks for: its visual material's base colour, else
  //! its generic, surface or curve colour.
  bool colourOf(const TDF_Label& theLabel, const quorvane::handle<XCAFDoc_ColorTool>& theColours, Quantity_Color& theColour)
  {
    if (const quorvane::handle<XCAFDoc_VisMaterial> aMaterial = XCAFDoc_VisMaterialTool::GetShapeMaterial(theLabel))
    {
      theColour = aMaterial->BaseColor().GetRGB();
      return true;
    }
    for (const XCAFDoc_ColorType aType : { XCAFDoc_ColorGen, XCAFDoc_ColorSurf, XCAFDoc_ColorCurv })
      if (theColours->GetColor(theLabel, aType, theColour))
        return true;
    return false;
  }

  TCollection_ExtendedString nameOf(const TDF_Label& theLabel)
  {
    quorvane::handle<TDataStd_Name> aName;
    return theLabel.FindAttribute(TDataStd_Name::GetID(), aName) ? aName->Get() : TCollection_ExtendedString();
  }
}

DXFCAFControl_Writer::DXFCAFControl_Writer()
: XSControl_CafWriter(recordedNorm())
{
}

Standard_Boolean DXFCAFControl_Writer::Transfer(const quorvane::handle<TDocStd_Document>& theDocument,
                                                const Standard_Integer theMode,
                                                const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  if (!XSControl_CafWriter::Transfer(theDocument, theMode, theProgress))
    return Standard_False;
  if (GetColorMode())
    WriteColors(theDocument);
  if (GetNameMode())
    WriteNames(theDocument);
  if (GetLayerMode())
    WriteLayers(theDocument);
  if (const quorvane::handle<DxfSection_Model> aModel = quorvane::handle<DxfSection_Model>::DownCast(WS()->Model()))
  {
    aModel->UpdateEntities();
    aModel->AssignHandles();
  }
  return Standard_True;
}

Standard_Boolean DXFCAFControl_Writer::Perform(const quorvane::handle<TDocStd_Document>& theDocument,
                                               const TCollection_AsciiString& thePath)
{
  return Transfer(theDocument) && WriteFile(thePath) == IFSelect_RetDone;
}

void DXFCAFControl_Writer::WriteColors(const quorvane::handle<TDocStd_Document>& theDocument)
{
  const quorvane::handle<Transfer_FinderProcess> aProcess = WS()->TransferWriter()->FinderProcess();
  const quorvane::handle<XCAFDoc_ShapeTool> aShapes = XCAFDoc_DocumentTool::ShapeTool(theDocument->Main());
  const quorvane::handle<XCAFDoc_ColorTool> aColours = XCAFDoc_DocumentTool::ColorTool(theDocument->Main());
  // Components after the rest: a placed copy's own colour wins over its part's.
  for (const bool isComponentPass : { false, true })
    for (TDF_ChildIterator anIter(aShapes->BaseLabel(), Standard_True); anIter.More(); anIter.Next())
    {
      const TDF_Label aLabel = anIter.Value();
      Quantity_Color aColour;
      if (XCAFDoc_ShapeTool::IsComponent(aLabel) != isComponentPass || !colourOf(aLabel, aColours, aColour))
        continue;
      const TopoDS_Shape aShape = XCAFDoc_ShapeTool::GetShape(aLabel);
      if (aShape.IsNull())
        continue;
      const int anIndex = AcisAttr::EncodeApproxAdeskColor(aColour);
      if (const quorvane::handle<DxfSection_Entity> aRecord = recordOf<DxfSection_Entity>(aProcess, aShape))
      {
        setRecordColour(aRecord, anIndex);
        continue;
      }
      TDF_LabelSequence aUsers;
      if (!isComponentPass && XCAFDoc_ShapeTool::GetUsers(aLabel, aUsers, Standard_False) == 1)
        putShapeColour(aProcess, XCAFDoc_ShapeTool::GetShape(aUsers.First()), anIndex);
      else
        for (TopoDS_Iterator aSubs(aShape); aSubs.More(); aSubs.Next())
          putShapeColour(aProcess, aSubs.Value(), anIndex);
    }
}

void DXFCAFControl_Writer::WriteNames(const quorvane::handle<TDocStd_Document>& theDocument)
{
  const quorvane::handle<DxfSection_Model> aModel = quorvane::handle<DxfSection_Model>::DownCast(WS()->Model());
  const quorvane::handle<DxfSection_Section> aBlocks = aModel.IsNull() ? nullptr : aModel->FindSection("BLOCKS", false);
  if (aBlocks.IsNull() || aBlocks->Objects.IsNull())
    return;
  const quorvane::handle<Transfer_FinderProcess> aProcess = WS()->TransferWriter()->FinderProcess();
  const int aVersion = aModel->FileVersion();
  NCollection_Map<TCollection_AsciiString> aUsed;
  NCollection_IndexedDataMap<quorvane::handle<Standard_Transient>, TCollection_AsciiString> aNewNames;
  const quorvane::handle<XCAFDoc_ShapeTool> aShapes = XCAFDoc_DocumentTool::ShapeTool(theDocument->Main());
  for (TDF_ChildIterator anIter(aShapes->BaseLabel(), Standard_True); anIter.More(); anIter.Next())
  {
    const TCollection_ExtendedString aText = nameOf(anIter.Value());
    TopoDS_Shape aShape;
    if (aText.IsEmpty() || !XCAFDoc_ShapeTool::GetShape(anIter.Value(), aShape))
      continue;
    const quorvane::handle<DxfSection_Block> aBlock = recordOf<DxfSection_Block>(aProcess, aShape);
    if (aBlock.IsNull())
      continue;
    TCollection_AsciiString aBase = DxfData::TextToName(aText, aVersion);
    // A leading "*" marks anonymous blocks.
    if (aBase.Value(1) == '*')
      aBase.SetValue(1, 'D');
    TCollection_AsciiString aCandidate = aBase;
    for (int aNumber = 1; aUsed.Contains(aCandidate); ++aNumber)
      aCandidate = aBase + "_" + aNumber;
    aUsed.Add(aCandidate);
    if (!aNewNames.Contains(aBlock))
      aNewNames.Add(aBlock, aCandidate);
  }
  int aCounter = 0;
  for (int anIndex = 1; anIndex <= aBlocks->Objects->Length(); ++anIndex)
  {
    const quorvane::handle<DxfSection_Block> aBlock = quorvane::handle<DxfSection_Block>::DownCast(aBlocks->Objects->Value(anIndex));
    if (aBlock.IsNull() || aNewNames.Contains(aBlock))
      continue;
    TCollection_AsciiString aName = aBlock->BlockName1.IsNull() ? TCollection_AsciiString() : aBlock->BlockName1->String();
    while (aName.IsEmpty() || aUsed.Contains(aName))
      aName = TCollection_AsciiString("BLK") + (++aCounter);
    aUsed.Add(aName);
    aNewNames.Add(aBlock, aName);
  }
  NCollection_DataMap<TCollection_AsciiString, TCollection_AsciiString> aRenamings;
  for (int anIndex = 1; anIndex <= aNewNames.Extent(); ++anIndex)
  {
    const quorvane::handle<DxfSection_Block> aBlock = quorvane::handle<DxfSection_Block>::DownCast(aNewNames.FindKey(anIndex));
    const TCollection_AsciiString& aName = aNewNames.FindFromIndex(anIndex);
    if (!aBlock->BlockName1.IsNull())
      aRenamings.Bind(aBlock->BlockName1->String(), aName);
    if (!aBlock->BlockName1.IsNull() && aBlock->BlockName1->String() == aName)
      continue;
    aBlock->BlockName1 = new TCollection_HAsciiString(aName);
    aBlock->BlockName2 = aBlock->BlockName1;
    const quorvane::handle<DxfSection_BlockRecord> aRecord =
      aBlock->Owner > 0 ? quorvane::handle<DxfSection_BlockRecord>::DownCast(aModel->FindByHandle(aBlock->Owner)) : nullptr;
    if (!aRecord.IsNull())
      aRecord->Name = aBlock->BlockName1;
  }
  for (int anIndex = 1; anIndex <= aModel->NbEntities(); ++anIndex)
  {
    const quorvane::handle<DxfEnt_Insert> anInsert = quorvane::handle<DxfEnt_Insert>::DownCast(aModel->Value(anIndex));
    const TCollection_AsciiString* aNew =
      anInsert.IsNull() || anInsert->BlockName.IsNull() ? nullptr : aRenamings.Seek(anInsert->BlockName->String());
    if (aNew != nullptr)
      anInsert->BlockName = new TCollection_HAsciiString(*aNew);
  }
}

void DXFCAFControl_Writer::WriteLayers(const quorvane::handle<TDocStd_Document>& theDocument)
{
  const quorvane::handle<DxfSection_Model> aModel = quorvane::handle<DxfSection_Model>::DownCast(WS()->Model());
  if (aModel.IsNull() || aModel->FindSection("BLOCKS", false).IsNull())
    return;
  const quorvane::handle<Transfer_FinderProcess> aProcess = WS()->TransferWriter()->FinderProcess();
  const quorvane::handle<XCAFDoc_LayerTool> aLayers = XCAFDoc_DocumentTool::LayerTool(theDocument->Main());
  const quorvane::handle<XCAFDoc_ColorTool> aColours = XCAFDoc_DocumentTool::ColorTool(theDocument->Main());
  TDF_LabelSequence aLayerLabels;
  aLayers->GetLayerLabels(aLayerLabels);
  if (aLayerLabels.IsEmpty())
    return;
  const quorvane::handle<DxfSection_Table> aTable = aModel->FindTable("LAYER", true);
  if (aTable->Objects.IsNull())
    aTable->Objects = new DxfSection_HSequenceOfObject();
  for (const TDF_Label& aLayer : aLayerLabels)
  {
    const TCollection_ExtendedString aText = nameOf(aLayer);
    if (aText.IsEmpty())
      continue;
    const quorvane::handle<TCollection_HAsciiString> aName =
      new TCollection_HAsciiString(DxfData::TextToName(aText, aModel->FileVersion()));
    Quantity_Color aColour;
    const int anIndex = aColours->GetColor(aLayer, XCAFDoc_ColorGen, aColour) ? AcisAttr::EncodeApproxAdeskColor(aColour) : 7;
    TDF_LabelSequence aMembers;
    aLayers->GetShapesOfLayer(aLayer, aMembers);
    bool isUsed = false;
    for (const TDF_Label& aMember : aMembers)
    {
      const quorvane::handle<DxfSection_Entity> aRecord = recordOf<DxfSection_Entity>(aProcess, XCAFDoc_ShapeTool::GetShape(aMember));
      if (aRecord.IsNull())
        continue;
      aRecord->Layer = aName;
      isUsed = true;
      // Coloured by its layer, or, without a colour of its own, by none.
      Quantity_Color anOwn;
      if (aColours->IsColorByLayer(aMember))
        setRecordColour(aRecord, 256);
      else if (!aColours->GetColor(aMember, XCAFDoc_ColorGen, anOwn) && XCAFDoc_VisMaterialTool::GetShapeMaterial(aMember).IsNull())
        setRecordColour(aRecord, 0);
    }
    bool isKnown = false;
    for (int anEntry = 1; anEntry <= aTable->Objects->Length() && !isKnown; ++anEntry)
    {
      const quorvane::handle<DxfSection_Layer> anOld = quorvane::handle<DxfSection_Layer>::DownCast(aTable->Objects->Value(anEntry));
      isKnown = !anOld.IsNull() && !anOld->Name.IsNull() && anOld->Name->String() == aName->String();
    }
    if (!isUsed || isKnown)
      continue;
    const quorvane::handle<DxfSection_Layer> anEntry = new DxfSection_Layer();
    anEntry->Name = aName;
    anEntry->Color = anIndex;
    anEntry->LineType = new TCollection_HAsciiString("CONTINUOUS");
    anEntry->PlottingFlag = 0;
    anEntry->Hard = 0;
    aTable->Objects->Append(anEntry);
    aModel->AddEntity(anEntry);
  }
}
