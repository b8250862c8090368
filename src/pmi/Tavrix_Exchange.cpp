#include <Tavrix_Exchange.h>

#include <BRepBndLib.hxx>
#include <Precision.hxx>
#include <Tavrix_Annotation.h>
#include <Tavrix_AnnotationGen.h>
#include <Tavrix_BRepTextManagerGen.h>
#include <Tavrix_Dimension.h>
#include <Tavrix_DimensionGen.h>
#include <Tavrix_Info.h>
#include <Tavrix_Selectable.h>
#include <Tavrix_Tessellated.h>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>

#include <cmath>

namespace
{
  Bnd_Box boxOf(const TopoDS_Shape& theShape)
  {
    Bnd_Box aBox;
    if (!theShape.IsNull())
      BRepBndLib::Add(theShape, aBox, Standard_True);
    return aBox;
  }
}


Tavrix_Exchange::Tavrix_Exchange()
{
  myBox.SetVoid();
}

Tavrix_Exchange::Tavrix_Exchange(const quorvane::handle<TDocStd_Document>& theDocument) : Tavrix_Exchange()
{
  Init(theDocument);
}

Tavrix_Exchange::~Tavrix_Exchange() = default;

void Tavrix_Exchange::Init(const quorvane::handle<TDocStd_Document>& theDocument)
{
  myDocument = theDocument;
  myDimTolTool.Nullify();
  myViewTool.Nullify();
  myClippingPlaneTool.Nullify();
  if (!theDocument.IsNull())
  {
    const TDF_Label aMain = theDocument->Main();
    myDimTolTool = XCAFDoc_DocumentTool::DimTolTool(aMain);
    myViewTool = XCAFDoc_DocumentTool::ViewTool(aMain);
    myClippingPlaneTool = XCAFDoc_DocumentTool::ClippingPlaneTool(aMain);
  }
  myShapeSelection.Clear(Standard_True);
  myDimensions.Clear(Standard_True);
  myAnnotations.Clear(Standard_True);
  myNotes.Clear(Standard_True);
  // Views and tessellated PMI belong to the document too: a saved view of
  // the previous document must not be offered for the new one.
  myViews.Clear(Standard_True);
  myTessellatedPMI.Clear(Standard_True);
  myBox.SetVoid();
  myBox.SetGap(0.0);
}

int Tavrix_Exchange::NumberOfPlaces(const quorvane::handle<XCAFDoc_DimTolTool>& theTool, const TDF_Label& theLabel)
{
  (void)theTool;
  TDF_LabelSequence aFirst, aSecond;
  if (theLabel.IsNull() || !XCAFDoc_DimTolTool::GetRefShapeLabel(theLabel, aFirst, aSecond))
    return 1;
  NCollection_Sequence<Bnd_Box> aClusters;
  for (TDF_LabelSequence::Iterator anIter(aFirst); anIter.More(); anIter.Next())
  {
    const Bnd_Box aBox = boxOf(XCAFDoc_ShapeTool::GetShape(anIter.Value()));
    bool isJoined = false;
    for (NCollection_Sequence<Bnd_Box>::Iterator aClusterIter(aClusters); aClusterIter.More(); aClusterIter.Next())
    {
      if (!aBox.IsOut(aClusterIter.Value()))
      {
        aClusterIter.ChangeValue().Add(aBox);
        isJoined = true;
        break;
      }
    }
    if (!isJoined)
      aClusters.Append(aBox);
  }
  return aClusters.IsEmpty() ? 1 : aClusters.Length();
}

TopoDS_Shape Tavrix_Exchange::attachmentShape(const NCollection_Sequence<TDF_Label>& theLabels) const
{
  if (theLabels.IsEmpty())
    return TopoDS_Shape();
  const int aNb = theLabels.Length();
  NCollection_Sequence<TopoDS_Shape> aShapes;
  NCollection_Sequence<Bnd_Box> aBoxes;
  for (int anIndex = 1; anIndex <= aNb; ++anIndex)
  {
    aShapes.Append(XCAFDoc_ShapeTool::GetShape(theLabels.Value(anIndex)));
    aBoxes.Append(boxOf(aShapes.Last()));
  }
  int aChosen = 1;
  for (int anI = 1; anI < aNb; ++anI)
  {
    for (int aJ = 2; aJ <= aNb; ++aJ)
    {
      if (!aBoxes.Value(aJ).IsOut(aBoxes.Value(anI))
          && aBoxes.Value(anI).SquareExtent() > aBoxes.Value(aJ).SquareExtent())
        aChosen = aJ;
    }
  }
  return aShapes.Value(aChosen);
}

const TopoDS_Shape& Tavrix_Exchange::attachmentShape(const NCollection_Sequence<TopoDS_Shape>& theShapes) const
{
  static const TopoDS_Shape THE_EMPTY;
  if (theShapes.IsEmpty())
    return THE_EMPTY;
  const int aNb = theShapes.Length();
  NCollection_Sequence<Bnd_Box> aBoxes;
  for (int anIndex = 1; anIndex <= aNb; ++anIndex)
    aBoxes.Append(boxOf(theShapes.Value(anIndex)));
  int aChosen = 1;
  for (int anI = 1; anI < aNb; ++anI)
  {
    for (int aJ = 2; aJ <= aNb; ++aJ)
    {
      if (!aBoxes.Value(aJ).IsOut(aBoxes.Value(anI)))
        aChosen = aJ;
    }
  }
  return theShapes.Value(aChosen);
}

void Tavrix_Exchange::AddForSelection(const quorvane::handle<Tavrix_Selectable>& theObject,
                                      Tavrix_TypeOfShapes theKind, const TopoDS_Shape& theShape)
{
  if (theObject.IsNull() || theShape.IsNull())
    return;
  if (myShapeSelection.IsBound1(theShape))
  {
    theObject->AddForSelection(theKind, myShapeSelection.Find1(theShape));
    return;
  }
  quorvane::handle<StdSelect_Shape> aSelection = new StdSelect_Shape(theShape, theObject->Attributes());
  theObject->AddForSelection(theKind, aSelection);
  myShapeSelection.Bind(theShape, aSelection);
}

bool Tavrix_Exchange::IsSoundValue(double theValue)
{
  return std::isfinite(theValue) && std::abs(theValue) < Precision::Infinite();
}

bool Tavrix_Exchange::IsSoundPoint(const gp_Pnt& thePoint)
{
  return IsSoundValue(thePoint.X()) && IsSoundValue(thePoint.Y()) && IsSoundValue(thePoint.Z());
}

bool Tavrix_Exchange::IsSoundPlacement(const XCAFDimTolObjects_Placement& thePlacement)
{
  return (!thePlacement.HasPoint() || IsSoundPoint(thePlacement.GetPoint()))
         && (!thePlacement.HasPointText() || IsSoundPoint(thePlacement.GetPointTextAttach()))
         && (!thePlacement.HasPlane() || IsSoundPoint(thePlacement.GetPlane().Location()));
}
