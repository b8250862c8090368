#include <AIS_Manipulator.hxx>

#include <AIS_InteractiveContext.hxx>
#include <AIS_ManipulatorOwner.hxx>
#include <AIS_PartTools.pxx>
#include <Graphic3d_AspectFillArea3d.hxx>
#include <Graphic3d_Group.hxx>
#include <Graphic3d_TransformPers.hxx>
#include <Graphic3d_ZLayerId.hxx>
#include <Prs3d_ToolCylinder.hxx>
#include <Prs3d_ToolDisk.hxx>
#include <Prs3d_ToolQuadric.hxx>
#include <Prs3d_ToolSphere.hxx>
#include <SelectMgr_Selection.hxx>
#include <Select3D_SensitiveSegment.hxx>
#include <Select3D_SensitiveTriangulation.hxx>
#include <gp_Ax3.hxx>

#include <cmath>
#include <vector>

namespace
{
  //! Placement of a local quadric (axis Z at the origin) on theDir, moved by theOffset along it.
  gp_Trsf placeOnAxis(const gp_Dir& theDir, const Standard_Real theOffset)
  {
    gp_Trsf aTrsf;
    aTrsf.SetTransformation(gp_Ax3(gp_Pnt(gp_XYZ(theDir.XYZ() * theOffset)), theDir), gp_Ax3());
    return aTrsf;
  }

  //! A ring around the local Z axis: a torus of tube radius theTube around
  //! a circle of radius theRadius, so that it shows from every side.
  class RingTool : public Prs3d_ToolQuadric
  {
  public:
    RingTool(Standard_Real theRadius, Standard_Real theTube, Standard_Integer theNbSlices, Standard_Integer theNbStacks)
    : Prs3d_ToolQuadric(theNbSlices, theNbStacks), myRadius(theRadius), myTube(theTube)
    {
    }

  protected:
    gp_Pnt Vertex(Standard_Real theU, Standard_Real theV) const override
    {
      const Standard_Real aTheta = 2.0 * M_PI * theU, aPhi = 2.0 * M_PI * theV;
      const Standard_Real aReach = myRadius + myTube * std::cos(aPhi);
      return gp_Pnt(aReach * std::cos(aTheta), aReach * std::sin(aTheta), myTube * std::sin(aPhi));
    }
    gp_Dir Normal(Standard_Real theU, Standard_Real theV) const override
    {
      const Standard_Real aTheta = 2.0 * M_PI * theU, aPhi = 2.0 * M_PI * theV;
      return gp_Dir(std::cos(aPhi) * std::cos(aTheta), std::cos(aPhi) * std::sin(aTheta), std::sin(aPhi));
    }

  private:
    Standard_Real myRadius;
    Standard_Real myTube;
  };

  //! One triangulation holding all of theParts.
  quorvane::handle<Poly_Triangulation> merge(const std::vector<quorvane::handle<Poly_Triangulation>>& theParts)
  {
    Standard_Integer aNbNodes = 0, aNbTris = 0;
    for (const quorvane::handle<Poly_Triangulation>& aPart : theParts)
    {
      aNbNodes += aPart->NbNodes();
      aNbTris += aPart->NbTriangles();
    }
    quorvane::handle<Poly_Triangulation> aResult = new Poly_Triangulation(aNbNodes, aNbTris, Standard_False);
    Standard_Integer aNodeBase = 0, aTriIndex = 0;
    for (const quorvane::handle<Poly_Triangulation>& aPart : theParts)
    {
      for (Standard_Integer aNode = 1; aNode <= aPart->NbNodes(); ++aNode)
        aResult->SetNode(aNodeBase + aNode, aPart->Node(aNode));
      for (Standard_Integer aTri = 1; aTri <= aPart->NbTriangles(); ++aTri)
      {
        Standard_Integer aN1 = 0, aN2 = 0, aN3 = 0;
        aPart->Triangle(aTri).Get(aN1, aN2, aN3);
        aResult->SetTriangle(++aTriIndex, Poly_Triangle(aNodeBase + aN1, aNodeBase + aN2, aNodeBase + aN3));
      }
      aNodeBase += aPart->NbNodes();
    }
    return aResult;
  }

