#include <StdSelect_Shape.hxx>

#include <Prs3d_Drawer.hxx>
#include <StdPrs_ShadedShape.hxx>
#include <StdPrs_WFShape.hxx>
#include <TopExp_Explorer.hxx>

StdSelect_Shape::StdSelect_Shape(const TopoDS_Shape& theShape, const quorvane::handle<Prs3d_Drawer>& theDrawer)
: mysh(theShape)
{
  if (!theDrawer.IsNull())
    myDrawer->SetLink(theDrawer);
}

void StdSelect_Shape::Compute(const quorvane::handle<PrsMgr_PresentationManager>&,
                              const quorvane::handle<Prs3d_Presentation>& thePrs, const Standard_Integer theMode)
{
  if (mysh.IsNull())
    return;
  const bool hasFaces = TopExp_Explorer(mysh, TopAbs_FACE).More();
  if (theMode == 1 && hasFaces)
    StdPrs_ShadedShape::Add(thePrs, mysh, myDrawer);
  else
    StdPrs_WFShape::Add(thePrs, mysh, myDrawer);
}
