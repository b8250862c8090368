#include <StdPrs_BndBox.hxx>

namespace
{
  //! Corner pairs of the 12 edges; corner k has x from bit 0, y from bit 1, z from bit 2.
  const Standard_Integer THE_EDGES[12][2] = {
    { 0, 1 }, { 2, 3 }, { 4, 5 }, { 6, 7 },
    { 0, 2 }, { 1, 3 }, { 4, 6 }, { 5, 7 },
    { 0, 4 }, { 1, 5 }, { 2, 6 }, { 3, 7 } };

  void addSegments(const quorvane::handle<Prs3d_Presentation>& thePresentation,
                   const quorvane::handle<Graphic3d_ArrayOfSegments>& theSegments,
                   const quorvane::handle<Prs3d_Drawer>& theDrawer)
  {
    if (theSegments.IsNull())
      return;
    const quorvane::handle<Graphic3d_Group> aGroup = thePresentation->NewGroup();
    aGroup->SetGroupPrimitivesAspect(theDrawer->LineAspect()->Aspect());
    aGroup->AddPrimitiveArray(theSegments);
  }
}

void StdPrs_BndBox::FillSegments(const quorvane::handle<Graphic3d_ArrayOfSegments>& theSegments, const gp_Pnt* theCorners)
{
  for (const auto& anEdge : THE_EDGES)
  {
    theSegments->AddVertex(theCorners[anEdge[0]]);
    theSegments->AddVertex(theCorners[anEdge[1]]);
  }
}

quorvane::handle<Graphic3d_ArrayOfSegments> StdPrs_BndBox::FillSegments(const Bnd_Box& theBox)
{
  if (theBox.IsVoid())
    return quorvane::handle<Graphic3d_ArrayOfSegments>();
  Standard_Real aXmin, aYmin, aZmin, aXmax, aYmax, aZmax;
  theBox.Get(aXmin, aYmin, aZmin, aXmax, aYmax, aZmax);
  gp_Pnt aCorners[8];
  for (Standard_Integer aCorner = 0; aCorner < 8; ++aCorner)
  {
    aCorners[aCorner].SetCoord((aCorner & 1) ? aXmax : aXmin, (aCorner & 2) ? aYmax : aYmin, (aCorner & 4) ? aZmax : aZmin);
  }
  quorvane::handle<Graphic3d_ArrayOfSegments> aSegments = new Graphic3d_ArrayOfSegments(24);
  FillSegments(aSegments, aCorners);
  return aSegments;
}

quorvane::handle<Graphic3d_ArrayOfSegments> StdPrs_BndBox::FillSegments(const Bnd_OBB& theBox)
{
  if (theBox.IsVoid())
    return quorvane::handle<Graphic3d_ArrayOfSegments>();
  gp_Pnt aCorners[8];
  theBox.GetVertex(aCorners);
  quorvane::handle<Graphic3d_ArrayOfSegments> aSegments = new Graphic3d_ArrayOfSegments(24);
  FillSegments(aSegments, aCorners);
  return aSegments;
}

void StdPrs_BndBox::Add(const quorvane::handle<Prs3d_Presentation>& thePresentation,
                        const Bnd_Box& theBndBox,
                        const quorvane::handle<Prs3d_Drawer>& theDrawer)
{
  addSegments(thePresentation, FillSegments(theBndBox), theDrawer);
}

void StdPrs_BndBox::Add(const quorvane::handle<Prs3d_Presentation>& thePresentation,
                        const Bnd_OBB& theBndBox,
                        const quorvane::handle<Prs3d_Drawer>& theDrawer)
{
  addSegments(thePresentation, FillSegments(theBndBox), theDrawer);
}
