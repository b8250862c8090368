#include <V3d_View.hxx>

#include <Image_AlienPixMap.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <OSD_FileTransaction.hxx>
#include <Standard_OutOfRange.hxx>
#include <V3d.hxx>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <fstream>

namespace
{
  //! Truncation towards zero, clamped to the integer range.
  Standard_Integer realToInt(Standard_Real theValue)
  {
    if (!(theValue > Standard_Real(INT_MIN)))
      return INT_MIN;
    if (!(theValue < Standard_Real(INT_MAX)))
      return INT_MAX;
    return Standard_Integer(theValue);
  }

  //! Replaces an up direction along the view by one across it, then makes it orthogonal to the view.
  void keepUpAcrossView(const quorvane::handle<Graphic3d_Camera>& theCamera)
  {
    const gp_Dir aDir = theCamera->Direction();
    if (theCamera->Up().IsParallel(aDir, 1.0e-7))
      theCamera->SetUp(std::abs(aDir.Z()) < 0.9 ? gp_Dir(0.0, 0.0, 1.0) : gp_Dir(0.0, 1.0, 0.0));
    theCamera->OrthogonalizeUp();
  }

  //! Moves eye and centre by theDXv along the screen's right and theDYv along its up.
  void translateCamera(const quorvane::handle<Graphic3d_Camera>& theCamera, Standard_Real theDXv, Standard_Real theDYv)
  {
    const gp_XYZ aShift = theCamera->SideRight().XYZ() * theDXv + theCamera->OrthogonalizedUp().XYZ() * theDYv;
    theCamera->SetEyeAndCenter(gp_Pnt(theCamera->Eye().XYZ() + aShift), gp_Pnt(theCamera->Center().XYZ() + aShift));
  }
}

V3d_View::V3d_View(const quorvane::handle<V3d_Viewer>& theViewer, V3d_TypeOfView theType)
: myViewer(theViewer.get()),
  myRotateStartX(0),
  myRotateStartY(0),
  myZoomAtPointX(0),
  myZoomAtPointY(0),
  myAutoZFitScaleFactor(1.0),
  myImmediateUpdate(Standard_False),
  myAutoZFitIsOn(Standard_True)
{
  myView = theViewer->Driver()->CreateView(theViewer->StructureManager());
  myView->ChangeRenderingParams() = theViewer->DefaultRenderingParams();
  myView->SetBackground(theViewer->GetBackgroundColor());
  myView->SetGradientBackground(theViewer->GetGradientBackground());

  quorvane::handle<Graphic3d_Camera> aCamera = new Graphic3d_Camera();
  aCamera->SetFOVy(45.0);
  aCamera->SetIOD(Graphic3d_Camera::IODType_Relative, 0.05);
  aCamera->SetZFocus(Graphic3d_Camera::FocusType_Relative, 1.0);
  aCamera->SetProjectionType(theType == V3d_ORTHOGRAPHIC ? Graphic3d_Camera::Projection_Orthographic
                                                         : Graphic3d_Camera::Projection_Perspective);
  myView->SetCamera(aCamera);

  // Every active light of the viewer shines in a new view.
  for (V3d_ListOfLight::Iterator aLightIter(theViewer->ActiveLights()); aLightIter.More(); aLightIter.Next())
    myView->Lights()->Add(aLightIter.Value());

  SetAt(0.0, 0.0, 0.0);
  SetProj(theViewer->DefaultViewProj());
  SetSize(theViewer->DefaultViewSize());
  myView->Invalidate();

  theViewer->addView(this);
}

V3d_View::~V3d_View()
{
  if (!myView.IsNull() && !myView->IsRemoved())
    myView->Remove();
}

void V3d_View::SetWindow(const quorvane::handle<Aspect_Window>& theWindow, void* theContext)
{
  myView->SetWindow(theWindow, theContext);
  MustBeResized();
}

void V3d_View::Remove()
{
  if (myView->IsRemoved())
    return;
  const quorvane::handle<V3d_View> aGuard(this);
  if (myViewer != nullptr)
  {
    myViewer->removeView(this);
    myViewer->Driver()->RemoveView(myView);
  }
  myView->Remove();
  myViewer = nullptr;
}

void V3d_View::windowSize(Standard_Integer& theWidth, Standard_Integer& theHeight) const
{
  myView->WindowSize(theWidth, theHeight);
  // Without a window the conversions work on one pixel rather than dividing by zero.
  theWidth = std::max(theWidth, 1);
  theHeight = std::max(theHeight, 1);
}

void V3d_View::MustBeResized()
{
  if (myView->IsDefined())
  {
    Standard_Integer aWidth = 0, aHeight = 0;
    myView->WindowSize(aWidth, aHeight);
    if (aWidth > 0 && aHeight > 0)
      Camera()->SetAspect(Standard_Real(aWidth) / Standard_Real(aHeight));
  }
  myView->Resized();
  AutoZFit();
}

void V3d_View::Redraw() const
{
  AutoZFit();
  myView->Redraw();
}

void V3d_View::RedrawImmediate() const
{
  myView->RedrawImmediate();
}

Standard_Boolean V3d_View::SetImmediateUpdate(Standard_Boolean theImmediateUpdate)
{
  const Standard_Boolean aPrevious = myImmediateUpdate;
  myImmediateUpdate = theImmediateUpdate;
  return aPrevious;
}

