#ifndef Bnd_Box2d_HeaderFile
#define Bnd_Box2d_HeaderFile

#include <Bnd_BoxCore.hxx>
#include <gp_Dir2d.hxx>
#include <gp_Pnt2d.hxx>
#include <gp_Trsf2d.hxx>

//! Axis-aligned bounding box in 2D, with the void / open sides / whole states
//! and the gap of Bnd_Box.
class Bnd_Box2d
{
public:
  //! Void box, gap 0.
  Bnd_Box2d() {}

  void SetWhole() { myCore.Flags = Core::WholeMask; }
  void SetVoid() { myCore.SetVoid(); }
  void Set(const gp_Pnt2d& thePnt)
  {
    SetVoid();
    Add(thePnt);
  }
  void Set(const gp_Pnt2d& thePnt, const gp_Dir2d& theDir)
  {
    SetVoid();
    Add(thePnt, theDir);
  }

  //! Grows the stored bounds to hold the box; bounds out of order are sorted.
  void Update(const Standard_Real aXmin, const Standard_Real aYmin, const Standard_Real aXmax,
              const Standard_Real aYmax)
  {
    const Standard_Real aLo[2] = {aXmin, aYmin}, aHi[2] = {aXmax, aYmax};
    myCore.Update(aLo, aHi);
  }
  void Update(const Standard_Real X, const Standard_Real Y) { Update(X, Y, X, Y); }

  Standard_Real GetGap() const { return myCore.Gap; }
  void SetGap(const Standard_Real theTol) { myCore.Gap = Abs(theTol); }
  void Enlarge(const Standard_Real theTol) { myCore.Gap = Max(myCore.Gap, Abs(theTol)); }

  //! The bounds with the gap; open sides give -/+ 1e100. Raises
  //! Standard_ConstructionError for a void box.
  void Get(Standard_Real& theXmin, Standard_Real& theYmin, Standard_Real& theXmax, Standard_Real& theYmax) const
  {
    Standard_Real aLo[2], aHi[2];
    myCore.Get(aLo, aHi);
    theXmin = aLo[0];
    theYmin = aLo[1];
    theXmax = aHi[0];
    theYmax = aHi[1];
  }

  void OpenXmin() { myCore.Flags |= Core::MinMask(0); }
  void OpenXmax() { myCore.Flags |= Core::MaxMask(0); }
  void OpenYmin() { myCore.Flags |= Core::MinMask(1); }
  void OpenYmax() { myCore.Flags |= Core::MaxMask(1); }

  Standard_Boolean IsOpenXmin() const { return myCore.IsOpenMin(0); }
  Standard_Boolean IsOpenXmax() const { return myCore.IsOpenMax(0); }
  Standard_Boolean IsOpenYmin() const { return myCore.IsOpenMin(1); }
  Standard_Boolean IsOpenYmax() const { return myCore.IsOpenMax(1); }
  Standard_Boolean IsWhole() const { return myCore.IsWhole(); }
  Standard_Boolean IsVoid() const { return myCore.IsVoid(); }

  //! The box moved by theT (see Bnd_Box::Transformed).
  Standard_NODISCARD Bnd_Box2d Transformed(const gp_Trsf2d& theT) const;

  void Add(const Bnd_Box2d& theOther) { myCore.Add(theOther.myCore); }
  void Add(const gp_Pnt2d& thePnt) { Update(thePnt.X(), thePnt.Y()); }
  void Add(const gp_Pnt2d& thePnt, const gp_Dir2d& theDir)
  {
    Add(thePnt);
    Add(theDir);
  }
  //! Opens the sides towards which theDir points.
  void Add(const gp_Dir2d& theDir)
  {
    const Standard_Real aDir[2] = {theDir.X(), theDir.Y()};
    myCore.AddDirection(aDir);
  }

  Standard_Boolean IsOut(const gp_Pnt2d& thePnt) const
  {
    const Standard_Real aPnt[2] = {thePnt.X(), thePnt.Y()};
    return myCore.IsOut(aPnt);
  }
  Standard_Boolean IsOut(const Bnd_Box2d& theOther) const { return myCore.IsOut(theOther.myCore); }
  Standard_Boolean IsOut(const Bnd_Box2d& theOther, const gp_Trsf2d& theTrsf) const
  {
    return IsOut(theOther.Transformed(theTrsf));
  }
  Standard_Boolean IsOut(const gp_Trsf2d& theT1, const Bnd_Box2d& theOther, const gp_Trsf2d& theT2) const
  {
    return Transformed(theT1).IsOut(theOther.Transformed(theT2));
  }

  //! Square of the diagonal as Get gives it; 0 for a void box.
  Standard_Real SquareExtent() const { return myCore.SquareExtent(); }

  void Dump() const;

private:
  typedef Bnd_BoxCore<2> Core;
  Core myCore;
};

#endif
