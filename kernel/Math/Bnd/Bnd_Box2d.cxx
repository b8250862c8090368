#include <Bnd_Box2d.hxx>

Bnd_Box2d Bnd_Box2d::Transformed(const gp_Trsf2d& theT) const
{
  if (IsVoid() || IsWhole() || theT.Form() == gp_Identity)
    return *this;
  const gp_Mat2d aLinear = theT.VectorialPart();
  Bnd_Box2d aNewBox;
  aNewBox.myCore = myCore.Transformed([&theT](Standard_Real* thePnt) { theT.Transforms(thePnt[0], thePnt[1]); },
                                      [&aLinear](Standard_Real* theDir) {
                                        gp_XY aDir(theDir[0], theDir[1]);
                                        aDir.Multiply(aLinear);
                                        aDir.Coord(theDir[0], theDir[1]);
                                      },
                                      theT.ScaleFactor());
  return aNewBox;
}

void Bnd_Box2d::Dump() const
{
  std::cout << "Box2d : ";
  if (IsVoid())
    std::cout << "Void";
  else if (IsWhole())
    std::cout << "Whole";
  else
    std::cout << myCore.Min[0] << " " << myCore.Min[1] << " " << myCore.Max[0] << " " << myCore.Max[1] << " gap "
              << myCore.Gap;
  std::cout << "\n";
}
