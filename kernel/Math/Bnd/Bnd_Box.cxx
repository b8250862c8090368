#include <Bnd_Box.hxx>

Bnd_Box::Bnd_Box() {}

Bnd_Box::Bnd_Box(const gp_Pnt& theMin, const gp_Pnt& theMax)
{
  Update(theMin.X(), theMin.Y(), theMin.Z(), theMax.X(), theMax.Y(), theMax.Z());
}

void Bnd_Box::SetVoid()
{
  myCore.SetVoid();
}

void Bnd_Box::Update(const Standard_Real aXmin, const Standard_Real aYmin, const Standard_Real aZmin,
                     const Standard_Real aXmax, const Standard_Real aYmax, const Standard_Real aZmax)
{
  const Standard_Real aLo[3] = {aXmin, aYmin, aZmin};
  const Standard_Real aHi[3] = {aXmax, aYmax, aZmax};
  myCore.Update(aLo, aHi);
}

void Bnd_Box::Update(const Standard_Real X, const Standard_Real Y, const Standard_Real Z)
{
  const Standard_Real aPnt[3] = {X, Y, Z};
  myCore.Update(aPnt, aPnt);
}

void Bnd_Box::Get(Standard_Real& theXmin, Standard_Real& theYmin, Standard_Real& theZmin,
                  Standard_Real& theXmax, Standard_Real& theYmax, Standard_Real& theZmax) const
{
  Standard_Real aLo[3], aHi[3];
  myCore.Get(aLo, aHi);
  theXmin = aLo[0];
  theYmin = aLo[1];
  theZmin = aLo[2];
  theXmax = aHi[0];
  theYmax = aHi[1];
  theZmax = aHi[2];
}

gp_Pnt Bnd_Box::CornerMin() const
{
  Standard_Real aLo[3], aHi[3];
  myCore.Get(aLo, aHi);
  return gp_Pnt(aLo[0], aLo[1], aLo[2]);
}

gp_Pnt Bnd_Box::CornerMax() const
{
  Standard_Real aLo[3], aHi[3];
  myCore.Get(aLo, aHi);
  return gp_Pnt(aHi[0], aHi[1], aHi[2]);
}

Bnd_Box Bnd_Box::Transformed(const gp_Trsf& theT) const
{
  if (IsVoid() || IsWhole() || theT.Form() == gp_Identity)
    return *this;
  Bnd_Box aNewBox;
  aNewBox.myCore = myCore.Transformed(
    [&theT](Standard_Real* thePnt) { theT.Transforms(thePnt[0], thePnt[1], thePnt[2]); },
    [&theT](Standard_Real* theDir) {
      gp_XYZ aDir(theDir[0], theDir[1], theDir[2]);
      theT.TransformsVector(aDir);
      aDir.Coord(theDir[0], theDir[1], theDir[2]);
    },
    theT.ScaleFactor());
  return aNewBox;
}

Standard_Real Bnd_Box::Distance(const Bnd_Box& theOther) const
{
  Standard_Real aMin1[3], aMax1[3], aMin2[3], aMax2[3];
  myCore.Get(aMin1, aMax1);
  theOther.myCore.Get(aMin2, aMax2);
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

Bnd_Box Bnd_Box::FinitePart() const
{
  Bnd_Box aBox;
  if (!HasFinitePart())
    return aBox;
  aBox.myCore.Update(myCore.Min, myCore.Max);
  aBox.myCore.Gap = myCore.Gap;
  return aBox;
}

void Bnd_Box::Dump() const
{
  DumpJson(std::cout);
  std::cout << std::endl;
}

void Bnd_Box::DumpJson(Standard_OStream& theOStream) const
{
  theOStream << "\"Bnd_Box\": {\"Xmin\": " << myCore.Min[0] << ", \"Ymin\": " << myCore.Min[1]
             << ", \"Zmin\": " << myCore.Min[2] << ", \"Xmax\": " << myCore.Max[0] << ", \"Ymax\": " << myCore.Max[1]
             << ", \"Zmax\": " << myCore.Max[2] << ", \"Gap\": " << myCore.Gap << ", \"Flags\": " << myCore.Flags
             << "}";
}
