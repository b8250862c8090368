#include <AIS_RubberBand.hxx>

#include <Graphic3d_AspectFillArea3d.hxx>
#include <Graphic3d_Group.hxx>
#include <Graphic3d_TransformPers.hxx>
#include <Graphic3d_ZLayerId.hxx>
#include <Prs3d_LineAspect.hxx>
#include <Prs3d_ShadingAspect.hxx>

#include <vector>

namespace
{
  //! Twice the signed area of the triangle (a, b, c): positive counter-clockwise.
  double cross2d(const Graphic3d_Vec2d& theA, const Graphic3d_Vec2d& theB, const Graphic3d_Vec2d& theC)
  {
    return (theB.x() - theA.x()) * (theC.y() - theA.y()) - (theB.y() - theA.y()) * (theC.x() - theA.x());
  }

  //! Whether thePnt lies inside or on the counter-clockwise triangle (a, b, c).
  bool isInTriangle(const Graphic3d_Vec2d& thePnt, const Graphic3d_Vec2d& theA,
                    const Graphic3d_Vec2d& theB, const Graphic3d_Vec2d& theC)
  {
    return cross2d(theA, theB, thePnt) >= 0.0 && cross2d(theB, theC, thePnt) >= 0.0
        && cross2d(theC, theA, thePnt) >= 0.0;
  }

  //! Triangles (indices into thePoly) covering a simple polygon by ear
  //! clipping. A self-crossing lasso has no ear at some point: what was cut
  //! so far is kept and the rest stays unfilled, which only thins the fill.
  std::vector<int> clipEars(const std::vector<Graphic3d_Vec2d>& thePoly)
  {
    std::vector<int> aResult;
    const int aNbPnts = int(thePoly.size());
    if (aNbPnts < 3)
      return aResult;

    double anArea = 0.0;
    for (int aPntIter = 0; aPntIter < aNbPnts; ++aPntIter)
    {
      const Graphic3d_Vec2d& aP = thePoly[aPntIter];
      const Graphic3d_Vec2d& aQ = thePoly[(aPntIter + 1) % aNbPnts];
      anArea += aP.x() * aQ.y() - aQ.x() * aP.y();
    }
    std::vector<int> aRing(aNbPnts);
    for (int aPntIter = 0; aPntIter < aNbPnts; ++aPntIter)
      aRing[aPntIter] = anArea >= 0.0 ? aPntIter : aNbPnts - 1 - aPntIter;

    size_t aCorner = 0;
    size_t aNbFailed = 0;
    while (aRing.size() > 3 && aNbFailed < aRing.size())
    {
      const size_t aSize = aRing.size();
      const int aPrev = aRing[(aCorner + aSize - 1) % aSize];
      const int aCur = aRing[aCorner % aSize];
      const int aNext = aRing[(aCorner + 1) % aSize];
      const Graphic3d_Vec2d &aA = thePoly[aPrev], &aB = thePoly[aCur], &aC = thePoly[aNext];
      const double aTurn = cross2d(aA, aB, aC);
      if (aTurn == 0.0)
      {
        // A repeated or straight-through point encloses nothing: it just goes.
        aRing.erase(aRing.begin() + long(aCorner % aSize));
        aCorner = aCorner % aRing.size();
        aNbFailed = 0;
        continue;
      }
      bool isEar = aTurn > 0.0;
      for (size_t anOther = 0; isEar && anOther < aSize; ++anOther)
      {
        const int anIndex = aRing[anOther];
        if (anIndex != aPrev && anIndex != aCur && anIndex != aNext && isInTriangle(thePoly[anIndex], aA, aB, aC))
          isEar = false;
      }
      if (!isEar)
      {
        aCorner = (aCorner + 1) % aSize;
        ++aNbFailed;
        continue;
      }
      aResult.push_back(aPrev);
      aResult.push_back(aCur);
      aResult.push_back(aNext);
      aRing.erase(aRing.begin() + long(aCorner % aSize));
      aCorner = aCorner % aRing.size();
      aNbFailed = 0;
    }
    if (aRing.size() == 3 && cross2d(thePoly[aRing[0]], thePoly[aRing[1]], thePoly[aRing[2]]) > 0.0)
      aResult.insert(aResult.end(), aRing.begin(), aRing.end());
    return aResult;
  }
}

