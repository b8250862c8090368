#include <Bnd_Box.hxx>

#include <Standard_ConstructionError.hxx>

Bnd_Box::Bnd_Box()
{
  SetVoid();
}

Bnd_Box::Bnd_Box(const gp_Pnt& theMin, const gp_Pnt& theMax)
{
  SetVoid();
  Update(theMin.X(), theMin.Y(), theMin.Z(), theMax.X(), theMax.Y(), theMax.Z());
}

void Bnd_Box::SetVoid()
{
  // Stored bounds in reverse order: a void box has no finite part.
  myXmin = myYmin = myZmin = RealLast();
  myXmax = myYmax = myZmax = -RealLast();
  myGap = 0.0;
  myFlags = VoidMask;
}

void Bnd_Box::Update(const Standard_Real aXmin, const Standard_Real aYmin, const Standard_Real aZmin,
                     const Standard_Real aXmax, const Standard_Real aYmax, const Standard_Real aZmax)
{
  const Standard_Real aX0 = Min(aXmin, aXmax), aX1 = Max(aXmin, aXmax);
  const Standard_Real aY0 = Min(aYmin, aYmax), aY1 = Max(aYmin, aYmax);
  const Standard_Real aZ0 = Min(aZmin, aZmax), aZ1 = Max(aZmin, aZmax);
  if (IsVoid())
  {
    myXmin = aX0;
    myYmin = aY0;
    myZmin = aZ0;
    myXmax = aX1;
    myYmax = aY1;
    myZmax = aZ1;
    myFlags &= ~VoidMask;
    return;
  }
  myXmin = Min(myXmin, aX0);
  myYmin = Min(myYmin, aY0);
  myZmin = Min(myZmin, aZ0);
  myXmax = Max(myXmax, aX1);
  myYmax = Max(myYmax, aY1);
  myZmax = Max(myZmax, aZ1);
}

void Bnd_Box::Update(const Standard_Real X, const Standard_Real Y, const Standard_Real Z)
{
  Update(X, Y, Z, X, Y, Z);
}

void Bnd_Box::Get(Standard_Real& theXmin, Standard_Real& theYmin, Standard_Real& theZmin,
                  Standard_Real& theXmax, Standard_Real& theYmax, Standard_Real& theZmax) const
{
  if (IsVoid())
    throw Standard_ConstructionError("Bnd_Box is void");
  theXmin = IsOpenXmin() ? -Infinite() : myXmin - myGap;
  theXmax = IsOpenXmax() ? Infinite() : myXmax + myGap;
  theYmin = IsOpenYmin() ? -Infinite() : myYmin - myGap;
  theYmax = IsOpenYmax() ? Infinite() : myYmax + myGap;
  theZmin = IsOpenZmin() ? -Infinite() : myZmin - myGap;
  theZmax = IsOpenZmax() ? Infinite() : myZmax + myGap;
}

gp_Pnt Bnd_Box::CornerMin() const
{
  Standard_Real aXmin, aYmin, aZmin, aXmax, aYmax, aZmax;
  Get(aXmin, aYmin, aZmin, aXmax, aYmax, aZmax);
  return gp_Pnt(aXmin, aYmin, aZmin);
}

gp_Pnt Bnd_Box::CornerMax() const
{
  Standard_Real aXmin, aYmin, aZmin, aXmax, aYmax, aZmax;
  Get(aXmin, aYmin, aZmin, aXmax, aYmax, aZmax);
  return gp_Pnt(aXmax, aYmax, aZmax);
}

namespace
{
  Standard_Boolean isThin(const Standard_Boolean theIsWhole, const Standard_Boolean theIsVoid,
                          const Standard_Boolean theIsOpen, const Standard_Real theMin,
                          const Standard_Real theMax, const Standard_Real theTol)
  {
    if (theIsWhole)
      return Standard_False;
    if (theIsVoid)
      return Standard_True;
    if (theIsOpen)
      return Standard_False;
    return theMax - theMin < theTol;
  }
}

Standard_Boolean Bnd_Box::IsXThin(const Standard_Real theTol) const
{
  return isThin(IsWhole(), IsVoid(), IsOpenXmin() || IsOpenXmax(), myXmin, myXmax, theTol);
}

