#include "NavigationLinePrs.h"

#include <VelkAnimationCamera.h>

#include <Graphic3d_ArrayOfPoints.hxx>
#include <Graphic3d_ArrayOfPolylines.hxx>
#include <Graphic3d_ArrayOfTriangleStrips.hxx>
#include <Graphic3d_Group.hxx>
#include <NCollection_Vector.hxx>
#include <Prs3d_LineAspect.hxx>
#include <Prs3d_PointAspect.hxx>
#include <Prs3d_Presentation.hxx>
#include <Prs3d_ShadingAspect.hxx>
#include <Prs3d_ToolDisk.hxx>
#include <gp_Ax3.hxx>

#include <limits>

namespace
{
  //! Half the width of the ribbon, and the radius of the disks.
  const double THE_HALF_WIDTH = 0.025;

  //! Steps whose direction lies within 10 degrees of the horizontal plane make ribbon.
  const double THE_MIN_ANGLE = 1.3962634015954636; //  80 degrees from +Z
  const double THE_MAX_ANGLE = 1.7453292519943295; // 100 degrees from +Z

  //! The eye lowered to the floor by the height of the eye above it (when positive).
  gp_Pnt floorPoint(const quorvane::handle<Graphic3d_Camera>& theCamera, double theEyeHeight)
  {
    gp_Pnt aPnt = theCamera->Eye();
    if (theEyeHeight > 0.0)
      aPnt.SetZ(aPnt.Z() - theEyeHeight);
    return aPnt;
  }
} // namespace

NavigationLinePrs::NavigationLinePrs()
: ToShowPoints(false),
  ToShowPolyline(false),
  ToShowRibbon(true)
{
  myDrawer->SetPointAspect(new Prs3d_PointAspect(Aspect_TOM_POINT, Quantity_NOC_BLUE1, 4.0));
  myDrawer->SetLineAspect(new Prs3d_LineAspect(Quantity_NOC_RED, Aspect_TOL_SOLID, 2.0));

  Graphic3d_MaterialAspect aMaterial(Graphic3d_NameOfMaterial_Plastified);
  aMaterial.SetAmbientColor(Quantity_Color(0.9, 0.9, 0.9, Quantity_TOC_RGB));
  aMaterial.SetDiffuseColor(Quantity_Color(0.9, 0.9, 0.9, Quantity_TOC_RGB));
  aMaterial.SetSpecularColor(Quantity_Color(0.1, 0.1, 0.1, Quantity_TOC_RGB));
  aMaterial.SetEmissiveColor(Quantity_Color(Quantity_NOC_BLACK));
  aMaterial.SetColor(Quantity_Color(Quantity_NOC_WHITE));
  quorvane::handle<Prs3d_ShadingAspect> aShading = new Prs3d_ShadingAspect();
  aShading->Aspect()->SetFrontMaterial(aMaterial);
  aShading->Aspect()->SetInteriorColor(Quantity_Color(Quantity_NOC_WHITE));
  myDrawer->SetShadingAspect(aShading);
}

NavigationLinePrs::~NavigationLinePrs() {}

