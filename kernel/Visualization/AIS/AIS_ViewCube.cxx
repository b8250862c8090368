#include <AIS_ViewCube.hxx>

#include <AIS_InteractiveContext.hxx>
#include <AIS_PartTools.pxx>
#include <Graphic3d_ArrayOfPolylines.hxx>
#include <Graphic3d_ArrayOfSegments.hxx>
#include <Graphic3d_AspectLine3d.hxx>
#include <Graphic3d_CView.hxx>
#include <Graphic3d_TransformPers.hxx>
#include <Prs3d_DatumAspect.hxx>
#include <Prs3d_LineAspect.hxx>
#include <Prs3d_Text.hxx>
#include <Prs3d_TextAspect.hxx>
#include <SelectMgr_Selection.hxx>
#include <Select3D_SensitiveTriangulation.hxx>
#include <V3d.hxx>

#include <algorithm>
#include <vector>

namespace
{
  //! Signs (-1, 0, 1) of the side directions an orientation combines.
  void orientationSigns(const V3d_TypeOfOrientation theOrient, Standard_Integer theSigns[3])
  {
    const gp_Dir aDir = V3d::GetProjAxis(theOrient);
    for (Standard_Integer anAxis = 0; anAxis < 3; ++anAxis)
    {
      const Standard_Real aCoord = aDir.Coord(anAxis + 1);
      theSigns[anAxis] = aCoord > 0.1 ? 1 : (aCoord < -0.1 ? -1 : 0);
    }
  }

  Standard_Integer nbSigns(const V3d_TypeOfOrientation theOrient)
  {
    Standard_Integer aSigns[3];
    orientationSigns(theOrient, aSigns);
    return Abs(aSigns[0]) + Abs(aSigns[1]) + Abs(aSigns[2]);
  }

  //! A point from coordinates given per axis.
  gp_Pnt point(const Standard_Real theCoords[3])
  {
    return gp_Pnt(theCoords[0], theCoords[1], theCoords[2]);
  }

