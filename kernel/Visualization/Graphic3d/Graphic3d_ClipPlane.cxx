#include <Graphic3d_ClipPlane.hxx>

#include <atomic>

namespace
{
  std::atomic<Standard_Integer> THE_CLIP_PLANE_COUNTER(0);

  quorvane::handle<Graphic3d_AspectFillArea3d> defaultCappingAspect()
  {
    const Graphic3d_MaterialAspect aMaterial(Graphic3d_NameOfMaterial_DEFAULT);
    quorvane::handle<Graphic3d_AspectFillArea3d> anAspect = new Graphic3d_AspectFillArea3d();
    anAspect->SetInteriorStyle(Aspect_IS_SOLID);
    anAspect->SetHatchStyle(new Graphic3d_HatchStyle(Graphic3d_HatchStyle::Type_Horizontal));
    anAspect->SetFrontMaterial(aMaterial);
    anAspect->SetBackMaterial(aMaterial);
    anAspect->SetInteriorColor(aMaterial.Color());
    anAspect->SetSuppressBackFaces(Standard_False);
    return anAspect;
  }

  quorvane::handle<Graphic3d_AspectFillArea3d> copyAspect(const Graphic3d_AspectFillArea3d& theAspect)
  {
    return new Graphic3d_AspectFillArea3d(theAspect);
  }
}

Graphic3d_ClipPlane::Graphic3d_ClipPlane()
: Graphic3d_ClipPlane(Equation(0.0, 0.0, 1.0, 0.0))
{
}

Graphic3d_ClipPlane::Graphic3d_ClipPlane(const Equation& theEquation)
: myAspect(defaultCappingAspect()),
  myPrevInChain(nullptr),
  myChainLenFwd(1),
  myFlags(CappingFlags_None),
  myEquationMod(0),
  myAspectMod(0),
  myIsOn(Standard_True),
  myIsCapping(Standard_False)
{
  makeId();
  init(theEquation);
}

Graphic3d_ClipPlane::Graphic3d_ClipPlane(const gp_Pln& thePlane)
: Graphic3d_ClipPlane()
{
  SetEquation(thePlane);
  myEquationMod = 0;
}

Graphic3d_ClipPlane::Graphic3d_ClipPlane(const Graphic3d_ClipPlane& theOther)
: Standard_Transient(theOther),
  myAspect(copyAspect(*theOther.myAspect)),
  myPrevInChain(nullptr),
  myChainLenFwd(1),
  myFlags(theOther.myFlags),
  myEquationMod(0),
  myAspectMod(0),
  myIsOn(theOther.myIsOn),
  myIsCapping(theOther.myIsCapping)
{
  makeId();
  init(theOther.myEquation);
}

quorvane::handle<Graphic3d_ClipPlane> Graphic3d_ClipPlane::Clone() const
{
  return new Graphic3d_ClipPlane(*this);
}

void Graphic3d_ClipPlane::makeId()
{
  myId = TCollection_AsciiString("Graphic3d_ClipPlane_") + TCollection_AsciiString(++THE_CLIP_PLANE_COUNTER);
}

void Graphic3d_ClipPlane::init(const Equation& theEquation)
{
  myEquation = theEquation;
  myPlane = gp_Pln(theEquation.x(), theEquation.y(), theEquation.z(), theEquation.w());
  updateInversedPlane();
}

void Graphic3d_ClipPlane::updateInversedPlane()
{
  myEquationRev = -myEquation;
}

void Graphic3d_ClipPlane::SetEquation(const gp_Pln& thePlane)
{
  myPlane = thePlane;
  Standard_Real anA = 0.0, aB = 0.0, aC = 0.0, aD = 0.0;
  thePlane.Coefficients(anA, aB, aC, aD);
  myEquation.SetValues(anA, aB, aC, aD);
  updateInversedPlane();
  ++myEquationMod;
}

void Graphic3d_ClipPlane::SetEquation(const Equation& theEquation)
{
  init(theEquation);
  ++myEquationMod;
}

void Graphic3d_ClipPlane::SetOn(Standard_Boolean theIsOn)
{
  // Only the head of a chain decides whether the chain clips.
  myIsOn = theIsOn;
}

void Graphic3d_ClipPlane::updateChainLen()
{
  Standard_Integer aLen = 1;
  for (Graphic3d_ClipPlane* aPlane = myNextInChain.get(); aPlane != nullptr; aPlane = aPlane->myNextInChain.get())
    ++aLen;
  // Every plane before this one counts the new tail as well.
  for (Graphic3d_ClipPlane* aPlane = this; aPlane != nullptr; aPlane = aPlane->myPrevInChain)
  {
    aPlane->myChainLenFwd = aLen++;
  }
}

Standard_Boolean Graphic3d_ClipPlane::SetChainNextPlane(const quorvane::handle<Graphic3d_ClipPlane>& thePlane)
{
  if (!thePlane.IsNull())
  {
    // A plane already before this one (or this one) would close a loop.
    for (const Graphic3d_ClipPlane* aPlane = this; aPlane != nullptr; aPlane = aPlane->myPrevInChain)
    {
      if (aPlane == thePlane.get())
        return Standard_False;
    }
  }

  ++myEquationMod;
  if (!myNextInChain.IsNull())
  {
    myNextInChain->myPrevInChain = nullptr;
    myNextInChain.Nullify();
  }
  if (!thePlane.IsNull())
  {
    if (thePlane->myPrevInChain != nullptr)
    {
      Graphic3d_ClipPlane* anOldPrev = thePlane->myPrevInChain;
      thePlane->myPrevInChain = nullptr;
      anOldPrev->myNextInChain.Nullify();
      anOldPrev->updateChainLen();
    }
    myNextInChain = thePlane;
    thePlane->myPrevInChain = this;
  }
  updateChainLen();
  return Standard_True;
}

