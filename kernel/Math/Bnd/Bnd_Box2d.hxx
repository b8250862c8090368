#ifndef Bnd_Box2d_HeaderFile
#define Bnd_Box2d_HeaderFile

#include <gp_Dir2d.hxx>
#include <gp_Pnt2d.hxx>
#include <gp_Trsf2d.hxx>

//! Axis-aligned bounding box in 2D, with the void / open sides / whole states
//! and the gap of Bnd_Box.
class Bnd_Box2d
{
public:
  //! Void box, gap 0.
  Bnd_Box2d() { SetVoid(); }

  void SetWhole() { myFlags = WholeMask; }
  void SetVoid()
  {
    myXmin = myYmin = RealLast();
    myXmax = myYmax = -RealLast();
    myGap = 0.0;
    myFlags = VoidMask;
  }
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
              const Standard_Real aYmax);
  void Update(const Standard_Real X, const Standard_Real Y) { Update(X, Y, X, Y); }

  Standard_Real GetGap() const { return myGap; }
  void SetGap(const Standard_Real theTol) { myGap = Abs(theTol); }
  void Enlarge(const Standard_Real theTol) { myGap = Max(myGap, Abs(theTol)); }

  //! The bounds with the gap; open sides give -/+ 1e100. Raises
  //! Standard_ConstructionError for a void box.
  void Get(Standard_Real& theXmin, Standard_Real& theYmin, Standard_Real& theXmax, Standard_Real& theYmax) const;

  void OpenXmin() { myFlags |= XminMask; }
  void OpenXmax() { myFlags |= XmaxMask; }
  void OpenYmin() { myFlags |= YminMask; }
  void OpenYmax() { myFlags |= YmaxMask; }

  Standard_Boolean IsOpenXmin() const { return (myFlags & XminMask) != 0; }
  Standard_Boolean IsOpenXmax() const { return (myFlags & XmaxMask) != 0; }
  Standard_Boolean IsOpenYmin() const { return (myFlags & YminMask) != 0; }
  Standard_Boolean IsOpenYmax() const { return (myFlags & YmaxMask) != 0; }
  Standard_Boolean IsWhole() const { return (myFlags & WholeMask) == WholeMask; }
  Standard_Boolean IsVoid() const { return (myFlags & VoidMask) != 0; }

  //! The box moved by theT (see Bnd_Box::Transformed).
  Standard_NODISCARD Bnd_Box2d Transformed(const gp_Trsf2d& theT) const;

  void Add(const Bnd_Box2d& theOther);
  void Add(const gp_Pnt2d& thePnt) { Update(thePnt.X(), thePnt.Y()); }
  void Add(const gp_Pnt2d& thePnt, const gp_Dir2d& theDir)
  {
    Add(thePnt);
    Add(theDir);
  }
  //! Opens the sides towards which theDir points.
  void Add(const gp_Dir2d& theDir) { addDirection(theDir.X(), theDir.Y()); }

  Standard_Boolean IsOut(const gp_Pnt2d& thePnt) const;
  Standard_Boolean IsOut(const Bnd_Box2d& theOther) const;
  Standard_Boolean IsOut(const Bnd_Box2d& theOther, const gp_Trsf2d& theTrsf) const
  {
    return IsOut(theOther.Transformed(theTrsf));
  }
  Standard_Boolean IsOut(const gp_Trsf2d& theT1, const Bnd_Box2d& theOther, const gp_Trsf2d& theT2) const
  {
    return Transformed(theT1).IsOut(theOther.Transformed(theT2));
  }

  //! Square of the diagonal as Get gives it; 0 for a void box.
  Standard_Real SquareExtent() const;

  void Dump() const;

private:
  enum MaskFlags
  {
    VoidMask = 0x01,
    XminMask = 0x02,
    XmaxMask = 0x04,
    YminMask = 0x08,
    YmaxMask = 0x10,
    WholeMask = 0x1e
  };

  Standard_Boolean hasFinitePart() const { return !IsVoid() && myXmax >= myXmin; }
  void addDirection(const Standard_Real theDX, const Standard_Real theDY);

  Standard_Real myXmin;
  Standard_Real myXmax;
  Standard_Real myYmin;
  Standard_Real myYmax;
  Standard_Real myGap;
  Standard_Integer myFlags;
};

#endif