Standard_Boolean Bnd_Box::IsYThin(const Standard_Real theTol) const
{
  return isThin(IsWhole(), IsVoid(), IsOpenYmin() || IsOpenYmax(), myYmin, myYmax, theTol);
}

Standard_Boolean Bnd_Box::IsZThin(const Standard_Real theTol) const
{
  return isThin(IsWhole(), IsVoid(), IsOpenZmin() || IsOpenZmax(), myZmin, myZmax, theTol);
}

Standard_Boolean Bnd_Box::IsThin(const Standard_Real theTol) const
{
  return IsXThin(theTol) && IsYThin(theTol) && IsZThin(theTol);
}

void Bnd_Box::addDirection(const Standard_Real theDX, const Standard_Real theDY, const Standard_Real theDZ)
{
  // Components within rounding of zero open nothing: a direction along X
  // computed through a rotation must not open the Y and Z sides.
  const Standard_Real anEps = 1.0e-14;
  if (theDX < -anEps)
    OpenXmin();
  else if (theDX > anEps)
    OpenXmax();
  if (theDY < -anEps)
    OpenYmin();
  else if (theDY > anEps)
    OpenYmax();
  if (theDZ < -anEps)
    OpenZmin();
  else if (theDZ > anEps)
    OpenZmax();
}

Bnd_Box Bnd_Box::Transformed(const gp_Trsf& theT) const
{
  if (IsVoid() || IsWhole() || theT.Form() == gp_Identity)
    return *this;

  Bnd_Box aNewBox;
  if (theT.Form() == gp_Translation)
  {
    aNewBox = *this;
    if (HasFinitePart())
    {
      const gp_XYZ& aShift = theT.TranslationPart();
      aNewBox.myXmin += aShift.X();
      aNewBox.myXmax += aShift.X();
      aNewBox.myYmin += aShift.Y();
      aNewBox.myYmax += aShift.Y();
      aNewBox.myZmin += aShift.Z();
      aNewBox.myZmax += aShift.Z();
    }
    return aNewBox;
  }

  if (HasFinitePart())
  {
    for (Standard_Integer aCorner = 0; aCorner < 8; ++aCorner)
    {
      gp_XYZ aPnt((aCorner & 1) ? myXmax : myXmin, (aCorner & 2) ? myYmax : myYmin,
                  (aCorner & 4) ? myZmax : myZmin);
      theT.Transforms(aPnt);
      aNewBox.Update(aPnt.X(), aPnt.Y(), aPnt.Z());
    }
  }
  else
  {
    // Open sides but no finite point: the box is not void all the same.
    aNewBox.myFlags &= ~VoidMask;
  }
  aNewBox.myGap = myGap * Abs(theT.ScaleFactor());

  const struct
  {
    MaskFlags Mask;
    Standard_Real DX, DY, DZ;
  } THE_SIDES[] = {{XminMask, -1.0, 0.0, 0.0}, {XmaxMask, 1.0, 0.0, 0.0}, {YminMask, 0.0, -1.0, 0.0},
                   {YmaxMask, 0.0, 1.0, 0.0},  {ZminMask, 0.0, 0.0, -1.0}, {ZmaxMask, 0.0, 0.0, 1.0}};
  for (const auto& aSide : THE_SIDES)
  {
    if ((myFlags & aSide.Mask) == 0)
      continue;
    gp_XYZ aDir(aSide.DX, aSide.DY, aSide.DZ);
    theT.TransformsVector(aDir);
    aNewBox.addDirection(aDir.X(), aDir.Y(), aDir.Z());
  }
  return aNewBox;
}

void Bnd_Box::Add(const Bnd_Box& theOther)
{
  if (theOther.IsVoid())
    return;
  if (IsVoid())
  {
    *this = theOther;
    return;
  }
  if (theOther.HasFinitePart())
    Update(theOther.myXmin, theOther.myYmin, theOther.myZmin, theOther.myXmax, theOther.myYmax, theOther.myZmax);
  myFlags |= (theOther.myFlags & WholeMask);
  myGap = Max(myGap, theOther.myGap);
}

