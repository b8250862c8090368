#include <Tavrix_Tessellated.h>

#include <BRepBndLib.hxx>
#include <Prs3d.hxx>
#include <Select3D_SensitiveBox.hxx>
#include <Standard_Failure.hxx>
#include <StdPrs_WFShape.hxx>
#include <StdSelect_BRepSelectionTool.hxx>

Tavrix_Tessellated::Tavrix_Tessellated(const TopoDS_Shape& theShape, const TCollection_AsciiString& theName)
: Tavrix_Selectable(theName),
  myShape(theShape)
{
}

void Tavrix_Tessellated::Compute(const quorvane::handle<PrsMgr_PresentationManager>&,
                                 const quorvane::handle<Prs3d_Presentation>& thePrs, const Standard_Integer theMode)
{
  if (theMode != 0 || myShape.IsNull())
    return;
  StdPrs_WFShape::Add(thePrs, myShape, myDrawer, Standard_False);
}

void Tavrix_Tessellated::ComputeSelection(const quorvane::handle<SelectMgr_Selection>& theSelection,
                                          const Standard_Integer theMode)
{
  if (theMode != 0)
    return;
  theSelection->Clear();
  globalOwner();
  if (myShape.IsNull())
    return;
  try
  {
    Bnd_Box aBox;
    BRepBndLib::Add(myShape, aBox);
    const double aDeflection = Prs3d::GetDeflection(aBox, myDrawer);
    StdSelect_BRepSelectionTool::ComputeSensitive(myShape, myGlobalOwner, theSelection, aDeflection,
                                                  myDrawer->DeviationAngle(), 9, 500.0, Standard_True);
    theSelection->SetSensitivity(10);
  }
  catch (const Standard_Failure&)
  {
    // The exact selection failed: the object is picked by its box.
    theSelection->Clear();
    Bnd_Box aBox;
    BRepBndLib::AddClose(myShape, aBox);
    if (!aBox.IsVoid())
      theSelection->Add(new Select3D_SensitiveBox(myGlobalOwner, aBox));
  }
}