void V3d_View::updateAfterCameraChange() const
{
  AutoZFit();
  myView->Invalidate();
  if (myImmediateUpdate)
    Redraw();
}

void V3d_View::SetBackgroundColor(const Quantity_Color& theColor)
{
  myView->SetBackground(Aspect_Background(theColor));
}

void V3d_View::SetBgGradientColors(const Quantity_Color& theColor1, const Quantity_Color& theColor2,
                                   Aspect_GradientFillMethod theFillStyle, Standard_Boolean theToUpdate)
{
  myView->SetGradientBackground(Aspect_GradientBackground(theColor1, theColor2, theFillStyle));
  if (theToUpdate)
    Redraw();
}

void V3d_View::SetBgGradientStyle(Aspect_GradientFillMethod theMethod, Standard_Boolean theToUpdate)
{
  Aspect_GradientBackground aBackground = myView->GradientBackground();
  aBackground.SetBgGradientFillMethod(theMethod);
  myView->SetGradientBackground(aBackground);
  if (theToUpdate)
    Redraw();
}

void V3d_View::SetCamera(const quorvane::handle<Graphic3d_Camera>& theCamera)
{
  if (theCamera.IsNull())
    return;
  myView->SetCamera(theCamera);
  MustBeResized();
}

void V3d_View::SetProj(V3d_TypeOfOrientation theOrientation, Standard_Boolean theIsYup)
{
  gp_Dir anUp = theIsYup ? gp_Dir(0.0, 1.0, 0.0) : gp_Dir(0.0, 0.0, 1.0);
  if (theIsYup)
  {
    if (theOrientation == V3d_Ypos)
      anUp = gp_Dir(0.0, 0.0, -1.0);
    else if (theOrientation == V3d_Yneg)
      anUp = gp_Dir(0.0, 0.0, 1.0);
  }
  else
  {
    if (theOrientation == V3d_Zpos)
      anUp = gp_Dir(0.0, 1.0, 0.0);
    else if (theOrientation == V3d_Zneg)
      anUp = gp_Dir(0.0, -1.0, 0.0);
  }

  const quorvane::handle<Graphic3d_Camera>& aCamera = Camera();
  const gp_Dir aBack = V3d::GetProjAxis(theOrientation);
  const gp_Pnt aCenter = aCamera->Center();
  aCamera->SetEyeAndCenter(gp_Pnt(aCenter.XYZ() + aBack.XYZ() * aCamera->Distance()), aCenter);
  aCamera->SetUp(anUp);
  aCamera->OrthogonalizeUp();
  updateAfterCameraChange();
}

void V3d_View::SetProj(Standard_Real theVx, Standard_Real theVy, Standard_Real theVz)
{
  const gp_Vec aBack(theVx, theVy, theVz);
  if (aBack.Magnitude() <= gp::Resolution())
    throw Standard_OutOfRange("V3d_View::SetProj, null projection vector");
  const quorvane::handle<Graphic3d_Camera>& aCamera = Camera();
  const gp_Pnt aCenter = aCamera->Center();
  const gp_Dir aBackDir(aBack);
  aCamera->SetEyeAndCenter(gp_Pnt(aCenter.XYZ() + aBackDir.XYZ() * aCamera->Distance()), aCenter);
  keepUpAcrossView(aCamera);
  updateAfterCameraChange();
}

void V3d_View::Proj(Standard_Real& theVx, Standard_Real& theVy, Standard_Real& theVz) const
{
  const gp_Dir aBack = Camera()->Direction().Reversed();
  theVx = aBack.X();
  theVy = aBack.Y();
  theVz = aBack.Z();
}

void V3d_View::SetAt(Standard_Real theX, Standard_Real theY, Standard_Real theZ)
{
  const quorvane::handle<Graphic3d_Camera>& aCamera = Camera();
  const gp_Pnt aCenter(theX, theY, theZ);
  if (aCamera->Eye().Distance(aCenter) <= gp::Resolution())
    return;
  aCamera->SetCenter(aCenter);
  keepUpAcrossView(aCamera);
  updateAfterCameraChange();
}

void V3d_View::At(Standard_Real& theX, Standard_Real& theY, Standard_Real& theZ) const
{
  const gp_Pnt aCenter = Camera()->Center();
  theX = aCenter.X();
  theY = aCenter.Y();
  theZ = aCenter.Z();
}

void V3d_View::SetEye(Standard_Real theX, Standard_Real theY, Standard_Real theZ)
{
  const quorvane::handle<Graphic3d_Camera>& aCamera = Camera();
  const gp_Pnt anEye(theX, theY, theZ);
  if (anEye.Distance(aCamera->Center()) <= gp::Resolution())
    return;
  aCamera->SetEye(anEye);
  keepUpAcrossView(aCamera);
  updateAfterCameraChange();
}

void V3d_View::Eye(Standard_Real& theX, Standard_Real& theY, Standard_Real& theZ) const
{
  const gp_Pnt& anEye = Camera()->Eye();
  theX = anEye.X();
  theY = anEye.Y();
  theZ = anEye.Z();
}