AIS_RubberBand::AIS_RubberBand()
: AIS_RubberBand(Quantity_NOC_WHITE, Aspect_TOL_SOLID, 1.0, Standard_True)
{
}

AIS_RubberBand::AIS_RubberBand(const Quantity_Color& theLineColor, Aspect_TypeOfLine theLineType,
                               Standard_Real theLineWidth, Standard_Boolean theIsPolygonClosed)
: AIS_RubberBand(theLineColor, theLineType, Quantity_NOC_WHITE, 1.0, theLineWidth, theIsPolygonClosed)
{
  SetFilling(Standard_False);
}

AIS_RubberBand::AIS_RubberBand(const Quantity_Color& theLineColor, Aspect_TypeOfLine theLineType,
                               const Quantity_Color& theFillColor, Standard_Real theTransparency,
                               Standard_Real theLineWidth, Standard_Boolean theIsPolygonClosed)
: myIsPolygonClosed(theIsPolygonClosed)
{
  myDrawer->SetLineAspect(new Prs3d_LineAspect(theLineColor, theLineType, theLineWidth));
  quorvane::handle<Prs3d_ShadingAspect> aFill = new Prs3d_ShadingAspect();
  aFill->Aspect()->SetShadingModel(Graphic3d_TOSM_UNLIT);
  aFill->Aspect()->SetInteriorStyle(Aspect_IS_SOLID);
  aFill->Aspect()->AllowBackFace();
  aFill->Aspect()->SetAlphaMode(Graphic3d_AlphaMode_BlendAuto);
  aFill->SetColor(theFillColor);
  aFill->SetTransparency(theTransparency);
  myDrawer->SetShadingAspect(aFill);

  // Points are window pixels from the top left corner, so the band hangs
  // from that corner whatever the window's height.
  SetTransformPersistence(new Graphic3d_TransformPers(Graphic3d_TMF_2d, Aspect_TOTP_LEFT_UPPER));
  SetZLayer(Graphic3d_ZLayerId_TopOSD);
  SetMutable(Standard_True);
  SetDisplayMode(0);
}

AIS_RubberBand::~AIS_RubberBand() {}

void AIS_RubberBand::SetRectangle(Standard_Integer theMinX, Standard_Integer theMinY,
                                  Standard_Integer theMaxX, Standard_Integer theMaxY)
{
  myPoints.Clear();
  myPoints.Append(Graphic3d_Vec2i(theMinX, theMinY));
  myPoints.Append(Graphic3d_Vec2i(theMinX, theMaxY));
  myPoints.Append(Graphic3d_Vec2i(theMaxX, theMaxY));
  myPoints.Append(Graphic3d_Vec2i(theMaxX, theMinY));
}

void AIS_RubberBand::AddPoint(const Graphic3d_Vec2i& thePoint)
{
  myPoints.Append(thePoint);
}

void AIS_RubberBand::RemoveLastPoint()
{
  if (!myPoints.IsEmpty())
    myPoints.Remove(myPoints.Length());
}

Quantity_Color AIS_RubberBand::LineColor() const
{
  return myDrawer->LineAspect()->Aspect()->Color();
}

void AIS_RubberBand::SetLineColor(const Quantity_Color& theColor)
{
  myDrawer->LineAspect()->SetColor(theColor);
  SynchronizeAspects();
}

Quantity_Color AIS_RubberBand::FillColor() const
{
  return myDrawer->ShadingAspect()->Color();
}

void AIS_RubberBand::SetFillColor(const Quantity_Color& theColor)
{
  myDrawer->ShadingAspect()->SetColor(theColor);
  SynchronizeAspects();
}

Standard_Real AIS_RubberBand::LineWidth() const
{
  return myDrawer->LineAspect()->Aspect()->Width();
}

void AIS_RubberBand::SetLineWidth(Standard_Real theWidth)
{
  myDrawer->LineAspect()->SetWidth(theWidth);
  SynchronizeAspects();
}