  //! An axis-aligned cube of side theSize around theCenter.
  quorvane::handle<Poly_Triangulation> makeCube(const gp_Pnt& theCenter, const Standard_Real theSize)
  {
    quorvane::handle<Poly_Triangulation> aCube = new Poly_Triangulation(8, 12, Standard_False);
    const Standard_Real aHalf = 0.5 * theSize;
    for (Standard_Integer aCorner = 0; aCorner < 8; ++aCorner)
    {
      aCube->SetNode(aCorner + 1, gp_Pnt(theCenter.X() + ((aCorner & 1) != 0 ? aHalf : -aHalf),
                                         theCenter.Y() + ((aCorner & 2) != 0 ? aHalf : -aHalf),
                                         theCenter.Z() + ((aCorner & 4) != 0 ? aHalf : -aHalf)));
    }
    // Outward faces: -X, +X, -Y, +Y, -Z, +Z as pairs of triangles.
    static const int THE_QUADS[6][4] = {{0, 4, 6, 2}, {1, 3, 7, 5}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 2, 3, 1}, {4, 5, 7, 6}};
    for (Standard_Integer aFace = 0; aFace < 6; ++aFace)
    {
      const int* aQuad = THE_QUADS[aFace];
      aCube->SetTriangle(2 * aFace + 1, Poly_Triangle(aQuad[0] + 1, aQuad[1] + 1, aQuad[2] + 1));
      aCube->SetTriangle(2 * aFace + 2, Poly_Triangle(aQuad[0] + 1, aQuad[2] + 1, aQuad[3] + 1));
    }
    return aCube;
  }

  //! Parameter on the line (theLinePnt, theLineDir) of its point nearest
  //! to the ray; false when they are parallel.
  Standard_Boolean nearestOnLine(const gp_Pnt& theLinePnt,
                                 const gp_Dir& theLineDir,
                                 const gp_Pnt& theRayPnt,
                                 const gp_Dir& theRayDir,
                                 Standard_Real& theParam)
  {
    const gp_Vec aW(theRayPnt, theLinePnt);
    const Standard_Real aB = gp_Vec(theLineDir).Dot(gp_Vec(theRayDir));
    const Standard_Real aDenom = 1.0 - aB * aB;
    if (aDenom < 1e-12)
      return Standard_False;
    const Standard_Real aD = gp_Vec(theLineDir).Dot(aW);
    const Standard_Real anE = gp_Vec(theRayDir).Dot(aW);
    theParam = (aB * anE - aD) / aDenom;
    return Standard_True;
  }

  //! Intersection of the ray with the plane; false when parallel.
  Standard_Boolean hitPlane(const gp_Pnt& thePlanePnt,
                            const gp_Dir& theNormal,
                            const gp_Pnt& theRayPnt,
                            const gp_Dir& theRayDir,
                            gp_Pnt& theHit)
  {
    const Standard_Real aDot = gp_Vec(theNormal).Dot(gp_Vec(theRayDir));
    if (std::abs(aDot) < 1e-12)
      return Standard_False;
    const Standard_Real aT = gp_Vec(theNormal).Dot(gp_Vec(theRayPnt, thePlanePnt)) / aDot;
    theHit = theRayPnt.Translated(gp_Vec(theRayDir) * aT);
    return Standard_True;
  }
}

Standard_Boolean AIS_Manipulator::Axis::HasPart(const AIS_ManipulatorMode theMode) const
{
  switch (theMode)
  {
    case AIS_MM_Translation: return HasTranslation;
    case AIS_MM_Rotation: return HasRotation;
    case AIS_MM_Scaling: return HasScaling;
    case AIS_MM_TranslationPlane: return HasDragging;
    default: return Standard_False;
  }
}

AIS_Manipulator::AIS_Manipulator()
: AIS_Manipulator(gp_Ax2())
{
}