void V3d_View::SetUp(Standard_Real theVx, Standard_Real theVy, Standard_Real theVz)
{
  const gp_Vec anUp(theVx, theVy, theVz);
  const quorvane::handle<Graphic3d_Camera>& aCamera = Camera();
  if (anUp.Magnitude() <= gp::Resolution() || gp_Dir(anUp).IsParallel(aCamera->Direction(), 1.0e-7))
    throw Standard_OutOfRange("V3d_View::SetUp, up direction along the view direction");
  aCamera->SetUp(gp_Dir(anUp));
  aCamera->OrthogonalizeUp();
  updateAfterCameraChange();
}

void V3d_View::Up(Standard_Real& theVx, Standard_Real& theVy, Standard_Real& theVz) const
{
  const gp_Dir anUp = Camera()->OrthogonalizedUp();
  theVx = anUp.X();
  theVy = anUp.Y();
  theVz = anUp.Z();
}

namespace
{
  //! The up direction of twist 0: +Z (+Y when looking along Z) made orthogonal to the view.
  gp_Dir untwistedUp(const gp_Dir& theDir)
  {
    const gp_Dir aDefault = std::abs(theDir.Z()) < 0.9 ? gp_Dir(0.0, 0.0, 1.0) : gp_Dir(0.0, 1.0, 0.0);
    return gp_Dir(aDefault.XYZ() - theDir.XYZ() * aDefault.XYZ().Dot(theDir.XYZ()));
  }
}

void V3d_View::SetTwist(Standard_Real theAngle)
{
  const quorvane::handle<Graphic3d_Camera>& aCamera = Camera();
  const gp_Dir aDir = aCamera->Direction();
  gp_Dir anUp = untwistedUp(aDir);
  anUp.Rotate(gp_Ax1(gp::Origin(), aDir), theAngle);
  aCamera->SetUp(anUp);
  aCamera->OrthogonalizeUp();
  updateAfterCameraChange();
}

Standard_Real V3d_View::Twist() const
{
  const quorvane::handle<Graphic3d_Camera>& aCamera = Camera();
  const gp_Dir aDir = aCamera->Direction();
  Standard_Real anAngle = untwistedUp(aDir).AngleWithRef(aCamera->OrthogonalizedUp(), aDir);
  if (anAngle < 0.0)
    anAngle += 2.0 * M_PI;
  return anAngle;
}

void V3d_View::SetDepth(Standard_Real theDepth)
{
  if (theDepth == 0.0)
    throw Standard_OutOfRange("V3d_View::SetDepth, bad depth");
  const quorvane::handle<Graphic3d_Camera>& aCamera = Camera();
  if (theDepth > 0.0)
  {
    // The eye moves, the target stays.
    const gp_Pnt aCenter = aCamera->Center();
    aCamera->SetEyeAndCenter(gp_Pnt(aCenter.XYZ() - aCamera->Direction().XYZ() * theDepth), aCenter);
  }
  else
  {
    // The target moves, the eye stays.
    aCamera->SetCenter(gp_Pnt(aCamera->Eye().XYZ() + aCamera->Direction().XYZ() * std::abs(theDepth)));
  }
  updateAfterCameraChange();
}

Standard_Real V3d_View::Size() const
{
  return Camera()->ViewDimensions().Y();
}

void V3d_View::SetSize(Standard_Real theSize)
{
  if (!(theSize > 0.0))
    throw Standard_OutOfRange("V3d_View::SetSize, Window Size is NULL");
  const quorvane::handle<Graphic3d_Camera>& aCamera = Camera();
  aCamera->SetScale(aCamera->Aspect() >= 1.0 ? theSize / aCamera->Aspect() : theSize);
  updateAfterCameraChange();
}

void V3d_View::Size(Standard_Real& theWidth, Standard_Real& theHeight) const
{
  const gp_XYZ aDims = Camera()->ViewDimensions();
  theWidth = aDims.X();
  theHeight = aDims.Y();
}

Standard_Real V3d_View::Scale() const
{
  const Standard_Real aDefault = myViewer != nullptr ? myViewer->DefaultViewSize() : 1000.0;
  const quorvane::handle<Graphic3d_Camera>& aCamera = Camera();
  const Standard_Real aDefaultScale = aCamera->Aspect() >= 1.0 ? aDefault / aCamera->Aspect() : aDefault;
  return aDefaultScale / aCamera->Scale();
}

void V3d_View::SetScale(Standard_Real theCoef)
{
  if (!(theCoef > 0.0))
    throw Standard_OutOfRange("V3d_View::SetScale, bad coefficient");
  const Standard_Real aDefault = myViewer != nullptr ? myViewer->DefaultViewSize() : 1000.0;
  const quorvane::handle<Graphic3d_Camera>& aCamera = Camera();
  const Standard_Real aDefaultScale = aCamera->Aspect() >= 1.0 ? aDefault / aCamera->Aspect() : aDefault;
  aCamera->SetScale(aDefaultScale / theCoef);
  updateAfterCameraChange();
}

void V3d_View::FitAll(Standard_Real theMargin, Standard_Boolean theToUpdate)
{
  FitAll(myView->MinMaxValues(), theMargin, theToUpdate);
}

void V3d_View::FitAll(const Bnd_Box& theBox, Standard_Real theMargin, Standard_Boolean theToUpdate)
{
  if (!(theMargin >= 0.0 && theMargin < 0.5))
    throw Standard_OutOfRange("V3d_View::FitAll, invalid margin coefficient");
  if (myView->NumberOfDisplayedStructures() == 0 && theBox.IsVoid())
    return;
  if (!FitMinMax(Camera(), theBox, theMargin, 10.0 * Precision::Confusion()))
    return;
  updateAfterCameraChange();
  if (theToUpdate)
    Update();
}