Standard_Boolean Graphic3d_ClipPlane::IsBoxFullOutHalfspace(const Graphic3d_BndBox3d& theBox) const
{
  // The corner farthest along the normal is the last to be clipped.
  const Graphic3d_Vec4d aMaxPnt(myEquation.x() > 0.0 ? theBox.CornerMax().x() : theBox.CornerMin().x(),
                                myEquation.y() > 0.0 ? theBox.CornerMax().y() : theBox.CornerMin().y(),
                                myEquation.z() > 0.0 ? theBox.CornerMax().z() : theBox.CornerMin().z(),
                                1.0);
  return myEquation.Dot(aMaxPnt) < 0.0;
}

Standard_Boolean Graphic3d_ClipPlane::IsBoxFullInHalfspace(const Graphic3d_BndBox3d& theBox) const
{
  const Graphic3d_Vec4d aMinPnt(myEquation.x() > 0.0 ? theBox.CornerMin().x() : theBox.CornerMax().x(),
                                myEquation.y() > 0.0 ? theBox.CornerMin().y() : theBox.CornerMax().y(),
                                myEquation.z() > 0.0 ? theBox.CornerMin().z() : theBox.CornerMax().z(),
                                1.0);
  return myEquation.Dot(aMinPnt) >= 0.0;
}

Graphic3d_ClipState Graphic3d_ClipPlane::ProbeBoxHalfspace(const Graphic3d_BndBox3d& theBox) const
{
  if (IsBoxFullOutHalfspace(theBox))
    return Graphic3d_ClipState_Out;
  if (IsBoxFullInHalfspace(theBox))
    return Graphic3d_ClipState_In;
  return Graphic3d_ClipState_On;
}

Graphic3d_ClipState Graphic3d_ClipPlane::ProbePoint(const Graphic3d_Vec4d& thePoint) const
{
  for (const Graphic3d_ClipPlane* aPlane = this; aPlane != nullptr; aPlane = aPlane->myNextInChain.get())
  {
    if (aPlane->ProbePointHalfspace(thePoint) == Graphic3d_ClipState_In)
      return Graphic3d_ClipState_In;
  }
  return Graphic3d_ClipState_Out;
}

Graphic3d_ClipState Graphic3d_ClipPlane::ProbeBox(const Graphic3d_BndBox3d& theBox) const
{
  Graphic3d_ClipState aState = Graphic3d_ClipState_Out;
  for (const Graphic3d_ClipPlane* aPlane = this; aPlane != nullptr; aPlane = aPlane->myNextInChain.get())
  {
    const Graphic3d_ClipState aPlaneState = aPlane->ProbeBoxHalfspace(theBox);
    if (aPlaneState == Graphic3d_ClipState_In)
      return Graphic3d_ClipState_In;
    if (aPlaneState == Graphic3d_ClipState_On)
      aState = Graphic3d_ClipState_On;
  }
  return aState;
}

void Graphic3d_ClipPlane::SetCapping(Standard_Boolean theIsOn)
{
  myIsCapping = theIsOn;
}

void Graphic3d_ClipPlane::SetCappingAspect(const quorvane::handle<Graphic3d_AspectFillArea3d>& theAspect)
{
  if (theAspect.IsNull())
    return;
  myAspect = theAspect;
  ++myAspectMod;
}

void Graphic3d_ClipPlane::SetCappingMaterial(const Graphic3d_MaterialAspect& theMat)
{
  myAspect->SetFrontMaterial(theMat);
  myAspect->SetBackMaterial(theMat);
  myAspect->SetInteriorColor(theMat.Color());
  ++myAspectMod;
}

void Graphic3d_ClipPlane::SetCappingColor(const Quantity_Color& theColor)
{
  myAspect->SetInteriorColor(theColor);
  myAspect->ChangeFrontMaterial().SetColor(theColor);
  myAspect->ChangeBackMaterial().SetColor(theColor);
  ++myAspectMod;
}

void Graphic3d_ClipPlane::SetCappingTexture(const quorvane::handle<Graphic3d_TextureMap>& theTexture)
{
  myAspect->SetTextureMap(theTexture);
  myAspect->SetTextureMapOn(!theTexture.IsNull());
  ++myAspectMod;
}

void Graphic3d_ClipPlane::SetCappingHatch(Standard_Integer theStyle)
{
  myAspect->SetHatchStyle(new Graphic3d_HatchStyle(theStyle));
  ++myAspectMod;
}

void Graphic3d_ClipPlane::SetCappingCustomHatch(const quorvane::handle<Graphic3d_HatchStyle>& theStyle)
{
  myAspect->SetHatchStyle(theStyle);
  ++myAspectMod;
}

void Graphic3d_ClipPlane::SetCappingHatchOn()
{
  myAspect->SetInteriorStyle(Aspect_IS_HATCH);
  ++myAspectMod;
}

void Graphic3d_ClipPlane::SetCappingHatchOff()
{
  myAspect->SetInteriorStyle(Aspect_IS_SOLID);
  ++myAspectMod;
}

void Graphic3d_ClipPlane::setCappingFlag(Standard_Boolean theToUse, Standard_Integer theFlags)
{
  if (theToUse)
    myFlags |= theFlags;
  else
    myFlags &= ~theFlags;
  ++myAspectMod;
}