AIS_Manipulator::AIS_Manipulator(const gp_Ax2& thePosition)
: myPosition(thePosition),
  myCurrentIndex(-1),
  myCurrentMode(AIS_MM_None),
  myIsActivationOnDetection(Standard_False),
  myIsZoomPersistentMode(Standard_True),
  myHasStartedTransformation(Standard_False)
{
  myAxes[0].Direction = gp_Dir(1.0, 0.0, 0.0);
  myAxes[0].Color = Quantity_Color(Quantity_NOC_RED);
  myAxes[1].Direction = gp_Dir(0.0, 1.0, 0.0);
  myAxes[1].Color = Quantity_Color(Quantity_NOC_GREEN);
  myAxes[2].Direction = gp_Dir(0.0, 0.0, 1.0);
  myAxes[2].Color = Quantity_Color(Quantity_NOC_BLUE1);

  myDrawer->SetupOwnShadingAspect();
  myHighlightAspect = new Prs3d_ShadingAspect();
  myHighlightAspect->SetColor(Quantity_NOC_AZURE);
  myDraggerHighlight = new Prs3d_ShadingAspect();
  myDraggerHighlight->SetColor(Quantity_NOC_BLACK);
  // The handle stays readable over the scene it manipulates.
  SetZLayer(Graphic3d_ZLayerId_Topmost);
  SetMutable(Standard_True);
  SetDisplayMode(0);
  updateTransformation();
}

void AIS_Manipulator::SetPart(const Standard_Integer theAxisIndex,
                              const AIS_ManipulatorMode theMode,
                              const Standard_Boolean theIsEnabled)
{
  if (theAxisIndex < 0 || theAxisIndex > 2)
    return;
  Axis& anAxis = myAxes[theAxisIndex];
  switch (theMode)
  {
    case AIS_MM_Translation: anAxis.HasTranslation = theIsEnabled; break;
    case AIS_MM_Rotation: anAxis.HasRotation = theIsEnabled; break;
    case AIS_MM_Scaling: anAxis.HasScaling = theIsEnabled; break;
    case AIS_MM_TranslationPlane: anAxis.HasDragging = theIsEnabled; break;
    default: return;
  }
  SetToUpdate();
}

void AIS_Manipulator::SetPart(const AIS_ManipulatorMode theMode, const Standard_Boolean theIsEnabled)
{
  for (Standard_Integer anIndex = 0; anIndex < 3; ++anIndex)
    SetPart(anIndex, theMode, theIsEnabled);
}

Standard_Boolean AIS_Manipulator::IsPartEnabled(const Standard_Integer theAxisIndex, const AIS_ManipulatorMode theMode) const
{
  return theAxisIndex >= 0 && theAxisIndex <= 2 && myAxes[theAxisIndex].HasPart(theMode);
}

// ---------------------------------------------------------------------------
// Attachment
// ---------------------------------------------------------------------------

quorvane::handle<AIS_ManipulatorObjectSequence> AIS_Manipulator::Objects() const
{
  return quorvane::handle<AIS_ManipulatorObjectSequence>::DownCast(GetOwner());
}

quorvane::handle<AIS_InteractiveObject> AIS_Manipulator::Object(const Standard_Integer theIndex) const
{
  const quorvane::handle<AIS_ManipulatorObjectSequence> anObjects = Objects();
  if (anObjects.IsNull() || theIndex < 1 || theIndex > anObjects->Length())
    return quorvane::handle<AIS_InteractiveObject>();
  return anObjects->Value(theIndex);
}

quorvane::handle<AIS_InteractiveObject> AIS_Manipulator::Object() const
{
  return Object(1);
}

void AIS_Manipulator::Attach(const quorvane::handle<AIS_InteractiveObject>& theObject, const OptionsForAttach& theOptions)
{
  if (theObject.IsNull() || theObject == this)
    return;
  quorvane::handle<AIS_ManipulatorObjectSequence> aSeq = new AIS_ManipulatorObjectSequence();
  aSeq->Append(theObject);
  Attach(aSeq, theOptions);
}