void V3d_View::FitAll(Standard_Real theXmin, Standard_Real theYmin, Standard_Real theXmax, Standard_Real theYmax)
{
  const Standard_Real aWidth = std::abs(theXmax - theXmin);
  const Standard_Real aHeight = std::abs(theYmax - theYmin);
  if (aWidth <= gp::Resolution() || aHeight <= gp::Resolution())
    return;
  const quorvane::handle<Graphic3d_Camera>& aCamera = Camera();
  const gp_XYZ aDims = aCamera->ViewDimensions();
  // The rectangle is in view units from the lower left corner of the view.
  const Standard_Real aDX = (theXmin + theXmax) * 0.5 - aDims.X() * 0.5;
  const Standard_Real aDY = (theYmin + theYmax) * 0.5 - aDims.Y() * 0.5;
  translateCamera(aCamera, aDX, aDY);
  aCamera->SetScale(std::max(aHeight, aWidth / aCamera->Aspect()));
  updateAfterCameraChange();
}

Standard_Boolean V3d_View::FitMinMax(const quorvane::handle<Graphic3d_Camera>& theCamera, const Bnd_Box& theBox,
                                     Standard_Real theMargin, Standard_Real theResolution,
                                     Standard_Boolean theToEnlargeIfLine) const
{
  if (theCamera.IsNull() || theBox.IsVoid())
    return Standard_False;
  Bnd_Box aBox = theBox;
  if (aBox.IsOpen())
  {
    if (!aBox.HasFinitePart())
      return Standard_False;
    aBox = aBox.FinitePart();
  }
  Standard_Real aMin[3], aMax[3];
  aBox.Get(aMin[0], aMin[1], aMin[2], aMax[0], aMax[1], aMax[2]);
  if (theToEnlargeIfLine)
  {
    for (Standard_Integer anAxis = 0; anAxis < 3; ++anAxis)
    {
      if (aMax[anAxis] - aMin[anAxis] < theResolution)
      {
        const Standard_Real aMid = (aMax[anAxis] + aMin[anAxis]) * 0.5;
        aMin[anAxis] = aMid - theResolution * 0.5;
        aMax[anAxis] = aMid + theResolution * 0.5;
      }
    }
  }

  const Standard_Real aMargin = std::clamp(theMargin, 0.0, 0.49);
  const gp_Pnt aCenter((aMin[0] + aMax[0]) * 0.5, (aMin[1] + aMax[1]) * 0.5, (aMin[2] + aMax[2]) * 0.5);
  const gp_Dir aDir = theCamera->Direction();
  const gp_Dir anUp = theCamera->OrthogonalizedUp();
  const gp_Dir aSide = theCamera->SideRight();

  // Corners relative to the new centre in the camera's axes (z towards the eye).
  Standard_Real aMaxX = 0.0, aMaxY = 0.0, aMaxZ = 0.0;
  Standard_Real aPerspDistance = 0.0;
  const Standard_Real aTanHalf = std::tan(theCamera->FOVy() * M_PI / 360.0);
  for (Standard_Integer aCorner = 0; aCorner < 8; ++aCorner)
  {
    const gp_XYZ aPnt((aCorner & 1) != 0 ? aMax[0] : aMin[0],
                      (aCorner & 2) != 0 ? aMax[1] : aMin[1],
                      (aCorner & 4) != 0 ? aMax[2] : aMin[2]);
    const gp_XYZ aRel = aPnt - aCenter.XYZ();
    const Standard_Real aX = std::abs(aRel.Dot(aSide.XYZ()));
    const Standard_Real aY = std::abs(aRel.Dot(anUp.XYZ()));
    const Standard_Real aZ = -aRel.Dot(aDir.XYZ());
    aMaxX = std::max(aMaxX, aX);
    aMaxY = std::max(aMaxY, aY);
    aMaxZ = std::max(aMaxZ, std::abs(aZ));
    // The eye at distance d sees this corner at depth d - z: it must fit the frustum there.
    const Standard_Real aFitY = aY / (aTanHalf * (1.0 - 2.0 * aMargin));
    const Standard_Real aFitX = aX / (aTanHalf * theCamera->Aspect() * (1.0 - 2.0 * aMargin));
    aPerspDistance = std::max(aPerspDistance, aZ + std::max(aFitX, aFitY));
  }

  if (theCamera->IsOrthographic())
  {
    Standard_Real aFitSizeU = 2.0 * aMaxX / (1.0 - 2.0 * aMargin);
    Standard_Real aFitSizeV = 2.0 * aMaxY / (1.0 - 2.0 * aMargin);
    const Standard_Real aScale = std::max(aFitSizeV, aFitSizeU / theCamera->Aspect());
    if (!(aScale > 0.0))
      return Standard_False;
    // Keep the eye in front of the box so that nothing is behind the camera.
    const Standard_Real aDistance = std::max(theCamera->Distance(), 2.0 * aMaxZ + Precision::Confusion());
    theCamera->SetEyeAndCenter(gp_Pnt(aCenter.XYZ() - aDir.XYZ() * aDistance), aCenter);
    theCamera->SetScale(aScale);
  }
  else
  {
    if (!(aPerspDistance > 0.0))
      return Standard_False;
    theCamera->SetEyeAndCenter(gp_Pnt(aCenter.XYZ() - aDir.XYZ() * aPerspDistance), aCenter);
  }
  return Standard_True;
}