Standard_Boolean Bnd_Box::IsOut(const gp_Pnt& theP) const
{
  if (IsWhole())
    return Standard_False;
  if (IsVoid())
    return Standard_True;
  const Standard_Real aX = theP.X(), aY = theP.Y(), aZ = theP.Z();
  if (!IsOpenXmin() && aX < myXmin - myGap)
    return Standard_True;
  if (!IsOpenXmax() && aX > myXmax + myGap)
    return Standard_True;
  if (!IsOpenYmin() && aY < myYmin - myGap)
    return Standard_True;
  if (!IsOpenYmax() && aY > myYmax + myGap)
    return Standard_True;
  if (!IsOpenZmin() && aZ < myZmin - myGap)
    return Standard_True;
  if (!IsOpenZmax() && aZ > myZmax + myGap)
    return Standard_True;
  return Standard_False;
}

Standard_Boolean Bnd_Box::IsOut(const Bnd_Box& theOther) const
{
  if (IsVoid() || theOther.IsVoid())
    return Standard_True;
  if (IsWhole() || theOther.IsWhole())
    return Standard_False;
  // A side without finite part cannot separate.
  if (!HasFinitePart() || !theOther.HasFinitePart())
    return Standard_False;
  const Standard_Real aDelta = myGap + theOther.myGap;
  if (!IsOpenXmin() && !theOther.IsOpenXmax() && myXmin - theOther.myXmax > aDelta)
    return Standard_True;
  if (!IsOpenXmax() && !theOther.IsOpenXmin() && theOther.myXmin - myXmax > aDelta)
    return Standard_True;
  if (!IsOpenYmin() && !theOther.IsOpenYmax() && myYmin - theOther.myYmax > aDelta)
    return Standard_True;
  if (!IsOpenYmax() && !theOther.IsOpenYmin() && theOther.myYmin - myYmax > aDelta)
    return Standard_True;
  if (!IsOpenZmin() && !theOther.IsOpenZmax() && myZmin - theOther.myZmax > aDelta)
    return Standard_True;
  if (!IsOpenZmax() && !theOther.IsOpenZmin() && theOther.myZmin - myZmax > aDelta)
    return Standard_True;
  return Standard_False;
}

Standard_Real Bnd_Box::Distance(const Bnd_Box& theOther) const
{
  Standard_Real aMin1[3], aMax1[3], aMin2[3], aMax2[3];
  Get(aMin1[0], aMin1[1], aMin1[2], aMax1[0], aMax1[1], aMax1[2]);
  theOther.Get(aMin2[0], aMin2[1], aMin2[2], aMax2[0], aMax2[1], aMax2[2]);
  Standard_Real aSquare = 0.0;
  for (Standard_Integer i = 0; i < 3; ++i)
  {
    Standard_Real aGap = 0.0;
    if (aMax1[i] < aMin2[i])
      aGap = aMin2[i] - aMax1[i];
    else if (aMax2[i] < aMin1[i])
      aGap = aMin1[i] - aMax2[i];
    aSquare += aGap * aGap;
  }
  return Sqrt(aSquare);
}

Standard_Real Bnd_Box::SquareExtent() const
{
  if (IsVoid())
    return 0.0;
  Standard_Real aXmin, aYmin, aZmin, aXmax, aYmax, aZmax;
  Get(aXmin, aYmin, aZmin, aXmax, aYmax, aZmax);
  return Square(aXmax - aXmin) + Square(aYmax - aYmin) + Square(aZmax - aZmin);
}

Bnd_Box Bnd_Box::FinitePart() const
{
  if (!HasFinitePart())
    return Bnd_Box();
  Bnd_Box aBox;
  aBox.Update(myXmin, myYmin, myZmin, myXmax, myYmax, myZmax);
  aBox.SetGap(myGap);
  return aBox;
}

void Bnd_Box::Dump() const
{
  DumpJson(std::cout);
  std::cout << std::endl;
}

void Bnd_Box::DumpJson(Standard_OStream& theOStream) const
{
  theOStream << "\"Bnd_Box\": {\"Xmin\": " << myXmin << ", \"Ymin\": " << myYmin << ", \"Zmin\": " << myZmin
             << ", \"Xmax\": " << myXmax << ", \"Ymax\": " << myYmax << ", \"Zmax\": " << myZmax
             << ", \"Gap\": " << myGap << ", \"Flags\": " << myFlags << "}";
}