void AIS_Manipulator::Attach(const quorvane::handle<AIS_ManipulatorObjectSequence>& theObjects,
                             const OptionsForAttach& theOptions)
{
  if (theObjects.IsNull() || theObjects->IsEmpty())
    return;
  if (IsAttached())
    Detach();
  SetOwner(theObjects);

  const quorvane::handle<AIS_InteractiveObject> aFirst = theObjects->First();
  Bnd_Box aBox;
  aFirst->BoundingBox(aBox);
  if (theOptions.AdjustPosition)
  {
    gp_Ax2 aPosition;
    aPosition.Transform(aFirst->LocalTransformation());
    if (!aBox.IsVoid() && !aBox.IsOpen())
      aPosition.SetLocation(gp_Pnt((aBox.CornerMin().XYZ() + aBox.CornerMax().XYZ()) * 0.5));
    SetPosition(aPosition);
  }
  if (theOptions.AdjustSize && !aBox.IsVoid() && !aBox.IsOpen())
  {
    const gp_XYZ aSize = aBox.CornerMax().XYZ() - aBox.CornerMin().XYZ();
    SetZoomPersistence(Standard_False);
    SetSize(Standard_ShortReal(0.5 * Max(aSize.X(), Max(aSize.Y(), aSize.Z()))));
  }

  const quorvane::handle<AIS_InteractiveContext> aCtx = aFirst->GetContext();
  if (!aCtx.IsNull() && !aCtx->IsDisplayed(this))
    aCtx->Display(this, 0, -1, Standard_False);
  if (theOptions.EnableModes)
  {
    EnableMode(AIS_MM_Rotation);
    EnableMode(AIS_MM_Translation);
    EnableMode(AIS_MM_Scaling);
    EnableMode(AIS_MM_TranslationPlane);
  }
}

void AIS_Manipulator::Detach()
{
  DeactivateCurrentMode();
  if (!IsAttached())
    return;
  myHasStartedTransformation = Standard_False;
  const quorvane::handle<AIS_InteractiveContext> aCtx = GetContext();
  if (!aCtx.IsNull())
    aCtx->Remove(this, Standard_False);
  ClearOwner();
}

void AIS_Manipulator::EnableMode(const AIS_ManipulatorMode theMode)
{
  if (!IsAttached() || theMode == AIS_MM_None)
    return;
  quorvane::handle<AIS_InteractiveContext> aCtx = GetContext();
  if (aCtx.IsNull())
    aCtx = Object()->GetContext();
  if (aCtx.IsNull())
    return;
  aCtx->Activate(this, theMode);
}

void AIS_Manipulator::SetActiveMode(const Standard_Integer theAxisIndex, const AIS_ManipulatorMode theMode)
{
  if (theMode == AIS_MM_None || theAxisIndex < 0 || theAxisIndex > 2)
  {
    DeactivateCurrentMode();
    return;
  }
  myCurrentIndex = theAxisIndex;
  myCurrentMode = theMode;
}

void AIS_Manipulator::DeactivateCurrentMode()
{
  myCurrentIndex = -1;
  myCurrentMode = AIS_MM_None;
}

// ---------------------------------------------------------------------------
// Placement
// ---------------------------------------------------------------------------

void AIS_Manipulator::SetPosition(const gp_Ax2& thePosition)
{
  myPosition = thePosition;
  updateTransformation();
}

void AIS_Manipulator::SetZoomPersistence(const Standard_Boolean theToEnable)
{
  if (myIsZoomPersistentMode == theToEnable)
    return;
  myIsZoomPersistentMode = theToEnable;
  updateTransformation();
}

void AIS_Manipulator::updateTransformation()
{
  gp_Trsf aTrsf;
  aTrsf.SetTransformation(gp_Ax3(myPosition), gp_Ax3());
  if (myIsZoomPersistentMode)
  {
    // The anchor carries the location; the object keeps only the rotation.
    aTrsf.SetTranslationPart(gp_Vec(0.0, 0.0, 0.0));
    SetLocalTransformation(aTrsf);
    SetTransformPersistence(new Graphic3d_TransformPers(Graphic3d_TMF_ZoomPers, myPosition.Location()));
  }
  else
  {
    SetTransformPersistence(quorvane::handle<Graphic3d_TransformPers>());
    SetLocalTransformation(aTrsf);
  }
  const quorvane::handle<AIS_InteractiveContext> aCtx = GetContext();
  if (!aCtx.IsNull() && aCtx->MainSelector()->Contains(this))
  {
    aCtx->MainSelector()->MoveSelectableObject(this);
    aCtx->SelectionManager()->Update(this, Standard_False);
  }
}