void V3d_View::ZFitAll(Standard_Real theScaleFactor) const
{
  const Bnd_Box aMinMax = myView->MinMaxValues(Standard_False);
  const Bnd_Box aGraphicBox = myView->MinMaxValues(Standard_True);
  Camera()->ZFitAll(theScaleFactor, aMinMax, aGraphicBox);
}

void V3d_View::AutoZFit() const
{
  if (myAutoZFitIsOn)
    ZFitAll(myAutoZFitScaleFactor);
}

void V3d_View::SetAutoZFitMode(Standard_Boolean theIsOn, Standard_Real theScaleFactor)
{
  myAutoZFitIsOn = theIsOn;
  myAutoZFitScaleFactor = theScaleFactor > 0.0 ? theScaleFactor : 1.0;
}

Standard_Real V3d_View::Convert(Standard_Integer theVp) const
{
  Standard_Integer aWidth = 0, aHeight = 0;
  windowSize(aWidth, aHeight);
  return Camera()->ViewDimensions().X() * theVp / aWidth;
}

Standard_Integer V3d_View::Convert(Standard_Real theVv) const
{
  Standard_Integer aWidth = 0, aHeight = 0;
  windowSize(aWidth, aHeight);
  return realToInt(aWidth * theVv / Camera()->ViewDimensions().X());
}

void V3d_View::Convert(Standard_Integer theXp, Standard_Integer theYp, Standard_Real& theXv, Standard_Real& theYv) const
{
  Standard_Integer aWidth = 0, aHeight = 0;
  windowSize(aWidth, aHeight);
  const gp_XYZ aDims = Camera()->ViewDimensions();
  theXv = aDims.X() * theXp / aWidth;
  theYv = aDims.Y() * (aHeight - theYp) / aHeight;
}

void V3d_View::Convert(Standard_Real theXv, Standard_Real theYv, Standard_Integer& theXp, Standard_Integer& theYp) const
{
  Standard_Integer aWidth = 0, aHeight = 0;
  windowSize(aWidth, aHeight);
  const gp_XYZ aDims = Camera()->ViewDimensions();
  theXp = realToInt(aWidth * theXv / aDims.X());
  theYp = aHeight - realToInt(aHeight * theYv / aDims.Y());
}

void V3d_View::Convert(Standard_Integer theXp, Standard_Integer theYp,
                       Standard_Real& theX, Standard_Real& theY, Standard_Real& theZ) const
{
  Standard_Integer aWidth = 0, aHeight = 0;
  windowSize(aWidth, aHeight);
  const Standard_Real aXn = 2.0 * theXp / aWidth - 1.0;
  const Standard_Real aYn = 2.0 * (aHeight - 1 - theYp) / aHeight - 1.0;
  const Standard_Real aZn = Camera()->IsZeroToOneDepth() ? 0.0 : -1.0;
  const gp_Pnt aResult = Camera()->UnProject(gp_Pnt(aXn, aYn, aZn));
  theX = aResult.X();
  theY = aResult.Y();
  theZ = aResult.Z();
}

void V3d_View::Convert(Standard_Real theX, Standard_Real theY, Standard_Real theZ,
                       Standard_Integer& theXp, Standard_Integer& theYp) const
{
  Standard_Integer aWidth = 0, aHeight = 0;
  windowSize(aWidth, aHeight);
  const gp_Pnt aPoint = Camera()->Project(gp_Pnt(theX, theY, theZ));
  theXp = realToInt((aPoint.X() + 1.0) * 0.5 * aWidth);
  theYp = realToInt(aHeight - 1 - (aPoint.Y() + 1.0) * 0.5 * aHeight);
}

void V3d_View::ConvertWithProj(Standard_Integer theXp, Standard_Integer theYp,
                               Standard_Real& theX, Standard_Real& theY, Standard_Real& theZ,
                               Standard_Real& theDx, Standard_Real& theDy, Standard_Real& theDz) const
{
  Standard_Integer aWidth = 0, aHeight = 0;
  windowSize(aWidth, aHeight);
  const Standard_Real aXn = 2.0 * theXp / aWidth - 1.0;
  const Standard_Real aYn = 2.0 * (aHeight - 1 - theYp) / aHeight - 1.0;
  const quorvane::handle<Graphic3d_Camera>& aCamera = Camera();
  const gp_Pnt aNear = aCamera->UnProject(gp_Pnt(aXn, aYn, aCamera->IsZeroToOneDepth() ? 0.0 : -1.0));
  const gp_Pnt aFar = aCamera->UnProject(gp_Pnt(aXn, aYn, 1.0));
  theX = aNear.X();
  theY = aNear.Y();
  theZ = aNear.Z();
  gp_Vec aRay(aNear, aFar);
  if (aRay.Magnitude() <= gp::Resolution())
    aRay = gp_Vec(aCamera->Direction());
  aRay.Normalize();
  theDx = aRay.X();
  theDy = aRay.Y();
  theDz = aRay.Z();
}

