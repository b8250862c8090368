#include "SATCAFControl_Writer.h"

#include "AcisData_InterfaceModel.h"

#include <AcisGeom_Records.h>
#include <AcisTop_Body.h>
#include <AcisTop_CoEdge.h>
#include <AcisTop_Edge.h>
#include <AcisTop_Face.h>
#include <AcisTop_Loop.h>
#include <AcisTop_Lump.h>
#include <AcisTop_Shell.h>
#include <AcisTop_Vertex.h>
#include <AcisTop_Wire.h>

#include <TDF_ChildIterator.hxx>
#include <TDF_LabelSequence.hxx>
#include <TDataStd_Name.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <XCAFPrs.hxx>
#include <XSControl_WorkSession.hxx>

SATCAFControl_Writer::SATCAFControl_Writer()
: SatControl_Writer(new XSControl_WorkSession(), Standard_True)
{
}

SATCAFControl_Writer::SATCAFControl_Writer(const quorvane::handle<XSControl_WorkSession>& theSession, const Standard_Boolean theScratch)
: SatControl_Writer(theSession, theScratch)
{
}

quorvane::handle<AcisData_AcisModel> SATCAFControl_Writer::acisModel() const
{
  const quorvane::handle<AcisData_InterfaceModel> aModel = quorvane::handle<AcisData_InterfaceModel>::DownCast(WS()->Model());
  return aModel.IsNull() ? nullptr : aModel->AcisModel();
}

bool SATCAFControl_Writer::Transfer(const quorvane::handle<TDocStd_Document>& theDocument)
{
  if (theDocument.IsNull())
    return false;
  const quorvane::handle<XCAFDoc_ShapeTool> aShapeTool = XCAFDoc_DocumentTool::ShapeTool(theDocument->Main());
  TDF_LabelSequence aFree;
  aShapeTool->GetFreeShapes(aFree);
  if (aFree.IsEmpty())
    return false;
  int aWritten = 0;
  for (TDF_LabelSequence::Iterator anIter(aFree); anIter.More(); anIter.Next())
  {
    const TopoDS_Shape aShape = XCAFDoc_ShapeTool::GetShape(anIter.Value());
    if (aShape.IsNull())
      continue;
    TransferShape(aShape, 0);
    // The body this shape gave: the last one of the model's translator.
    const quorvane::handle<AcisData_AcisModel> anAcis = acisModel();
    const quorvane::handle<AcisTop_Body> aBody =
      anAcis.IsNull() || anAcis->Translator().Roots()->IsEmpty()
        ? nullptr
        : quorvane::handle<AcisTop_Body>::DownCast(anAcis->Translator().Roots()->Last());
    if (!aBody.IsNull() && (!aBody->Lump().IsNull() || !aBody->Wire().IsNull()))
      ++aWritten;
  }
  if (myColorMode)
    WriteAttributes(theDocument);
  if (myNameMode)
    WriteNames(theDocument);
  WS()->ComputeGraph(true);
  return aWritten > 0;
}

bool SATCAFControl_Writer::WriteAttributes(const quorvane::handle<TDocStd_Document>& theDocument)
{
  const quorvane::handle<XCAFDoc_ShapeTool> aShapeTool = XCAFDoc_DocumentTool::ShapeTool(theDocument->Main());
  TDF_LabelSequence aFree;
  aShapeTool->GetFreeShapes(aFree);
  if (aFree.IsEmpty())
    return false;
  for (TDF_LabelSequence::Iterator anIter(aFree); anIter.More(); anIter.Next())
  {
    XCAFPrs_IndexedDataMapOfShapeStyle aStyles;
    XCAFPrs::CollectStyleSettings(anIter.Value(), TopLoc_Location(), aStyles, Quantity_ColorRGBA(Quantity_Color(Quantity_NOC_WHITE)));
    const TopoDS_Shape aShape = XCAFDoc_ShapeTool::GetShape(anIter.Value());
    if (aStyles.IsEmpty() || aShape.IsNull())
      continue;
    ACISCAFControl_StyleAttributes aStyleAttributes;
    ACISCAFControl_DoneShapes aDone;
    ACISCAFControl::MakeACISColors(WS(), aShape, acisModel(), aStyles, aStyleAttributes, aDone, XCAFPrs_Style());
  }
  return true;
}

bool SATCAFControl_Writer::WriteNames(const quorvane::handle<TDocStd_Document>& theDocument)
{
  const quorvane::handle<XCAFDoc_ShapeTool> aShapeTool = XCAFDoc_DocumentTool::ShapeTool(theDocument->Main());
  for (TDF_ChildIterator anIter(aShapeTool->BaseLabel(), true); anIter.More(); anIter.Next())
  {
    quorvane::handle<TDataStd_Name> aName;
    if (!anIter.Value().FindAttribute(TDataStd_Name::GetID(), aName))
      continue;
    const TopoDS_Shape aShape = XCAFDoc_ShapeTool::GetShape(anIter.Value());
    if (!aShape.IsNull())
      ACISCAFControl::MakeACISNames(WS(), aShape, acisModel(), aName->Get());
  }
  return false;
}

bool SATCAFControl_Writer::Perform(const quorvane::handle<TDocStd_Document>& theDocument, const TCollection_AsciiString& theFileName)
{
  return Transfer(theDocument) && WriteFile(theFileName) == IFSelect_RetDone;
}

bool SATCAFControl_Writer::Perform(const quorvane::handle<TDocStd_Document>& theDocument, std::ostream& theStream, const bool theIsText)
{
  return Transfer(theDocument) && WriteStream(theStream, theIsText) == IFSelect_RetDone;
}

void SATCAFControl_Writer::MakeColors(const TopoDS_Shape& theShape, const XCAFPrs_IndexedDataMapOfShapeStyle& theStyles,
                                      ACISCAFControl_StyleAttributes& theStyleAttributes, ACISCAFControl_DoneShapes& theDoneShapes,
                                      const XCAFPrs_Style& theStyle)
{
  ACISCAFControl::MakeACISColors(WS(), theShape, acisModel(), theStyles, theStyleAttributes, theDoneShapes, theStyle, false);
}