void AIS_Manipulator::SetSize(const Standard_ShortReal theSideLength)
{
  for (Standard_Integer anIndex = 0; anIndex < 3; ++anIndex)
  {
    myAxes[anIndex].Length = theSideLength;
    myAxes[anIndex].AxisRadius = Max(theSideLength * 0.03f, 0.5f * (myIsZoomPersistentMode ? 1.0f : 0.0f));
  }
  SetToUpdate();
}

void AIS_Manipulator::SetGap(const Standard_ShortReal theValue)
{
  for (Standard_Integer anIndex = 0; anIndex < 3; ++anIndex)
    myAxes[anIndex].Gap = theValue;
  SetToUpdate();
}

gp_Dir AIS_Manipulator::worldAxis(const gp_Ax2& thePosition, const Standard_Integer theIndex) const
{
  switch (theIndex)
  {
    case 0: return thePosition.XDirection();
    case 1: return thePosition.YDirection();
    default: return thePosition.Direction();
  }
}

// ---------------------------------------------------------------------------
// Dragging
// ---------------------------------------------------------------------------

Standard_Boolean AIS_Manipulator::constrainedPoint(const gp_Pnt& theRayPnt, const gp_Dir& theRayDir, gp_Pnt& thePoint) const
{
  const gp_Pnt anOrigin = myStartPosition.Location();
  const gp_Dir anAxis = worldAxis(myStartPosition, myCurrentIndex);
  switch (myCurrentMode)
  {
    case AIS_MM_Translation:
    case AIS_MM_Scaling:
    {
      Standard_Real aParam = 0.0;
      if (!nearestOnLine(anOrigin, anAxis, theRayPnt, theRayDir, aParam))
        return Standard_False;
      thePoint = anOrigin.Translated(gp_Vec(anAxis) * aParam);
      return Standard_True;
    }
    case AIS_MM_Rotation:
    case AIS_MM_TranslationPlane:
      return hitPlane(anOrigin, anAxis, theRayPnt, theRayDir, thePoint);
    default:
      return Standard_False;
  }
}

void AIS_Manipulator::StartTransform(const Standard_Integer theX,
                                     const Standard_Integer theY,
                                     const quorvane::handle<V3d_View>& theView)
{
  if (!HasActiveMode() || theView.IsNull())
    return;

  myStartPosition = myPosition;
  Standard_Real aX = 0.0, aY = 0.0, aZ = 0.0, aDx = 0.0, aDy = 0.0, aDz = 0.0;
  theView->ConvertWithProj(theX, theY, aX, aY, aZ, aDx, aDy, aDz);
  if (!constrainedPoint(gp_Pnt(aX, aY, aZ), gp_Dir(aDx, aDy, aDz), myStartPick))
    return;

  myStartTrsfs.Clear();
  const quorvane::handle<AIS_ManipulatorObjectSequence> anObjects = Objects();
  for (AIS_ManipulatorObjectSequence::Iterator anIter(*anObjects); anIter.More(); anIter.Next())
    myStartTrsfs.Append(anIter.Value()->LocalTransformation());
  myHasStartedTransformation = Standard_True;
}