void V3d_View::Project(Standard_Real theX, Standard_Real theY, Standard_Real theZ,
                       Standard_Real& theXp, Standard_Real& theYp) const
{
  const gp_Pnt aView = Camera()->ConvertWorld2View(gp_Pnt(theX, theY, theZ));
  theXp = aView.X();
  theYp = aView.Y();
}

void V3d_View::startCameraOperation()
{
  myCamStartOp = new Graphic3d_Camera(Camera());
}

void V3d_View::SetZoom(Standard_Real theCoef, Standard_Boolean theToStart)
{
  if (!(theCoef > 0.0))
    throw Standard_OutOfRange("V3d_View::SetZoom, bad coefficient");
  if (theToStart || myCamStartOp.IsNull())
    startCameraOperation();
  const quorvane::handle<Graphic3d_Camera>& aCamera = Camera();
  aCamera->SetEyeAndCenter(myCamStartOp->Eye(), myCamStartOp->Center());
  aCamera->SetScale(myCamStartOp->Scale() / theCoef);
  updateAfterCameraChange();
}

void V3d_View::Zoom(Standard_Integer theXp1, Standard_Integer theYp1, Standard_Integer theXp2, Standard_Integer theYp2)
{
  const Standard_Integer aDx = theXp2 - theXp1;
  const Standard_Integer aDy = theYp2 - theYp1;
  if (aDx == 0 && aDy == 0)
    return;
  Standard_Real aCoef = std::sqrt(Standard_Real(aDx * aDx + aDy * aDy)) / 100.0 + 1.0;
  aCoef = aDx > 0 ? aCoef : 1.0 / aCoef;
  SetZoom(aCoef, Standard_True);
}

void V3d_View::StartZoomAtPoint(Standard_Integer theXp, Standard_Integer theYp)
{
  myZoomAtPointX = theXp;
  myZoomAtPointY = theYp;
}

void V3d_View::ZoomAtPoint(Standard_Integer theMouseStartX, Standard_Integer theMouseStartY,
                           Standard_Integer theMouseEndX, Standard_Integer theMouseEndY)
{
  const Standard_Integer aDx = theMouseEndX - theMouseStartX;
  const Standard_Integer aDy = theMouseEndY - theMouseStartY;
  if (aDx == 0 && aDy == 0)
    return;
  Standard_Real aCoef = std::sqrt(Standard_Real(aDx * aDx + aDy * aDy)) / 100.0 + 1.0;
  aCoef = aDx > 0 ? aCoef : 1.0 / aCoef;

  // The point under the zoom centre stays where it is on the screen.
  Standard_Integer aWidth = 0, aHeight = 0;
  windowSize(aWidth, aHeight);
  const quorvane::handle<Graphic3d_Camera>& aCamera = Camera();
  const gp_XYZ aDims = aCamera->ViewDimensions();
  const Standard_Real anOffsetX = (Standard_Real(myZoomAtPointX) / aWidth - 0.5) * aDims.X();
  const Standard_Real anOffsetY = (0.5 - Standard_Real(myZoomAtPointY) / aHeight) * aDims.Y();
  aCamera->SetScale(aCamera->Scale() / aCoef);
  translateCamera(aCamera, anOffsetX * (1.0 - 1.0 / aCoef), anOffsetY * (1.0 - 1.0 / aCoef));
  updateAfterCameraChange();
}

void V3d_View::Pan(Standard_Integer theDXp, Standard_Integer theDYp, Standard_Real theZoomFactor, Standard_Boolean theToStart)
{
  Panning(Convert(theDXp), Convert(theDYp), theZoomFactor, theToStart);
}

void V3d_View::Panning(Standard_Real theDXv, Standard_Real theDYv, Standard_Real theZoomFactor, Standard_Boolean theToStart)
{
  if (!(theZoomFactor > 0.0))
    throw Standard_OutOfRange("V3d_View::Panning, bad zoom factor");
  if (theToStart || myCamStartOp.IsNull())
    startCameraOperation();
  const quorvane::handle<Graphic3d_Camera>& aCamera = Camera();
  aCamera->SetEyeAndCenter(myCamStartOp->Eye(), myCamStartOp->Center());
  aCamera->SetUp(myCamStartOp->Up());
  aCamera->SetScale(myCamStartOp->Scale());
  // The scene follows the drag: the camera moves the other way.
  translateCamera(aCamera, -theDXv, -theDYv);
  if (theZoomFactor != 1.0)
    aCamera->SetScale(aCamera->Scale() / theZoomFactor);
  updateAfterCameraChange();
}

void V3d_View::StartRotation(Standard_Integer theX, Standard_Integer theY, Standard_Real)
{
  myRotateStartX = theX;
  myRotateStartY = theY;
  startCameraOperation();
}

void V3d_View::Rotation(Standard_Integer theX, Standard_Integer theY)
{
  if (myCamStartOp.IsNull())
    StartRotation(theX, theY);
  Standard_Integer aWidth = 0, aHeight = 0;
  windowSize(aWidth, aHeight);
  const Standard_Real anAy = -M_PI * Standard_Real(theX - myRotateStartX) / aWidth;
  const Standard_Real anAx = -M_PI * Standard_Real(theY - myRotateStartY) / aHeight;
  Rotate(anAx, anAy, 0.0, Standard_False);
}