Aspect_TypeOfLine AIS_RubberBand::LineType() const
{
  return myDrawer->LineAspect()->Aspect()->Type();
}

void AIS_RubberBand::SetLineType(Aspect_TypeOfLine theType)
{
  myDrawer->LineAspect()->SetTypeOfLine(theType);
  SynchronizeAspects();
}

Standard_Real AIS_RubberBand::FillTransparency() const
{
  return myDrawer->ShadingAspect()->Transparency();
}

void AIS_RubberBand::SetFillTransparency(Standard_Real theValue)
{
  myDrawer->ShadingAspect()->SetTransparency(theValue);
  SynchronizeAspects();
}

void AIS_RubberBand::SetFilling(Standard_Boolean theIsFilling)
{
  if (IsFilling() == theIsFilling)
    return;
  myDrawer->ShadingAspect()->Aspect()->SetInteriorStyle(theIsFilling ? Aspect_IS_SOLID : Aspect_IS_EMPTY);
  // The triangles come and go with the fill.
  SetToUpdate();
}

void AIS_RubberBand::SetFilling(const Quantity_Color& theColor, Standard_Real theTransparency)
{
  SetFillColor(theColor);
  SetFillTransparency(theTransparency);
  SetFilling(Standard_True);
}

Standard_Boolean AIS_RubberBand::IsFilling() const
{
  return myDrawer->ShadingAspect()->Aspect()->InteriorStyle() != Aspect_IS_EMPTY;
}

Standard_Boolean AIS_RubberBand::fillTriangles()
{
  myTriangles.Nullify();
  myBorders.Nullify();
  const Standard_Integer aNbPnts = myPoints.Length();
  if (aNbPnts < 2)
    return Standard_False;

  // Window rows grow downwards; the persistence's rows grow upwards from the top corner.
  std::vector<Graphic3d_Vec2d> aPoly;
  aPoly.reserve(size_t(aNbPnts));
  for (NCollection_Sequence<Graphic3d_Vec2i>::Iterator aPntIter(myPoints); aPntIter.More(); aPntIter.Next())
    aPoly.push_back(Graphic3d_Vec2d(aPntIter.Value().x(), -aPntIter.Value().y()));

  const Standard_Boolean toClose = myIsPolygonClosed && aNbPnts > 2;
  myBorders = new Graphic3d_ArrayOfPolylines(aNbPnts + (toClose ? 1 : 0), 1);
  myBorders->AddBound(aNbPnts + (toClose ? 1 : 0));
  for (const Graphic3d_Vec2d& aPnt : aPoly)
    myBorders->AddVertex(gp_Pnt(aPnt.x(), aPnt.y(), 0.0));
  if (toClose)
    myBorders->AddVertex(gp_Pnt(aPoly.front().x(), aPoly.front().y(), 0.0));

  if (IsFilling() && aNbPnts > 2)
  {
    const std::vector<int> anIndices = clipEars(aPoly);
    if (!anIndices.empty())
    {
      myTriangles = new Graphic3d_ArrayOfTriangles(Standard_Integer(anIndices.size()), 0);
      for (const int anIndex : anIndices)
        myTriangles->AddVertex(gp_Pnt(aPoly[anIndex].x(), aPoly[anIndex].y(), 0.0));
    }
  }
  return Standard_True;
}

void AIS_RubberBand::Compute(const quorvane::handle<PrsMgr_PresentationManager>&,
                             const quorvane::handle<Prs3d_Presentation>& thePrs, const Standard_Integer theMode)
{
  if (theMode != 0 || !fillTriangles())
    return;

  const quorvane::handle<Graphic3d_Group> aGroup = thePrs->NewGroup();
  if (!myTriangles.IsNull())
  {
    aGroup->SetGroupPrimitivesAspect(myDrawer->ShadingAspect()->Aspect());
    aGroup->AddPrimitiveArray(myTriangles);
  }
  aGroup->SetPrimitivesAspect(myDrawer->LineAspect()->Aspect());
  aGroup->AddPrimitiveArray(myBorders);
}

void AIS_RubberBand::ComputeSelection(const quorvane::handle<SelectMgr_Selection>&, const Standard_Integer)
{
}