Standard_Boolean AIS_Manipulator::ObjectTransformation(const Standard_Integer theX,
                                                       const Standard_Integer theY,
                                                       const quorvane::handle<V3d_View>& theView,
                                                       gp_Trsf& theTrsf)
{
  if (!myHasStartedTransformation || !HasActiveMode() || theView.IsNull())
    return Standard_False;

  Standard_Real aX = 0.0, aY = 0.0, aZ = 0.0, aDx = 0.0, aDy = 0.0, aDz = 0.0;
  theView->ConvertWithProj(theX, theY, aX, aY, aZ, aDx, aDy, aDz);
  gp_Pnt aPick;
  if (!constrainedPoint(gp_Pnt(aX, aY, aZ), gp_Dir(aDx, aDy, aDz), aPick))
    return Standard_False;

  const gp_Pnt anOrigin = myStartPosition.Location();
  const gp_Dir anAxis = worldAxis(myStartPosition, myCurrentIndex);
  switch (myCurrentMode)
  {
    case AIS_MM_Translation:
    case AIS_MM_TranslationPlane:
    {
      theTrsf.SetTranslation(gp_Vec(myStartPick, aPick));
      return Standard_True;
    }
    case AIS_MM_Rotation:
    {
      const gp_Vec aFrom(anOrigin, myStartPick);
      const gp_Vec aTo(anOrigin, aPick);
      if (aFrom.SquareMagnitude() < 1e-24 || aTo.SquareMagnitude() < 1e-24)
        return Standard_False;
      const Standard_Real anAngle = aFrom.AngleWithRef(aTo, gp_Vec(anAxis));
      theTrsf.SetRotation(gp_Ax1(anOrigin, anAxis), anAngle);
      return Standard_True;
    }
    case AIS_MM_Scaling:
    {
      const Standard_Real aStart = gp_Vec(anOrigin, myStartPick).Dot(gp_Vec(anAxis));
      const Standard_Real aNow = gp_Vec(anOrigin, aPick).Dot(gp_Vec(anAxis));
      if (std::abs(aStart) < 1e-12 || std::abs(aNow) < 1e-12)
        return Standard_False;
      theTrsf.SetScale(anOrigin, aNow / aStart);
      return Standard_True;
    }
    default:
      return Standard_False;
  }
}

gp_Trsf AIS_Manipulator::Transform(const Standard_Integer theX,
                                   const Standard_Integer theY,
                                   const quorvane::handle<V3d_View>& theView)
{
  gp_Trsf aTrsf;
  if (ObjectTransformation(theX, theY, theView, aTrsf))
    Transform(aTrsf);
  else
    aTrsf = gp_Trsf();
  return aTrsf;
}

void AIS_Manipulator::Transform(const gp_Trsf& theTrsf)
{
  if (!IsAttached() || !myHasStartedTransformation)
    return;

  const quorvane::handle<AIS_ManipulatorObjectSequence> anObjects = Objects();
  NCollection_Sequence<gp_Trsf>::Iterator aStartIter(myStartTrsfs);
  for (AIS_ManipulatorObjectSequence::Iterator anIter(*anObjects); anIter.More() && aStartIter.More();
       anIter.Next(), aStartIter.Next())
  {
    const quorvane::handle<AIS_InteractiveObject>& anObj = anIter.Value();
    const gp_Trsf aNew = theTrsf * aStartIter.Value();
    const quorvane::handle<AIS_InteractiveContext> aCtx = anObj->GetContext();
    if (!aCtx.IsNull())
      aCtx->SetLocation(anObj, TopLoc_Location(aNew));
    else
      anObj->SetLocalTransformation(aNew);
  }

  const Standard_Boolean toFollow =
    ((myCurrentMode == AIS_MM_Translation) && myBehaviorOnTransform.FollowTranslation)
    || ((myCurrentMode == AIS_MM_TranslationPlane) && myBehaviorOnTransform.FollowDragging)
    || ((myCurrentMode == AIS_MM_Rotation) && myBehaviorOnTransform.FollowRotation);
  if (toFollow)
  {
    myPosition = myStartPosition.Transformed(theTrsf);
    updateTransformation();
  }
}

void AIS_Manipulator::StopTransform(const Standard_Boolean theToApply)
{
  if (!IsAttached() || !myHasStartedTransformation)
    return;
  if (!theToApply)
  {
    // Back to the start: the objects' own transformations and the handle's position.
    Transform(gp_Trsf());
    myPosition = myStartPosition;
    updateTransformation();
  }
  myHasStartedTransformation = Standard_False;
}

gp_Trsf AIS_Manipulator::StartTransformation(const Standard_Integer theIndex) const
{
  if (theIndex < 1 || theIndex > myStartTrsfs.Length())
    return gp_Trsf();
  return myStartTrsfs.Value(theIndex);
}

// ---------------------------------------------------------------------------
// Presentation and selection
// ---------------------------------------------------------------------------