void V3d_View::Rotate(Standard_Real theAx, Standard_Real theAy, Standard_Real theAz, Standard_Boolean theToStart)
{
  if (theToStart || myCamStartOp.IsNull())
    startCameraOperation();
  const quorvane::handle<Graphic3d_Camera>& aCamera = Camera();
  aCamera->Copy(myCamStartOp);
  const gp_Pnt aCenter = myCamStartOp->Center();
  gp_Trsf aRotX, aRotY, aRotZ;
  aRotX.SetRotation(gp_Ax1(aCenter, myCamStartOp->SideRight()), theAx);
  aRotY.SetRotation(gp_Ax1(aCenter, myCamStartOp->OrthogonalizedUp()), theAy);
  aRotZ.SetRotation(gp_Ax1(aCenter, myCamStartOp->Direction().Reversed()), theAz);
  aCamera->Transform(aRotY * aRotX * aRotZ);
  updateAfterCameraChange();
}

void V3d_View::SetClipPlanes(const quorvane::handle<Graphic3d_SequenceOfHClipPlane>& thePlanes)
{
  myView->SetClipPlanes(thePlanes.IsNull() ? quorvane::handle<Graphic3d_SequenceOfHClipPlane>(new Graphic3d_SequenceOfHClipPlane())
                                           : thePlanes);
}

void V3d_View::AddClipPlane(const quorvane::handle<Graphic3d_ClipPlane>& thePlane)
{
  quorvane::handle<Graphic3d_SequenceOfHClipPlane> aPlanes = myView->ClipPlanes();
  if (aPlanes.IsNull())
    aPlanes = new Graphic3d_SequenceOfHClipPlane();
  aPlanes->Append(thePlane);
  myView->SetClipPlanes(aPlanes);
}

void V3d_View::RemoveClipPlane(const quorvane::handle<Graphic3d_ClipPlane>& thePlane)
{
  const quorvane::handle<Graphic3d_SequenceOfHClipPlane>& aPlanes = myView->ClipPlanes();
  if (aPlanes.IsNull() || !aPlanes->Remove(thePlane))
    return;
  myView->SetClipPlanes(aPlanes);
}

void V3d_View::SetLightOn(const quorvane::handle<V3d_Light>& theLight)
{
  if (myView->Lights()->Add(theLight))
    myView->Invalidate();
}

void V3d_View::SetLightOff(const quorvane::handle<V3d_Light>& theLight)
{
  if (myView->Lights()->Remove(theLight))
    myView->Invalidate();
}

Standard_Boolean V3d_View::IsActiveLight(const quorvane::handle<V3d_Light>& theLight) const
{
  return myView->Lights()->Contains(theLight);
}

