#include <Bnd_Box2d.hxx>

#include <Standard_ConstructionError.hxx>

void Bnd_Box2d::Update(const Standard_Real aXmin, const Standard_Real aYmin, const Standard_Real aXmax,
                       const Standard_Real aYmax)
{
  const Standard_Real aX0 = Min(aXmin, aXmax), aX1 = Max(aXmin, aXmax);
  const Standard_Real aY0 = Min(aYmin, aYmax), aY1 = Max(aYmin, aYmax);
  if (IsVoid())
  {
    myXmin = aX0;
    myYmin = aY0;
    myXmax = aX1;
    myYmax = aY1;
    myFlags &= ~VoidMask;
    return;
  }
  myXmin = Min(myXmin, aX0);
  myYmin = Min(myYmin, aY0);
  myXmax = Max(myXmax, aX1);
  myYmax = Max(myYmax, aY1);
}

void Bnd_Box2d::Get(Standard_Real& theXmin, Standard_Real& theYmin, Standard_Real& theXmax,
                    Standard_Real& theYmax) const
{
  if (IsVoid())
    throw Standard_ConstructionError("Bnd_Box is void");
  const Standard_Real anInf = 1.0e+100;
  theXmin = IsOpenXmin() ? -anInf : myXmin - myGap;
  theXmax = IsOpenXmax() ? anInf : myXmax + myGap;
  theYmin = IsOpenYmin() ? -anInf : myYmin - myGap;
  theYmax = IsOpenYmax() ? anInf : myYmax + myGap;
}

void Bnd_Box2d::addDirection(const Standard_Real theDX, const Standard_Real theDY)
{
  const Standard_Real anEps = 1.0e-14;
  if (theDX < -anEps)
    OpenXmin();
  else if (theDX > anEps)
    OpenXmax();
  if (theDY < -anEps)
    OpenYmin();
  else if (theDY > anEps)
    OpenYmax();
}

Bnd_Box2d Bnd_Box2d::Transformed(const gp_Trsf2d& theT) const
{
  if (IsVoid() || IsWhole() || theT.Form() == gp_Identity)
    return *this;

  Bnd_Box2d aNewBox;
  if (hasFinitePart())
  {
    for (Standard_Integer aCorner = 0; aCorner < 4; ++aCorner)
    {
      Standard_Real aX = (aCorner & 1) ? myXmax : myXmin;
      Standard_Real aY = (aCorner & 2) ? myYmax : myYmin;
      theT.Transforms(aX, aY);
      aNewBox.Update(aX, aY);
    }
  }
  else
    aNewBox.myFlags &= ~VoidMask;
  aNewBox.myGap = myGap * Abs(theT.ScaleFactor());

  const struct
  {
    MaskFlags Mask;
    Standard_Real DX, DY;
  } THE_SIDES[] = {{XminMask, -1.0, 0.0}, {XmaxMask, 1.0, 0.0}, {YminMask, 0.0, -1.0}, {YmaxMask, 0.0, 1.0}};
  const gp_Mat2d aLinear = theT.VectorialPart();
  for (const auto& aSide : THE_SIDES)
  {
    if ((myFlags & aSide.Mask) == 0)
      continue;
    gp_XY aDir(aSide.DX, aSide.DY);
    aDir.Multiply(aLinear);
    aNewBox.addDirection(aDir.X(), aDir.Y());
  }
  return aNewBox;
}

void Bnd_Box2d::Add(const Bnd_Box2d& theOther)
{
  if (theOther.IsVoid())
    return;
  if (IsVoid())
  {
    *this = theOther;
    return;
  }
  if (theOther.hasFinitePart())
    Update(theOther.myXmin, theOther.myYmin, theOther.myXmax, theOther.myYmax);
  myFlags |= (theOther.myFlags & WholeMask);
  myGap = Max(myGap, theOther.myGap);
}

Standard_Boolean Bnd_Box2d::IsOut(const gp_Pnt2d& thePnt) const
{
  if (IsWhole())
    return Standard_False;
  if (IsVoid())
    return Standard_True;
  const Standard_Real aX = thePnt.X(), aY = thePnt.Y();
  return (!IsOpenXmin() && aX < myXmin - myGap) || (!IsOpenXmax() && aX > myXmax + myGap)
      || (!IsOpenYmin() && aY < myYmin - myGap) || (!IsOpenYmax() && aY > myYmax + myGap);
}

Standard_Boolean Bnd_Box2d::IsOut(const Bnd_Box2d& theOther) const
{
  if (IsVoid() || theOther.IsVoid())
    return Standard_True;
  if (IsWhole() || theOther.IsWhole() || !hasFinitePart() || !theOther.hasFinitePart())
    return Standard_False;
  const Standard_Real aDelta = myGap + theOther.myGap;
  return (!IsOpenXmin() && !theOther.IsOpenXmax() && myXmin - theOther.myXmax > aDelta)
      || (!IsOpenXmax() && !theOther.IsOpenXmin() && theOther.myXmin - myXmax > aDelta)
      || (!IsOpenYmin() && !theOther.IsOpenYmax() && myYmin - theOther.myYmax > aDelta)
      || (!IsOpenYmax() && !theOther.IsOpenYmin() && theOther.myYmin - myYmax > aDelta);
}

Standard_Real Bnd_Box2d::SquareExtent() const
{
  if (IsVoid())
    return 0.0;
  Standard_Real aXmin, aYmin, aXmax, aYmax;
  Get(aXmin, aYmin, aXmax, aYmax);
  return Square(aXmax - aXmin) + Square(aYmax - aYmin);
}

void Bnd_Box2d::Dump() const
{
  std::cout << "Box2d : ";
  if (IsVoid())
    std::cout << "Void";
  else if (IsWhole())
    std::cout << "Whole";
  else
    std::cout << myXmin << " " << myYmin << " " << myXmax << " " << myYmax << " gap " << myGap;
  std::cout << "\n";
}