void AIS_Manipulator::computeGeometry()
{
  const Standard_Integer aNbSlices = 20;
  for (Standard_Integer anIndex = 0; anIndex < 3; ++anIndex)
  {
    Axis& anAxis = myAxes[anIndex];
    const gp_Dir& aDir = anAxis.Direction;

    // Shaft and cone of the translation arrow.
    const gp_Trsf aShaft = placeOnAxis(aDir, 0.0);
    const gp_Trsf aTip = placeOnAxis(aDir, anAxis.Length);
    anAxis.Parts[AIS_MM_Translation] =
      merge({Prs3d_ToolCylinder(anAxis.AxisRadius, anAxis.AxisRadius, anAxis.Length, aNbSlices, 1).CreatePolyTriangulation(aShaft),
             Prs3d_ToolCylinder(2.0 * anAxis.AxisRadius, 0.0, anAxis.ArrowLength(), aNbSlices, 1).CreatePolyTriangulation(aTip),
             Prs3d_ToolDisk(0.0, 2.0 * anAxis.AxisRadius, aNbSlices, 1).CreatePolyTriangulation(aTip)});

    // Ring in the plane normal to the axis.
    anAxis.Parts[AIS_MM_Rotation] =
      RingTool(anAxis.RingRadius(), anAxis.AxisRadius, 3 * aNbSlices, 8).CreatePolyTriangulation(aShaft);

    anAxis.Parts[AIS_MM_Scaling] = makeCube(anAxis.CubeCenter(), anAxis.CubeSize());

    // Square between the two other axes, for moving in the plane normal to this one.
    const gp_Dir anU = myAxes[(anIndex + 1) % 3].Direction;
    const gp_Dir aV = myAxes[(anIndex + 2) % 3].Direction;
    const Standard_Real aNear = 0.2 * anAxis.Length, aFar = 0.4 * anAxis.Length;
    quorvane::handle<Poly_Triangulation> aSquare = new Poly_Triangulation(4, 2, Standard_False);
    aSquare->SetNode(1, gp_Pnt(anU.XYZ() * aNear + aV.XYZ() * aNear));
    aSquare->SetNode(2, gp_Pnt(anU.XYZ() * aFar + aV.XYZ() * aNear));
    aSquare->SetNode(3, gp_Pnt(anU.XYZ() * aFar + aV.XYZ() * aFar));
    aSquare->SetNode(4, gp_Pnt(anU.XYZ() * aNear + aV.XYZ() * aFar));
    aSquare->SetTriangle(1, Poly_Triangle(1, 2, 3));
    aSquare->SetTriangle(2, Poly_Triangle(1, 3, 4));
    anAxis.Parts[AIS_MM_TranslationPlane] = aSquare;
  }
}

void AIS_Manipulator::Compute(const quorvane::handle<PrsMgr_PresentationManager>& thePrsMgr,
                              const quorvane::handle<Prs3d_Presentation>& thePrs,
                              const Standard_Integer theMode)
{
  (void)thePrsMgr;
  if (theMode != 0)
    return;

  computeGeometry();
  const quorvane::handle<Graphic3d_AspectFillArea3d>& aBaseAspect = myDrawer->ShadingAspect()->Aspect();

  // A small sphere marks the centre.
  quorvane::handle<Graphic3d_Group> aCenterGroup = thePrs->NewGroup();
  aCenterGroup->SetGroupPrimitivesAspect(aBaseAspect);
  aCenterGroup->AddPrimitiveArray(Prs3d_ToolSphere::Create(2.0 * myAxes[0].AxisRadius, 20, 10, gp_Trsf()));

  for (Standard_Integer anIndex = 0; anIndex < 3; ++anIndex)
  {
    const Axis& anAxis = myAxes[anIndex];
    quorvane::handle<Graphic3d_AspectFillArea3d> anAspect = new Graphic3d_AspectFillArea3d(*aBaseAspect);
    anAspect->SetInteriorColor(anAxis.Color);
    quorvane::handle<Graphic3d_Group> aGroup = thePrs->NewGroup();
    aGroup->SetGroupPrimitivesAspect(anAspect);
    for (Standard_Integer aMode = AIS_MM_Translation; aMode <= AIS_MM_TranslationPlane; ++aMode)
    {
      if (anAxis.HasPart(AIS_ManipulatorMode(aMode)))
        aGroup->AddPrimitiveArray(AIS_PartTools::ToArray(anAxis.Parts[aMode]));
    }
  }
}

