#include "CmdShowHidePmiShape.h"

#include <CmdAppItem.h>
#include <CmdUnavailable.h>
#include <VelkViewer.h>
#include <ZelDocument.h>

#include <AIS_InteractiveContext.hxx>
#include <Prs3d_Drawer.hxx>
#include <TDF_Tool.hxx>
#include <XCAFDoc_DimTolTool.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>

#include <QMutexLocker>

namespace
{
  //! Whether a shape of theLabels is theShape itself: same shape, location and orientation.
  bool isReferenced(const TDF_LabelSequence& theLabels, const TopoDS_Shape& theShape)
  {
    for (TDF_LabelSequence::Iterator anIter(theLabels); anIter.More(); anIter.Next())
    {
      if (XCAFDoc_ShapeTool::GetShape(anIter.Value()).IsEqual(theShape))
        return true;
    }
    return false;
  }
}

int CmdShowHidePmiShape::perform()
{
  const quorvane::handle<PmiController> aPmi = App() != nullptr ? App()->ItemPmiController() : nullptr;
  if (aPmi.IsNull())
    return CmdUnavailable::Report(get_type_name(), Message_Trace);
  QMutexLocker aLock(&App()->ItemMutex());
  VelkViewer* aViewer = App()->ItemViewer();
  const quorvane::handle<ZelDocument>& aDocument = App()->ItemDocument();
  if (aViewer == nullptr || aViewer->Context().IsNull() || aDocument.IsNull() || aDocument->Document().IsNull())
    return 0; // nothing is shown, so nothing is to change
  AIS_InteractiveContext& aCtx = *aViewer->Context();
  const quorvane::handle<TDocStd_Document>& aDoc = aDocument->Document();

  TDF_Label aLabel;
  if (!myEntry.IsEmpty())
    TDF_Tool::Label(aDoc->GetData(), myEntry, aLabel, Standard_False);
  if (aLabel.IsNull() || !XCAFDoc_DocumentTool::DimTolTool(aDoc->Main())->IsDimension(aLabel))
  {
    clearAssociatedShapes(*aPmi, aCtx);
    return 0;
  }
  if (const quorvane::handle<AIS_Shape>* aShape = aPmi->myGraphicShapes.Seek(myEntry))
  {
    if (!aShape->IsNull() && aCtx.IsDisplayed(*aShape) && !aCtx.IsSelected(*aShape))
      aCtx.AddOrRemoveSelected(*aShape, false);
  }
  TDF_LabelSequence aFirst, aSecond;
  if (!XCAFDoc_DimTolTool::GetRefShapeLabel(aLabel, aFirst, aSecond) || aFirst.IsEmpty())
  {
    clearAssociatedShapes(*aPmi, aCtx);
    return 0;
  }
  for (PmiController::AssociatedShapeMap::Iterator anIter(aPmi->myAssociatedShapes); anIter.More(); anIter.Next())
  {
    const quorvane::handle<AIS_InteractiveObject>& anObject = anIter.Value();
    if (anObject.IsNull())
      continue;
    if (!isReferenced(aFirst, anIter.Key()))
    {
      if (aCtx.IsHilighted(anObject))
        aCtx.Unhilight(anObject, false);
      aCtx.Erase(anObject, false);
      continue;
    }
    if (aCtx.IsDisplayed(anObject))
      continue;
    aCtx.Display(anObject, 1, -1, false);
    if (!aCtx.IsHilighted(anObject))
    {
      quorvane::handle<Prs3d_Drawer> aHighlight = new Prs3d_Drawer();
      aHighlight->SetDisplayMode(1);
      aHighlight->SetColor(Quantity_NOC_RED);
      aHighlight->SetZLayer(Graphic3d_ZLayerId_Topmost);
      aCtx.HilightWithColor(anObject, aHighlight, false);
    }
  }
  return 0;
}

void CmdShowHidePmiShape::clearAssociatedShapes(PmiController& thePmi, AIS_InteractiveContext& theCtx)
{
  for (PmiController::AssociatedShapeMap::Iterator anIter(thePmi.myAssociatedShapes); anIter.More(); anIter.Next())
  {
    if (anIter.Value().IsNull())
      continue;
    if (theCtx.IsSelected(anIter.Value()))
      theCtx.AddOrRemoveSelected(anIter.Value(), false);
    theCtx.Erase(anIter.Value(), false);
  }
}