  //! The outline of one part, a convex polygon facing outwards: sides are
  //! squares of the box size, chamfers of theOuter - theHalf join them along
  //! edges and at corners into a closed solid.
  std::vector<gp_Pnt> partPolygon(const V3d_TypeOfOrientation theOrient,
                                  const Standard_Real theHalf,
                                  const Standard_Real theOuter)
  {
    Standard_Integer aSigns[3];
    orientationSigns(theOrient, aSigns);
    Standard_Integer aFixed[3] = {-1, -1, -1};
    Standard_Integer aNbFixed = 0;
    for (Standard_Integer anAxis = 0; anAxis < 3; ++anAxis)
    {
      if (aSigns[anAxis] != 0)
        aFixed[aNbFixed++] = anAxis;
    }

    std::vector<gp_Pnt> aPolygon;
    if (aNbFixed == 1)
    {
      const Standard_Integer aK = aFixed[0], aU = (aK + 1) % 3, aV = (aK + 2) % 3;
      const Standard_Real aSteps[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
      for (const auto& aStep : aSteps)
      {
        Standard_Real aCoords[3];
        aCoords[aK] = aSigns[aK] * theOuter;
        aCoords[aU] = aStep[0] * theHalf;
        aCoords[aV] = aStep[1] * theHalf;
        aPolygon.push_back(point(aCoords));
      }
    }
    else if (aNbFixed == 2)
    {
      const Standard_Integer aI = aFixed[0], aJ = aFixed[1], aM = 3 - aI - aJ;
      const Standard_Real aCorners[4][3] = {{theOuter, theHalf, -theHalf}, {theOuter, theHalf, theHalf},
                                            {theHalf, theOuter, theHalf}, {theHalf, theOuter, -theHalf}};
      for (const auto& aCorner : aCorners)
      {
        Standard_Real aCoords[3];
        aCoords[aI] = aSigns[aI] * aCorner[0];
        aCoords[aJ] = aSigns[aJ] * aCorner[1];
        aCoords[aM] = aCorner[2];
        aPolygon.push_back(point(aCoords));
      }
    }
    else if (aNbFixed == 3)
    {
      for (Standard_Integer anOut = 0; anOut < 3; ++anOut)
      {
        Standard_Real aCoords[3];
        for (Standard_Integer anAxis = 0; anAxis < 3; ++anAxis)
          aCoords[anAxis] = aSigns[anAxis] * (anAxis == anOut ? theOuter : theHalf);
        aPolygon.push_back(point(aCoords));
      }
    }
    if (aPolygon.size() < 3)
      return aPolygon;

    // Counter-clockwise seen from outside.
    const gp_Vec aNormal = gp_Vec(aPolygon[0], aPolygon[1]).Crossed(gp_Vec(aPolygon[0], aPolygon[2]));
    if (aNormal.Dot(gp_Vec(V3d::GetProjAxis(theOrient))) < 0.0)
      std::reverse(aPolygon.begin() + 1, aPolygon.end());
    return aPolygon;
  }

  //! The aspect of a kind of part with the edge settings of the box aspect.
  quorvane::handle<Graphic3d_AspectFillArea3d> partAspect(const quorvane::handle<Graphic3d_AspectFillArea3d>& thePart,
                                                          const quorvane::handle<Graphic3d_AspectFillArea3d>& theBox)
  {
    quorvane::handle<Graphic3d_AspectFillArea3d> anAspect = new Graphic3d_AspectFillArea3d(*thePart);
    anAspect->SetDrawEdges(theBox->ToDrawEdges());
    anAspect->SetEdgeColor(theBox->EdgeColorRGBA());
    anAspect->SetEdgeLineType(theBox->EdgeLineType());
    anAspect->SetEdgeWidth(theBox->EdgeWidth());
    anAspect->SetSkipFirstEdge(theBox->ToSkipFirstEdge());
    return anAspect;
  }

  //! Right direction of the label of a side, so that it reads upright with Z up.
  gp_Dir labelRight(const Standard_Integer theSigns[3])
  {
    if (theSigns[0] != 0)
      return gp_Dir(0.0, Standard_Real(theSigns[0]), 0.0);
    if (theSigns[1] != 0)
      return gp_Dir(-Standard_Real(theSigns[1]), 0.0, 0.0);
    return gp_Dir(Standard_Real(theSigns[2]), 0.0, 0.0);
  }
}

Standard_Boolean AIS_ViewCube::IsBoxSide(const V3d_TypeOfOrientation theOrient)
{
  return theOrient >= V3d_Xpos && theOrient <= V3d_XnegYnegZneg && nbSigns(theOrient) == 1;
}

Standard_Boolean AIS_ViewCube::IsBoxEdge(const V3d_TypeOfOrientation theOrient)
{
  return theOrient >= V3d_Xpos && theOrient <= V3d_XnegYnegZneg && nbSigns(theOrient) == 2;
}

Standard_Boolean AIS_ViewCube::IsBoxCorner(const V3d_TypeOfOrientation theOrient)
{
  return theOrient >= V3d_Xpos && theOrient <= V3d_XnegYnegZneg && nbSigns(theOrient) == 3;
}

AIS_ViewCube::AIS_ViewCube()
: myBoxSideAspect(new Prs3d_ShadingAspect()),
  myBoxEdgeAspect(new Prs3d_ShadingAspect()),
  myBoxCornerAspect(new Prs3d_ShadingAspect()),
  mySize(1.0),
  myBoxFacetExtension(1.0),
  myAxesPadding(1.0),
  myToDisplayAxes(Standard_True),
  myToDisplayEdges(Standard_True),
  myToDisplayVertices(Standard_True),
  myViewAnimation(new AIS_AnimationCamera("AIS_ViewCube", quorvane::handle<V3d_View>())),
  myStartState(new Graphic3d_Camera()),
  myEndState(new Graphic3d_Camera()),
  myToAutoStartAnim(Standard_True),
  myIsFixedAnimation(Standard_True),
  myToFitSelected(Standard_True)
{
  myViewAnimation->SetOwnDuration(0.5);
  myBoxSideLabels.Bind(V3d_Xpos, "RIGHT");
  myBoxSideLabels.Bind(V3d_Ypos, "BACK");
  myBoxSideLabels.Bind(V3d_Zpos, "TOP");
  myBoxSideLabels.Bind(V3d_Xneg, "LEFT");
  myBoxSideLabels.Bind(V3d_Yneg, "FRONT");
  myBoxSideLabels.Bind(V3d_Zneg, "BOTTOM");

  myDrawer->SetupOwnShadingAspect();
  myDrawer->ShadingAspect()->SetColor(Quantity_NOC_WHITE);
  myBoxSideAspect->SetColor(Quantity_NOC_WHITE);
  myBoxEdgeAspect->SetColor(Quantity_NOC_GRAY50);
  myBoxCornerAspect->SetColor(Quantity_NOC_GRAY50);
  myDrawer->SetTextAspect(new Prs3d_TextAspect());
  myDrawer->TextAspect()->SetColor(Quantity_NOC_BLACK);
  myDrawer->SetDatumAspect(new Prs3d_DatumAspect());

  // Turns with the camera, keeps its pixel size, sits in a corner.
  SetTransformPersistence(new Graphic3d_TransformPers(Graphic3d_TMF_TriedronPers, Aspect_TOTP_LEFT_LOWER,
                                                      Graphic3d_Vec2i(100, 100)));
  SetZLayer(Graphic3d_ZLayerId_Topmost);
  SetInfiniteState(Standard_True);
  SetDisplayMode(0);
  SetSize(100.0);
}

void AIS_ViewCube::SetSize(const Standard_Real theValue, const Standard_Boolean theToAdaptAnother)
{
  const Standard_Boolean isNew = Abs(mySize - theValue) > Precision::Confusion();
  mySize = theValue;
  if (theToAdaptAnother)
  {
    myBoxFacetExtension = mySize * 0.15;
    myAxesPadding = mySize * 0.1;
    SetFontHeight(mySize * 0.16);
  }
  if (isNew || theToAdaptAnother)
    SetToUpdate();
}

void AIS_ViewCube::SetBoxFacetExtension(const Standard_Real theValue)
{
  if (Abs(myBoxFacetExtension - theValue) > Precision::Confusion())
  {
    myBoxFacetExtension = theValue;
    SetToUpdate();
  }
}

void AIS_ViewCube::SetAxesPadding(const Standard_Real theValue)
{
  if (Abs(myAxesPadding - theValue) > Precision::Confusion())
  {
    myAxesPadding = theValue;
    SetToUpdate();
  }
}

Standard_Real AIS_ViewCube::FontHeight() const
{
  return myDrawer->TextAspect()->Height();
}

void AIS_ViewCube::SetFontHeight(const Standard_Real theValue)
{
  myDrawer->TextAspect()->SetHeight(theValue);
  SetToUpdate();
}

void AIS_ViewCube::SetDrawAxes(const Standard_Boolean theValue)
{
  myToDisplayAxes = theValue;
  SetToUpdate();
}

void AIS_ViewCube::SetDrawEdges(const Standard_Boolean theValue)
{
  myToDisplayEdges = theValue;
  SetToUpdate();
}

void AIS_ViewCube::SetDrawVertices(const Standard_Boolean theValue)
{
  myToDisplayVertices = theValue;
  SetToUpdate();
}

TCollection_AsciiString AIS_ViewCube::BoxSideLabel(const V3d_TypeOfOrientation theSide) const
{
  const TCollection_AsciiString* aLabel = myBoxSideLabels.Seek(theSide);
  return aLabel != nullptr ? *aLabel : TCollection_AsciiString();
}

void AIS_ViewCube::SetBoxSideLabel(const V3d_TypeOfOrientation theSide, const TCollection_AsciiString& theLabel)
{
  if (!IsBoxSide(theSide))
    return;
  myBoxSideLabels.Bind(theSide, theLabel);
  SetToUpdate();
}

// ---------------------------------------------------------------------------
// Geometry
// ---------------------------------------------------------------------------

quorvane::handle<Poly_Triangulation> AIS_ViewCube::partTriangles(const V3d_TypeOfOrientation theOrient) const
{
  const std::vector<gp_Pnt> aPolygon = partPolygon(theOrient, 0.5 * mySize, 0.5 * mySize + myBoxFacetExtension);
  const Standard_Integer aNbNodes = Standard_Integer(aPolygon.size());
  const Standard_Integer aNbTris = Max(aNbNodes - 2, 0);
  quorvane::handle<Poly_Triangulation> aResult = new Poly_Triangulation(aNbNodes, aNbTris, Standard_False);
  for (Standard_Integer aNode = 0; aNode < aNbNodes; ++aNode)
    aResult->SetNode(aNode + 1, aPolygon[size_t(aNode)]);
  // A fan whose triangles start with their inner diagonal, so that edges
  // drawn with the first edge skipped show only the outline.
  for (Standard_Integer aTri = 1; aTri <= aNbTris; ++aTri)
  {
    const Standard_Integer aNext = aTri + 1, aLast = aTri + 2;
    aResult->SetTriangle(aTri, aTri == 1 ? Poly_Triangle(aLast, 1, aNext) : Poly_Triangle(1, aNext, aLast));
  }
  return aResult;
}

void AIS_ViewCube::Compute(const quorvane::handle<PrsMgr_PresentationManager>& thePrsMgr,
                           const quorvane::handle<Prs3d_Presentation>& thePrs,
                           const Standard_Integer theMode)
{
  (void)thePrsMgr;
  if (theMode != 0)
    return;

  // Sides, then edges and corners, each part with the aspect of its kind;
  // the box aspect (the drawer's) says how the outlines of the parts show.
  const quorvane::handle<Graphic3d_AspectFillArea3d>& aBoxAspect = myDrawer->ShadingAspect()->Aspect();
  const quorvane::handle<Graphic3d_AspectFillArea3d> aPartAspects[3] = {
    partAspect(myBoxSideAspect->Aspect(), aBoxAspect),
    partAspect(myBoxEdgeAspect->Aspect(), aBoxAspect),
    partAspect(myBoxCornerAspect->Aspect(), aBoxAspect)};
  quorvane::handle<Graphic3d_Group> aSideGroup = thePrs->NewGroup();
  aSideGroup->SetClosed(myToDisplayEdges && myToDisplayVertices);
  aSideGroup->SetGroupPrimitivesAspect(aPartAspects[0]);
  const Standard_Boolean toDrawOutlines = myDrawer->FaceBoundaryDraw();
  Standard_Integer aNbOutlineNodes = 0, aNbOutlines = 0;
  for (Standard_Integer anOrient = V3d_Xpos; anOrient <= V3d_XnegYnegZneg; ++anOrient)
  {
    const V3d_TypeOfOrientation anO = V3d_TypeOfOrientation(anOrient);
    if (IsBoxSide(anO))
      aSideGroup->SetPrimitivesAspect(aPartAspects[0]);
    else if (IsBoxEdge(anO) && myToDisplayEdges)
      aSideGroup->SetPrimitivesAspect(aPartAspects[1]);
    else if (IsBoxCorner(anO) && myToDisplayVertices)
      aSideGroup->SetPrimitivesAspect(aPartAspects[2]);
    else
      continue;
    const quorvane::handle<Poly_Triangulation> aTris = partTriangles(anO);
    aSideGroup->AddPrimitiveArray(AIS_PartTools::ToArray(aTris));
    aNbOutlineNodes += aTris->NbNodes() + 1;
    ++aNbOutlines;
  }

  if (toDrawOutlines && aNbOutlines > 0)
  {
    // Outlines just outside the parts so that the faces do not hide them.
    const Standard_Real aLift = 0.005 * mySize;
    quorvane::handle<Graphic3d_ArrayOfPolylines> anOutlines = new Graphic3d_ArrayOfPolylines(aNbOutlineNodes, aNbOutlines);
    for (Standard_Integer anOrient = V3d_Xpos; anOrient <= V3d_XnegYnegZneg; ++anOrient)
    {
      const V3d_TypeOfOrientation anO = V3d_TypeOfOrientation(anOrient);
      if ((IsBoxEdge(anO) && !myToDisplayEdges) || (IsBoxCorner(anO) && !myToDisplayVertices))
        continue;
      const gp_XYZ aShift = V3d::GetProjAxis(anO).XYZ() * aLift;
      const std::vector<gp_Pnt> aPolygon = partPolygon(anO, 0.5 * mySize, 0.5 * mySize + myBoxFacetExtension);
      anOutlines->AddBound(Standard_Integer(aPolygon.size()) + 1);
      for (const gp_Pnt& aPnt : aPolygon)
        anOutlines->AddVertex(gp_Pnt(aPnt.XYZ() + aShift));
      anOutlines->AddVertex(gp_Pnt(aPolygon.front().XYZ() + aShift));
    }
    quorvane::handle<Graphic3d_Group> anOutlineGroup = thePrs->NewGroup();
    anOutlineGroup->SetGroupPrimitivesAspect(myDrawer->FaceBoundaryAspect()->Aspect());
    anOutlineGroup->AddPrimitiveArray(anOutlines);
  }

  // Labels lie on the sides, just outside so that they are not hidden.
  quorvane::handle<Graphic3d_Group> aTextGroup = thePrs->NewGroup();
  aTextGroup->SetGroupPrimitivesAspect(myDrawer->TextAspect()->Aspect());
  const Standard_Real anOuter = 0.5 * mySize + myBoxFacetExtension;
  for (NCollection_DataMap<Standard_Integer, TCollection_AsciiString>::Iterator anIter(myBoxSideLabels); anIter.More(); anIter.Next())
  {
    if (anIter.Value().IsEmpty())
      continue;
    Standard_Integer aSigns[3];
    orientationSigns(V3d_TypeOfOrientation(anIter.Key()), aSigns);
    const gp_Dir aNormal = V3d::GetProjAxis(V3d_TypeOfOrientation(anIter.Key()));
    const gp_Pnt aCenter(aNormal.XYZ() * (anOuter + 0.01 * mySize));
    quorvane::handle<Prs3d_TextAspect> anAspect = new Prs3d_TextAspect(myDrawer->TextAspect()->Aspect());
    anAspect->SetHeight(FontHeight());
    anAspect->SetHorizontalJustification(Graphic3d_HTA_CENTER);
    anAspect->SetVerticalJustification(Graphic3d_VTA_CENTER);
    Prs3d_Text::Draw(aTextGroup, anAspect, anIter.Value(), gp_Ax2(aCenter, aNormal, labelRight(aSigns)));
  }

  if (!myToDisplayAxes)
    return;

  // Axes from the lower corner, along the box, past its far side.
  const Standard_Real aStart = -anOuter - myAxesPadding;
  const Standard_Real aLength = 2.0 * (anOuter + myAxesPadding);
  const quorvane::handle<Prs3d_DatumAspect>& aDatum = myDrawer->DatumAspect();
  static const char* THE_NAMES[3] = {"X", "Y", "Z"};
  for (Standard_Integer anAxis = 0; anAxis < 3; ++anAxis)
  {
    Standard_Real aFrom[3] = {aStart, aStart, aStart};
    Standard_Real aTo[3] = {aStart, aStart, aStart};
    aTo[anAxis] += aLength;
    quorvane::handle<Graphic3d_ArrayOfSegments> aLine = new Graphic3d_ArrayOfSegments(2);
    aLine->AddVertex(point(aFrom));
    aLine->AddVertex(point(aTo));
    const Prs3d_DatumParts aPart = Prs3d_DatumParts(Prs3d_DatumParts_XAxis + anAxis);
    Quantity_Color aColor = anAxis == 0 ? Quantity_Color(Quantity_NOC_RED)
                          : (anAxis == 1 ? Quantity_Color(Quantity_NOC_GREEN) : Quantity_Color(Quantity_NOC_BLUE1));
    if (!aDatum.IsNull() && !aDatum->ShadingAspect(aPart).IsNull())
      aColor = aDatum->ShadingAspect(aPart)->Color();
    quorvane::handle<Graphic3d_Group> anAxisGroup = thePrs->NewGroup();
    anAxisGroup->SetGroupPrimitivesAspect(new Graphic3d_AspectLine3d(aColor, Aspect_TOL_SOLID, 2.0));
    anAxisGroup->AddPrimitiveArray(aLine);
    quorvane::handle<Prs3d_TextAspect> aTextAspect = aDatum.IsNull() || aDatum->TextAspect(aPart).IsNull()
                                                   ? myDrawer->TextAspect()
                                                   : aDatum->TextAspect(aPart);
    anAxisGroup->SetPrimitivesAspect(aTextAspect->Aspect());
    Prs3d_Text::Draw(anAxisGroup, aTextAspect, THE_NAMES[anAxis], point(aTo));
  }
}

void AIS_ViewCube::ComputeSelection(const quorvane::handle<SelectMgr_Selection>& theSelection,
                                    const Standard_Integer theMode)
{
  if (theMode != 0)
    return;
  for (Standard_Integer anOrient = V3d_Xpos; anOrient <= V3d_XnegYnegZneg; ++anOrient)
  {
    const V3d_TypeOfOrientation anO = V3d_TypeOfOrientation(anOrient);
    if ((IsBoxEdge(anO) && !myToDisplayEdges) || (IsBoxCorner(anO) && !myToDisplayVertices))
      continue;
    quorvane::handle<AIS_ViewCubeOwner> anOwner = new AIS_ViewCubeOwner(this, anO);
    theSelection->Add(new Select3D_SensitiveTriangulation(anOwner, partTriangles(anO), TopLoc_Location()));
  }
}

// ---------------------------------------------------------------------------
// Highlighting
// ---------------------------------------------------------------------------

void AIS_ViewCube::HilightOwnerWithColor(const quorvane::handle<PrsMgr_PresentationManager>& thePrsMgr,
                                         const quorvane::handle<Prs3d_Drawer>& theStyle,
                                         const quorvane::handle<SelectMgr_EntityOwner>& theOwner)
{
  const quorvane::handle<AIS_ViewCubeOwner> anOwner = quorvane::handle<AIS_ViewCubeOwner>::DownCast(theOwner);
  if (anOwner.IsNull() || thePrsMgr.IsNull())
    return;
  quorvane::handle<Graphic3d_AspectFillArea3d> anAspect = new Graphic3d_AspectFillArea3d(*myBoxSideAspect->Aspect());
  if (!theStyle.IsNull())
    anAspect->SetInteriorColor(theStyle->Color());
  const Graphic3d_ZLayerId aLayer = !theStyle.IsNull() && theStyle->ZLayer() != Graphic3d_ZLayerId_UNKNOWN
                                  ? theStyle->ZLayer()
                                  : ZLayer();
  AIS_PartTools::ShowHighlight(
    thePrsMgr, AIS_PartTools::PartStructure(thePrsMgr, *this, partTriangles(anOwner->MainOrientation()), anAspect, aLayer));
}

void AIS_ViewCube::HilightSelected(const quorvane::handle<PrsMgr_PresentationManager>& thePrsMgr,
                                   const SelectMgr_SequenceOfOwner& theOwners)
{
  // A click turns the camera; the cube keeps no selected look.
  (void)thePrsMgr;
  (void)theOwners;
}

// ---------------------------------------------------------------------------
// Animation
// ---------------------------------------------------------------------------

void AIS_ViewCube::viewFitAll(const quorvane::handle<V3d_View>& theView, const quorvane::handle<Graphic3d_Camera>& theCamera)
{
  Bnd_Box aBox;
  if (myToFitSelected && HasInteractiveContext())
    aBox = InteractiveContext()->BoundingBoxOfSelection(theView);
  if (aBox.IsVoid())
    aBox = theView->View()->MinMaxValues();
  if (!aBox.IsVoid())
    theView->FitMinMax(theCamera, aBox, 0.01, 0.0, Standard_True);
}

void AIS_ViewCube::StartAnimation(const quorvane::handle<AIS_ViewCubeOwner>& theOwner)
{
  if (theOwner.IsNull() || !HasInteractiveContext())
    return;
  const quorvane::handle<V3d_View> aView = InteractiveContext()->LastActiveView();
  if (aView.IsNull())
    return;

  myStartState->Copy(aView->Camera());
  myEndState->Copy(aView->Camera());

  const gp_Dir aProj = V3d::GetProjAxis(theOwner->MainOrientation());
  const gp_Dir aDir = aProj.Reversed();
  // Z up, except looking along Z where +Y is up.
  const gp_Dir anUp = Abs(aDir.Z()) > 0.999 ? gp_Dir(0.0, 1.0, 0.0) : gp_Dir(0.0, 0.0, 1.0);
  const gp_Pnt aCenter = myEndState->Center();
  myEndState->SetEyeAndCenter(aCenter.Translated(gp_Vec(aProj) * myEndState->Distance()), aCenter);
  myEndState->SetUp(anUp);
  myEndState->OrthogonalizeUp();
  viewFitAll(aView, myEndState);

  myViewAnimation->SetView(aView);
  myViewAnimation->SetCameraStart(myStartState);
  myViewAnimation->SetCameraEnd(myEndState);
  myViewAnimation->StartTimer(0.0, 1.0, Standard_True, Standard_True);
}

Standard_Boolean AIS_ViewCube::UpdateAnimation(const Standard_Boolean theToUpdate)
{
  const quorvane::handle<V3d_View> aView = myViewAnimation->View();
  if (!HasAnimation() || aView.IsNull())
    return Standard_False;

  // Without duration the camera jumps to the end.
  const Standard_Real anElapsed = myViewAnimation->HasOwnDuration() ? myViewAnimation->UpdateTimer() : 0.0;
  if (!myViewAnimation->HasOwnDuration() || anElapsed >= myViewAnimation->OwnDuration())
  {
    aView->Camera()->Copy(myEndState);
    myViewAnimation->Stop();
    aView->Invalidate();
    if (theToUpdate)
      aView->Redraw();
    return Standard_False;
  }
  if (theToUpdate)
    aView->Redraw();
  return Standard_True;
}

void AIS_ViewCube::HandleClick(const quorvane::handle<AIS_ViewCubeOwner>& theOwner)
{
  if (!myToAutoStartAnim)
    return;
  StartAnimation(theOwner);
  if (!myIsFixedAnimation || !HasAnimation())
    return;
  // Run to the end at once: waiting out the duration here would only block the caller.
  const quorvane::handle<V3d_View> aView = myViewAnimation->View();
  aView->Camera()->Copy(myEndState);
  myViewAnimation->Stop();
  aView->Invalidate();
}

// ---------------------------------------------------------------------------
// Owner
// ---------------------------------------------------------------------------

Standard_Boolean AIS_ViewCubeOwner::HandleMouseClick(const Graphic3d_Vec2i& thePoint,
                                                     Aspect_VKeyMouse theButton,
                                                     Aspect_VKeyFlags theModifiers,
                                                     bool theIsDoubleClick)
{
  (void)thePoint;
  (void)theButton;
  (void)theModifiers;
  (void)theIsDoubleClick;
  const quorvane::handle<AIS_ViewCube> aCube = quorvane::handle<AIS_ViewCube>::DownCast(Selectable());
  if (aCube.IsNull())
    return Standard_False;
  aCube->HandleClick(this);
  return Standard_True;
}