void AIS_Manipulator::ComputeSelection(const quorvane::handle<SelectMgr_Selection>& theSelection,
                                       const Standard_Integer theMode)
{
  if (theMode < AIS_MM_None || theMode > AIS_MM_TranslationPlane)
    return;
  if (myAxes[0].Parts[AIS_MM_Translation].IsNull())
    computeGeometry();

  for (Standard_Integer anIndex = 0; anIndex < 3; ++anIndex)
  {
    const Axis& anAxis = myAxes[anIndex];
    for (Standard_Integer aMode = AIS_MM_Translation; aMode <= AIS_MM_TranslationPlane; ++aMode)
    {
      if ((theMode != AIS_MM_None && theMode != aMode) || !anAxis.HasPart(AIS_ManipulatorMode(aMode)))
        continue;
      quorvane::handle<AIS_ManipulatorOwner> anOwner = new AIS_ManipulatorOwner(this, anIndex, AIS_ManipulatorMode(aMode), 9);
      if (aMode == AIS_MM_Translation)
        theSelection->Add(new Select3D_SensitiveSegment(anOwner, gp_Pnt(0.0, 0.0, 0.0), anAxis.ArrowStart()));
      theSelection->Add(new Select3D_SensitiveTriangulation(anOwner, anAxis.Parts[aMode], TopLoc_Location()));
    }
  }
}

quorvane::handle<Prs3d_Presentation> AIS_Manipulator::partStructure(
  const quorvane::handle<PrsMgr_PresentationManager>& thePrsMgr,
  const Standard_Integer theIndex,
  const AIS_ManipulatorMode theMode,
  const quorvane::handle<Graphic3d_AspectFillArea3d>& theAspect) const
{
  return AIS_PartTools::PartStructure(thePrsMgr, *this, myAxes[theIndex].Parts[theMode], theAspect,
                                      Graphic3d_ZLayerId_Topmost);
}

void AIS_Manipulator::HilightOwnerWithColor(const quorvane::handle<PrsMgr_PresentationManager>& thePrsMgr,
                                            const quorvane::handle<Prs3d_Drawer>& theStyle,
                                            const quorvane::handle<SelectMgr_EntityOwner>& theOwner)
{
  const quorvane::handle<AIS_ManipulatorOwner> anOwner = quorvane::handle<AIS_ManipulatorOwner>::DownCast(theOwner);
  if (anOwner.IsNull() || thePrsMgr.IsNull())
    return;

  // Hovering a part makes it the one a drag will use, unless a drag runs.
  if (myIsActivationOnDetection && !myHasStartedTransformation)
    SetActiveMode(anOwner->Index(), anOwner->Mode());

  quorvane::handle<Graphic3d_AspectFillArea3d> anAspect =
    new Graphic3d_AspectFillArea3d(*(anOwner->Mode() == AIS_MM_TranslationPlane ? myDraggerHighlight : myHighlightAspect)->Aspect());
  if (!theStyle.IsNull())
    anAspect->SetInteriorColor(theStyle->Color());
  AIS_PartTools::ShowHighlight(thePrsMgr, partStructure(thePrsMgr, anOwner->Index(), anOwner->Mode(), anAspect));
}

void AIS_Manipulator::HilightSelected(const quorvane::handle<PrsMgr_PresentationManager>& thePrsMgr,
                                      const SelectMgr_SequenceOfOwner& theOwners)
{
  ClearSelected();
  if (theOwners.IsEmpty())
    return;
  const quorvane::handle<AIS_ManipulatorOwner> anOwner = quorvane::handle<AIS_ManipulatorOwner>::DownCast(theOwners.First());
  if (anOwner.IsNull() || thePrsMgr.IsNull())
    return;
  const quorvane::handle<Prs3d_ShadingAspect>& aStyle =
    anOwner->Mode() == AIS_MM_TranslationPlane ? myDraggerHighlight : myHighlightAspect;
  mySelHighlight = partStructure(thePrsMgr, anOwner->Index(), anOwner->Mode(), aStyle->Aspect());
  mySelHighlight->Display();
}

void AIS_Manipulator::ClearSelected()
{
  if (mySelHighlight.IsNull())
    return;
  mySelHighlight->Erase();
  mySelHighlight->Clear();
  mySelHighlight.Nullify();
}