Standard_Boolean V3d_View::ToPixMap(Image_PixMap& theImage, const V3d_ImageDumpOptions& theParams)
{
  Standard_Integer aWidth = theParams.Width, aHeight = theParams.Height;
  if (aWidth == 0 && aHeight == 0)
    myView->WindowSize(aWidth, aHeight);
  const quorvane::handle<Graphic3d_GraphicDriver> aDriver = myViewer != nullptr ? myViewer->Driver() : quorvane::handle<Graphic3d_GraphicDriver>();
  const Standard_Integer aMaxX = aDriver.IsNull() ? 0 : aDriver->InquireLimit(Graphic3d_TypeOfLimit_MaxViewDumpSizeX);
  const Standard_Integer aMaxY = aDriver.IsNull() ? 0 : aDriver->InquireLimit(Graphic3d_TypeOfLimit_MaxViewDumpSizeY);
  if (aMaxX <= 0 || aMaxY <= 0)
    return Standard_False; // a driver without pixels, or one whose context failed (already said)
  // refused before anything is allocated: a hostile size must not reach the allocators
  if (aWidth < 1 || aHeight < 1 || aWidth > aMaxX || aHeight > aMaxY)
  {
    Message::DefaultMessenger()->Send(TCollection_AsciiString("Error: image size ") + TCollection_AsciiString(aWidth) + "x"
                                      + TCollection_AsciiString(aHeight) + " is out of range 1.."
                                      + TCollection_AsciiString(aMaxX) + "x" + TCollection_AsciiString(aMaxY), Message_Fail);
    return Standard_False;
  }

  Image_Format aFormat = Image_Format_UNKNOWN;
  switch (theParams.BufferType)
  {
    case Graphic3d_BT_RGB: aFormat = Image_Format_RGB; break;
    case Graphic3d_BT_RGBA: aFormat = Image_Format_RGBA; break;
    case Graphic3d_BT_Depth: aFormat = Image_Format_GrayF; break;
    case Graphic3d_BT_Red: aFormat = Image_Format_Gray; break;
    default: return Standard_False;
  }
  if (theImage.IsEmpty() || theImage.SizeX() != Standard_Size(aWidth) || theImage.SizeY() != Standard_Size(aHeight))
  {
    if (!theImage.InitZero(aFormat, Standard_Size(aWidth), Standard_Size(aHeight)))
      return Standard_False;
  }
  else if (theImage.Format() != aFormat && !theImage.InitZero(aFormat, Standard_Size(aWidth), Standard_Size(aHeight)))
  {
    return Standard_False;
  }

  // the camera takes the image's aspect and the eye asked for; restored afterwards
  const quorvane::handle<Graphic3d_Camera> aCamera = Camera();
  const quorvane::handle<Graphic3d_Camera> aStoredCamera = new Graphic3d_Camera(aCamera);
  if (theParams.ToAdjustAspect)
    aCamera->SetAspect(Standard_Real(aWidth) / Standard_Real(aHeight));
  if (aCamera->IsStereo())
  {
    switch (theParams.StereoOptions)
    {
      case V3d_SDO_MONO: aCamera->SetProjectionType(Graphic3d_Camera::Projection_Perspective); break;
      case V3d_SDO_LEFT_EYE: aCamera->SetProjectionType(Graphic3d_Camera::Projection_MonoLeftEye); break;
      case V3d_SDO_RIGHT_EYE: aCamera->SetProjectionType(Graphic3d_Camera::Projection_MonoRightEye); break;
      case V3d_SDO_BLENDED: break;
    }
  }

  const Standard_Boolean toTile = theParams.TileSize > 0 && (aWidth > theParams.TileSize || aHeight > theParams.TileSize);
  const Standard_Integer aFboX = toTile ? std::min(aWidth, theParams.TileSize) : aWidth;
  const Standard_Integer aFboY = toTile ? std::min(aHeight, theParams.TileSize) : aHeight;
  const quorvane::handle<Standard_Transient> aPrevFbo = myView->FBO();
  quorvane::handle<Standard_Transient> aFbo = myView->FBOCreate(aFboX, aFboY);
  Standard_Boolean isDone = !aFbo.IsNull();
  if (isDone)
  {
    myView->SetFBO(aFbo);
    AutoZFit();
    if (!toTile)
    {
      myView->Invalidate();
      myView->Redraw();
      isDone = myView->BufferDump(theImage, theParams.BufferType);
    }
    else
    {
      // tile by tile, from the lower left; each tile read into its place of the image
      Image_PixMap aTileImage;
      for (Standard_Integer aTileY = 0; aTileY < aHeight && isDone; aTileY += aFboY)
      {
        for (Standard_Integer aTileX = 0; aTileX < aWidth && isDone; aTileX += aFboX)
        {
          const Standard_Integer aSizeX = std::min(aFboX, aWidth - aTileX);
          const Standard_Integer aSizeY = std::min(aFboY, aHeight - aTileY);
          myView->FBOChangeViewport(aFbo, aSizeX, aSizeY);
          myView->SetRenderTile(Graphic3d_Vec4i(aTileX, aTileY, aSizeX, aSizeY), Graphic3d_Vec2i(aWidth, aHeight));
          myView->Redraw();
          isDone = aTileImage.InitZero(aFormat, Standard_Size(aSizeX), Standard_Size(aSizeY))
                && myView->BufferDump(aTileImage, theParams.BufferType);
          if (!isDone)
            break;
          aTileImage.SetTopDown(true);
          const Standard_Size aPixel = Image_PixMap::SizePixelBytes(aFormat);
          for (Standard_Integer aRow = 0; aRow < aSizeY; ++aRow)
          {
            // row aRow of the tile from its top is row (H - tileY - sizeY + aRow) of the image from its top
            const Standard_Size aDstRow = Standard_Size(aHeight - aTileY - aSizeY + aRow);
            std::memcpy(theImage.ChangeRawValue(aDstRow, Standard_Size(aTileX)),
                        aTileImage.RawValue(Standard_Size(aRow), 0), Standard_Size(aSizeX) * aPixel);
          }
        }
      }
      myView->SetRenderTile(Graphic3d_Vec4i(0, 0, 0, 0), Graphic3d_Vec2i(0, 0));
    }
    myView->SetFBO(aPrevFbo);
    myView->FBORelease(aFbo);
  }
  aCamera->Copy(aStoredCamera);
  myView->Invalidate();
  return isDone;
}

Standard_Boolean V3d_View::Dump(Standard_CString theFile, const Graphic3d_BufferType& theBufferType)
{
  if (theFile == nullptr || *theFile == '\0')
    return Standard_False;
  Image_AlienPixMap anImage;
  if (!ToPixMap(anImage, 0, 0, theBufferType))
  {
    Message::DefaultMessenger()->Send(TCollection_AsciiString("Error: the view could not be drawn into '") + theFile + "'",
                                      Message_Fail);
    return Standard_False;
  }
  const TCollection_AsciiString aTarget(theFile);
  const Standard_Integer aDot = aTarget.SearchFromEnd(".");
  const TCollection_AsciiString anExt = aDot > 0 ? aTarget.SubString(aDot + 1, aTarget.Length()) : TCollection_AsciiString();
  // written to a temporary beside the target and renamed over it only when complete
  OSD_FileTransaction aTransaction;
  const TCollection_AsciiString aPath = aTransaction.Add(aTarget);
  Standard_Boolean isSaved = Standard_False;
  if (!aPath.IsEmpty())
  {
    std::ofstream aStream(aPath.ToCString(), std::ios::binary | std::ios::trunc);
    isSaved = aStream.is_open() && anImage.Save(aStream, anExt);
    aStream.close();
    isSaved = isSaved && !aStream.fail() && aTransaction.Commit();
  }
  if (!isSaved)
  {
    Message::DefaultMessenger()->Send(TCollection_AsciiString("Error: the image could not be saved to '") + theFile + "'",
                                      Message_Fail);
    return Standard_False;
  }
  return Standard_True;
}