void NavigationLinePrs::Compute(const quorvane::handle<PrsMgr_PresentationManager>& thePrsMgr,
                                const quorvane::handle<Prs3d_Presentation>& thePrs,
                                Standard_Integer theMode)
{
  (void)thePrsMgr;
  if (theMode != 0 || Animation.IsNull())
    return;

  NCollection_Sequence<quorvane::handle<VelkAnimationCamera>> aKeys;
  for (NCollection_Sequence<quorvane::handle<AIS_Animation>>::Iterator anIter(Animation->Children()); anIter.More();
       anIter.Next())
  {
    const quorvane::handle<VelkAnimationCamera> aKey = quorvane::handle<VelkAnimationCamera>::DownCast(anIter.Value());
    if (!aKey.IsNull() && !aKey->CameraStart().IsNull() && !aKey->CameraEnd().IsNull())
      aKeys.Append(aKey);
  }
  if (aKeys.IsEmpty())
    return;

  const int aNbKeys = aKeys.Length();
  quorvane::handle<Graphic3d_ArrayOfPoints> aPoints;
  quorvane::handle<Graphic3d_ArrayOfPolylines> aPolyline;
  quorvane::handle<Graphic3d_ArrayOfTriangleStrips> aRibbon;
  if (ToShowPoints)
    aPoints = new Graphic3d_ArrayOfPoints(aNbKeys + 1);
  if (ToShowPolyline)
    aPolyline = new Graphic3d_ArrayOfPolylines(aNbKeys + 1);
  if (ToShowRibbon)
    aRibbon = new Graphic3d_ArrayOfTriangleStrips(4 * aNbKeys, 2 * aNbKeys, Standard_True);

  NCollection_Vector<PntWithNorm> aDisks(256);
  int aNbOpen = 0; // vertices of the strip bound not closed yet
  const gp_Dir aZ(0.0, 0.0, 1.0);
  for (NCollection_Sequence<quorvane::handle<VelkAnimationCamera>>::Iterator anIter(aKeys); anIter.More(); anIter.Next())
  {
    const quorvane::handle<VelkAnimationCamera>& aKey = anIter.Value();
    const gp_Pnt aP1 = floorPoint(aKey->CameraStart(), aKey->StartEyeHeight());
    const gp_Pnt aP2 = floorPoint(aKey->CameraEnd(), aKey->EndEyeHeight());
    // keys follow each other: the line runs through the first start and every end
    if (!aPoints.IsNull())
    {
      if (aPoints->VertexNumber() == 0)
        aPoints->AddVertex(aP1);
      aPoints->AddVertex(aP2);
    }
    if (!aPolyline.IsNull())
    {
      if (aPolyline->VertexNumber() == 0)
        aPolyline->AddVertex(aP1);
      aPolyline->AddVertex(aP2);
    }
    if (aRibbon.IsNull())
      continue;

    const gp_Vec aStep(aP1, aP2);
    const bool isTurn = aStep.SquareMagnitude() <= std::numeric_limits<double>::min();
    const double anAngle = isTurn ? 0.0 : aStep.Angle(gp_Vec(aZ));
    if (isTurn || anAngle < THE_MIN_ANGLE || anAngle > THE_MAX_ANGLE)
    {
      aDisks.Append(PntWithNorm{aP1, aZ});
      if (aNbOpen > 0)
      {
        aRibbon->AddBound(aNbOpen);
        aNbOpen = 0;
      }
      continue;
    }

    const gp_Vec aSide = gp_Vec(aZ).Crossed(aStep).Normalized() * THE_HALF_WIDTH;
    aRibbon->AddVertex(aP1.Translated(-aSide), aZ);
    aRibbon->AddVertex(aP1.Translated(aSide), aZ);
    aRibbon->AddVertex(aP2.Translated(-aSide), aZ);
    aRibbon->AddVertex(aP2.Translated(aSide), aZ);
    aNbOpen += 4;
  }
  if (aNbOpen > 0)
    aRibbon->AddBound(aNbOpen);

  if (!aPoints.IsNull())
  {
    quorvane::handle<Graphic3d_Group> aGroup = thePrs->NewGroup();
    aGroup->SetGroupPrimitivesAspect(myDrawer->PointAspect()->Aspect());
    aGroup->AddPrimitiveArray(aPoints);
  }
  if (!aPolyline.IsNull())
  {
    quorvane::handle<Graphic3d_Group> aGroup = thePrs->NewGroup();
    aGroup->SetGroupPrimitivesAspect(myDrawer->LineAspect()->Aspect());
    aGroup->AddPrimitiveArray(aPolyline);
  }
  if (!aRibbon.IsNull() && (aRibbon->VertexNumber() > 0 || !aDisks.IsEmpty()))
  {
    quorvane::handle<Graphic3d_Group> aGroup = thePrs->NewGroup();
    aGroup->SetGroupPrimitivesAspect(myDrawer->ShadingAspect()->Aspect());
    if (aRibbon->VertexNumber() > 0)
      aGroup->AddPrimitiveArray(aRibbon);
    for (NCollection_Vector<PntWithNorm>::Iterator aDiskIter(aDisks); aDiskIter.More(); aDiskIter.Next())
    {
      gp_Trsf aPlacement;
      aPlacement.SetTransformation(gp_Ax3(aDiskIter.Value().Pnt, -aDiskIter.Value().Norm), gp_Ax3());
      aGroup->AddPrimitiveArray(Prs3d_ToolDisk::Create(0.0, THE_HALF_WIDTH, 20, 1, aPlacement));
    }
  }
}
